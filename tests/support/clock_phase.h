#ifndef CLOCK_PHASE_H
#define CLOCK_PHASE_H

// Waits until the monotonic clock, the one the event loop's timers go by, stands at a phase in
// [from_ms, to_ms) of period_ms. A coarse timer started then ends by a known rounding: an
// interval of 1000 ms started at 550-750 ms (or 50-250 ms) of a second fires 50 ms early, one of
// 400 ms started at 20-100 ms of 200 fires 20 ms early; a run started so meets that rounding at
// once instead of by chance.
void Wait_For_Clock_Phase(int period_ms, int from_ms, int to_ms);

#endif

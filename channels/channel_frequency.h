#ifndef CHANNEL_FREQUENCY_H
#define CHANNEL_FREQUENCY_H

#include <QString>

// Frequency texts of the channel table and the rules that keep receive, transmit and offset
// frequencies inside their ranges and on their rasters. Integer Hz inside, text only at the edge;
// typed text is parsed in 64 bits and clamped before it is narrowed.

// The receive, offset and transmit ranges of the radio, in Hz (the settings file's values).
struct Channel_Freq_Limits
{
    int Freq_Limit_Left = 108000000;
    int Freq_Limit_Right = 585000000;
    int Offset_Freq_Limit_Left = 2500;
    int Offset_Freq_Limit_Right = 100000000;
    int Freq_Tx_Limit_Left_1 = 136000000;
    int Freq_Tx_Limit_Right_1 = 174000000;
    int Freq_Tx_Limit_Left_2 = 400000000;
    int Freq_Tx_Limit_Right_2 = 470000000;
};

// "146.5" -> 146500000: MHz before the first point, at most six decimals after it (cut, not
// rounded). A part that is not a plain decimal number counts 0; huge values saturate.
qint64 Freq_Text_To_Hz(const QString &text);

// The one frequency formatter: integer MHz, a point, six decimals ("145.500000", "0.600000").
// Negative values show as 0.
QString Hz_To_Freq_Text(qint64 hertz);

// The receive frequency clamped to its range and moved onto the 2.5 / 3.125 kHz raster, or
// also onto the 8.33 kHz channel raster for an AM channel with step "8.33k".
int Normalize_Rx_Freq_Hz(qint64 hertz, const Channel_Freq_Limits &limits, bool am_833_raster);

// The offset clamped to its range and moved to the nearer multiple of 2.5 or 3.125 kHz.
int Normalize_Offset_Freq_Hz(qint64 hertz, const Channel_Freq_Limits &limits);

// A transmit frequency moved into the nearer of the two transmit bands (no raster).
int Clamp_Tx_Freq_To_Bands(qint64 hertz, const Channel_Freq_Limits &limits);

// A typed transmit frequency: into the bands, then onto the 2.5 / 3.125 kHz raster.
int Normalize_Tx_Freq_Hz(qint64 hertz, const Channel_Freq_Limits &limits);

// The transmit frequency of an offset channel: duplex 1 subtracts the offset, 2 (and an unknown
// duplex, -1) adds it; the result obeys the band rule of a typed one. Duplex 0 or split returns rx.
qint64 Calc_Tx_Freq_Hz(qint64 rx_hertz, qint64 offset_hertz, int duplex, const Channel_Freq_Limits &limits);

#endif  // CHANNEL_FREQUENCY_H

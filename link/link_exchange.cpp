/*
 * Pairs each request sent to the radio with the reply that answers it, over a serial object the
 * caller owns. Send puts a request in flight, or parks it in Next while a copy of the last one may
 * still be answered. Receive judges each text against In_Flight, then against Earlier, and hands
 * it on, drops it, resends or gives up. Copies and Answered tell how many replies are still due.
 * Begin must come before a run's first Send, and Receive must get the time-outs too, since a
 * parked request goes out only from there.
 */
#include "link/link_exchange.h"

#include "link/serial.h"
#include "shell/radio_link_hooks.h"

#include <QtGlobal>

namespace {

// Replies of earlier requests still looked out for.
constexpr int Earlier_Max = 32;

QString Shown(const QString &text)
{
    constexpr int Digits = 40;
    return text.size() <= Digits ? text : text.left(Digits) + QStringLiteral("...");
}

bool Is_Write_Ack_Key(const Clone_Frame::Reply_Key &key)
{
    return !key.Any && key.Command == 0xE6 && key.Head == Clone_Frame::Write_Ack_Text();
}

} // namespace

void Link_Exchange::Begin(Serial *serial, int resends_allowed)
{
    // May be null: each use of Line is guarded, so the state still moves but nothing is sent.
    Line = serial;
    // With 0 the first time-out or damaged reply already ends the request.
    Resends_Allowed = qBound(0, resends_allowed, 255);
    Resend_Count = 0;
    Stray_Count = 0;
    Unaccounted_Count = 0;
    Sent_Any = false;
    In_Flight = Request();
    Draining = false;
    Next = Request();
    Earlier.clear();
}

void Link_Exchange::Await_Unasked()
{
    // Comes before Remember, so that a resend that never went out is not taken for a copy owed a
    // reply.
    Call_Off_Resend();
    if (Sent_Any && !Draining)
        Remember(In_Flight);
    Sent_Any = false;
    Draining = false;
    In_Flight = Request();
    Resend_Count = 0;
    Stray_Count = 0;
}

void Link_Exchange::Transmit(const Request &request)
{
    In_Flight = request;
    In_Flight.Copies = 1;
    In_Flight.Answered = 0;
    Sent_Any = true;
    if (Line)
        Line->Send_Frame(Clone_Frame::Pc_Frame_Text(request.Command, request.Payload), request.Secret);
}

void Link_Exchange::Remember(const Request &request)
{
    // Answered can pass Copies: a damaged reply books a resend (2 copies, 1 answered), then a good
    // one calls it off (1 copy, 2 answered). Hence the floor at 0.
    const int unanswered = qMax(0, request.Copies - request.Answered);
    // A later bare acknowledgement could be the one a copy never got.
    if (Is_Write_Ack_Key(request.Reply))
        Unaccounted_Count += unanswered;
    // Each copy may still be answered, and a reply may come twice.
    for (int i = 0; i < unanswered + 1; ++i)
        Earlier.append(request.Reply);
    // Each request adds at least one key, so a long run needs the limit; the oldest go first.
    while (Earlier.size() > Earlier_Max)
        Earlier.removeFirst();
}

void Link_Exchange::Call_Off_Resend()
{
    // A booked resend was counted when it was booked, so calling it off takes it back. The first
    // copy did go out, hence at least 1.
    if (Line && Line->Call_Off_Resend())
        In_Flight.Copies = qMax(1, In_Flight.Copies - 1);
}

void Link_Exchange::Send(const QString &command_hex, const QString &payload_hex,
                         const Clone_Frame::Reply_Key &reply, bool secret)
{
    Request request;
    request.Command = command_hex;
    request.Payload = payload_hex;
    request.Secret = secret;
    request.Reply = reply;
    Resend_Count = 0;
    Stray_Count = 0;
    // A request sent during a drain replaces the parked one.
    if (Draining) {
        Next = request;
        return;
    }
    Call_Off_Resend();
    // The request in hand was answered, but a copy sent before a resend may still be answered
    // too, and that reply would pass for the next request's.
    if (Sent_Any && In_Flight.Answered >= 1 && In_Flight.Answered < In_Flight.Copies) {
        Draining = true;
        Next = request;
        // Starts a fresh frame wait, so that the drain ends by a time-out if no further reply
        // comes.
        if (Line)
            Line->Wait_Next_Frame();
        return;
    }
    if (Sent_Any)
        Remember(In_Flight);
    Transmit(request);
}

bool Link_Exchange::Resend(bool when_quiet)
{
    if (Resend_Count < Resends_Allowed) {
        ++Resend_Count;
        // Counted now even if the resend still waits for a quiet line; Call_Off_Resend relies on
        // that.
        ++In_Flight.Copies;
        if (Line) {
            if (when_quiet)
                Line->Resend_When_Quiet();
            else
                Line->Resend_Last_Frame();
        }
        return true;
    }
    Resend_Count = 0;
    return false;
}

bool Link_Exchange::Retry()
{
    Call_Off_Resend();
    return Resend(false);
}

// Sends nothing. The notice in hand has used up its copy (1 of 1), so without raising Copies the
// announced reply would be dropped as one to a request already answered.
bool Link_Exchange::Wait_Longer()
{
    Call_Off_Resend();
    if (Resend_Count < Resends_Allowed) {
        ++Resend_Count;
        ++In_Flight.Copies; // one more reply is due
        if (Line)
            Line->Wait_Next_Frame();
        return true;
    }
    Resend_Count = 0;
    return false;
}

void Link_Exchange::Drop(const QString &why, const Clone_Frame::Rx_Frame &frame, const QString &rx_text)
{
    const QString text = frame.Result == Clone_Frame::Rx_Check::Ok ? frame.Frame : rx_text;
    qInfo("Link_Exchange: %s dropped: %s", qUtf8Printable(why), qUtf8Printable(Shown(text)));
}

void Link_Exchange::Keep_Waiting()
{
    if (Line)
        Line->Keep_Waiting();
}

bool Link_Exchange::Earlier_Reply(const Clone_Frame::Rx_Frame &frame, const QString &rx_text)
{
    // Each match uses up one key, so a key stored twice excuses two frames.
    for (int i = Earlier.size() - 1; i >= 0; --i) {
        if (Clone_Frame::Answers(Earlier.at(i), frame)) {
            Earlier.removeAt(i);
            Drop(QStringLiteral("reply to an earlier request"), frame, rx_text);
            return true;
        }
    }
    return false;
}

bool Link_Exchange::Stray(const Clone_Frame::Rx_Frame &frame, const QString &rx_text)
{
    Drop(QStringLiteral("frame that answers no request"), frame, rx_text);
    // With 3 resends allowed three strays pass and the fourth gives false.
    if (++Stray_Count > Resends_Allowed) {
        Stray_Count = 0;
        return false;
    }
    return true;
}

Link_Exchange::Received Link_Exchange::Receive(const QString &rx_text, Clone_Frame::Rx_Frame *frame)
{
    *frame = Clone_Frame::Check_Rx_Frame(rx_text);
    const bool timed_out = frame->Result == Clone_Frame::Rx_Check::Time_Out;
    const bool good = frame->Result == Clone_Frame::Rx_Check::Ok;

    if (Draining) {
        bool over = timed_out;
        if (!timed_out) {
            // A damaged frame cannot show what it answers; here it counts as one of the late
            // copies.
            if (!good || Clone_Frame::Answers(In_Flight.Reply, *frame)) {
                Drop(QStringLiteral("late reply to a copy sent before a resend"), *frame, rx_text);
                ++In_Flight.Answered;
                over = In_Flight.Answered >= In_Flight.Copies;
            } else if (!Earlier_Reply(*frame, rx_text)) {
                over = !Stray(*frame, rx_text);
            }
            if (!over) {
                Keep_Waiting();
                return Received::Left_Over;
            }
        }
        Draining = false;
        // Must run before Transmit, which overwrites In_Flight.
        Remember(In_Flight);
        Transmit(Next);
        Next = Request();
        return Received::Left_Over;
    }

    if (!Sent_Any)
        return good ? Received::Frame : Received::Left_Over; // the radio speaks unasked

    // Once every copy of the request is answered nothing more is waited for.
    const bool awaited = In_Flight.Answered < In_Flight.Copies;
    if (timed_out) {
        // A pending resend starts its own frame wait once it goes out.
        if (!awaited || (Line && Line->Resend_Pending()))
            return Received::Left_Over;
        return Resend(false) ? Received::Resent : Received::Time_Out;
    }
    if (!awaited) {
        // An acknowledgement more than the copies sent.
        if (good && Is_Write_Ack_Key(In_Flight.Reply) && Clone_Frame::Answers(In_Flight.Reply, *frame))
            ++Unaccounted_Count;
        Drop(QStringLiteral("reply to a request already answered"), *frame, rx_text);
        return Received::Left_Over;
    }
    if (!good) {
        // The rest of a damaged reply while its resend waits for the line to go quiet.
        if (Line && Line->Resend_Pending()) {
            Drop(QStringLiteral("damaged frame while the line settles"), *frame, rx_text);
            // New bytes start the quiet wait again in the serial object, so a line that never
            // falls silent would put the resend off for good; this count ends that.
            if (++Stray_Count > Resends_Allowed) {
                Stray_Count = 0;
                Call_Off_Resend();
                return Received::Bad_Frame;
            }
            return Received::Left_Over;
        }
        // The damaged reply uses up its copy and Resend adds one: 1 of 1 becomes 1 of 2, and a
        // reply is awaited again.
        ++In_Flight.Answered;
        return Resend(true) ? Received::Resent : Received::Bad_Frame;
    }
    if (Clone_Frame::Answers(In_Flight.Reply, *frame)) {
        Call_Off_Resend();
        ++In_Flight.Answered;
        return Received::Frame;
    }
    // Tried only after the request in flight: when two requests in a row share a key, the frame
    // counts for the current one.
    if (Earlier_Reply(*frame, rx_text)) {
        Keep_Waiting();
        return Received::Left_Over;
    }
    if (!In_Flight.Reply.Any && frame->Command.toUInt(nullptr, 16) == In_Flight.Reply.Command) {
        // The reply asked for, but naming another block, item or echo: the request goes again.
        Drop(QStringLiteral("reply naming another than the one asked for"), *frame, rx_text);
        Call_Off_Resend();
        ++In_Flight.Answered;
        return Resend(false) ? Received::Left_Over : Received::Bad_Frame;
    }
    if (!Stray(*frame, rx_text)) {
        Call_Off_Resend();
        return Received::Bad_Frame;
    }
    Keep_Waiting();
    return Received::Left_Over;
}

int Link_Exchange::Run_Result(Received received)
{
    switch (received) {
    case Received::Time_Out:
        return Clone_Run_Results::Result_Time_Out;
    case Received::Bad_Frame:
        return Clone_Run_Results::Result_Bad_Frame;
    case Received::Frame:
    case Received::Left_Over:
    case Received::Resent:
        break;
    }
    return 0;
}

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

} // namespace

void Link_Exchange::Begin(Serial *serial, int resends_allowed)
{
    Line = serial;
    Resends_Allowed = qBound(0, resends_allowed, 255);
    Resend_Count = 0;
    Sent_Any = false;
    In_Flight = Request();
    Draining = false;
    Next = Request();
    Earlier.clear();
}

void Link_Exchange::Await_Unasked()
{
    if (Sent_Any && !Draining)
        Remember(In_Flight);
    Sent_Any = false;
    Draining = false;
    In_Flight = Request();
    Resend_Count = 0;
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
    // A key that takes any frame is kept only while a reply to it is still out; a key that names
    // its request also catches a reply that comes twice.
    const int unanswered = qMax(0, request.Copies - request.Answered);
    const int count = request.Reply.Any ? unanswered : unanswered + 1;
    for (int i = 0; i < count; ++i)
        Earlier.append(request.Reply);
    while (Earlier.size() > Earlier_Max)
        Earlier.removeFirst();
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
    if (Draining) {
        Next = request;
        return;
    }
    // The request in hand was answered, but a copy sent before a resend may still be answered
    // too, and that reply would pass for the next request's.
    if (Sent_Any && In_Flight.Answered >= 1 && In_Flight.Answered < In_Flight.Copies) {
        Draining = true;
        Next = request;
        if (Line)
            Line->Wait_Next_Frame();
        return;
    }
    if (Sent_Any)
        Remember(In_Flight);
    Transmit(request);
}

bool Link_Exchange::Resend()
{
    if (Resend_Count < Resends_Allowed) {
        ++Resend_Count;
        ++In_Flight.Copies;
        if (Line)
            Line->Resend_Last_Frame();
        return true;
    }
    Resend_Count = 0;
    return false;
}

bool Link_Exchange::Retry()
{
    return Resend();
}

bool Link_Exchange::Wait_Longer()
{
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

Link_Exchange::Received Link_Exchange::Receive(const QString &rx_text, Clone_Frame::Rx_Frame *frame)
{
    *frame = Clone_Frame::Check_Rx_Frame(rx_text);
    const bool timed_out = frame->Result == Clone_Frame::Rx_Check::Time_Out;

    if (Draining) {
        if (!timed_out) {
            Drop(QStringLiteral("late reply to a copy sent before a resend"), *frame, rx_text);
            ++In_Flight.Answered;
            if (In_Flight.Answered < In_Flight.Copies) {
                if (Line)
                    Line->Keep_Waiting();
                return Received::Left_Over;
            }
        }
        Draining = false;
        Remember(In_Flight);
        Transmit(Next);
        Next = Request();
        return Received::Left_Over;
    }

    // Once every copy of the request is answered nothing more is waited for.
    const bool awaited = !Sent_Any || In_Flight.Answered < In_Flight.Copies;
    if (timed_out) {
        if (!awaited)
            return Received::Left_Over;
        return Resend() ? Received::Resent : Received::Time_Out;
    }
    if (!awaited) {
        Drop(QStringLiteral("reply to a request already answered"), *frame, rx_text);
        return Received::Left_Over;
    }
    if (frame->Result != Clone_Frame::Rx_Check::Ok) {
        ++In_Flight.Answered;
        return Resend() ? Received::Resent : Received::Bad_Frame;
    }
    if (Sent_Any && !Clone_Frame::Answers(In_Flight.Reply, *frame)) {
        for (int i = Earlier.size() - 1; i >= 0; --i) {
            if (Clone_Frame::Answers(Earlier.at(i), *frame)) {
                Earlier.removeAt(i);
                Drop(QStringLiteral("reply to an earlier request"), *frame, rx_text);
                if (Line)
                    Line->Keep_Waiting();
                return Received::Left_Over;
            }
        }
    }
    if (Sent_Any)
        ++In_Flight.Answered;
    return Received::Frame;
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

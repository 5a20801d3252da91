#ifndef LINK_EXCHANGE_H
#define LINK_EXCHANGE_H

#include "link/clone_frame.h"

#include <QList>
#include <QString>

class Serial;

// The request in flight on the line, shared by every run that talks to the radio (read and
// write, option information, boot picture, update). It sends each request, resends it on a
// time-out or a damaged reply while the resends allow, and hands on only what may answer it:
// - the late replies of the copies sent before a resend are waited for before the next request
//   goes out (a reply says nothing about the copy it answers), and dropped;
// - a reply that still turns up later, or comes twice, is known by the request it names (its
//   command and address, item or echoed block) and dropped, where it cannot answer the request
//   in flight;
// - a second reply to one copy is dropped.
// What is dropped is logged. The frames the radio hears are the same as without it.
class Link_Exchange
{
public:
    enum class Received {
        Frame,      // a good frame for the request in flight: the run's handler takes it
        Left_Over,  // dropped: it answers an earlier request (or nothing is waited for)
        Resent,     // a time-out or a damaged reply, and the request went again
        Time_Out,   // no reply after the last resend
        Bad_Frame,  // a damaged reply after the last resend
    };

    // A new run on the serial object: nothing in flight, resends allowed per request.
    void Begin(Serial *serial, int resends_allowed);

    // The radio speaks next without being asked (the bootloader's greeting): frames are handed on
    // as they come until the next request.
    void Await_Unasked();

    // Sends a request whose reply is expected; the resend count starts again. After a resend
    // the request waits until the other copies' replies have come or their wait is over.
    void Send(const QString &command_hex, const QString &payload_hex, const Clone_Frame::Reply_Key &reply,
              bool secret = false);
    // The reply in hand did not do (a wrong echo, a repeat request): the request goes again while
    // the resends allow; false once they are used up (the count starts again).
    bool Retry();
    // The reply in hand announces a later one: the wait starts again, counted as a resend; false
    // once they are used up.
    bool Wait_Longer();
    int Resends() const { return Resend_Count; }

    // Checks one text from the serial object (the shared receive check) and tells what it is.
    Received Receive(const QString &rx_text, Clone_Frame::Rx_Frame *frame);
    // The result code (Clone_Run_Results) a run ends with after what was received: a time-out or
    // a damaged reply after the last resend; 0 while the run goes on.
    static int Run_Result(Received received);

private:
    struct Request
    {
        QString Command;
        QString Payload;
        bool Secret = false;
        Clone_Frame::Reply_Key Reply;
        int Copies = 0;     // sent
        int Answered = 0;   // replies (good or damaged) taken for it
    };

    void Transmit(const Request &request);
    void Remember(const Request &request);
    bool Resend();
    void Drop(const QString &why, const Clone_Frame::Rx_Frame &frame, const QString &rx_text);

    Serial *Line = nullptr;
    int Resends_Allowed = 0;
    int Resend_Count = 0;
    bool Sent_Any = false;
    Request In_Flight;
    bool Draining = false;   // In_Flight's late copies are awaited; Next goes after them
    Request Next;
    QList<Clone_Frame::Reply_Key> Earlier;   // replies of earlier requests, newest last
};

#endif

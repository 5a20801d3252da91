#ifndef LINK_EXCHANGE_H
#define LINK_EXCHANGE_H

#include "link/clone_frame.h"

#include <QList>
#include <QString>

class Serial;

// The request in flight on the line, shared by every run that talks to the radio (read and
// write, option information, boot picture, update). It sends each request, resends it on a
// time-out or a damaged reply while the resends allow, and hands on only a reply that answers
// the request in flight (its key: command, the address, item or block it names, or a command the
// key also takes, such as the repeat request):
// - the late replies of the copies sent before a resend are waited for before the next request
//   goes out (a reply says nothing about the copy it answers), and dropped;
// - a reply that still turns up later, or comes twice, is known by the request it names and
//   dropped;
// - the reply asked for that names another block, item or echo than the request's is refused:
//   the request goes again, as for a damaged reply;
// - any other frame answers no request: it is dropped, and the wait goes on, but it counts
//   against the resend limit like a failed reception, so that nothing a radio sends keeps a step
//   going without end;
// - after a damaged reply the request goes again only once the line has been quiet for the byte
//   wait, so that the rest of that reply cannot cut into the next one.
// What is dropped is logged. The frames the radio hears are the same as without it.
class Link_Exchange
{
public:
    enum class Received {
        Frame,      // a good frame that answers the request in flight: the run's handler takes it
        Left_Over,  // dropped: it answers an earlier request, or none, and the wait goes on (or,
                    // for a reply naming another block or item, the request went again)
        Resent,     // a time-out or a damaged reply, and the request went (or goes) again
        Time_Out,   // no reply after the last resend
        Bad_Frame,  // a damaged reply after the last resend, or more frames answering nothing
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

    // Write acknowledgements that cannot be told apart (a bare "WF OK" names no block) are proof
    // only while every copy of a write block is accounted for. The copies left without a reply
    // when the next request went, and the acknowledgements that came when none was due, since
    // Begin.
    int Unaccounted() const { return Unaccounted_Count; }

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
    bool Resend(bool when_quiet);
    // A resend still waiting for a quiet line is called off (the reply came after all).
    void Call_Off_Resend();
    // A frame that answers no request: dropped and counted; false once the count is past the
    // resends allowed.
    bool Stray(const Clone_Frame::Rx_Frame &frame, const QString &rx_text);
    bool Earlier_Reply(const Clone_Frame::Rx_Frame &frame, const QString &rx_text);
    void Drop(const QString &why, const Clone_Frame::Rx_Frame &frame, const QString &rx_text);
    void Keep_Waiting();

    Serial *Line = nullptr;
    int Resends_Allowed = 0;
    int Resend_Count = 0;
    int Stray_Count = 0;
    int Unaccounted_Count = 0;
    bool Sent_Any = false;
    Request In_Flight;
    bool Draining = false;   // In_Flight's late copies are awaited; Next goes after them
    Request Next;
    QList<Clone_Frame::Reply_Key> Earlier;   // replies of earlier requests, newest last
};

#endif

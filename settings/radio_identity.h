#ifndef RADIO_IDENTITY_H
#define RADIO_IDENTITY_H

#include <QString>

// The identity of a radio from the read run's identification notice: "RX_Frame:" and the
// radio's E1 reply as hexadecimal text. The fields stand behind the model text, which ends at
// the first '_' among bytes 4-19 (seven bytes when there is none); the reply's length, counted
// as for a seven-byte model text, tells which fields it carries.
namespace Radio_Identity {

struct Identity
{
    bool Accepted = false;   // the notice is an identification reply
    bool Font_Shown = false; // a long reply: the font version row is shown
    QString Model;
    QString Serial_Number;
    QString Hardware_Version;
    QString Software_Version;
    QString Picture_Version;
    QString Language_Version;
    QString Font_Version;
};

Identity Parse_Notice(const QString &notice);

// The length of the model text in a frame of hex text.
int Model_Length(const QString &frame);
// "%1.%2.%3" of three bytes (1.02.03), or empty unless the field is three hexadecimal bytes.
QString Version_Text(const QString &field);
// "1.0.0" when the first byte is 0x20 or more, else as Version_Text.
QString Font_Version_Text(const QString &field);

}  // namespace Radio_Identity

#endif  // RADIO_IDENTITY_H

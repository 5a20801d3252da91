#ifndef CHANNEL_RECORD_H
#define CHANNEL_RECORD_H

#include "image/channel_record_layout.h"
#include "image/memory_map.h"

#include <QByteArray>
#include <QString>

// The 48-byte channel record of the memory, VFO and CALL channels and the per-channel bitmaps
// that go with it (presence, scan mark, zone and scan-list link words). Pure functions on bytes
// and on the image's hex text; no widgets. The record's byte offsets: Channel_Record_Offset.

// The duplex codes (positions in the duplex list): a split channel keeps a transmit frequency of
// its own, the others derive it from the receive frequency and the offset.
constexpr int Duplex_Off = 0;
constexpr int Duplex_Minus = 1;
constexpr int Duplex_Plus = 2;
constexpr int Duplex_Split = 3;
inline bool Duplex_Has_Offset(int duplex) { return duplex == Duplex_Minus || duplex == Duplex_Plus; }

// The tone-type codes the tone fields depend on; the encode list stops at DCS, the decode list
// adds the inverted kinds.
constexpr int Tone_Type_Off = 0;
constexpr int Tone_Type_CTCSS = 1;
constexpr int Tone_Type_DCS = 2;
constexpr int Tone_Type_CTCSS_Inverted = 3;
constexpr int Tone_Type_DCS_Inverted = 4;
// Whether the tone of an encode or decode type is a DCS code (else a CTCSS tone). A stored encode
// type past the encode list (4 fits its bits) is no DCS type.
inline bool Encode_Type_Is_DCS(int type) { return type == Tone_Type_DCS; }
inline bool Decode_Type_Is_DCS(int type) { return type == Tone_Type_DCS || type == Tone_Type_DCS_Inverted; }
// The DCS polarity is in effect when either direction uses a DCS code.
inline bool Tones_Use_DCS(int encode_type, int decode_type)
{
    return Encode_Type_Is_DCS(encode_type) || Decode_Type_Is_DCS(decode_type);
}

// The step codes of the channel records, scan edges and spectrum scan alike: positions in
// Step_Code_Texts. The 8.33 kHz step goes with AM alone.
constexpr int Step_Code_5k = 2;
constexpr int Step_Code_8_33k = 4;
constexpr int Step_Code_Count = 12;

// One channel as integer codes; every code is the position of its text in the column's value list.
struct Channel_Record
{
    quint32 Rx_Freq_Hz = 0;
    quint32 Tx_Freq_Hz = 0;
    QString Name;
    quint32 Offset_Freq_Hz = 0;
    int Duplex = 0;
    int Reverse = 0;
    int Step = 0;
    int Mode = 0;
    int Power = 0;
    int Rx_Only = 0;
    int Busy_Lock = 0;
    int Squelch_Type = 0;
    int Tone_Encode_Type = 0;
    int Tone_Decode_Type = 0;
    int DCS_Polarity = 0;
    int Compander = 0;
    int Encode_Tone = 0;
    int Decode_Tone = 0;
    int Optional_Signal = 0;   // decoded from bits 0-2, written as bits 0-1
    int Two_Tone_Decode = 0;
    int Scramble = 0;
    int PTT_ID = 0;
    int APRS_Rx = 0;

    bool operator==(const Channel_Record &other) const;
};

// The fields of a record, in the order of the table's columns.
enum class Channel_Field {
    Rx_Freq, Tx_Freq, Name, Offset_Freq, Duplex, Reverse, Step, Mode, Power, Rx_Only, Busy_Lock, Squelch_Type,
    Tone_Encode_Type, Tone_Decode_Type, DCS_Polarity, Compander, Encode_Tone, Decode_Tone, Optional_Signal,
    Two_Tone_Decode, Scramble, PTT_ID, APRS_Rx, Count
};

// Decodes a record; missing bytes of a short array read as 0xFF (erased memory).
Channel_Record Decode_Channel_Record(const QByteArray &bytes);
// Always exactly 48 bytes: every code clamped to its field, the name cut to 24 UTF-8 bytes at a
// character boundary and zero padded, byte 47 0xFF, unlisted bits 0.
QByteArray Encode_Channel_Record(const Channel_Record &record);
// Writes one field of record (filled up to 48 bytes with 0xFF) from values as the encoder does;
// every bit of the other fields stays as it was.
void Put_Channel_Field(QByteArray &record, Channel_Field field, const Channel_Record &values);

// Whether two records differ in a field the zone and scan-list tables show of a channel: the
// frequencies, the name, the mode, the power and the squelch type.
bool Channel_Listed_Fields_Differ(const QString &record_hex, const QString &other_hex);

Channel_Record Channel_Record_From_Hex(const QString &hex);
QString Channel_Record_To_Hex(const Channel_Record &record);

// The name field: the bytes before the first zero or 0xFF byte as UTF-8 (invalid bytes become
// U+FFFD), trailing U+0001 removed.
QString Decode_Channel_Name(const QByteArray &field);
// The longest prefix of text, in whole characters, whose UTF-8 form fits max_bytes.
QString Channel_Name_Fit(const QString &text, int max_bytes = Channel_Record_Offset::Name_Len);

// Bytes <-> upper-case hex text. A pair that is not hexadecimal reads as 0, a lone last digit
// is dropped.
QString Bytes_To_Hex(const QByteArray &bytes);
QByteArray Hex_To_Bytes(const QString &hex);

// Presence bitmap (128 bytes as 256 hex digits): bit (i mod 8) of byte (i div 8).
bool Channel_Flag_Get(const QString &bitmap_hex, int channel);
// Memory, VFO and CALL channels (0..1003); the bits past them are taken as they come.
void Channel_Flag_Set(QString &bitmap_hex, int channel, bool present);
// bitmap_hex with the bits of channels first .. first + count - 1 taken from own_hex: a page
// writes only its own channels' bits. Both texts of the same length, else bitmap_hex unchanged.
QString Channel_Flags_Merged(const QString &bitmap_hex, const QString &own_hex, int first, int count);

// Scan-mark bitmap (256 bytes): two bits per channel, channel 4k in the lowest two bits.
constexpr int Scan_Mark_None = 3;
int Scan_Mark_Get(const QString &bitmap_hex, int channel);
// mark -1 (no list item) stores 3.
void Scan_Mark_Set(QString &bitmap_hex, int channel, int mark);

// Link words: one inverted little-endian 32-bit word per channel, bit n = member of list n.
quint32 Decode_Link_Word(const QString &word_hex);
QString Encode_Link_Word(quint32 mask);
// "0,3,17," for lists 0, 3 and 17; "" for no list.
QString Membership_Text(quint32 mask);

// The 8 digits of channel's link word in a link-word block, and their replacement.
QString Link_Word_Of(const QString &block_hex, int channel);
void Set_Link_Word(QString &block_hex, int channel, quint32 mask);

#endif  // CHANNEL_RECORD_H

/*
 * Translates the DTMF block between raw bytes and the values a page can show. Decoding reads each
 * field at its fixed offset. Encoding starts from the stored bytes and replaces only fields whose
 * value differs, so bytes that no field covers, such as offsets 13 to 19, pass through unchanged.
 * Both directions share Shown_Code, which is how encoding knows what the user was shown.
 */
#include "signalling/dtmf_block.h"

#include "image/memory_map.h"
#include "signalling/signalling_code_rules.h"
#include "signalling/signalling_text_convert.h"

namespace {

using namespace Dtmf_Offset;

QString Shown_Code(const QByteArray &block, int offset, int length, int shown_chars)
{
    return Hex_To_Code_String(QString::fromLatin1(block.mid(offset, length).toHex())).left(shown_chars);
}

int Ptt_Id_Offset(int entry)
{
    // The last entry, 7, starts at 450 + 49 * 7 = 793 and ends before 842, below the kill code at
    // 900.
    return Ptt_Id_List + Ptt_Id_Entry_Len * entry;
}

void Put_Code(QByteArray &block, int offset, int length, int shown_chars, const QString &text)
{
    if (text == Shown_Code(block, offset, length, shown_chars))
        return;
    const QString stored = Dtmf_Code_To_Store(text).left(length);
    // The new bytes must number exactly length: a shorter or longer replacement would resize the
    // block and shift every field behind it.
    block.replace(offset, length, QByteArray::fromHex(Text_To_Hex_Field(stored, length).toLatin1()));
}

void Put_Index(QByteArray &block, int offset, int index)
{
    // An index above 255 is skipped too, since the cast to one byte would turn 256 into 0.
    if (index >= 0 && index <= 0xFF)
        block[offset] = char(index);
}

} // namespace

DTMF_BLOCK_VALUES Decode_Dtmf_Block(const QByteArray &stored)
{
    QByteArray block = stored.left(Memory_Map::Dtmf_Settings_Len);
    // The cut above keeps this count from going negative, and the padding lets every fixed offset
    // below be read.
    block.append(QByteArray(Memory_Map::Dtmf_Settings_Len - block.size(), '\0'));

    DTMF_BLOCK_VALUES values;
    values.Own_Id = Shown_Code(block, Own_Id, Own_Id_Len, Own_Id_Len);
    // Without quint8, a byte of 200 could come out as -56 where char is signed, and encoding would
    // then skip it.
    for (int i = 0; i < Dtmf_Setting_Count; ++i)
        values.Settings[i] = quint8(block.at(Dtmf_Setting_Offset[i]));
    values.Kill_Code = Shown_Code(block, Kill_Code, Remote_Code_Len, Dtmf_Remote_Code_Chars);
    values.Stun_Code = Shown_Code(block, Stun_Code, Remote_Code_Len, Dtmf_Remote_Code_Chars);
    values.Wake_Code = Shown_Code(block, Wake_Code, Remote_Code_Len, Dtmf_Remote_Code_Chars);
    for (int i = 0; i < Code_Count; ++i)
        values.Codes[i] = Shown_Code(block, Code_List + Code_Len * i, Code_Len, Code_Len);
    for (int i = 0; i < Ptt_Id_Count; ++i) {
        const int at = Ptt_Id_Offset(i);
        values.Ptt_Ids[i].Type = quint8(block.at(at + Ptt_Id_Type));
        values.Ptt_Ids[i].Start_Code = Shown_Code(block, at + Ptt_Id_Start, Code_Len, Code_Len);
        values.Ptt_Ids[i].End_Code = Shown_Code(block, at + Ptt_Id_End, Code_Len, Code_Len);
    }
    return values;
}

QByteArray Encode_Dtmf_Block(const DTMF_BLOCK_VALUES &values, const QByteArray &stored)
{
    if (stored.size() < Memory_Map::Dtmf_Settings_Len)
        return stored; // a block not held whole is never written
    QByteArray block = stored;
    Put_Code(block, Own_Id, Own_Id_Len, Own_Id_Len, values.Own_Id);
    for (int i = 0; i < Dtmf_Setting_Count; ++i)
        Put_Index(block, Dtmf_Setting_Offset[i], values.Settings[i]);
    // Both sides of Put_Code's comparison are cut to 14 characters, so a stored code of 20 keeps
    // its unseen last 6 as long as the 14 shown are not edited.
    Put_Code(block, Kill_Code, Remote_Code_Len, Dtmf_Remote_Code_Chars, values.Kill_Code.left(Dtmf_Remote_Code_Chars));
    Put_Code(block, Stun_Code, Remote_Code_Len, Dtmf_Remote_Code_Chars, values.Stun_Code.left(Dtmf_Remote_Code_Chars));
    Put_Code(block, Wake_Code, Remote_Code_Len, Dtmf_Remote_Code_Chars, values.Wake_Code.left(Dtmf_Remote_Code_Chars));
    for (int i = 0; i < Code_Count; ++i)
        Put_Code(block, Code_List + Code_Len * i, Code_Len, Code_Len, values.Codes[i]);
    for (int i = 0; i < Ptt_Id_Count; ++i) {
        const int at = Ptt_Id_Offset(i);
        Put_Index(block, at + Ptt_Id_Type, values.Ptt_Ids[i].Type);
        Put_Code(block, at + Ptt_Id_Start, Code_Len, Code_Len, values.Ptt_Ids[i].Start_Code);
        Put_Code(block, at + Ptt_Id_End, Code_Len, Code_Len, values.Ptt_Ids[i].End_Code);
    }
    return block;
}

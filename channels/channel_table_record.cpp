// Channel page: one record to one table row and back.
#include "channels/channel_info_form.h"
#include "ui_channel_info_form.h"

#include "channels/channel_record.h"

#include <limits>

namespace {

// A code at or beyond the end of its list selects item 0.
QString Item_Or_First(const QStringList &list, int code)
{
    // Guards the list[0] fallback below, which needs at least one item.
    if (list.isEmpty())
        return QString();
    return (code >= 0 && code < list.size()) ? list[code] : list[0];
}

// The way back from Item_Or_First. A text that is not in the list gives indexOf -1, which becomes
// code 0.
int Code_Of(const QStringList &list, const QString &text) { return qMax(0, list.indexOf(text)); }

// Tests bits 0 and 2 only: codes 0 and 2 count as tone-less (2 & 5 = 0), codes 1, 3 and 4 do not.
bool Tone_Less(int squelch) { return (squelch & 5) == 0; }

// The decoder reads frequencies as signed 32-bit numbers: the erased 0xFFFFFFFF shows as 0.
QString Stored_Freq_Text(quint32 hertz)
{
    // 2147483647 is the largest value shown as stored; anything above it becomes 0.
    return Hz_To_Freq_Text(hertz > quint32(std::numeric_limits<int>::max()) ? 0 : qint64(hertz));
}

// Texts are read as typed (the change handling keeps them normalised); clamped to the field.
quint32 Cell_Hz(const QString &text)
{
    // The clamp is done in 64 bits before the cast, which would otherwise wrap: -1 would turn into
    // 4294967295 instead of 0.
    return quint32(qBound<qint64>(0, Freq_Text_To_Hz(text), std::numeric_limits<quint32>::max()));
}

// The column of every record field.
const struct
{
    // Both directions walk this table: the decoder to fill cells, the encoder to find edited ones.
    // A field without an entry would be neither shown nor written back to a stored record. Scan
    // mark, zones and scan lists are absent because they are not kept in the record.
    int Column;
    Channel_Field Field;
} Field_Columns[] = {
    {Channel_Column::Rx_Freq, Channel_Field::Rx_Freq},
    {Channel_Column::Tx_Freq, Channel_Field::Tx_Freq},
    {Channel_Column::Name, Channel_Field::Name},
    {Channel_Column::Duplex, Channel_Field::Duplex},
    {Channel_Column::Offset_Freq, Channel_Field::Offset_Freq},
    {Channel_Column::Reverse, Channel_Field::Reverse},
    {Channel_Column::Step, Channel_Field::Step},
    {Channel_Column::Mode, Channel_Field::Mode},
    {Channel_Column::Power, Channel_Field::Power},
    {Channel_Column::Rx_Only, Channel_Field::Rx_Only},
    {Channel_Column::Busy_Lock, Channel_Field::Busy_Lock},
    {Channel_Column::Scramble, Channel_Field::Scramble},
    {Channel_Column::Compander, Channel_Field::Compander},
    {Channel_Column::Squelch_Type, Channel_Field::Squelch_Type},
    {Channel_Column::Tone_Encode_Type, Channel_Field::Tone_Encode_Type},
    {Channel_Column::Tone_Decode_Type, Channel_Field::Tone_Decode_Type},
    {Channel_Column::Encode_Tone, Channel_Field::Encode_Tone},
    {Channel_Column::Decode_Tone, Channel_Field::Decode_Tone},
    {Channel_Column::DCS_Polarity, Channel_Field::DCS_Polarity},
    {Channel_Column::Optional_Signal, Channel_Field::Optional_Signal},
    {Channel_Column::PTT_ID, Channel_Field::PTT_ID},
    {Channel_Column::Two_Tone_Decode, Channel_Field::Two_Tone_Decode},
    {Channel_Column::APRS_Rx, Channel_Field::APRS_Rx},
};

}  // namespace

// Gives the text each column shows for a record, indexed by column. The decoder fills the row from
// it, and the encoder runs the stored record through it again to see which cells differ, so both
// must keep using this one method.
QStringList CHANNEL_INFO_FORM::Record_Cell_Texts(const Channel_Record &r) const
{
    namespace C = Channel_Column;
    // Filled to full length first so that the assignments by column index are valid in any order;
    // columns without a record field keep an empty text.
    QStringList t;
    for (int c = 0; c < C::Count; ++c)
        t << QString();
    t[C::Rx_Freq] = Stored_Freq_Text(r.Rx_Freq_Hz);
    t[C::Tx_Freq] = Stored_Freq_Text(r.Tx_Freq_Hz);
    t[C::Name] = r.Name;
    t[C::Offset_Freq] = Stored_Freq_Text(r.Offset_Freq_Hz);
    t[C::Duplex] = Item_Or_First(Duplex_List, r.Duplex);
    t[C::Reverse] = Item_Or_First(Reverse_List, r.Reverse);
    // An unknown step falls back to the Step_Code_5k item, not to item 0 as the other lists do.
    // The encoder uses the same fallback.
    t[C::Step] = Step_List.value(r.Step, Step_List.value(Step_Code_5k));
    t[C::Mode] = Item_Or_First(Mode_List, r.Mode);
    t[C::Power] = Item_Or_First(Power_List, r.Power);
    t[C::Rx_Only] = Item_Or_First(Rx_Only_List, r.Rx_Only);
    t[C::Busy_Lock] = Item_Or_First(Busy_Lock_List, r.Busy_Lock);
    t[C::Squelch_Type] = Item_Or_First(Squelch_Type_List, r.Squelch_Type);
    t[C::Tone_Encode_Type] = Item_Or_First(Tone_Encode_Type_List, r.Tone_Encode_Type);
    t[C::Tone_Decode_Type] = Item_Or_First(Tone_Decode_Type_List, r.Tone_Decode_Type);
    t[C::DCS_Polarity] = Item_Or_First(DCS_Polarity_List, r.DCS_Polarity);
    t[C::Compander] = Item_Or_First(Compander_List, r.Compander);
    t[C::Scramble] = Item_Or_First(Scramble_List, r.Scramble);
    // The same tone code names a different entry in each list, so the record's own encode type
    // picks the list here, and its decode type on the next line.
    t[C::Encode_Tone] = Item_Or_First(Encode_Type_Is_DCS(r.Tone_Encode_Type) ? DCS_List : CTCSS_List, r.Encode_Tone);
    t[C::Decode_Tone] = Item_Or_First(Decode_Type_Is_DCS(r.Tone_Decode_Type) ? DCS_List : CTCSS_List, r.Decode_Tone);
    t[C::Optional_Signal] = Item_Or_First(Optional_Signal_List, r.Optional_Signal);
    t[C::Two_Tone_Decode] = Item_Or_First(Two_Tone_Decode_List, r.Two_Tone_Decode);
    t[C::PTT_ID] = Item_Or_First(PTT_ID_List, r.PTT_ID);
    t[C::APRS_Rx] = Item_Or_First(APRS_Rx_List, r.APRS_Rx);
    return t;
}

// Shows one record in its row and marks the row as record-backed. The caller keeps
// Channel_Info_Hex in step with record_hex, since the encoder later patches that stored copy. With
// with_memberships false the zone and scan list cells keep their old texts, for a caller that sets
// the masks afterwards.
void CHANNEL_INFO_FORM::Decoder_One_Channel_Info_To_Table(int channel, const QString &record_hex,
                                                         bool with_memberships)
{
    // Channel numbers run through memory, then VFO, then call channels, while each page counts its
    // rows from 0: channel Channel_Mem_Count is row 0 of the VFO page.
    int row = channel;
    if (Channel_Type == Vfo)
        row = channel - Channel_Mem_Count;
    else if (Channel_Type == Call)
        row = channel - Channel_Mem_Count - Channel_Vfo_Count;
    // A channel belonging to another page falls outside the range, for example a memory channel
    // giving a negative row on the VFO page, and is ignored before any state changes.
    if (row < 0 || row >= ui->tableWidget->rowCount())
        return;
    One_Channel_Hex = record_hex;
    const Channel_Record r = Channel_Record_From_Hex(record_hex);
    namespace C = Channel_Column;

    const QStringList texts = Record_Cell_Texts(r);
    for (const auto &fc : Field_Columns)
        Set_Cell_Text(row, fc.Column, texts[fc.Column]);
    Apply_Decoded_Colors(row, r);
    Set_Row_Shows_Record(row, true);

    if (Channel_Type == Memory) {
        // The mark comes from Scan_Mark_Hex, not from the record, so it has to be set there before
        // this call, as Write_Row_Contents does.
        Set_Cell_Text(row, C::Scan_Mark, Item_Or_First(Scan_Mark_List, Scan_Mark_Get(Scan_Mark_Hex, channel)));
        if (!with_memberships)
            return;
        Set_Cell_Text(row, C::Zones, Membership_Cell_Text(Membership_Data.Mask(true, channel)));
        Set_Cell_Text(row, C::Scan_Lists, Membership_Cell_Text(Membership_Data.Mask(false, channel)));
    }
}

void CHANNEL_INFO_FORM::Set_Row_Shows_Record(int row, bool shows)
{
    // A changed row count resets every flag to false, so rows are encoded from their cells alone
    // until they are decoded again.
    if (Row_Shows_Record.size() != Page_Row_Count())
        Row_Shows_Record.fill(false, Page_Row_Count());
    if (row >= 0 && row < Row_Shows_Record.size())
        Row_Shows_Record[row] = shows;
}

// Dims the cells whose setting has no effect with the record's other settings. It goes by the raw
// codes, not the cell texts, so a code past its list is judged by its real value although the cell
// shows item 0.
void CHANNEL_INFO_FORM::Apply_Decoded_Colors(int row, const Channel_Record &r)
{
    namespace C = Channel_Column;
    const bool tone_less = Tone_Less(r.Squelch_Type);
    const int enc = r.Tone_Encode_Type;
    const int dec = r.Tone_Decode_Type;
    Set_Cell_Dimmed(row, C::Tx_Freq, r.Duplex != Duplex_Split);
    Set_Cell_Dimmed(row, C::Tone_Encode_Type, tone_less);
    Set_Cell_Dimmed(row, C::Tone_Decode_Type, tone_less);
    Set_Cell_Dimmed(row, C::Encode_Tone, enc == Tone_Type_Off || tone_less);
    Set_Cell_Dimmed(row, C::Decode_Tone, dec == Tone_Type_Off || tone_less);
    Set_Cell_Dimmed(row, C::DCS_Polarity, tone_less || !Tones_Use_DCS(enc, dec));
    // Lit for codes with bit 0 set and bit 2 clear: 1 and 3 pass, while 2 gives 0 and 5 gives 5.
    Set_Cell_Dimmed(row, C::PTT_ID, (r.Optional_Signal & 5) != 1);
    Set_Cell_Dimmed(row, C::Two_Tone_Decode, r.Squelch_Type < 2 || r.Optional_Signal != 2);
    Set_Cell_Dimmed(row, C::APRS_Rx, false);
}

// Builds the hex of one channel from its row. Cells are first read into a full record; then either
// that record is encoded whole, or only the changed fields are put into the stored bytes.
QString CHANNEL_INFO_FORM::Encoder_One_Channel_Info_From_Table(int channel) const
{
    // The row follows from the channel number alone, not from Channel_Type, so the channel must
    // belong to the page being shown. The call range is tested first because its numbers would
    // pass the VFO test too.
    int row = channel;
    if (channel >= Channel_Mem_Count + Channel_Vfo_Count)
        row = channel - Channel_Mem_Count - Channel_Vfo_Count;
    else if (channel >= Channel_Mem_Count)
        row = channel - Channel_Mem_Count;
    namespace C = Channel_Column;
    auto text = [this, row](int column) { return Cell_Text(row, column); };

    Channel_Record r;
    r.Rx_Freq_Hz = Cell_Hz(text(C::Rx_Freq));
    r.Tx_Freq_Hz = Cell_Hz(text(C::Tx_Freq));
    r.Name = text(C::Name);
    r.Offset_Freq_Hz = Cell_Hz(text(C::Offset_Freq));
    r.Duplex = Code_Of(Duplex_List, text(C::Duplex));
    r.Reverse = Code_Of(Reverse_List, text(C::Reverse));
    // Code_Of is not used here because it would turn an unknown text into code 0 rather than the
    // 5k step.
    const int step = Step_List.indexOf(text(C::Step));
    r.Step = step < 0 ? Step_Code_5k : step;
    r.Mode = Code_Of(Mode_List, text(C::Mode));
    r.Power = Code_Of(Power_List, text(C::Power));
    r.Rx_Only = Code_Of(Rx_Only_List, text(C::Rx_Only));
    r.Busy_Lock = Code_Of(Busy_Lock_List, text(C::Busy_Lock));
    r.Squelch_Type = Code_Of(Squelch_Type_List, text(C::Squelch_Type));
    r.Tone_Encode_Type = Code_Of(Tone_Encode_Type_List, text(C::Tone_Encode_Type));
    r.Tone_Decode_Type = Code_Of(Tone_Decode_Type_List, text(C::Tone_Decode_Type));
    r.DCS_Polarity = Code_Of(DCS_Polarity_List, text(C::DCS_Polarity));
    r.Compander = Code_Of(Compander_List, text(C::Compander));
    r.Scramble = Code_Of(Scramble_List, text(C::Scramble));
    // Needs the two tone types read above: they choose the list in which the tone text is looked
    // up.
    r.Encode_Tone = Code_Of(Encode_Type_Is_DCS(r.Tone_Encode_Type) ? DCS_List : CTCSS_List, text(C::Encode_Tone));
    r.Decode_Tone = Code_Of(Decode_Type_Is_DCS(r.Tone_Decode_Type) ? DCS_List : CTCSS_List, text(C::Decode_Tone));
    r.Optional_Signal = Code_Of(Optional_Signal_List, text(C::Optional_Signal));
    r.Two_Tone_Decode = Code_Of(Two_Tone_Decode_List, text(C::Two_Tone_Decode));
    r.PTT_ID = Code_Of(PTT_ID_List, text(C::PTT_ID));
    r.APRS_Rx = Code_Of(APRS_Rx_List, text(C::APRS_Rx));

    // A row shown from its record writes a field from its cell only when the cell no longer shows
    // what the stored field does (or the user picked its item): codes past a list, name bytes that
    // are not UTF-8 and bits no column shows stay as they were loaded.
    const int digits = 2 * Channel_Info_Each_Len;
    // The size check makes sure the whole record is there: channel 2 needs at least 3 * digits
    // characters.
    const bool from_record = Row_Shows_Record.value(row, false) && Channel_Info_Hex.size() >= digits * (channel + 1);
    const QString stored = from_record ? Channel_Info_Hex.mid(digits * channel, digits) : QString();
    QByteArray bytes;
    if (!from_record) {
        bytes = Encode_Channel_Record(r);
    } else {
        bytes = Hex_To_Bytes(stored).left(Channel_Record_Offset::Record_Len);
        // A stored record shorter than Record_Len is filled up with 0xFF, so decoding and patching
        // work on a full-length buffer.
        bytes.append(QByteArray(Channel_Record_Offset::Record_Len - bytes.size(), char(0xFF)));
        const QStringList shown = Record_Cell_Texts(Decode_Channel_Record(bytes));
        for (const auto &fc : Field_Columns) {
            // Needed when the picked item equals the text already shown. A stored code 7 in a list
            // of 3 shows item 0; left alone it stays 7, but if the user picks item 0 the texts
            // match and only this test gets 0 written.
            const bool chosen = row == Chosen_Row && fc.Column == Chosen_Column;
            if (chosen || text(fc.Column) != shown[fc.Column])
                Put_Channel_Field(bytes, fc.Field, r);
        }
    }
    QString hex = Bytes_To_Hex(bytes);
    // Puts back the stored digits that lie beyond the record, which the byte buffer above does not
    // carry.
    if (from_record)
        hex += stored.mid(hex.size());
    // Settings other than the 48-byte record are padded or cut, never shifting the next record.
    return hex.leftJustified(digits, QLatin1Char('F'), true);
}

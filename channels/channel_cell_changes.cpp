// Channel page: what an edited cell changes in its row and the defaults of a new channel.
#include "channels/channel_info_form.h"
#include "ui_channel_info_form.h"

#include "channels/channel_record.h"

#include <QHeaderView>

namespace C = Channel_Column;

namespace {
// A channel turned to an FM mode while its step is one no FM channel has (8.33k) takes 25k; a
// receive frequency entered on a stored FM channel with such a step takes the FM default, 5k.
const char Mode_Change_FM_Step[] = "25k";
}

// Takes a finished cell edit: the handler for its column tidies the value and updates the cells
// that depend on it, then the whole row is stored. Storing comes last so that the record receives
// the tidied and derived values together.
void CHANNEL_INFO_FORM::on_tableWidget_itemChanged(QTableWidgetItem *item)
{
    // Writes made by the page itself arrive here too; they are dropped while a suspension or a row
    // operation is in force.
    if (Change_Slot_Is_Suspended() || Row_Operation_Busy() || !item)
        return;
    // The handlers set texts and colours of further cells. Without the suspension each such write
    // would enter this slot again and store a half-updated row.
    Change_Slot_Suspension suspended(this);
    QTableWidget *table = ui->tableWidget;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    const int c = item->tableWidget() ? item->column() : 0;
    switch (c) {
    case C::Rx_Freq: Rx_Freq_Item_Changed(item); break;
    case C::Tx_Freq: Normalize_Tx_Freq_Item(item); break;
    case C::Name: Limit_Name_Item(item); break;
    case C::Duplex: Duplex_Item_Changed(item); break;
    case C::Offset_Freq: Offset_Freq_Item_Changed(item); break;
    // Either cell can take the channel off the 8.33 kHz raster, so both share one handler.
    case C::Step:
    case C::Mode: Mode_Or_Step_Item_Changed(item); break;
    case C::Squelch_Type: Squelch_Type_Item_Changed(item); break;
    case C::Tone_Encode_Type: Tone_Encode_Type_Item_Changed(item); break;
    case C::Tone_Decode_Type: Tone_Decode_Type_Item_Changed(item); break;
    case C::Optional_Signal: Optional_Signal_Item_Changed(item); break;
    // Other columns have no dependent cells, but their edit is still stored below.
    default: break;
    }

    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Storing the row also tells the zone and scan-list tables that show it.
    Save_One_Channel_Row(item);
}

// The 8.33 kHz raster is used only when both conditions hold: the mode is not an FM one and the
// step reads 8.33k. An FM mode with a leftover 8.33k step is therefore rounded as an ordinary
// channel.
QString CHANNEL_INFO_FORM::Normalize_Rx_Freq_Text(const QString &rx_text, const QString &mode_text,
                                                  const QString &step_text) const
{
    const bool am_833 = !Mode_List_FM.contains(mode_text) && step_text == QLatin1String("8.33k");
    return Hz_To_Freq_Text(Normalize_Rx_Freq_Hz(Freq_Text_To_Hz(rx_text), Freq_Limits(), am_833));
}

// Settles mode and step before the frequency, because the raster the frequency is rounded to
// depends on both. Afterwards the transmit frequency is brought in line, or a new channel is
// filled in.
void CHANNEL_INFO_FORM::Rx_Freq_Item_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    QString mode = Cell_Text(row, C::Mode);
    // A blank or unknown mode becomes the first FM mode, and is read back so that the step check
    // below sees the new value.
    if (!Mode_List.contains(mode)) {
        Set_Cell_Text(row, C::Mode, Mode_List_FM.value(0));
        mode = Cell_Text(row, C::Mode);
    }
    if (Mode_List_FM.contains(mode)) {
        if (!Step_List_FM.contains(Cell_Text(row, C::Step)))
            Set_Cell_Text(row, C::Step, Step_List_FM.value(Step_Code_5k));
    } else if (!Step_List_AM.contains(Cell_Text(row, C::Step))) {
        Set_Cell_Text(row, C::Step, Step_List_AM.value(0));
    }
    const QString rx = Normalize_Rx_Freq_Text(item->text(), mode, Cell_Text(row, C::Step));
    item->setText(rx);

    // An empty transmit cell marks a channel that did not exist until now. The defaults include
    // the transmit frequency, so there is nothing left to calculate.
    if (Cell_Text(row, C::Tx_Freq).isEmpty()) {
        Set_New_Channel_Defaults(row, rx);
        return;
    }
    const int d = Duplex_List.indexOf(Cell_Text(row, C::Duplex));
    if (d == Duplex_Off) {
        Set_Cell_Text(row, C::Tx_Freq, rx);
        return;
    }
    // A split channel has a transmit frequency of its own, which a new receive frequency must not
    // overwrite.
    if (d >= Duplex_Split)
        return;
    Set_Cell_Text(row, C::Tx_Freq, Calc_Tx_Freq_Text(Cell_Text(row, C::Rx_Freq), Cell_Text(row, C::Offset_Freq), d));
}

// Puts a fitting step for a new FM mode, then decides whether the receive frequency has to leave
// the 8.33 kHz raster. The cells already show the new mode and step, so the former ones are taken
// from the stored record.
void CHANNEL_INFO_FORM::Mode_Or_Step_Item_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    const QString mode = Cell_Text(row, C::Mode);
    // This comes before the raster test, which reads the step back from the cell. A step the user
    // has just picked is not replaced here.
    if (item->column() == C::Mode)
        Put_FM_Mode_Step(row);

    // The frequencies keep their bytes: a stored value outside the receive range or off every
    // raster, or a transmit frequency of its own, is not this change's to correct. Only a receive
    // frequency of the 8.33 kHz raster the channel leaves moves onto the new one, and a transmit
    // frequency that followed it moves along.
    const QString rx_text = Cell_Text(row, C::Rx_Freq);
    const QString tx_text = Cell_Text(row, C::Tx_Freq);
    const bool am_833 = !Mode_List_FM.contains(mode) && Cell_Text(row, C::Step) == QLatin1String("8.33k");
    // Nothing moves if the channel is still on the 8.33 kHz raster, or was not on it before this
    // change.
    if (rx_text.isEmpty() || tx_text.isEmpty() || am_833 || !Stored_On_833_Raster(row))
        return;
    const Channel_Freq_Limits limits = Freq_Limits();
    const qint64 rx = Freq_Text_To_Hz(rx_text);
    // A frequency that rounding to the 8.33 kHz raster would alter was not on that raster, so it
    // is left alone even though the step said 8.33k.
    if (rx < limits.Freq_Limit_Left || rx > limits.Freq_Limit_Right || Normalize_Rx_Freq_Hz(rx, limits, true) != rx)
        return;
    const qint64 moved = Normalize_Rx_Freq_Hz(rx, limits, false);
    // The frequency lies on both rasters; leaving here also keeps the transmit cell untouched.
    if (moved == rx)
        return;
    Set_Cell_Text(row, C::Rx_Freq, Hz_To_Freq_Text(moved));
    const int d = Duplex_List.indexOf(Cell_Text(row, C::Duplex));
    if (d >= Duplex_Split)
        return;
    const qint64 offset = Freq_Text_To_Hz(Cell_Text(row, C::Offset_Freq));
    // The transmit frequency is taken to have followed only if it equals what the old receive
    // frequency, offset and duplex give. It is then recalculated from the moved one; a differing
    // value is kept.
    if (Freq_Text_To_Hz(tx_text) == Calc_Tx_Freq_Hz(rx, offset, d, limits))
        Set_Cell_Text(row, C::Tx_Freq, Hz_To_Freq_Text(Calc_Tx_Freq_Hz(moved, offset, d, limits)));
}

// Works in one direction only: a channel in a mode outside the FM list keeps its step. Besides the
// mode handler, on_combox_item_changed calls it when the same mode is picked again.
void CHANNEL_INFO_FORM::Put_FM_Mode_Step(int row)
{
    if (Mode_List_FM.contains(Cell_Text(row, C::Mode)) && !Step_List_FM.contains(Cell_Text(row, C::Step)))
        Set_Cell_Text(row, C::Step, QLatin1String(Mode_Change_FM_Step));
}

// Answers false whenever the record can't vouch for the row, and the caller then leaves the
// frequencies as they are.
bool CHANNEL_INFO_FORM::Stored_On_833_Raster(int row) const
{
    // The row is stored after every change, so its record still holds the mode and step of
    // before the change being handled.
    const int channel = Channel_Of_Row(row);
    // The hex text holds two digits per byte, with the records end to end. If a record had 32
    // bytes, channel 2 would take digits 128 to 191, and the text would need at least 192.
    const int digits = 2 * Channel_Info_Each_Len;
    if (!Row_Shows_Record.value(row, false) || channel < 0 || Channel_Info_Hex.size() < digits * (channel + 1))
        return false;
    const QStringList shown = Record_Cell_Texts(Channel_Record_From_Hex(Channel_Info_Hex.mid(digits * channel, digits)));
    return !Mode_List_FM.contains(shown[C::Mode]) && shown[C::Step] == QLatin1String("8.33k");
}

// Fills the row of a channel that has just been given its first receive frequency; that cell is
// left as the caller wrote it. The record itself is stored afterwards by the change slot that led
// here.
void CHANNEL_INFO_FORM::Set_New_Channel_Defaults(int row, const QString &rx_text)
{
    Change_Slot_Suspension suspended(this);
    // A new channel owes nothing to what the erased or unused record held.
    Set_Row_Shows_Record(row, false);
    // With a transmit frequency present, the next receive edit no longer treats the row as new. It
    // is dimmed because duplex starts as off, where it merely follows the receive frequency.
    Set_Cell_Text(row, C::Tx_Freq, rx_text);
    Set_Cell_Dimmed(row, C::Tx_Freq, true);
    // Memory names are padded to three digits, so row 7 gives CH-007 and row 1000 gives CH-1000; a
    // call channel in row 2 gives CALL-2. Another channel type gets no name here.
    if (Channel_Type == Memory)
        Set_Cell_Text(row, C::Name, QStringLiteral("CH-%1").arg(row, 3, 10, QLatin1Char('0')));
    else if (Channel_Type == Call)
        Set_Cell_Text(row, C::Name, QStringLiteral("CALL-%1").arg(row));

    Set_Cell_Text(row, C::Duplex, Duplex_List.value(Duplex_Off));
    Set_Cell_Text(row, C::Offset_Freq, QStringLiteral("0.600000"));
    Set_Cell_Text(row, C::Reverse, Reverse_List.value(0));
    Set_Cell_Text(row, C::Mode, Mode_List_FM.value(0));
    Set_Cell_Text(row, C::Step, Step_List_FM.value(Step_Code_5k));
    Set_Cell_Text(row, C::Power, Power_List.value(2));
    Set_Cell_Text(row, C::Rx_Only, Rx_Only_List.value(0));
    Set_Cell_Text(row, C::Busy_Lock, Busy_Lock_List.value(0));
    Set_Cell_Text(row, C::Scan_Mark, Scan_Mark_List.value(0));
    Set_Cell_Text(row, C::Scramble, Scramble_List.value(0));
    Set_Cell_Text(row, C::Compander, Compander_List.value(0));
    Set_Cell_Text(row, C::Squelch_Type, Squelch_Type_List.value(0));
    Set_Cell_Text(row, C::Tone_Encode_Type, Tone_Encode_Type_List.value(0));
    Set_Cell_Text(row, C::Tone_Decode_Type, Tone_Decode_Type_List.value(0));
    Set_Cell_Text(row, C::Encode_Tone, CTCSS_List.value(0));
    Set_Cell_Text(row, C::Decode_Tone, CTCSS_List.value(0));
    Set_Cell_Text(row, C::DCS_Polarity, DCS_Polarity_List.value(0));
    Set_Cell_Text(row, C::Optional_Signal, Optional_Signal_List.value(0));
    Set_Cell_Text(row, C::PTT_ID, PTT_ID_List.value(0));
    Set_Cell_Text(row, C::Two_Tone_Decode, Two_Tone_Decode_List.value(0));
    Set_Cell_Text(row, C::APRS_Rx, APRS_Rx_List.value(0));

    // Dims everything from the tone types to the last column, then clears the cells that are
    // usable from the start. The order matters, as the loop would dim them again.
    for (int c = C::Tone_Encode_Type; c < ui->tableWidget->columnCount(); ++c)
        Set_Cell_Dimmed(row, c, true);
    Set_Cell_Dimmed(row, C::Optional_Signal, false);
    Set_Cell_Dimmed(row, C::APRS_Rx, false);

    // Memberships and presence belong to the memory channels only.
    if (Channel_Type == Memory) {
        Set_Cell_Text(row, C::Zones, tr("无"));
        Set_Cell_Dimmed(row, C::Zones, false);
        // The empty mask goes with the "无" just shown, and drops memberships left under this
        // channel number.
        Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(row, 0, false, true);
        Set_Cell_Text(row, C::Scan_Lists, tr("无"));
        Set_Cell_Dimmed(row, C::Scan_Lists, false);
        Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(row, 0, false, true);
        // Marks the channel as present; Erase_One_Channel takes the mark away.
        Update_One_Channel_Flag(true, row);
    }
}

// Below split the transmit frequency is calculated, so its cell is dimmed and refreshed if a
// receive frequency exists. On split the cell is freed and keeps its last value as a starting
// point for typing.
void CHANNEL_INFO_FORM::Duplex_Item_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    const int d = Duplex_List.indexOf(item->text());
    if (d < Duplex_Split) {
        Set_Cell_Dimmed(row, C::Tx_Freq, true);
        if (!Cell_Text(row, C::Rx_Freq).isEmpty())
            Set_Cell_Text(row, C::Tx_Freq,
                          Calc_Tx_Freq_Text(Cell_Text(row, C::Rx_Freq), Cell_Text(row, C::Offset_Freq), d));
    } else {
        Set_Cell_Dimmed(row, C::Tx_Freq, false);
    }
}

// The offset is tidied in its cell first, because the calculation reads it back from there. With a
// duplex setting that uses no offset, the new value is stored but the transmit frequency stays.
void CHANNEL_INFO_FORM::Offset_Freq_Item_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    item->setText(Normalize_Offset_Freq_Text(item->text()));
    const int d = Duplex_List.indexOf(Cell_Text(row, C::Duplex));
    if (Duplex_Has_Offset(d))
        Set_Cell_Text(row, C::Tx_Freq, Calc_Tx_Freq_Text(Cell_Text(row, C::Rx_Freq), Cell_Text(row, C::Offset_Freq), d));
}

// Changes only which cells are dimmed, never their values, so tones chosen earlier are still there
// when the squelch type is switched back. Whole groups are set first, then single cells are
// corrected from the tone types.
void CHANNEL_INFO_FORM::Squelch_Type_Item_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    const int s = Squelch_Type_List.indexOf(item->text());
    const int g = Optional_Signal_List.indexOf(Cell_Text(row, C::Optional_Signal));
    // Relies on the tone columns standing side by side, from the encode type up to the given last
    // one.
    auto dim_tones = [&](bool dimmed, int last) {
        for (int c = C::Tone_Encode_Type; c <= last; ++c)
            Set_Cell_Dimmed(row, c, dimmed);
    };
    // Covers position 0 and a text missing from the list, which gives -1.
    if (s <= 0) {
        dim_tones(true, C::DCS_Polarity);
        Set_Cell_Dimmed(row, C::Two_Tone_Decode, true);
        return;
    }
    if (s == 1) {
        dim_tones(false, C::DCS_Polarity);
        Set_Cell_Dimmed(row, C::Two_Tone_Decode, true);
    } else if (s == 2) {
        // Type 2 uses no tones at all; the two-tone cell is free only with optional signal 2.
        dim_tones(true, C::DCS_Polarity);
        Set_Cell_Dimmed(row, C::Two_Tone_Decode, g != 2);
    } else {
        // Later types combine both: tones are in effect, and so is two-tone decoding if optional
        // signal 2 is chosen. The polarity is left out here because it is decided at the end.
        dim_tones(false, C::Decode_Tone);
        Set_Cell_Dimmed(row, C::Two_Tone_Decode, g != 2);
    }
    const int e = Tone_Encode_Type_List.indexOf(Cell_Text(row, C::Tone_Encode_Type));
    const int d = Tone_Decode_Type_List.indexOf(Cell_Text(row, C::Tone_Decode_Type));
    // The groups above freed both tone cells; one whose type is off is dimmed again. With squelch
    // 1, encoding off and decoding on, only the decode tone stays free.
    if (e <= Tone_Type_Off)
        Set_Cell_Dimmed(row, C::Encode_Tone, true);
    if (d <= Tone_Type_Off)
        Set_Cell_Dimmed(row, C::Decode_Tone, true);
    if (s == 2)
        Set_Cell_Dimmed(row, C::DCS_Polarity, true);
    else
        Set_Cell_Dimmed(row, C::DCS_Polarity, !Tones_Use_DCS(e, d));
}

// A new encode type puts the first entry of the matching tone list in the tone cell, since a tone
// from the other list would not belong to it. The previously chosen tone is lost.
void CHANNEL_INFO_FORM::Tone_Encode_Type_Item_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    const int e = Tone_Encode_Type_List.indexOf(item->text());
    Set_Cell_Dimmed(row, C::Encode_Tone, e <= Tone_Type_Off);
    Set_Cell_Text(row, C::Encode_Tone, Encode_Type_Is_DCS(e) ? DCS_List.value(0) : CTCSS_List.value(0));
    // One polarity cell serves both directions, so the decode type has a say in it too.
    const int d = Tone_Decode_Type_List.indexOf(Cell_Text(row, C::Tone_Decode_Type));
    Set_Cell_Dimmed(row, C::DCS_Polarity, !Tones_Use_DCS(e, d));
}

// The decode counterpart of the encode handler: it resets the decode tone to its list's first
// entry and judges the shared polarity from both types.
void CHANNEL_INFO_FORM::Tone_Decode_Type_Item_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    const int d = Tone_Decode_Type_List.indexOf(item->text());
    Set_Cell_Dimmed(row, C::Decode_Tone, d <= Tone_Type_Off);
    Set_Cell_Text(row, C::Decode_Tone, Decode_Type_Is_DCS(d) ? DCS_List.value(0) : CTCSS_List.value(0));
    const int e = Tone_Encode_Type_List.indexOf(Cell_Text(row, C::Tone_Encode_Type));
    Set_Cell_Dimmed(row, C::DCS_Polarity, !Tones_Use_DCS(e, d));
}

void CHANNEL_INFO_FORM::Optional_Signal_Item_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    const int g = Optional_Signal_List.indexOf(item->text());
    const int s = Squelch_Type_List.indexOf(Cell_Text(row, C::Squelch_Type));
    // Signal 2 needs no PTT ID, and frees the two-tone cell only for squelch types 2 to 4; with
    // squelch 1 it stays dimmed. Open_Two_Tone_Decode_Editor applies the same test, so the two
    // must change together.
    if (g == 2) {
        Set_Cell_Dimmed(row, C::Two_Tone_Decode, !(s >= 2 && s <= 4));
        Set_Cell_Dimmed(row, C::PTT_ID, true);
    } else {
        Set_Cell_Dimmed(row, C::PTT_ID, g == 0);
        Set_Cell_Dimmed(row, C::Two_Tone_Decode, true);
    }
}

// Overwrites the record with F digits, that is 0xFF in every byte, and for a memory channel also
// clears its memberships, scan mark and presence. One_Channel_Hex is left holding the blank record
// as well.
void CHANNEL_INFO_FORM::Erase_One_Channel(int channel)
{
    const int digits = 2 * Channel_Info_Each_Len;
    One_Channel_Hex = QString(digits, QLatin1Char('F'));
    // The replacement has exactly the length of a record, so the ones behind it keep their places.
    // A channel beyond the end of the text changes nothing in it.
    if (channel >= 0 && Channel_Info_Hex.size() >= digits * (channel + 1))
        Channel_Info_Hex.replace(digits * channel, digits, One_Channel_Hex);
    Set_Row_Shows_Record(Row_Of_Channel(channel), false);
    if (Channel_Type != Memory)
        return;
    Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(channel, 0, false, true);
    Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(channel, 0, false, true);
    // An empty channel has no scan mark.
    Scan_Mark_Set(Scan_Mark_Hex, channel, Scan_Mark_None);
    Update_One_Channel_Flag(false, channel);
}

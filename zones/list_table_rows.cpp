// Zone and scan-list table page: load and save of its list block, and the rows drawn from the
// list and the channel records.
#include "zones/list_table_page.h"

#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "zones/list_block_codec.h"

#include <QTableWidget>

using namespace List_Members;
using namespace List_Block;

// Lists of one kind lie back to back, so Index 3 starts three list lengths after the base of its
// kind.
int List_Table_Page::Block_Address() const
{
    return (Zone ? Memory_Map::Zone_Lists : Memory_Map::Scan_Lists) + Memory_Map::List_Members_Len * Index;
}

void List_Table_Page::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    if (!Read_Wirte_Temp_File)
        return;
    // Done before Image and Member_List are replaced, because it may redraw the edited row from
    // the list still held.
    Discard_Row_Editors();
    Image = Read_Wirte_Temp_File;
    Member_List = Image->Read_String_From_Ram_File(Block_Address(), Memory_Map::List_Members_Len);
    Read_Only = Member_List.size() != Text_Len;
    if (Read_Only) {
        // No list block to show; nothing here may change it.
        Hold_Headers();
        for (int row = 0; row < Row_Count; ++row)
            Clear_One_Row(row);
        Release_Headers();
        return;
    }
    Refresh_All_Rows();
}

void List_Table_Page::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // A page that has loaded nothing holds an empty list, which must not be written over the
    // block.
    if (!Read_Wirte_Temp_File || Member_List.size() < 2)
        return;
    Read_Wirte_Temp_File->Write_String_To_Ram_File(Block_Address(), Member_List);
}

// Gate for the edits in the row editors: a list of the wrong length or a busy page refuses them.
bool List_Table_Page::Editable() const
{
    return !Read_Only && !Busy && Member_List.size() == Text_Len;
}

QString List_Table_Page::Channel_Record(int channel) const
{
    if (!Image || !Is_Channel(channel))
        return QString();
    return Image->Read_String_From_Ram_File(Store.Record_Addr(channel), Store.Record_Len);
}

QString List_Table_Page::Presence() const
{
    if (!Image)
        return QString();
    return Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, Memory_Map::Channel_Present_Bitmap_Len);
}

// The bitmap text has two hex digits per byte and eight channels per byte, lowest bit first.
// Channel 13 is in byte 1, digits 2 and 3, bit 5: "0020" has it present. A text too short for the
// channel, or digits that are not hex, count as absent.
bool List_Table_Page::Is_Present(const QString &presence, int channel) const
{
    if (!Is_Channel(channel) || 2 * (channel / 8) + 2 > presence.size())
        return false;
    bool ok = false;
    const int byte = presence.mid(2 * (channel / 8), 2).toInt(&ok, 16);
    return ok && (byte & (1 << (channel % 8)));
}

void List_Table_Page::Refresh_All_Rows()
{
    Hold_Headers();
    for (int row = 0; row < Row_Count; ++row)
        Draw_Slot_Row(row);
    Release_Headers();
    // The layout is fitted once, after all the rows have their new texts.
    Fit_Table_Layout();
}

void List_Table_Page::Draw_Slot_Row(int row)
{
    const int value = Slot_Value(Member_List, row);
    if (Is_Channel(value))
        Show_One_Row(row, value);
    else
        Clear_One_Row(row);
}

void List_Table_Page::Show_One_Row(int row, int channel)
{
    Table_Widget->item(row, 0)->setText(QString::number(channel));
    Fill_Row_From_Record(row, Channel_Record(channel));
}

// Leaves column 0 alone, so callers set the channel number themselves. The order of texts is the
// order of columns 1 to 6, hence the index c - 1.
void List_Table_Page::Fill_Row_From_Record(int row, const QString &record)
{
    const Row_Fields f = Decode_Row_Fields(record);
    const QString texts[] = {f.Rx_Text, f.Tx_Text, f.Name, List_Text(Mode_List, f.Mode),
                             List_Text(Power_List, f.Power), List_Text(Squelch_Type_List, f.Squelch)};
    for (int c = 1; c < Column_Count; ++c)
        Table_Widget->item(row, c)->setText(texts[c - 1]);
}

// Blanks the display and leaves the slot as it is. The row's items must exist already, here as in
// Fill_Row_From_Record.
void List_Table_Page::Clear_One_Row(int row)
{
    for (int c = 0; c < Column_Count; ++c)
        Table_Widget->item(row, c)->setText(QString());
}

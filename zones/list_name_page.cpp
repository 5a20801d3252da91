/*
 * Runs a page of list names with two band selections, for zones or scan lists as its kind decides.
 * Init_Page comes first, since it takes the table and creates the popups; a load then fills both
 * from the image and keeps the image pointer. From then on each accepted name edit or tick is
 * written back at once, and an edit whose bytes the image lacks is undone with a notice. Updating
 * is set while the code itself changes cells, so that the handlers do not take this for user
 * input.
 */
#include "zones/list_name_page.h"

#include "channels/channel_record.h"
#include "channels/shared_cell_editors.h"
#include "channels/table_helpers.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "zones/band_check_menu.h"
#include "zones/cell_editor_discard.h"
#include "zones/list_block_codec.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>

namespace {
constexpr int Name_Byte_Limit = 24;

// The shell's slot that writes every created table page into the image.
const char Flush_Slot[] = "FlushZoneScanListTablesToRam";
}  // namespace

// Stores the settings only. Name_Edited has one flag per row and decides which names a save may
// write.
List_Name_Page::List_Name_Page(QWidget *parent, Kind kind, const List_Name_Texts &texts)
    : QWidget(parent), Page_Kind(kind), Texts(texts), Name_Edited(List_Count, false)
{
}

List_Name_Page::~List_Name_Page() = default;

// The order matters: the menu rows fall back on the default names, and Rebuild_Band_Menus fills
// popups that Setup_Band_Popup_Menus must have created.
void List_Name_Page::Init_Page(const Form_Widgets &widgets)
{
    Table = widgets.Table;
    Names_Heading = widgets.Names_Heading;
    Names_Line = widgets.Names_Line;
    for (int b = 0; b < 2; ++b) {
        if (widgets.Form_Buttons[b]) {
            Buttons[b] = widgets.Form_Buttons[b];
        } else if (widgets.Band_Rows[b]) {
            // Made only when the form offers a layout instead of a button. With neither, the band
            // has no button and the later steps pass over it.
            auto *button = new QToolButton(this);
            button->setMinimumSize(260, 24);
            button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            widgets.Band_Rows[b]->addWidget(button);
            Buttons[b] = button;
        }
    }
    Fill_Default_Name_List();
    Setup_Name_Table();
    Setup_Band_Popup_Menus();
    Rebuild_Band_Menus();
}

// Looked up on each call, so the text follows the language in force at that moment.
QString List_Name_Page::Text(const char *source) const
{
    return QCoreApplication::translate(Texts.Context, source);
}

int List_Name_Page::Names_Address(Kind kind)
{
    return kind == Kind::Zone ? Memory_Map::Zone_Names : Memory_Map::Scan_List_Names;
}

int List_Name_Page::Band_Address() const
{
    return Page_Kind == Kind::Zone ? Memory_Map::Zone_Band : Memory_Map::Scan_List_Band;
}

// Works from its arguments alone, without the page's state. The image must not be null.
QStringList List_Name_Page::Names_In_Image(DATA_FILE_READ_WRITE *image, Kind kind, const List_Name_Texts &texts)
{
    QString text = image->Read_String_From_Ram_File(Names_Address(kind), List_Count * List_Block::Name_Bytes);
    // A short read is filled with zeros, so missing entries decode as empty and get their default
    // names.
    text = text.leftJustified(List_Count * List_Block::Name_Digits, QLatin1Char('0'));
    QStringList names;
    for (int i = 0; i < List_Count; ++i)
        names << List_Block::Decode_List_Name(text.mid(List_Block::Name_Digits * i, List_Block::Name_Digits),
                                              QCoreApplication::translate(texts.Context, texts.Default_Name).arg(i));
    return names;
}

void List_Name_Page::Fill_Default_Name_List()
{
    Default_Name_List.clear();
    for (int i = 0; i < List_Count; ++i)
        Default_Name_List << Text(Texts.Default_Name).arg(i);
}

QString List_Name_Page::Truncate_Utf8_Name(const QString &text)
{
    return List_Block::Truncate_Utf8_Name(text);
}

void List_Name_Page::Setup_Name_Table()
{
    if (!Table)
        return;
    Table->setColumnCount(1);
    Table->setRowCount(List_Count);
    Table->setItemDelegateForColumn(0, new Utf8ByteLimitNameDelegate(Name_Byte_Limit, this));
    // The former value is put back at the end, so a caller that had already set the flag keeps it.
    const bool was = Updating;
    Updating = true;
    for (int row = 0; row < List_Count; ++row) {
        auto *item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        // Every row needs its item now: loading and editing skip rows without one.
        Table->setItem(row, 0, item);
    }
    Updating = was;
    Table_Apply_Name_List_Style(Table);
    Set_Name_Table_Header();
    Fit_Name_Table_Width();
    // Tab leaves the table; Return opens a name's editor as a double click does.
    Table->setTabKeyNavigation(false);
    Open_Cells_By_Key(Table, nullptr);
}

void List_Name_Page::Set_Name_Table_Header()
{
    if (!Table)
        return;
    // The labels come before the width fit in Retranslate_Page, as a new language may change the
    // sizes.
    Table->setHorizontalHeaderLabels({Text(Texts.Header)});
    Table_Number_Row_Headers(Table);
}

void List_Name_Page::Fit_Name_Table_Width()
{
    if (Table && Names_Heading)
        Widgets_Match_Table_Width(Names_Heading, Names_Line, Table);
}

// The heading follows the table's width, which can change with each resize and is fitted once more
// when the page is shown.
void List_Name_Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Fit_Name_Table_Width();
}

void List_Name_Page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Fit_Name_Table_Width();
}

// --- load, save, edit ---

void List_Name_Page::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    if (!Read_Wirte_Temp_File)
        return;
    Discard_Open_Cell_Editor(Table);
    // Kept for later edits and ticks, which write into this image, so it must outlive its use by
    // the page.
    Image = Read_Wirte_Temp_File;
    Fill_Default_Name_List();
    Name_List = Names_In_Image(Image, Page_Kind, Texts);
    // Loaded names are not edits: until the user changes one, a save leaves all name entries
    // alone.
    Name_Edited.fill(false);
    // Without the flag each setText would run the edit path, mark the row as edited and write it
    // back.
    Updating = true;
    for (int i = 0; i < List_Count; ++i) {
        if (Table && Table->item(i, 0))
            Table->item(i, 0)->setText(Name_List.at(i));
    }
    Updating = false;
    // Sent after the loop above, when Name_List and the table already hold the whole new set.
    for (int i = 0; i < List_Count; ++i)
        Emit_Name_Changed(i, Name_List.at(i));
    // Comes last because the popup rows take their texts from Name_List.
    Load_Band_Selection();
}

// Serves both an outside save and the page's own edits. The edit flags are not cleared here, so a
// later save into another image writes the same names again.
void List_Name_Page::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    if (!Read_Wirte_Temp_File || !Table)
        return;
    // Only names the user edited are written: an untouched slot keeps its bytes, so an erased or
    // foreign entry does not turn into a default name of the current language. Each entry the
    // image holds whole is written, also when other entries of the block are missing.
    for (int i = 0; i < List_Count; ++i) {
        if (!Name_Edited.at(i) || !Name_Entry_Held(Read_Wirte_Temp_File, i))
            continue;
        const QTableWidgetItem *item = Table->item(i, 0);
        // Entries are 24 bytes apart, so row 2 starts 48 bytes after the block's address.
        Read_Wirte_Temp_File->Write_String_To_Ram_File(Names_Address() + List_Block::Name_Bytes * i,
                                                       List_Block::Encode_Name(item ? item->text() : QString()));
    }
    // A page never loaded holds no selection of its own to write.
    if (Image)
        Save_Band_Selection(Read_Wirte_Temp_File);
}

void List_Name_Page::on_tableWidget_itemChanged(QTableWidgetItem *item)
{
    if (!item || Updating || item->column() != 0)
        return;
    Apply_Name_Edit(item->row());
}

// Checks that the image can hold the name, shortens it, then marks, announces and saves it, and
// finally refreshes the popups. Before any load the edit is accepted but stays in the table.
void List_Name_Page::Apply_Name_Edit(int row)
{
    if (row < 0 || row >= List_Count || !Table || !Table->item(row, 0))
        return;
    QTableWidgetItem *item = Table->item(row, 0);
    if (Image && !Name_Entry_Held(Image, row)) {
        // The document has no bytes for this name: it shows what a reopen would show.
        Updating = true;
        // Name_List still has the last accepted name, as it changes only at the end of a
        // successful edit.
        item->setText(Name_List.value(row));
        Updating = false;
        QMessageBox::warning(this, Text(Texts.Notice_Title), Text(Texts.Name_Not_Stored).arg(row));
        return;
    }
    const QString name = Truncate_Utf8_Name(item->text());
    if (item->text() != name) {
        // setText raises itemChanged again; the flag stops the shortened name from being handled
        // as a second edit.
        Updating = true;
        item->setText(name);
        Updating = false;
    }
    // Must precede the save, which skips rows without this flag.
    Name_Edited[row] = true;
    Emit_Name_Changed(row, name);
    if (Image)
        Save_Windows_Data_To_Ram(Image);
    Name_Changed_Modify_Band_Select_ListWidget(uchar(row), name);
}

// Renews the texts that were built in code. The default names come before the menus, whose rows
// may need them.
void List_Name_Page::Retranslate_Page(bool rebuild_band_menus)
{
    Discard_Open_Cell_Editor(Table);
    Retranslate_Form();
    Fill_Default_Name_List();
    Set_Name_Table_Header();
    Fit_Name_Table_Width();
    if (rebuild_band_menus)
        Rebuild_Band_Menus();
}

// --- band selection ---

QString List_Name_Page::List_Display_Name(int index) const
{
    // The loaded or edited name wins; an empty one gives way to the default name.
    if (index >= 0 && index < Name_List.size() && !Name_List.at(index).isEmpty())
        return Name_List.at(index);
    if (index >= 0 && index < Default_Name_List.size())
        return Default_Name_List.at(index);
    return Text(Texts.Default_Name).arg(index);
}

// Empty without an image, which Rebuild_Band_Menus takes as no list having members.
QList<int> List_Name_Page::Member_Counts() const
{
    if (!Image)
        return QList<int>();
    const bool zone = Page_Kind == Kind::Zone;
    const QString links = Image->Read_String_From_Ram_File(
        zone ? Memory_Map::Zone_Link_Words : Memory_Map::Scan_List_Link_Words, Memory_Map::Link_Words_Len);
    QList<quint32> masks;
    masks.reserve(List_Members::Channel_Count);
    // A link word is 8 digits, and a cut-off one at the end is ignored: 20 digits give two masks.
    for (int ch = 0; ch < List_Members::Channel_Count && 8 * ch + 8 <= links.size(); ++ch)
        masks << Decode_Link_Word(links.mid(8 * ch, 8));
    const QString lists = Image->Read_String_From_Ram_File(zone ? Memory_Map::Zone_Lists : Memory_Map::Scan_Lists,
                                                           Memory_Map::Zone_Lists_Len);
    return List_Block::List_Member_Counts(lists, masks);
}

// Gives each existing button a popup and its two callbacks: one refreshes the rows before opening,
// the other stores a changed tick.
void List_Name_Page::Setup_Band_Popup_Menus()
{
    for (int b = 0; b < 2; ++b) {
        QToolButton *button = Buttons[b];
        if (!button)
            continue;
        Style_Popup_Tool_Button(button);
        auto *popup = new BandCheckMenu(button);
        Popups[b] = popup;
        auto before_show = [this] {
            QWidget *top = window();
            // Calls the top window's slot by name, so the page need not know its class; a window
            // without the slot is passed over. The lookup needs the signature with its brackets.
            if (top && top != this && top->metaObject()->indexOfSlot(Flush_Slot + QByteArray("()")) >= 0)
                QMetaObject::invokeMethod(top, Flush_Slot, Qt::DirectConnection);
            if (Image)
                Rebuild_Band_Menus();
        };
        auto on_change = [this, b] {
            if (Updating)
                return;
            if (Image && !Band_Block_Held(Image)) {
                Updating = true;
                // The tick has already been flipped, so the selection is read from the image again
                // to undo it before the notice.
                Load_Band_Selection();
                Updating = false;
                QMessageBox::warning(this, Text(Texts.Notice_Title), Text(Texts.Band_Not_Stored));
                return;
            }
            Update_Band_Button_Text(b);
            if (Image)
                Save_Windows_Data_To_Ram(Image);
        };
        Check_Menu_Connect(popup, button, this, before_show, on_change, Text(Texts.Placeholder));
    }
}

// Offers only lists with at least one member and carries the ticks over. A list that lost its last
// member loses its tick too: with mask 0x06 and list 2 now empty, 0x02 remains.
void List_Name_Page::Rebuild_Band_Menus()
{
    const QList<int> counts = Member_Counts();
    auto offered = [&counts](int i) { return i < counts.size() && counts.at(i) >= 1; };
    int n = 0;
    for (int i = 0; i < List_Count; ++i)
        n += offered(i) ? 1 : 0;
    for (int b = 0; b < 2; ++b) {
        BandCheckMenu *popup = Popups[b];
        if (!popup || !Buttons[b])
            continue;
        // Read before the list is cleared, since the rows are the only place where the ticks are
        // kept.
        quint32 mask = Check_Menu_Get_Mask(popup, 32);
        for (int i = 0; i < List_Count; ++i) {
            if (!offered(i))
                mask &= ~(1u << i);
        }
        if (popup->list)
            popup->list->clear();
        if (n >= 1) {
            for (int i = 0; i < List_Count; ++i) {
                if (offered(i))
                    Check_Menu_Add_Item(popup, List_Display_Name(i), i, mask & (1u << i));
            }
        } else if (popup->isVisible()) {
            // Nothing is left to choose. The list stays empty, so the next opening shows the
            // placeholder.
            popup->hide();
        }
        Update_Band_Button_Text(b);
    }
}

void List_Name_Page::Update_Band_Button_Text(int band)
{
    BandCheckMenu *popup = Band_Popup(band);
    QToolButton *button = Band_Button(band);
    if (!popup || !button)
        return;
    button->setText(Band_Mask_Summary(popup, Check_Menu_Get_Mask(popup, 32)));
}

// Mask 0 gives the text for nothing selected, and 0x05 has two bits and gives the text for several
// with the number 2. A single bit such as 0x04 gives the name of that list.
QString List_Name_Page::Band_Mask_Summary(const BandCheckMenu *menu, uint mask) const
{
    if (mask == 0)
        return Text(Texts.Nothing_Selected);
    int count = 0;
    int first = -1;
    for (int i = 0; i < 32; ++i) {
        if (mask & (1u << i)) {
            ++count;
            if (first < 0)
                first = i;
        }
    }
    if (count >= 2)
        return Text(Texts.Several_Selected).arg(count);
    // The ticked row's own text is preferred, so the button reads the same as the row.
    if (menu && menu->list) {
        for (int i = 0; i < menu->list->count(); ++i) {
            const QListWidgetItem *item = menu->list->item(i);
            if (item->data(BandCheckMenu::Checked_Role).toBool()) {
                if (!item->text().isEmpty())
                    return item->text();
                break;
            }
        }
    }
    return List_Display_Name(first);
}

void List_Name_Page::Name_Changed_Modify_Band_Select_ListWidget(uchar index, const QString &name)
{
    if (index >= List_Count || !Popups[0] || !Popups[1])
        return;
    // Before a load Name_List may be empty. The added empty names make the index valid and still
    // show as default names.
    while (Name_List.size() < List_Count)
        Name_List << QString();
    Name_List[index] = name;
    Rebuild_Band_Menus();
}

// Needs an image. The rows are rebuilt first and then get the stored ticks, which replace those
// carried over. Only lists with members have rows: a stored mask 0x09 with list 3 empty ticks row
// 0 alone.
void List_Name_Page::Load_Band_Selection()
{
    const List_Block::Band_Kind kind =
        Page_Kind == Kind::Zone ? List_Block::Band_Kind::Zone : List_Block::Band_Kind::Scan_List;
    const QString block = Image->Read_String_From_Ram_File(Band_Address(), Memory_Map::Zone_Band_Len);
    const quint32 masks[2] = {List_Block::Band_Mask_From_Block(block, kind, 0),
                              List_Block::Band_Mask_From_Block(block, kind, 1)};
    Rebuild_Band_Menus();
    if (!Popups[0] || !Popups[1])
        return;
    for (int b = 0; b < 2; ++b) {
        QListWidget *list = Popups[b]->list;
        for (int i = 0; list && i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            bool ok = false;
            const int value = item->data(BandCheckMenu::Value_Role).toInt(&ok);
            if (ok && value >= 0 && value < 32)
                Check_Menu_Set_Item_Checked(item, masks[b] & (1u << value));
        }
    }
    // Rebuild_Band_Menus set the button texts from the former ticks, so they are made again.
    Update_Band_Button_Text(0);
    Update_Band_Button_Text(1);
}

// A read that runs past the image's data comes back short, so only a full 48 digits mean that the
// entry can be written.
bool List_Name_Page::Name_Entry_Held(DATA_FILE_READ_WRITE *image, int index) const
{
    return image
           && image->Read_String_From_Ram_File(Names_Address() + List_Block::Name_Bytes * index, List_Block::Name_Bytes)
                      .size()
                  == List_Block::Name_Digits;
}

// The same length test for the whole band block; the tick callback asks it before it stores
// anything.
bool List_Name_Page::Band_Block_Held(DATA_FILE_READ_WRITE *image) const
{
    return image && image->Read_String_From_Ram_File(Band_Address(), Memory_Map::Zone_Band_Len).size()
                        == 2 * Memory_Map::Zone_Band_Len;
}

void List_Name_Page::Save_Band_Selection(DATA_FILE_READ_WRITE *image)
{
    // Read afresh so that the bytes outside the selection go back unchanged.
    const QString stored = image->Read_String_From_Ram_File(Band_Address(), Memory_Map::Zone_Band_Len);
    if (stored.size() != 2 * Memory_Map::Zone_Band_Len)
        return;  // a block not read whole is not written back
    const List_Block::Band_Kind kind =
        Page_Kind == List_Name_Page::Kind::Zone ? List_Block::Band_Kind::Zone : List_Block::Band_Kind::Scan_List;
    const QString block = List_Block::Encode_Band_Block(stored, kind, Check_Menu_Get_Mask(Popups[0], 32),
                                                        Check_Menu_Get_Mask(Popups[1], 32));
    image->Write_String_To_Ram_File(Band_Address(), block);
}

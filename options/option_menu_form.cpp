/*
 * Shows the radio's menu switches as a tree of check boxes, one item per bit of a block in the
 * document's memory image. The constructor builds the tree from a table and files each item under
 * its bit number, and loading, saving and retranslating all go through that index. Loading decodes
 * the block into check states, and saving encodes the states back into the block once a load has
 * taken place. In between, a user's tick spreads to related items through the item-changed slot,
 * which a shared flag holds off while code sets items itself.
 */
#include "options/option_menu_form.h"
#include "ui_option_menu_form.h"

#include "image/data_file_read_write.h"
#include "options/radio_menu_bits.h"
#include "channels/scroll_bar_style.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"

#include <QAction>
#include <QMenu>
#include <QScopedValueRollback>

// Qt emits itemChanged synchronously from inside setCheckState and setText, so this flag stops the
// slot from re-entering itself. Being static, it holds off every instance of the page at once.
bool OPTION_MENU_FORM::Change_Handling_Active = false;

namespace {

// Must stay equal to the class name, the context tr() uses here; otherwise the table's texts are
// not found and show untranslated.
const char Context[] = "OPTION_MENU_FORM";

const char Menu_Style[] =
    "QMenu {background-color: white;border: 1px solid white;}"
    "QMenu::item {background-color: transparent;padding:8px 16px;margin:0px 0px;}"
    "QMenu::item:selected {background-color: rgb(76, 76, 76);color: rgb(56, 245, 250);}"
    "QMenu::item:disabled {background-color: transparent;color: rgb(175, 175, 175);}";

}  // namespace

OPTION_MENU_FORM::OPTION_MENU_FORM(QWidget *parent)
    : QWidget(parent), ui(new Ui_OPTION_MENU_FORM), Entries(Radio_Menu_Entry_Count, nullptr)
{
    ui->setupUi(this);
    ui->treeWidget->setStyleSheet(
        QStringLiteral("QTreeWidget {    alternate-background-color: #F0F0FF;    background-color: white;}"));
    Style_Scroll_Bars(ui->treeWidget);

    // A parent must come before its children in the table: its slot in Entries is still null until
    // its own row is reached, and a child built on null would not join the tree.
    for (const Radio_Menu_Entry &e : Radio_Menu_Entries) {
        QTreeWidgetItem *item = e.Parent_Bit < 0 ? new QTreeWidgetItem(ui->treeWidget)
                                                 : new QTreeWidgetItem(Entries[e.Parent_Bit]);
        Entries[e.Bit] = item;
    }
    Entries[0]->setExpanded(true);
    for (const Radio_Menu_Entry &e : Radio_Menu_Entries) {
        if (e.Hidden)
            Entries[e.Bit]->setHidden(true);
    }
    ui->treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    Retranslate_Windows_Text();
    // Until this is set the slot ignores item changes, so building the tree cannot trigger the
    // tick rules.
    Ready = true;
}

OPTION_MENU_FORM::~OPTION_MENU_FORM()
{
    // Deleting ui frees just the struct of pointers; the widgets live on until the QWidget base
    // destroys them, so this call has to come first.
    Silence_Page_Children(this);
    delete ui;
}

QTreeWidgetItem *OPTION_MENU_FORM::Entry(int bit) const
{
    return bit >= 0 && bit < Entries.size() ? Entries[bit] : nullptr;
}

// The page shows what the block holds: the bits are applied with the change handling held off,
// so that load and save give back the same block.
void OPTION_MENU_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    if (!Read_Wirte_Temp_File)
        return;
    const QString block = Read_Wirte_Temp_File->Read_String_From_Ram_File(Radio_Menu_Block::Address,
                                                                          Radio_Menu_Block::Length);
    const QVector<bool> bits = Decode_Radio_Menu_Bits(block);
    // For a block with a parent off and its child on, live handling would alter one of the two
    // while the bits are applied.
    QScopedValueRollback<bool> hold(Change_Handling_Active, true);
    for (int bit = 0; bit < Entries.size(); ++bit)
        Entries[bit]->setCheckState(0, bits[bit] ? Qt::Checked : Qt::Unchecked);
    Loaded = true;
}

void OPTION_MENU_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // Before its first load the page shows no states of its own.
    if (!Read_Wirte_Temp_File || !Loaded)
        return;
    QString block = Read_Wirte_Temp_File->Read_String_From_Ram_File(Radio_Menu_Block::Address,
                                                                    Radio_Menu_Block::Length);
    if (block.size() != Radio_Menu_Block::Hex_Length) {
        qWarning("OPTION_MENU_FORM::Save_Windows_Data_To_Ram: the radio menu block at 0x%X is not whole in the "
                 "document; it is left as it is",
                 unsigned(Radio_Menu_Block::Address));
        return;
    }
    QVector<bool> bits(Entries.size(), false);
    // Anything but fully checked, a partial state included, is saved as off.
    for (int bit = 0; bit < Entries.size(); ++bit)
        bits[bit] = Entries[bit]->checkState(0) == Qt::Checked;
    Encode_Radio_Menu_Bits(bits, block);
    Read_Wirte_Temp_File->Write_String_To_Ram_File(Radio_Menu_Block::Address, block.toUpper());
}

void OPTION_MENU_FORM::Retranslate_Windows_Text()
{
    // A new text is reported as an item change; it must not move any check state.
    QScopedValueRollback<bool> hold(Change_Handling_Active, true);
    const QString title = tr("|菜单设置|");
    setWindowTitle(title);
    ui->label_2->setText(title);
    ui->label_4->setText(QString());
    for (const Radio_Menu_Entry &e : Radio_Menu_Entries)
        Entries[e.Bit]->setText(0, QCoreApplication::translate(Context, e.Source_Text));
}

// With handling not held, the first setCheckState that changes something runs the slot, which also
// updates the parent.
void OPTION_MENU_FORM::Set_Item_Check_State_Recursive(QTreeWidgetItem *item, int column, int state)
{
    if (!item)
        return;
    item->setCheckState(column, Qt::CheckState(state));
    for (int i = 0; i < item->childCount(); ++i)
        Set_Item_Check_State_Recursive(item->child(i), column, state);
}

// A change goes down through the whole subtree and up by one level: the parent is on while any
// of its children is.
void OPTION_MENU_FORM::on_treeWidget_itemChanged(QTreeWidgetItem *item, int column)
{
    if (column != 0 || !Ready || Change_Handling_Active || !item)
        return;
    QScopedValueRollback<bool> active(Change_Handling_Active, true);
    const int state = int(item->checkState(0));
    Set_Item_Check_State_Recursive(item, 0, state);
    QTreeWidgetItem *parent = item->parent();
    if (!parent)
        return;
    // With A on and B off, ticking B leaves the parent on; unticking A instead finds no checked
    // child and reaches the last line, which turns the parent off.
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->checkState(0) == Qt::Checked) {
            if (parent->checkState(0) == Qt::Unchecked)
                parent->setCheckState(0, Qt::CheckState(state));
            return;
        }
    }
    parent->setCheckState(0, Qt::Unchecked);
}

void OPTION_MENU_FORM::on_treeWidget_customContextMenuRequested(const QPoint &pos)
{
    QTreeWidgetItem *item = ui->treeWidget->itemAt(pos);
    if (!item || item->childCount() == 0 || item->isDisabled())
        return;
    QMenu menu(this);
    menu.setStyleSheet(QLatin1String(Menu_Style));
    QAction *on = menu.addAction(tr("打开所有子菜单"));
    QAction *off = menu.addAction(tr("关闭所有子菜单"));
    connect(on, &QAction::triggered, this, [item] { Set_Item_Check_State_Recursive(item, 0, Qt::Checked); });
    connect(off, &QAction::triggered, this, [item] { Set_Item_Check_State_Recursive(item, 0, Qt::Unchecked); });
    // The position arrives in viewport coordinates, so the viewport does the mapping. exec()
    // blocks until the menu closes, which lets the menu live on the stack.
    menu.exec(ui->treeWidget->viewport()->mapToGlobal(pos));
}

namespace {

// Runs during static initialization, so the page is registered before main() starts.
const bool Registered = Register_Page(Option_Menu_Page, Usual_Page_Hooks<OPTION_MENU_FORM>());

}  // namespace

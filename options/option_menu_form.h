#ifndef OPTION_MENU_FORM_H
#define OPTION_MENU_FORM_H

#include <QVector>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QTreeWidgetItem;
class Ui_OPTION_MENU_FORM;

// The page on which the user switches the entries of the radio's own menu on and off: a tree of
// check boxes over the radio menu block, one entry per bit.
class OPTION_MENU_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit OPTION_MENU_FORM(QWidget *parent = nullptr);
    ~OPTION_MENU_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();

    // The entry that owns a bit of the block, or null.
    QTreeWidgetItem *Entry(int bit) const;

    static void Set_Item_Check_State_Recursive(QTreeWidgetItem *item, int column, int state);

private slots:
    void on_treeWidget_itemChanged(QTreeWidgetItem *item, int column);
    void on_treeWidget_customContextMenuRequested(const QPoint &pos);

private:
    Ui_OPTION_MENU_FORM *ui;
    QVector<QTreeWidgetItem *> Entries;  // by bit
    bool Ready = false;
    bool Loaded = false;
    // Set while the change handling runs, and while a load or a retranslate sets states and texts
    // that must reach the tree as they are.
    static bool Change_Handling_Active;
};

#endif

#ifndef TWO_TONE_FORM_H
#define TWO_TONE_FORM_H

#include "signalling/two_tone_block.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

class DATA_FILE_READ_WRITE;
class QComboBox;
class QTableWidget;
class QTableWidgetItem;
namespace Ui {
class TWO_TONE_FORM;
}

// The 2-tone page: six settings and the 16-entry encode and decode tables of tone pairs.
class TWO_TONE_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit TWO_TONE_FORM(QWidget *parent = nullptr);
    ~TWO_TONE_FORM() override;

    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();
    void Set_Tone_Table_Headers();
    void Setup_Tone_Tables();
    void Install_Input_Validators();
    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);

private slots:
    void on_tableWidget_itemChanged(QTableWidgetItem *item);
    void on_tableWidget_2_itemChanged(QTableWidgetItem *item);
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_tableWidget_2_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_tableWidget_cellDoubleClicked(int row, int column);
    void on_tableWidget_2_cellDoubleClicked(int row, int column);

private:
    struct TWO_TONE_BLOCK_VALUES Shown_Values() const;
    void on_tableWidget_2_cellDoubleClicked_Decoder_Response(int row, int column);
    // Closes the decode-response combo, its current text going into its cell.
    void on_combox_item_changed(int index);
    void Show_Decode_Response_Combo(int row, int column, const QStringList &items);
    // Removes the decode response list without taking its text.
    void Drop_Decode_Response_Combo();
    void Encode_Tone1_Changed(QTableWidgetItem *item);
    void Encode_Tone2_Changed(QTableWidgetItem *item);
    void Encode_Name_Changed(QTableWidgetItem *item);
    void Decode_Tone1_Changed(QTableWidgetItem *item);
    void Decode_Tone2_Changed(QTableWidgetItem *item);
    void Decode_Name_Changed(QTableWidgetItem *item);
    void Table_Item_Changed(QTableWidget *table, QTableWidgetItem *item);
    void Current_Cell_Changed(QTableWidget *table, int currentRow, int currentColumn, int previousRow);
    void Redirect_To_Tone_1(QTableWidget *table, int row);
    // A load or a retranslate drops whatever is being edited in the tables.
    void Discard_Open_Editors();
    void Set_Cell_Text(QTableWidget *table, int row, int column, const QString &text);
    QString Cell_Text(const QTableWidget *table, int row, int column) const;

    Ui::TWO_TONE_FORM *ui;
    // What the page encodes as loaded, when the image holds the block only in part: a save that
    // encodes something else has edits it cannot store.
    QByteArray Unstored_Baseline;
    QStringList Tone_Duration_List;
    QStringList Interval_Time_List;
    QStringList Auto_Reset_Time_List;
    QStringList Side_Tone_List;
    QStringList Decode_Response_List;
    QPointer<QComboBox> Decode_Response_Combo;
    int Decode_Response_Row = -1;
    int Decode_Response_Column = -1;
    // The decode rows whose response the user picked from the list since the load.
    std::array<bool, Two_Tone_Offset::Entry_Count> Response_Picked{};
    // Set while the page itself writes cells, which the item-changed handling then leaves alone.
    bool Writing_Cells = false;
};

#endif

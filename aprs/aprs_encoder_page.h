#ifndef APRS_ENCODER_PAGE_H
#define APRS_ENCODER_PAGE_H

#include "aprs/aprs_setting_data.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QTableWidgetItem;
namespace Ui {
class APRS_ENCODER_PAGE;
}

// Beacon transmission: destination, beacon type and timing, beacon channel with the table of the
// eight custom beacon channels, manual beacon, fixed position, digipeater path and comment.
class APRS_ENCODER_PAGE : public QWidget
{
    Q_OBJECT

public:
    explicit APRS_ENCODER_PAGE(QWidget *parent = nullptr);
    ~APRS_ENCODER_PAGE() override;

    void Set_Page_Data_From_APRS_Setting_Data(const APRS_Setting_Data *data);
    void Get_Page_Data_To_APRS_Setting_Data(APRS_Setting_Data *data);
    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();
    void Update_Current_Channel_Hint();

    void Setup_Beacon_Channel_Table();
    void Set_Beacon_Channel_Table_Headers();
    void Open_Cell_Combo_Editor(int row, int column, const QStringList &items);
    QString Normalize_Tx_Freq_Text(const QString &text) const;
    void Tx_Freq_Cell_Changed(QTableWidgetItem *item);
    void Tone_Type_Cell_Changed(QTableWidgetItem *item);

    // The page's names for the bands its table keeps to; the codec's clamp is their one home.
    const int VHF_Band_Low = APRS_Beacon_Band::VHF_Low;
    const int VHF_Band_High = APRS_Beacon_Band::VHF_High;
    const int UHF_Band_Low = APRS_Beacon_Band::UHF_Low;
    const int UHF_Band_High = APRS_Beacon_Band::UHF_High;

private slots:
    void on_comboBox_31_currentIndexChanged(int index);
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_tableWidget_cellDoubleClicked(int row, int column);
    void on_combox_item_changed(int index);
    void on_tableWidget_cellDoubleClicked_Tx_Power(int row, int column);
    void on_tableWidget_cellDoubleClicked_WN(int row, int column);
    void on_tableWidget_cellDoubleClicked_Tone_Type(int row, int column);
    void on_tableWidget_cellDoubleClicked_CTCSS_Value(int row, int column);
    void on_tableWidget_cellDoubleClicked_DTCSS_Value(int row, int column);
    void on_tableWidget_cellDoubleClicked_NULL(int row, int column);
    void on_tableWidget_itemChanged(QTableWidgetItem *item);

private:
    void Show_Every_Column();
    QString Cell_Text(int row, int column) const;
    void Set_Cell_Text(int row, int column, const QString &text);
    void Set_Row_Background(int row, const QColor &colour);
    void Discard_Open_Editors();
    void Close_Cell_Combo_Editor();
    // Removes the list editor without taking its text.
    void Drop_Cell_Combo_Editor();
    // The list editor, when one is open, goes before another cell takes over: it takes its text
    // while its list is open, and goes with no change once its list has closed unpicked.
    void Settle_Cell_Combo_Editor();

    Ui::APRS_ENCODER_PAGE *ui;
    QStringList Tx_Power_List;
    QStringList WN_List;
    QStringList Tone_Type_List;
    QStringList CTCSS_Value_List;
    QStringList DTCSS_Value_List;
    QStringList NULL_Value_List;
    QStringList Manual_Beacon_Interval_List;
    QStringList Off_On_List;
    QString Cell_Combo_Style;
    QComboBox *Cell_Combo_Editor = nullptr;
    int Cell_Editor_Row = -1;
    int Cell_Editor_Column = -1;
    // Programmatic cell changes in progress: not handled as edits.
    int Table_Change_Suspended = 0;
    // What the user picked from a list since the load: written even where the pick equals what an
    // out-of-list stored byte shows as.
    bool RF_Send_Beacon_Chosen = false;
    // The stored path and what its edit showed: the block holds up to 80 characters of path, the
    // edit 64, so a path the user leaves as shown goes back whole.
    QString Loaded_Digi_Path;
    QString Shown_Digi_Path;
    bool Beacon_Channel_Chosen = false;
    bool Tx_Side_Tone_Chosen = false;
    struct Row_Choices
    {
        bool Power = false;
        bool WN = false;
        bool Tone = false;
        bool Freq = false;  // the frequency cell edited
    } Row_Chosen[APRS_Beacon_Channel_Count];
    // The stored frequencies: one the table shows moved into a band goes back as stored until
    // its cell is edited.
    QString Loaded_Freq[APRS_Beacon_Channel_Count];
};

#endif

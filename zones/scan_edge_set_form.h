#ifndef SCAN_EDGE_SET_FORM_H
#define SCAN_EDGE_SET_FORM_H

// The VFO scan-edge page: 32 named frequency ranges with step and mode, and the edges that
// bands A and B scan. A load is applied only while the page is visible: a hidden page counts
// the request and applies the newest one when it is next shown.

#include <QComboBox>
#include <QPointer>
#include <QWidget>

class BandCheckMenu;
class DATA_FILE_READ_WRITE;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QToolButton;

namespace Ui {
class SCAN_EDGE_SET_FORM;
}

class SCAN_EDGE_SET_FORM : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Row_Count = 32;

    explicit SCAN_EDGE_SET_FORM(QWidget *parent = nullptr);
    ~SCAN_EDGE_SET_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *image);
    void Retranslate_Windows_Text();

    void applyRamToUi(quint64 generation);
    void loadTableFromBlock(const QByteArray &block);
    void loadRowFromRecord(int row, const QByteArray &record);
    QByteArray buildBlockFromRows(const QByteArray &stored);

    void setupBandMenus();
    void rebuildBandMenus();
    QString rowDisplayName(int row) const;
    QString bandMaskSummary(BandCheckMenu *popup, uint mask) const;
    void updateBandButtonText(QToolButton *anchor);

    bool isRowRangeValid(int row) const;
    bool isRowValid(int row);
    void ensureStepCombo(int row);
    void ensureModeCombo(int row);
    void fillStepCombo(QComboBox *selector, int code);
    void refreshStepCombo(int row);
    void refreshModeCombo(int row);
    void refreshRow(int row);
    void syncRowEditors(int row);
    void refreshAllRows();
    void clearRow(int row);
    void applyDefaultName(int row);
    void fitTableWidth();
    void scheduleApply(quint64 generation);

    QTableWidget *Table() const;
    QToolButton *Band_Button(int band) const;
    BandCheckMenu *Band_Popup(int band) const { return band ? Popup_B : Popup_A; }
    quint32 Band_Mask(int band) const { return band ? Mask_B : Mask_A; }
    QComboBox *Step_Selector(int row) const { return row >= 0 && row < Row_Count ? Step[row] : nullptr; }
    QComboBox *Mode_Selector(int row) const { return row >= 0 && row < Row_Count ? Mode[row] : nullptr; }
    quint64 Requested_Generation() const { return Requested; }
    quint64 Applied_Generation() const { return Applied; }
    uint Low_Limit() const { return Limit_Low; }
    uint High_Limit() const { return Limit_High; }

private slots:
    void on_tableWidget_itemChanged(QTableWidgetItem *item);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString Frequency_Cell_Text(int row, int column) const;
    bool Image_Ready() const;
    void Step_Changed(int row);
    void Mode_Changed(int row);
    void Keep_Unedited_Bytes(int row, QByteArray &record, const QByteArray &stored) const;
    void Set_Cell_Text(int row, int column, const QString &text);
    void Place_Selector(int row, int column, QComboBox *selector, bool shown);
    void Fit_Selector_Column(QComboBox *selector, int column);
    void Style_Table();

    Ui::SCAN_EDGE_SET_FORM *ui;
    uint Limit_Low = 108000000;
    uint Limit_High = 585000000;
    QStringList All_Step_Texts;
    DATA_FILE_READ_WRITE *Image = nullptr;
    bool Guard = false;
    bool Applying = false;
    quint64 Requested = 0;
    quint64 Applied = 0;
    quint64 Pending = 0;
    // Set by the user's edits since the last load; an untouched table writes nothing back.
    bool Edited = false;
    // Bit r: the user edited row r (a cell or a selector), or picked its mode, since the last load.
    quint32 Rows_Edited = 0;
    quint32 Modes_Picked = 0;
    QTimer *Apply_Timer = nullptr;
    BandCheckMenu *Popup_A = nullptr;
    BandCheckMenu *Popup_B = nullptr;
    quint32 Mask_A = 0;
    quint32 Mask_B = 0;
    QPointer<QComboBox> Step[Row_Count];
    QPointer<QComboBox> Mode[Row_Count];
};

#endif  // SCAN_EDGE_SET_FORM_H

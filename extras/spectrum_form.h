#ifndef SPECTRUM_FORM_H
#define SPECTRUM_FORM_H

#include "extras/spectrum_block.h"

#include <QStringList>
#include <QWidget>

class BandCheckMenu;
class DATA_FILE_READ_WRITE;
class Ui_SPECTRUM_FORM;

// The spectrum-scan page: mode, speed, the scan edges, zones and scan lists the scan covers, and
// a custom range of its own. Every load repairs the stored selections against the image.
class SPECTRUM_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit SPECTRUM_FORM(QWidget *parent = nullptr);
    ~SPECTRUM_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();

    BandCheckMenu *Edge_Menu() const { return Edge_Popup; }
    BandCheckMenu *Zone_Menu() const { return Zone_Popup; }

private slots:
    void on_comboBox_mode_currentIndexChanged(int index);
    void on_comboBox_custom_mode_currentIndexChanged(int index);

private:
    // What the checks read of the image, once per load or save.
    struct Image_View
    {
        QByteArray Edges;
        Spectrum_Channel_View Zones;
        Spectrum_Channel_View Scan_Lists;
        QString Zone_Names;
        QString Scan_List_Names;
    };
    Image_View Read_Image_View(DATA_FILE_READ_WRITE *image) const;

    void loadSettings();
    void setupBandMenus();
    bool isStoredCustomRangeValid(const QString &block, int flag) const;
    void pickFirstScanEdge(const Image_View &view, const QString &block, quint32 *mask, int *custom) const;
    void setCustomRangeWidgets(const Scan_Range &range);
    Scan_Range readCustomRangeWidgets() const;
    void rebuildStepList(int code);
    bool isCustomEdgeChecked() const;
    void updateCustomEnabled();
    void updateModeRows(int mode);
    void updateEdgeButtonText();
    void updateZoneButtonText();
    void updateScanListButtonText();
    void fillScanEdgeMenu(const Image_View &view, quint32 mask, int custom);
    void fillZoneMenu(const Image_View &view, quint32 mask);
    void fillScanListMenu(const Image_View &view, quint32 mask);

    Ui_SPECTRUM_FORM *ui;
    BandCheckMenu *Edge_Popup = nullptr;
    BandCheckMenu *Zone_Popup = nullptr;
    BandCheckMenu *Scan_List_Popup = nullptr;
    QStringList Mode_List;
    QStringList Speed_List;
    QStringList Step_List;
    QStringList Modulation_List;
    Spectrum_Limits Limits;
    bool Loading = false;
    // The widgets as loaded from a block the document holds only in part (null when it is whole).
    QString Unstored_Baseline;
};

#endif

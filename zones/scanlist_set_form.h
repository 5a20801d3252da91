#ifndef SCANLIST_SET_FORM_H
#define SCANLIST_SET_FORM_H

#include "zones/list_name_page.h"

namespace Ui {
class SCANLIST_SET_FORM;
}

// The scan-list name page: the 32 scan-list names and the scan lists of bands A and B.
class SCANLIST_SET_FORM : public List_Name_Page
{
    Q_OBJECT

public:
    explicit SCANLIST_SET_FORM(QWidget *parent = nullptr);
    ~SCANLIST_SET_FORM() override;

    // The band popups are always rebuilt.
    void Retranslate_Windows_Text();

public slots:
    void Setup_Band_Scan_Popup_Menus() { Setup_Band_Popup_Menus(); }
    void rebuildBandScanMenus() { Rebuild_Band_Menus(); }
    void Update_Band_Scan_Button_Text(int band) { Update_Band_Button_Text(band); }
    QString Band_Scan_Mask_Summary(const BandCheckMenu *menu, uint mask) const
    {
        return Band_Mask_Summary(menu, mask);
    }
    void ScanList_Name_Changed_Modify_Band_Select_ListWidget(uchar Scan_List_Index, QString New_Name)
    {
        Name_Changed_Modify_Band_Select_ListWidget(Scan_List_Index, New_Name);
    }

signals:
    void ScanList_Name_Changed(uchar Scan_List_Index, QString New_Name);

protected:
    void Emit_Name_Changed(int index, const QString &name) override;
    void Retranslate_Form() override;

private:
    Ui::SCANLIST_SET_FORM *ui;
};

#endif  // SCANLIST_SET_FORM_H

#ifndef ZONE_SET_FORM_H
#define ZONE_SET_FORM_H

#include "zones/list_name_page.h"

namespace Ui {
class ZONE_SET_FORM;
}

// The zone name page: the 32 zone names and the zones of bands A and B.
class ZONE_SET_FORM : public List_Name_Page
{
    Q_OBJECT

public:
    explicit ZONE_SET_FORM(QWidget *parent = nullptr);
    ~ZONE_SET_FORM() override;

    // With true the band popups are rebuilt from the image as well.
    void Retranslate_Windows_Text(bool rebuild_band_menus);

    void Setup_Band_Zone_Popup_Menus() { Setup_Band_Popup_Menus(); }
    void rebuildBandZoneMenus() { Rebuild_Band_Menus(); }
    void Update_Band_Zone_Button_Text(int band) { Update_Band_Button_Text(band); }
    QString Band_Zone_Mask_Summary(const BandCheckMenu *menu, uint mask) const
    {
        return Band_Mask_Summary(menu, mask);
    }
    void Zone_Name_Changed_Modify_Band_Select_ListWidget(uchar Zone_Index, QString New_Name)
    {
        Name_Changed_Modify_Band_Select_ListWidget(Zone_Index, New_Name);
    }

signals:
    void Zone_Name_Changed(uchar Zone_Index, QString New_Name);

protected:
    void Emit_Name_Changed(int index, const QString &name) override;
    void Retranslate_Form() override;

private:
    Ui::ZONE_SET_FORM *ui;
};

#endif  // ZONE_SET_FORM_H

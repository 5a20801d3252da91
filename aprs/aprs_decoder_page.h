#ifndef APRS_DECODER_PAGE_H
#define APRS_DECODER_PAGE_H

#include "aprs/aprs_setting_data.h"

#include <QVector>
#include <QWidget>

class QCheckBox;
class QComboBox;
namespace Ui {
class APRS_DECODER_PAGE;
}

// Reception: CRC check and, per report type, decode filter, popup mode and ring. Band A/B
// decoding is carried through but not shown.
class APRS_DECODER_PAGE : public QWidget
{
    Q_OBJECT

public:
    explicit APRS_DECODER_PAGE(QWidget *parent = nullptr);
    ~APRS_DECODER_PAGE() override;

    void Set_Page_Data_From_APRS_Setting_Data(const APRS_Setting_Data *data);
    void Get_Page_Data_To_APRS_Setting_Data(APRS_Setting_Data *data);
    void Retranslate_Windows_Text();

private:
    QCheckBox *Filter_Box(int i) const;
    QComboBox *Popup_Box(int i) const;
    QCheckBox *Ring_Box(int i) const;
    struct Flag_Field
    {
        QCheckBox *Box;
        APRS_Listed_Setting Setting;
    };
    QVector<Flag_Field> Flag_Fields() const;

    Ui::APRS_DECODER_PAGE *ui;
    // The boxes clicked since the load: written even where an odd stored byte shows as they do.
    bool Chosen[APRS_Listed_Setting_Count] = {};
};

#endif

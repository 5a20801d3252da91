#ifndef RADIO_INFO_FORM_H
#define RADIO_INFO_FORM_H

#include <QWidget>

class Ui_RADIO_INFO_FORM;

// The radio information page: who the radio last read is. It stores nothing; the read run's
// identification notice fills it.
class RADIO_INFO_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit RADIO_INFO_FORM(QWidget *parent = nullptr);
    ~RADIO_INFO_FORM() override;

    void Retranslate_Windows_Text();

public slots:
    void Clone_Read_Write_Notice_Get(QString Notice);

private:
    void Show_Font_Row(bool show);

    Ui_RADIO_INFO_FORM *form;
};

#endif  // RADIO_INFO_FORM_H

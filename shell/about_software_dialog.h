#ifndef ABOUT_SOFTWARE_DIALOG_H
#define ABOUT_SOFTWARE_DIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class ABOUT_SOFTWARE_DIALOG;
}

// The about box: picture, maker link, model, version and the toolkit notice.
class ABOUT_SOFTWARE_DIALOG : public QDialog
{
    Q_OBJECT

public:
    explicit ABOUT_SOFTWARE_DIALOG(QWidget *parent = nullptr);
    ~ABOUT_SOFTWARE_DIALOG() override;

    // The maker's name as rich text, linked to url when it is a usable web address.
    static QString Maker_Link_Html(const QString &url);
    // url when it is an absolute http or https address with a host, else an empty text.
    static QString Checked_Web_Url(const QString &url);

private slots:
    void on_pushButton_clicked();

private:
    Ui::ABOUT_SOFTWARE_DIALOG *ui;
};

#endif // ABOUT_SOFTWARE_DIALOG_H

#ifndef PASSWORD_MANAGE_DIALOG_H
#define PASSWORD_MANAGE_DIALOG_H

#include "options/programming_protection.h"

#include <QDialog>

class DATA_FILE_READ_WRITE;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Ui_PASSWORD_MANAGE_DIALOG;

// The programming protection (F7): the radio's read and write protection and their passwords.
// The passwords stay masked unless the user opens the eye of a row, and are never logged.
class PASSWORD_MANAGE_DIALOG : public QDialog
{
    Q_OBJECT

public:
    explicit PASSWORD_MANAGE_DIALOG(QWidget *parent = nullptr);
    ~PASSWORD_MANAGE_DIALOG() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();

    // Cancel, Escape and the close button: an abandoned edit goes back to what was loaded.
    void reject() override;

signals:
    void Save_Windows_Data();

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_checkBox_stateChanged(int);
    void on_checkBox_2_stateChanged(int);
    void on_pushButton_6_clicked();
    void on_pushButton_5_clicked();

private:
    void Fit_Height();
    Programming_Protection Shown() const;
    void Show(const Programming_Protection &protection);
    void Protection_Switch(QCheckBox *box, QLineEdit *edit, QPushButton *eye, bool &visible);
    void Toggle_Eye(QLineEdit *edit, QPushButton *eye, bool &visible);
    void Mask(QLineEdit *edit, QPushButton *eye, bool &visible);

    Ui_PASSWORD_MANAGE_DIALOG *ui;
    bool Read_Password_Visible = false;
    bool Write_Password_Visible = false;
    bool Has_Loaded = false;
    Programming_Protection Loaded;
};

#endif

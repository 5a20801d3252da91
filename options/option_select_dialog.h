#ifndef OPTION_SELECT_DIALOG_H
#define OPTION_SELECT_DIALOG_H

#include "shell/page_registry.h"

#include <QDialog>

class Ui_Option_Select_Dialog;

// Chooses which of the seven optional functions the program offers. Works on the settings file
// only; the shell rebuilds its pages when the choice changed.
class Option_Select_Dialog : public QDialog
{
    Q_OBJECT

public:
    explicit Option_Select_Dialog(QWidget *parent = nullptr);
    ~Option_Select_Dialog() override;

    void Load_Option_Select_Flags();
    void Retranslate_Windows_Text();

    // Cancel, Escape and the close button all report "nothing changed".
    void reject() override;

signals:
    void Option_Select_Complete(bool Changed);

private slots:
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();

private:
    OPTION_SELECT_FLAGS Shown() const;

    Ui_Option_Select_Dialog *ui;
    OPTION_SELECT_FLAGS Remembered;  // as last read from or written to the file
};

#endif

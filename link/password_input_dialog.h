#ifndef PASSWORD_INPUT_DIALOG_H
#define PASSWORD_INPUT_DIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class PASSWORD_INPUT_DIALOG;
}

// Asks for the radio's read (mode 0) or write password; answers once with Password_Set_Finish,
// carrying the typed text or "USER CANCEL".
class PASSWORD_INPUT_DIALOG : public QDialog
{
    Q_OBJECT

public:
    PASSWORD_INPUT_DIALOG(QWidget *parent, quint8 mode);
    ~PASSWORD_INPUT_DIALOG() override;

    static QString Cancel_Text() { return QStringLiteral("USER CANCEL"); }

    // Escape or the window's close count as a cancel, so the run never waits for an answer
    // that cannot come.
    void done(int result) override;

signals:
    void Password_Set_Finish(QString Password);

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();

private:
    void Answer(const QString &password);

    Ui::PASSWORD_INPUT_DIALOG *ui;
    bool Answered = false;
};

#endif

/*
 * Queues an answer that types the text into the prompt and clicks its button; a modal lacking
 * either widget is closed instead of left waiting.
 */
#include "password_answer.h"

#include "dialog_answer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

void Answer_Password_Prompt(const QString &text)
{
    Dialog_Answer::Next([text](QWidget *modal) {
        auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("lineEdit_3"));
        auto *ok = modal->findChild<QPushButton *>(QStringLiteral("pushButton"));
        if (!edit || !ok) {
            modal->close();
            return;
        }
        QTest::keyClicks(edit, text);
        ok->click();
    });
}

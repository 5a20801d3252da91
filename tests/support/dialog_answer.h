#ifndef DIALOG_ANSWER_H
#define DIALOG_ANSWER_H

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Answers modal boxes and file dialogs that the code under test opens, so no test ever blocks.
// Each call arms one answer: it waits (up to a few seconds) for the next modal widget to appear
// and hands it to the answer. Answers armed together are used in order.
class Dialog_Answer
{
public:
    // The next modal widget is given to answer (e.g. to click a button).
    static void Next(std::function<void(QWidget *modal)> answer);
    // The same for the next modal widget that is no progress dialog: an operation's modal progress
    // dialogs that come first are let pass, the answer staying first in line.
    static void Next_After_Progress(std::function<void(QWidget *modal)> answer);
    // The next message box is accepted with its default (or only) button; its title and text are kept.
    static void Accept_Message_Box();
    // The next message box is answered with its button of that role (a QMessageBox::StandardButton,
    // Yes or No, say); its title and text are kept.
    static void Answer_Message_Box(int standard_button);
    // The same, for an operation that shows a modal progress dialog before its box: progress
    // dialogs that come first are let pass.
    static void Accept_Message_Box_After_Progress();
    // The next file dialog returns path (an empty path cancels it), with name_filter chosen when
    // one is given.
    static void File_Dialog(const QString &path, const QString &name_filter = QString());

    // Titles and texts of the message boxes answered so far, oldest first ("title|text").
    static QStringList Seen_Boxes();
    static void Clear();
    // Number of armed answers not yet used.
    static int Pending();
};

#endif

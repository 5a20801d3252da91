#include "dialog_answer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

QList<std::function<void(QWidget *)>> &Queue()
{
    static QList<std::function<void(QWidget *)>> queue;
    return queue;
}

QStringList &Seen()
{
    static QStringList seen;
    return seen;
}

// Guarded, so a new dialog built at the address of a deleted one still gets its answer.
QPointer<QWidget> Last_Answered;

// One poll in flight at a time.
bool Poll_Scheduled = false;

void Poll(std::shared_ptr<QElapsedTimer> clock);

void Schedule_Poll(std::shared_ptr<QElapsedTimer> clock)
{
    if (Poll_Scheduled || Queue().isEmpty())
        return;
    Poll_Scheduled = true;
    QTimer::singleShot(10, [clock] {
        Poll_Scheduled = false;
        Poll(clock);
    });
}

std::shared_ptr<QElapsedTimer> New_Clock()
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return clock;
}

void Poll(std::shared_ptr<QElapsedTimer> clock)
{
    if (Queue().isEmpty())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != Last_Answered && modal->isVisible()) {
        auto answer = Queue().takeFirst();
        Last_Answered = modal;
        // Armed before the answer too: an answer may open the next modal widget itself and wait
        // in it (a file dialog's question whether to replace a file).
        Schedule_Poll(New_Clock());
        answer(modal);
        Schedule_Poll(New_Clock());
        return;
    }
    if (modal == nullptr)
        Last_Answered = nullptr;
    if (clock->elapsed() > 10000) {
        qWarning("Dialog_Answer: no modal widget appeared in time");
        Queue().clear();
        return;
    }
    Schedule_Poll(clock);
}

} // namespace

void Dialog_Answer::Next(std::function<void(QWidget *modal)> answer)
{
    Queue().append(std::move(answer));
    Schedule_Poll(New_Clock());
}

namespace {

// With standard_button 0, the default (or only) button.
void Answer_Box(QWidget *modal, int standard_button)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box) {
        qWarning("Dialog_Answer: expected a message box, got %s", modal->metaObject()->className());
        modal->close();
        return;
    }
    Seen().append(box->windowTitle() + QLatin1Char('|') + box->text());
    QAbstractButton *button = standard_button ? box->button(QMessageBox::StandardButton(standard_button))
                                              : box->defaultButton();
    if (standard_button && !button)
        qWarning("Dialog_Answer: the message box has no button %d", standard_button);
    if (!button && !box->buttons().isEmpty())
        button = box->buttons().first();
    if (button)
        button->click();
    else
        box->accept();
}

void Accept_Box(QWidget *modal)
{
    Answer_Box(modal, 0);
}

std::function<void(QWidget *)> After_Progress(std::function<void(QWidget *)> answer)
{
    return [answer](QWidget *modal) {
        // The answer waits, first in line, for the next modal widget after the progress dialog.
        if (qobject_cast<QProgressDialog *>(modal))
            Queue().prepend(After_Progress(answer));
        else
            answer(modal);
    };
}

} // namespace

void Dialog_Answer::Accept_Message_Box()
{
    Next(Accept_Box);
}

void Dialog_Answer::Answer_Message_Box(int standard_button)
{
    Next([standard_button](QWidget *modal) { Answer_Box(modal, standard_button); });
}

void Dialog_Answer::Next_After_Progress(std::function<void(QWidget *modal)> answer)
{
    Next(After_Progress(std::move(answer)));
}

void Dialog_Answer::Accept_Message_Box_After_Progress()
{
    Next_After_Progress(Accept_Box);
}

void Dialog_Answer::File_Dialog(const QString &path, const QString &name_filter)
{
    Next([path, name_filter](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            qWarning("Dialog_Answer: expected a file dialog, got %s", modal->metaObject()->className());
            modal->close();
            return;
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!name_filter.isEmpty())
            dialog->selectNameFilter(name_filter);
        dialog->selectFile(path);
        // selectFile leaves the name field alone while that field has the focus, which it may or
        // may not have by now: set the name there too.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(QFileInfo(path).fileName());
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides accept()
    });
}

QStringList Dialog_Answer::Seen_Boxes()
{
    return Seen();
}

void Dialog_Answer::Clear()
{
    Seen().clear();
    Queue().clear();
}

int Dialog_Answer::Pending()
{
    return Queue().size();
}

/*
 * Destroys pages, dialogs and the whole main window while one of their inputs has the focus, and
 * fails if a Teardown_Probe has noted a late signal. Cases() holds a factory for each widget; the
 * first test creates it, loads it if it is a page with a Load hook, shows it, focuses an input and
 * deletes it. The second test goes through the shell's own ways of deleting pages, the full
 * rebuild and the end of the window. The probe is always set up after the focus and before the
 * deletion.
 */
#include "dialog_answer.h"
#include "run_folder.h"
#include "teardown_probe.h"

#include "image/data_file_read_write.h"
#include "link/option_info_write_dialog.h"
#include "link/password_input_dialog.h"
#include "link/sp_read_write_process_form.h"
#include "shell/about_software_dialog.h"
#include "shell/mainwindow.h"
#include "shell/page_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QtTest>

#include <functional>

namespace {

using Factory = std::function<QWidget *(QWidget *parent)>;

// Create hands a new widget to the caller, or null if nothing is registered under the id. A dialog
// keeps Page at -1 and gets no data.
struct Teardown_Case
{
    const char *Name;
    Factory Create;
    int Page = -1; // the Page_Id of a page, loaded from the default document before the test
};

// The registry is searched when the factory runs, not when the table of cases is built. An unknown
// id gives null, which the test reports as a failed case.
Factory Page_Factory(Page_Id id, int argument)
{
    return [id, argument](QWidget *parent) -> QWidget * {
        const Page_Hooks *hooks = Find_Page_Hooks(id);
        return hooks ? hooks->Create(parent, argument) : nullptr;
    };
}

Factory Dialog_Factory(Dialog_Id id)
{
    return [id](QWidget *parent) -> QWidget * {
        const auto create = Find_Dialog_Factory(id);
        return create ? create(parent) : nullptr;
    };
}

// Every page of the page table and every dialog of the program.
const QVector<Teardown_Case> &Cases()
{
    // Built on the first call and kept, so the data function and the test see the same order and
    // an index stays good between them. The second argument matters to pages that exist in several
    // copies, such as table 3 of the zones.
    static const QVector<Teardown_Case> cases = {
        {"radio information", Page_Factory(Radio_Info_Page, 0), Radio_Info_Page},
        {"memory channels", Page_Factory(Memory_Channel_Page, 0), Memory_Channel_Page},
        {"VFO channels", Page_Factory(Vfo_Channel_Page, 1), Vfo_Channel_Page},
        {"CALL channels", Page_Factory(Call_Channel_Page, 2), Call_Channel_Page},
        {"function settings", Page_Factory(Basic_Setting_Page, 0), Basic_Setting_Page},
        {"display settings", Page_Factory(Display_Setting_Page, 0), Display_Setting_Page},
        {"audio settings", Page_Factory(Sounds_Setting_Page, 0), Sounds_Setting_Page},
        {"key settings", Page_Factory(Shortcuts_Setting_Page, 0), Shortcuts_Setting_Page},
        {"other settings", Page_Factory(Other_Setting_Page, 0), Other_Setting_Page},
        {"radio menu", Page_Factory(Option_Menu_Page, 0), Option_Menu_Page},
        {"DTMF", Page_Factory(Dtmf_Page, 0), Dtmf_Page},
        {"GPS", Page_Factory(GPS_Page, 0), GPS_Page},
        {"APRS", Page_Factory(APRS_Page, 0), APRS_Page},
        {"FM radio", Page_Factory(FM_Radio_Page, 0), FM_Radio_Page},
        {"2-tone", Page_Factory(Two_Tone_Page, 0), Two_Tone_Page},
        {"5-tone", Page_Factory(Five_Tone_Page, 0), Five_Tone_Page},
        {"Bluetooth", Page_Factory(Bluetooth_Page, 0), Bluetooth_Page},
        {"spectrum", Page_Factory(Spectrum_Page, 0), Spectrum_Page},
        {"programming protection", Page_Factory(Password_Manage_Page, 0), Password_Manage_Page},
        {"zone names", Page_Factory(Zone_Set_Page, 0), Zone_Set_Page},
        {"zone table", Page_Factory(Zone_Table_Page, 3), Zone_Table_Page},
        {"scan-list names", Page_Factory(ScanList_Set_Page, 0), ScanList_Set_Page},
        {"scan-list table", Page_Factory(ScanList_Table_Page, 3), ScanList_Table_Page},
        {"scan edges", Page_Factory(Scan_Edge_Set_Page, 0), Scan_Edge_Set_Page},
        {"optional functions", Page_Factory(Option_Select_Page, 0), Option_Select_Page},
        {"batch update", Dialog_Factory(Batch_Update_Dialog_Id)},
        {"boot picture", Dialog_Factory(Boot_Picture_Set_Dialog_Id)},
        {"about", [](QWidget *parent) -> QWidget * { return new ABOUT_SOFTWARE_DIALOG(parent); }},
        {"password input", [](QWidget *parent) -> QWidget * { return new PASSWORD_INPUT_DIALOG(parent, 0); }},
        {"option information", [](QWidget *parent) -> QWidget * { return new Option_Info_Write_Dialog(parent); }},
        {"read/write progress", [](QWidget *parent) -> QWidget * { return new SP_READ_WRITE_PROCESS_FORM(parent, 0); }},
    };
    return cases;
}

// Every late signal, named, so that a failure says which edit or table sent it.
QByteArray Named(const QStringList &late)
{
    // Returned by value: the temporary lives until the QVERIFY2 statement that prints its text is
    // done.
    return late.join(QStringLiteral("; ")).toUtf8();
}

// The page must already be shown, as hidden edits are passed over. The search goes through all
// levels, so it can also find the edit inside a spin box. Null means there is none to type in.
QLineEdit *First_Edit(QWidget *page)
{
    for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
            return edit;
    }
    return nullptr;
}

// Opens the cell editor of the first editable cell of the first table that has one.
bool Open_Cell_Editor(QWidget *page)
{
    for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
        // A view that is hidden, has no model or takes no edits cannot hold an open editor.
        if (!view->isVisible() || !view->model() || view->editTriggers() == QAbstractItemView::NoEditTriggers)
            continue;
        const QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                if (!(model->flags(index) & Qt::ItemIsEditable))
                    continue;
                // The view gets the focus first, and opening the editor then moves it into the
                // cell.
                view->setFocus();
                view->setCurrentIndex(index);
                view->edit(index);
                QWidget *focused = QApplication::focusWidget();
                // edit() does not say whether an editor opened. The sign is that the focus now
                // sits in a widget inside the view; if not, the search goes on with the next
                // editable cell.
                if (focused && focused != view && view->isAncestorOf(focused))
                    return true;
            }
        }
    }
    return false;
}

// What a user leaves focused: an open cell editor, else a typed-in edit, else any input.
void Focus_Something(QWidget *page)
{
    if (Open_Cell_Editor(page))
        return;
    if (QLineEdit *edit = First_Edit(page)) {
        edit->setFocus();
        // Real key events mark the edit as modified by the user, which setText would not do. The 1
        // is typed at the end and taken out again.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_1);
        QTest::keyClick(edit, Qt::Key_Backspace);
        return;
    }
    // For widgets without a table cell or line edit to use, such as one with just buttons. If
    // nothing takes the focus, the widget is deleted without it.
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus) {
            widget->setFocus();
            return;
        }
    }
}

} // namespace

class Tst_Page_Teardown : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void No_Signal_Reaches_A_Dying_Page_data();
    void No_Signal_Reaches_A_Dying_Page();
    void Shell_Teardown_With_Focus_data();
    void Shell_Teardown_With_Focus();

private:
    Run_Folder *Folder = nullptr;
};

void Tst_Page_Teardown::init()
{
    // A new folder for each row, so that settings written by one do not reach the next.
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Dialog_Answer::Clear();
}

void Tst_Page_Teardown::cleanup()
{
    delete Folder;
    Folder = nullptr;
}

void Tst_Page_Teardown::No_Signal_Reaches_A_Dying_Page_data()
{
    QTest::addColumn<int>("index");
    // The row carries just an index, since a Teardown_Case would have to be registered as a meta
    // type to travel in a column.
    const QVector<Teardown_Case> &cases = Cases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].Name) << i;
}

// The page, a window of its own as every dialog is, is destroyed while an open cell editor or
// one of its edits has the focus, as when a dialog closes under the user's typing.
void Tst_Page_Teardown::No_Signal_Reaches_A_Dying_Page()
{
    QFETCH(int, index);
    const Teardown_Case &test = Cases()[index];
    // Without a parent the widget is a window of its own, and the test has to delete it.
    QWidget *page = test.Create(nullptr);
    QVERIFY(page);
    // The page's data as the shell loads it (the scan-edge page keeps the image it was given).
    DATA_FILE_READ_WRITE image;
    // Dialogs have Page -1 and so no hooks; they skip the loading, as does a page without a Load
    // hook.
    const Page_Hooks *hooks = test.Page >= 0 ? Find_Page_Hooks(Page_Id(test.Page)) : nullptr;
    if (hooks && hooks->Load) {
        QFile file(QStringLiteral("./Default/Default_EN.PF"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Latin-1 turns each byte into one character, so positions in the text match those in the
        // file. The address index is built from this text and must be ready before the page loads.
        image.Ram_File_Text = QString::fromLatin1(file.readAll());
        image.Build_Addr_Index();
        hooks->Load(page, &image, true);
    }
    page->show();
    // Focus is given only within the active window. Without this and the wait, focusWidget would
    // stay null and no cell editor would be recognised.
    QApplication::setActiveWindow(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    Focus_Something(page);

    // Set up once the typing is over, so that the signals of normal editing do not count, and read
    // after the page is gone.
    Teardown_Probe probe(page);
    delete page;
    QVERIFY2(probe.Late_Signals().isEmpty(), Named(probe.Late_Signals()));
}

void Tst_Page_Teardown::Shell_Teardown_With_Focus_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("cell");
    QTest::addColumn<bool>("close_window");
    // Two ways of deletion with four inputs each make eight rows.
    for (bool close_window : {false, true}) {
        const QString how = close_window ? QStringLiteral("window closed") : QStringLiteral("full rebuild");
        QTest::newRow(qPrintable(how + QStringLiteral(", DTMF edit"))) << int(Dtmf_Page) << false << close_window;
        QTest::newRow(qPrintable(how + QStringLiteral(", FM radio edit"))) << int(FM_Radio_Page) << false << close_window;
        QTest::newRow(qPrintable(how + QStringLiteral(", zone name cell"))) << int(Zone_Set_Page) << true << close_window;
        QTest::newRow(qPrintable(how + QStringLiteral(", channel cell"))) << int(Memory_Channel_Page) << true << close_window;
    }
}

// The shell deletes its pages on the full rebuild after an optional-functions change, and all of
// them with the window when the program ends, while an edit of a page may have the focus.
void Tst_Page_Teardown::Shell_Teardown_With_Focus()
{
    QFETCH(int, page);
    QFETCH(bool, cell);
    QFETCH(bool, close_window);
    // Both are set before the window is built. The first being off makes accepted options delete
    // the pages instead of refreshing them.
    Folder->Set_Setting(QStringLiteral("SYSTEM_SETTING/FUNCTION_SUPPORT_LIGHTWEIGHT"), false);
    Folder->Set_Setting(QStringLiteral("SYSTEM_SETTING/FUNCTION_FM_RADIO"), true);
    auto *window = new MainWindow;
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Start-up has to be over, or the function-settings page would appear in the middle of the
    // test.
    QVERIFY(QTest::qWaitFor([window] { return window->Page(Basic_Setting_Page) != nullptr; }, 3000));

    window->Ensure_Page(Page_Id(page));
    QWidget *shown = window->Page(Page_Id(page));
    QVERIFY(shown);
    // A page of the stack is visible only when it is current, and both search functions skip
    // hidden widgets.
    window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->setCurrentWidget(shown);
    if (cell) {
        QVERIFY(Open_Cell_Editor(shown));
    } else {
        QLineEdit *edit = First_Edit(shown);
        QVERIFY(edit);
        edit->setFocus();
        // Makes sure of the focus, since without it the deletion would pass with nothing put to
        // the test.
        QVERIFY(edit->hasFocus());
        // Unlike in Focus_Something, the digit stays, so the page is deleted with an unsaved edit.
        QTest::keyClick(edit, Qt::Key_1);
    }

    if (close_window) {
        // Probing the window covers its pages too, as they are destroyed along with it.
        Teardown_Probe probe(window);
        delete window;
        QVERIFY2(probe.Late_Signals().isEmpty(), Named(probe.Late_Signals()));
        return;
    }
    // Here the window lives on, so the probe watches just the page that the rebuild deletes.
    Teardown_Probe probe(shown);
    // Called by name through the meta-object. The window lives in this thread, so the slot has
    // finished when the call returns.
    QMetaObject::invokeMethod(window, "Option_Select_Complete", Q_ARG(bool, true));
    QVERIFY2(probe.Late_Signals().isEmpty(), Named(probe.Late_Signals()));
    // One page left shows that the full rebuild did take place; a light one would keep the pages
    // and send no late signal either.
    QCOMPARE(window->Created_Pages().size(), 1);
    delete window;
}

QTEST_MAIN(Tst_Page_Teardown)
#include "tst_page_teardown.moc"

/*
 * Checks that the program's visible texts are in the chosen language by walking live Qt objects
 * instead of the sources. A Collector gathers strings from widgets, actions, item models and
 * temporary cell editors, pairing them with an object path; Offending then keeps those that still
 * hold Chinese characters. The tests feed this walk from a full main window, from the modal
 * dialogs that commands open, and from the events of an update run against a simulated radio. The
 * opposite direction is tested by comparing a window in Chinese mode with the translation file,
 * and a last test runs the translation script on a copied source tree. The language setting is
 * written to the run folder before a window is built, because the tests rely on the window
 * starting in that language.
 */
#include "dialog_answer.h"
#include "run_folder.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"
#include "update_run.h"
#include "window_pages.h"
#include "../update/update_fixtures.h"

#include "shell/about_software_dialog.h"
#include "shell/mainwindow.h"
#include "shell/page_registry.h"
#include "shell/settings_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBox>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// One text the user sees, with the class#objectName chain of the object that shows it.
struct Shown_Text
{
    // The chain runs from the walk's root down to the object and ends with a space and the kind of
    // text, such as "QMenu#menu title". Offending and Text_Of match on that ending, so changing
    // the format means changing them too.
    QString Path;
    QString Text;
};

// Every text the program shows in English mode is English: the pages and tables, the page tree,
// the menus and actions, and the dialogs the commands open.
class Test_English_Complete : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init and cleanup around each data row, not just once per test function, so every
    // row starts with a fresh run folder.
    void init();
    void cleanup();
    void english_mode_shows_no_chinese_data();
    void english_mode_shows_no_chinese();
    void commands_speak_english_data();
    void commands_speak_english();
    void update_run_speaks_english();
    void chinese_mode_shows_the_sources();
    void translations_are_finished();

private:
    // The caller owns the returned window; the tests hold it in a unique_ptr.
    MainWindow *Make_Window_With_Every_Page();
    static QList<Shown_Text> Collect_Texts(QObject *root);
    static QStringList Offending(const QList<Shown_Text> &texts);
    static QString Text_Of(const QList<Shown_Text> &texts, const QString &path_end);
    // Lives from init to cleanup of a single row, so settings written by one row do not reach the
    // next.
    Run_Folder *Folder = nullptr;
};

namespace {

// The section headings of every page wear corner brackets in both languages (▼『Basic Settings』):
// a decoration, not Chinese text.
bool Is_Cjk(QChar c)
{
    const ushort u = c.unicode();
    // These two brackets lie inside the 3000 to 303F range below, so they have to be let through
    // before the ranges are tested.
    if (u == 0x300E || u == 0x300F)
        return false;
    return (u >= 0x3000 && u <= 0x303F)    // CJK symbols and punctuation
           || (u >= 0x3400 && u <= 0x4DBF) // extension A
           || (u >= 0x4E00 && u <= 0x9FFF) // unified ideographs
           || (u >= 0xF900 && u <= 0xFAFF) // compatibility ideographs
           || (u >= 0xFF00 && u <= 0xFFEF); // full-width forms (：，（）)
}

// An empty text gives false.
bool Has_Cjk(const QString &text)
{
    return std::any_of(text.begin(), text.end(), Is_Cjk);
}

// Gives "QLabel#title" for a named label and "QLabel#" for one without an object name. The class
// name comes from the meta object, so a subclass without Q_OBJECT appears under its nearest base
// that has one.
QString Node_Name(const QObject *object)
{
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('#') + object->objectName();
}

QString Object_Path(const QObject *object, const QObject *root)
{
    QStringList chain;
    for (const QObject *o = object; o; o = o->parent()) {
        // The name goes in before the root test, so the root itself is part of the path. If the
        // root is not among the parents, the chain runs up to the topmost parent.
        chain.prepend(Node_Name(o));
        if (o == root)
            break;
    }
    return chain.join(QLatin1Char('/'));
}

// Holds the state of one walk: the root that paths start from, the texts found so far and the
// models already read.
class Collector
{
public:
    explicit Collector(QObject *root) : Root(root) {}

    void Add(const QObject *object, const QString &what, const QString &text)
    {
        // Empty strings are dropped here, so callers can pass any property unchecked and the
        // minimum counts in the tests count real texts only.
        if (!text.isEmpty())
            Texts.append({Object_Path(object, Root) + QLatin1Char(' ') + what, text});
    }

    void Add_Model(const QObject *owner, const QAbstractItemModel *model, const QString &what)
    {
        // The same model can turn up twice, for example through a combo box and the list in its
        // popup. It is read once, and its texts carry the path of the first owner met.
        if (!model || Models.contains(model))
            return;
        Models.insert(model);
        for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
            // Header labels belong to the model and not to a widget, so they are asked for by
            // section, once as shown text and once as tool tip.
            for (int c = 0; c < model->columnCount(); ++c)
                Add(owner, QStringLiteral("%1 column header %2").arg(what).arg(c),
                    model->headerData(c, Qt::Horizontal, role).toString());
            for (int r = 0; r < model->rowCount(); ++r)
                Add(owner, QStringLiteral("%1 row header %2").arg(what).arg(r),
                    model->headerData(r, Qt::Vertical, role).toString());
        }
        Add_Model_Items(owner, model, QModelIndex(), what);
    }

    void Add_Model_Items(const QObject *owner, const QAbstractItemModel *model, const QModelIndex &parent,
                         const QString &what)
    {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            for (int c = 0; c < model->columnCount(parent); ++c) {
                const QModelIndex index = model->index(r, c, parent);
                const QString where = QStringLiteral("%1 item %2,%3").arg(what).arg(r).arg(c);
                Add(owner, where, index.data(Qt::DisplayRole).toString());
                Add(owner, where + QStringLiteral(" tool tip"), index.data(Qt::ToolTipRole).toString());
                // Child rows hang under column 0 by Qt convention, so only that column is
                // descended. The position so far becomes the prefix: the first child of the fourth
                // top row ends up as "view item 3,0 item 0,0".
                if (c == 0 && model->hasChildren(index))
                    Add_Model_Items(owner, model, index, where);
            }
        }
    }

    void Add_Widget(QWidget *w);
    // The cell editors of the first row: their value lists are texts too.
    void Add_Cell_Editors(QAbstractItemView *view);

    QObject *Root;
    QList<Shown_Text> Texts;
    QSet<const QAbstractItemModel *> Models;
};

void Collector::Add_Widget(QWidget *w)
{
    // Qt shows a title only on a window, so the title of an embedded widget is left out here;
    // Collect_Texts adds it for the root of a walk.
    if (w->isWindow())
        Add(w, QStringLiteral("window title"), w->windowTitle());
    Add(w, QStringLiteral("tool tip"), w->toolTip());
    // The casts below are separate tests and not an else chain, because one widget can match
    // several: a QSpinBox is also a QAbstractSpinBox and needs both its special value text and its
    // prefix and suffix.
    if (auto *label = qobject_cast<QLabel *>(w))
        Add(w, QStringLiteral("text"), label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        Add(w, QStringLiteral("text"), button->text());
    if (auto *group = qobject_cast<QGroupBox *>(w))
        Add(w, QStringLiteral("title"), group->title());
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        Add(w, QStringLiteral("text"), edit->text());
        Add(w, QStringLiteral("placeholder"), edit->placeholderText());
    }
    // For the multi-line editors only the placeholder is read; their content is not collected.
    if (auto *edit = qobject_cast<QTextEdit *>(w))
        Add(w, QStringLiteral("placeholder"), edit->placeholderText());
    if (auto *edit = qobject_cast<QPlainTextEdit *>(w))
        Add(w, QStringLiteral("placeholder"), edit->placeholderText());
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        Add(w, QStringLiteral("special value text"), spin->specialValueText());
    if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        Add(w, QStringLiteral("prefix"), spin->prefix());
        Add(w, QStringLiteral("suffix"), spin->suffix());
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            Add(w, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
            Add(w, QStringLiteral("tab %1 tool tip").arg(i), tabs->tabToolTip(i));
        }
    }
    if (auto *box = qobject_cast<QToolBox *>(w)) {
        for (int i = 0; i < box->count(); ++i)
            Add(w, QStringLiteral("page %1").arg(i), box->itemText(i));
    }
    if (auto *menu = qobject_cast<QMenu *>(w))
        Add(w, QStringLiteral("title"), menu->title());
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        Add_Model(w, combo->model(), QStringLiteral("combo"));
        Add(w, QStringLiteral("current text"), combo->currentText());
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        // A header is itself an item view on its table's model. Its labels already come through
        // headerData in Add_Model, so it is not walked as a view of its own.
        if (!qobject_cast<QHeaderView *>(w)) {
            Add_Model(w, view->model(), QStringLiteral("view"));
            Add_Cell_Editors(view);
        }
    }
}

void Collector::Add_Cell_Editors(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    // NoEditTriggers is zero, so the mask keeps all bits and the test simply asks whether any edit
    // trigger is set. Views that cannot be edited by the user, or have no rows, have no editors to
    // show.
    if (!model || model->rowCount() == 0 || !(view->editTriggers() & ~QAbstractItemView::NoEditTriggers))
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QModelIndex index = model->index(0, c);
        if (!(model->flags(index) & Qt::ItemIsEditable))
            continue;
        QAbstractItemDelegate *delegate = view->itemDelegate(index);
        QStyleOptionViewItem option;
        // The viewport as parent puts the editor below the view, so its path leads through the
        // view to the root. The unique_ptr destroys the editor at the end of the column's turn,
        // which also detaches it from the viewport.
        std::unique_ptr<QWidget> editor(delegate->createEditor(view->viewport(), option, index));
        if (!editor)
            continue;
        // The name has to be set before the texts are added, since the path is formed at that
        // moment. It tells a failure message which column the editor belongs to.
        editor->setObjectName(QStringLiteral("cell_editor_column_%1").arg(c));
        // Loads the cell's value first, so that the editor is read in the state a user would see
        // on opening it.
        delegate->setEditorData(editor.get(), index);
        Add_Widget(editor.get());
        // Collect_Texts listed its objects before this editor existed and will not visit the
        // editor's children, so they are walked here.
        for (QWidget *child : editor->findChildren<QWidget *>())
            Add_Widget(child);
        for (QAction *action : editor->findChildren<QAction *>())
            Add(action, QStringLiteral("text"), action->text());
    }
}

} // namespace

void Test_English_Complete::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    // Written before any window exists. A row that wants to start in Chinese overwrites it before
    // building its window.
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));
    Dialog_Answer::Clear();
}

void Test_English_Complete::cleanup()
{
    // An answer still queued here means an expected dialog did not open. Tests that queue spare
    // answers must clear them first.
    QCOMPARE(Dialog_Answer::Pending(), 0);
    delete Folder;
    Folder = nullptr;
}

MainWindow *Test_English_Complete::Make_Window_With_Every_Page()
{
    auto *window = new MainWindow;
    window->show();
    // The fade-in end builds the function-settings page; let it pass before adding the rest.
    if (!QTest::qWaitFor([window] { return window->Page(Basic_Setting_Page) != nullptr; }, 3000))
        qWarning("Make_Window_With_Every_Page: the fade-in did not end");
    Create_Every_Page(*window);
    // Fills the pages with data, so that tables and editors have rows to read. The path is
    // relative, so the current directory must hold the Default folder.
    window->Set_Windows_Data_From_SP_Read(QStringLiteral("./Default/Default_EN.PF"), false, nullptr);
    // Lets work queued by the page creation and the loading run before the texts are read.
    QCoreApplication::processEvents();
    return window;
}

QList<Shown_Text> Test_English_Complete::Collect_Texts(QObject *root)
{
    Collector collector(root);
    // A progress window inside the main window still shows its own title.
    if (auto *widget = qobject_cast<QWidget *>(root); widget && !widget->isWindow())
        collector.Add(widget, QStringLiteral("window title"), widget->windowTitle());
    // findChildren does not return the object it is called on, so the root is put in front. The
    // list holds plain QObjects because actions are not widgets.
    QList<QObject *> objects{root};
    objects += root->findChildren<QObject *>();
    for (QObject *object : objects) {
        if (auto *widget = qobject_cast<QWidget *>(object))
            collector.Add_Widget(widget);
        if (auto *action = qobject_cast<QAction *>(object)) {
            collector.Add(action, QStringLiteral("text"), action->text());
            // An action without a tool tip of its own reports its text without the mnemonic mark,
            // so "&Open" gives "Open". Such a copy is skipped, which keeps a wrong text from being
            // reported twice.
            if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
                collector.Add(action, QStringLiteral("tool tip"), action->toolTip());
            collector.Add(action, QStringLiteral("status tip"), action->statusTip());
        }
    }
    return collector.Texts;
}

QStringList Test_English_Complete::Offending(const QList<Shown_Text> &texts)
{
    // KVR_DUMP_TEXTS=1 lists every text walked, to see what the walk reaches.
    if (qEnvironmentVariableIsSet("KVR_DUMP_TEXTS")) {
        for (const Shown_Text &shown : texts)
            qInfo("TEXT %s: %s", qPrintable(shown.Path), qPrintable(shown.Text));
    }
    QStringList offending;
    for (const Shown_Text &shown : texts) {
        // Both the text and the path must match, so the same word anywhere else in the window
        // still counts as Chinese left behind.
        if (shown.Text == QStringLiteral("中文") && shown.Path.endsWith(QLatin1String("QAction#action_9 text")))
            continue; // the language menu names Chinese in Chinese
        // Line breaks become a visible \n to keep one finding on one line. The replacement works
        // on a copy, as the collected text is const.
        if (Has_Cjk(shown.Text))
            offending << shown.Path + QStringLiteral(": ") + QString(shown.Text).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    }
    // The progress window is read every few milliseconds in the command test, so one wrong text
    // can be collected many times.
    offending.removeDuplicates();
    // Each on its own line: a failure message is cut after a few hundred characters.
    for (const QString &line : offending)
        qInfo("Chinese in English mode: %s", qPrintable(line));
    return offending;
}

// Returns the first text whose path has this ending. If there is none, the returned message names
// the ending, so a failing QCOMPARE shows what was looked for.
QString Test_English_Complete::Text_Of(const QList<Shown_Text> &texts, const QString &path_end)
{
    for (const Shown_Text &shown : texts) {
        if (shown.Path.endsWith(path_end))
            return shown.Text;
    }
    return QStringLiteral("<no text at %1>").arg(path_end);
}

void Test_English_Complete::english_mode_shows_no_chinese_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("started in English") << "ENGLISH";
    // Texts built once at creation and not rebuilt by the retranslate show only on this path.
    QTest::newRow("switched from Chinese") << "CHINESE";
}

void Test_English_Complete::english_mode_shows_no_chinese()
{
    QFETCH(QString, start);
    // Replaces the ENGLISH written by init, before the window reads it.
    Folder->Set_Setting(Settings_Key::LANGUAGE(), start);
    std::unique_ptr<MainWindow> window(Make_Window_With_Every_Page());
    if (start != QLatin1String("ENGLISH")) {
        window->Switch_Language(QStringLiteral("ENGLISH"));
        QCoreApplication::processEvents();
    }
    QCOMPARE(window->Current_Language, QStringLiteral("ENGLISH"));
    for (int id = 0; id < Page_Id_Count; ++id) {
        // The zone and scan list tables are left out because they do not exist as a single page:
        // there are 32 of each, checked in the loop below.
        if (id != Zone_Table_Page && id != ScanList_Table_Page)
            QVERIFY2(window->Page(Page_Id(id)), qPrintable(QStringLiteral("page %1 not created").arg(id)));
    }
    for (int n = 0; n < 32; ++n) {
        QVERIFY(window->Zone_Table(n));
        QVERIFY(window->ScanList_Table(n));
    }

    // The dialogs the commands open, built the way the commands build them.
    QList<QWidget *> dialogs{new ABOUT_SOFTWARE_DIALOG(window.get())};
    for (Dialog_Id id : {Batch_Update_Dialog_Id, Boot_Picture_Set_Dialog_Id}) {
        if (auto create = Find_Dialog_Factory(id))
            dialogs << create(window.get());
    }
    // A missing factory is passed over in the loop above. This line demands the boot picture one,
    // so that dialog cannot drop out of the test unnoticed.
    QVERIFY(Find_Dialog_Factory(Boot_Picture_Set_Dialog_Id));

    const QList<Shown_Text> texts = Collect_Texts(window.get());
    const QStringList offending = Offending(texts);
    // The dialogs can go now because the texts and findings are copies. They are deleted before
    // the window, which would otherwise delete them as its children.
    qDeleteAll(dialogs);
    qInfo("%d texts checked", int(texts.size()));
    // A walk that reaches next to nothing would find no Chinese and pass. The lower bound makes
    // such a walk fail.
    QVERIFY2(texts.size() > 2000, qPrintable(QString::number(texts.size())));
    QVERIFY2(offending.isEmpty(), qPrintable(QStringLiteral("%1 Chinese texts in English mode:\n").arg(offending.size())
                                             + offending.join(QLatin1Char('\n'))));
}

void Test_English_Complete::commands_speak_english_data()
{
    // The actions and files columns pair up by position. A leading "CHINESE" takes a position too,
    // so its row puts an empty file name first or leaves the files list empty.
    QTest::addColumn<QStringList>("actions"); // "CHINESE" first: start in Chinese, then switch
    QTest::addColumn<QStringList>("files"); // what each action's file dialog is answered with
    QTest::addColumn<QStringList>("radio"); // options of the simulated radio; "none" for no cable
    QTest::addColumn<int>("boxes");         // message boxes at least
    const QStringList none{"none"};
    const QStringList no_file{""};
    QTest::newRow("read without cable") << QStringList{"actionReadFreq"} << no_file << none << 1;
    QTest::newRow("write without cable") << QStringList{"actionWriteFreq"} << no_file << none << 1;
    QTest::newRow("read") << QStringList{"actionReadFreq"} << no_file << QStringList() << 1;
    QTest::newRow("read password cancelled")
        << QStringList{"actionReadFreq"} << no_file << QStringList{"--read-password=r1"} << 1;
    QTest::newRow("write") << QStringList{"actionWriteFreq"} << no_file << QStringList() << 1;
    QTest::newRow("open a bad document") << QStringList{"action_12"} << QStringList{"bad.PF"} << none << 1;
    QTest::newRow("save as") << QStringList{"action_2"} << QStringList{"saved.PF"} << none << 1;
    QTest::newRow("CSV export of no channels")
        << QStringList{"action_CHIRP_CSV_Export"} << QStringList{"empty.csv"} << none << 1;
    QTest::newRow("CSV import and export") << QStringList{"action_CHIRP_CSV", "action_CHIRP_CSV_Export"}
                                           << QStringList{"import.csv", "export.csv"} << none << 3;
    QTest::newRow("CSV import of a bad file") << QStringList{"action_CHIRP_CSV"} << QStringList{"bad.csv"} << none << 1;
    const QStringList dialogs{"action_6", "action_13", "action_Option", "action12", "action_15", "action_16", "action_17"};
    QTest::newRow("dialogs") << dialogs << QStringList() << none << 1;
    // The toolkit's own Chinese texts (file dialogs, box buttons) must leave with the switch.
    QTest::newRow("switched: save as") << QStringList{"CHINESE", "action_2"} << QStringList{"", "saved.PF"} << none << 1;
    QTest::newRow("switched: dialogs") << QStringList{"CHINESE"} + dialogs << QStringList() << none << 1;
    QTest::newRow("switched: read") << QStringList{"CHINESE", "actionReadFreq"} << QStringList() << QStringList() << 1;
}

// The boxes and dialogs the commands open, answered as a user would, with the progress window
// read while it runs.
void Test_English_Complete::commands_speak_english()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, files);
    QFETCH(QStringList, radio);
    QFETCH(int, boxes);
    // Declared before the window, so on leaving the test the window is destroyed first and the
    // simulated radio after it.
    Sim_Radio_Process sim;
    if (radio == QStringList{"none"}) {
        qputenv("KVR27P_EXTRA_PORTS", Folder->File(QStringLiteral("unplugged")).toLocal8Bit());
        Folder->Set_Setting(Settings_Key::PORT(), Folder->File(QStringLiteral("unplugged")));
    } else {
        // A missing simulator fails these rows, while the update run test skips itself in that
        // case.
        QVERIFY2(!Sim_Radio_Process::Program().isEmpty(), "radio-sim is needed");
        const QString radio_doc = Folder->File(QStringLiteral("radio.PF"));
        QVERIFY(QFile::copy(Folder->File(QStringLiteral("Default/Default_EN.PF")), radio_doc));
        QVERIFY2(sim.Start(radio << QStringLiteral("--in=") + radio_doc), qPrintable(sim.Error()));
        sim.Offer_As_Cable_Port();
        Folder->Set_Setting(Settings_Key::PORT(), sim.Device_Path());
    }
    for (const QString &file : files) {
        // Only files that are read get content: a "bad" name gets a line that is no document, and
        // import.csv gets two channels. Names such as saved.PF are just output targets. The QFile
        // closes at the end of its turn, so the content is on disk before a command opens it.
        QFile fixture(Folder->File(file));
        if (file.startsWith(QLatin1String("bad"))) {
            QVERIFY(fixture.open(QIODevice::WriteOnly));
            fixture.write("no document here\n");
        } else if (file == QLatin1String("import.csv")) {
            QVERIFY(fixture.open(QIODevice::WriteOnly));
            fixture.write("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                          "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
                          "1,ONE,438.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,5W,,,,,\r\n"
                          "2,TWO,145.500000,-,0.600000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,5W,,,,,\r\n");
        }
    }

    if (actions.first() == QLatin1String("CHINESE")) {
        Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
        // Drops the marker and its paired file name: {"CHINESE", "action_2"} with {"", "saved.PF"}
        // becomes {"action_2"} with {"saved.PF"}. The check is needed because removeFirst must not
        // be called on an empty list.
        actions.removeFirst();
        if (!files.isEmpty())
            files.removeFirst();
    }
    MainWindow window;
    window.show();
    if (window.Current_Language != QLatin1String("ENGLISH"))
        window.Switch_Language(QStringLiteral("ENGLISH"));
    QList<Shown_Text> texts;
    int seen_boxes = 0;
    QTimer progress_reader;
    // trigger() blocks while a command runs its dialogs, so the progress window can only be read
    // from a timer that fires in the nested event loop. With no such form open, a tick adds
    // nothing.
    connect(&progress_reader, &QTimer::timeout, [&window, &texts] {
        for (QWidget *form : window.findChildren<QWidget *>(QStringLiteral("SP_READ_WRITE_PROCESS_FORM")))
            texts += Collect_Texts(form);
    });
    progress_reader.start(5);
    for (int k = 0; k < actions.size(); ++k) {
        const QString &name = actions[k];
        // value(k) gives an empty string past the end of the list, so rows may name fewer files
        // than actions.
        const QString path = files.value(k).isEmpty() ? QString() : Folder->File(files.value(k));
        auto *action = window.findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        // The answers must be queued before trigger(), which does not return until the modal
        // dialogs are closed. Six leave room for commands that open several in a row.
        for (int i = 0; i < 6; ++i) {
            Dialog_Answer::Next([&texts, &seen_boxes, path](QWidget *modal) {
                // Read before answering, since the answer closes the dialog.
                texts += Collect_Texts(modal);
                // File dialogs and message boxes are QDialogs too, so they must be tested before
                // the general reject() branch, which would cancel them.
                if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                    dialog->selectFile(path);
                    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                        name->setText(QFileInfo(path).fileName());
                    // QFileDialog makes accept() protected, while in QDialog it is public. The
                    // call is virtual, so the file dialog's own accept() still runs.
                    static_cast<QDialog *>(dialog)->accept();
                } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                    ++seen_boxes;
                    texts.append({Node_Name(box) + QStringLiteral(" text"), box->text()});
                    // A box without a default button is answered with its first one, so it cannot
                    // block the run.
                    box->defaultButton() ? box->defaultButton()->click() : box->buttons().first()->click();
                } else if (auto *password = modal->findChild<QPushButton *>(QStringLiteral("pushButton_2"));
                           password && modal->inherits("PASSWORD_INPUT_DIALOG")) {
                    password->click();
                } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                    dialog->reject();
                } else {
                    modal->close();
                }
            });
        }
        action->trigger();
        // Drops the unused answers, so they are not spent on the next action's dialogs and cleanup
        // finds none pending.
        Dialog_Answer::Clear();
    }
    progress_reader.stop();
    // A command that opened nothing would have no Chinese to report, so the row must also have
    // seen its minimum number of boxes.
    QVERIFY2(seen_boxes >= boxes, qPrintable(QString::number(seen_boxes)));
    const QStringList offending = Offending(texts);
    QVERIFY2(offending.isEmpty(), qPrintable(QStringLiteral("%1 Chinese texts in English mode:\n").arg(offending.size())
                                             + offending.join(QLatin1Char('\n'))));
}

// The worker's events fill the batch update window's status line: a whole run in English.
void Test_English_Complete::update_run_speaks_english()
{
    if (Sim_Radio_Process::Program().isEmpty())
        QSKIP("radio-sim not built");
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(KVR_APP_DIR "/Config/English.qm")));
    // No main window exists here to load a language, so the translator is installed by hand,
    // before the run produces its texts.
    QCoreApplication::installTranslator(&english);
    Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 200}, {QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), 50}});
    const QString firmware = dir.File(QStringLiteral("Firmware/test.Fir"));
    QVERIFY(Write_File(firmware, Update_Fixture::Firmware(Update_Fixture::Payload(1300, "1.00.06 "))));
    const QString flash = dir.File(QStringLiteral("Flash Data/a.Dat"));
    QVERIFY(Write_File(flash, Update_Fixture::Dat_Line(0x100000, QByteArray(32, '\x11')) + "\r\n"));
    Sim_Radio_Process sim;
    QVERIFY2(sim.Start({QStringLiteral("--update"), QStringLiteral("--keys"), dir.File(QStringLiteral("Config/SYS_CONFIG.ini")),
                        QStringLiteral("--firmware"), firmware, QStringLiteral("--flash-out"), dir.File(QStringLiteral("flash-out.dat")),
                        QStringLiteral("--serial-out"), dir.File(QStringLiteral("serial-out.txt")),
                        QStringLiteral("--announce-delay"), QStringLiteral("100")}),
             qPrintable(sim.Error()));
    Update_Run run(sim.Device_Path());
    Update_Run_Args args;
    args.Firmware = firmware;
    args.Flash_Files = QStringList{flash};
    // Firmware, a flash file, the options and the reboot are requested together, so a single run
    // covers the messages of these steps.
    args.Write_Option = true;
    args.Reboot = true;
    const bool ran = run.Run(args);
    // Taken out before the result is checked, because a failing QVERIFY returns at once.
    QCoreApplication::removeTranslator(&english);
    QVERIFY(ran);
    QVERIFY2(run.Errors().isEmpty(), qPrintable(run.Errors().join(QLatin1Char('\n'))));
    QList<Shown_Text> texts;
    // Taken by value, because the marker is replaced in the copy and the recorded events stay
    // unchanged.
    for (QString event : run.Events) {
        // The serial-number marker is read by the window, which shows its own text instead.
        event.replace(QStringLiteral("[本机序列号]:"), QStringLiteral("[serial]:"));
        texts.append({QStringLiteral("Batch_Update_Process event"), event});
    }
    for (const QString &question : run.Questions)
        texts.append({QStringLiteral("Batch_Update_Process question"), question});
    // Guards against a run that reports almost nothing and would pass for that reason.
    QVERIFY(texts.size() > 5);
    const QStringList offending = Offending(texts);
    QVERIFY2(offending.isEmpty(), qPrintable(QStringLiteral("%1 Chinese texts in English mode:\n").arg(offending.size())
                                             + offending.join(QLatin1Char('\n'))));
}

void Test_English_Complete::chinese_mode_shows_the_sources()
{
    // init has set English, so the window starts translated, and the switch below has to bring the
    // source texts back.
    std::unique_ptr<MainWindow> window(Make_Window_With_Every_Page());
    window->Switch_Language(QStringLiteral("CHINESE"));
    QCOMPARE(window->Current_Language, QStringLiteral("CHINESE"));
    const QList<Shown_Text> texts = Collect_Texts(window.get());
    QCOMPARE(Text_Of(texts, QStringLiteral("QMenu#menu title")), QStringLiteral("文件"));
    QCOMPARE(Text_Of(texts, QStringLiteral("QAction#actionReadFreq text")), QStringLiteral("读频[F5]"));
    QCOMPARE(Text_Of(texts, QStringLiteral("QAction#action_10 text")), QStringLiteral("英文"));
    QCOMPARE(Text_Of(texts, QStringLiteral("QTreeWidget#treeWidget view item 1,0")), QStringLiteral("对讲机基本设置"));
    // Rows count from 0, so this is the first child under the fourth top-level entry of the page
    // tree.
    QCOMPARE(Text_Of(texts, QStringLiteral("QTreeWidget#treeWidget view item 3,0 item 0,0")), QStringLiteral("区域设置"));
    int chinese = 0;
    for (const Shown_Text &shown : texts)
        chinese += Has_Cjk(shown.Text) ? 1 : 0;
    QVERIFY2(chinese > 500, qPrintable(QString::number(chinese)));

    // No English translation stays behind: a text that is only ever an English translation (never
    // a source text) was not set back.
    QFile ts(QStringLiteral(KVR_SOURCE_DIR "/translations/English.ts"));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QSet<QString> sources;
    QSet<QString> translations;
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            sources.insert(xml.readElementText());
        else if (xml.name() == QLatin1String("translation"))
            translations.insert(xml.readElementText());
    }
    QVERIFY(!xml.hasError());
    QVERIFY(translations.size() > 1000);
    QStringList left_in_english;
    for (const Shown_Text &shown : texts) {
        // A text that is both a source and a translation, such as an abbreviation kept as it is,
        // proves nothing and is let through. Empty translations cannot match, as empty texts are
        // not collected.
        if (translations.contains(shown.Text) && !sources.contains(shown.Text))
            left_in_english << shown.Path + QStringLiteral(": ") + shown.Text;
    }
    left_in_english.removeDuplicates();
    for (const QString &line : left_in_english)
        qInfo("English in Chinese mode: %s", qPrintable(line));
    QVERIFY2(left_in_english.isEmpty(), qPrintable(QStringLiteral("%1 English texts in Chinese mode:\n").arg(left_in_english.size())
                                                   + left_in_english.join(QLatin1Char('\n'))));
}

// The script that refreshes the translation files, run on a copy of the sources, finds no English
// missing and leaves no entry unfinished.
void Test_English_Complete::translations_are_finished()
{
    // The script rewrites translation files, so it works in a temporary copy and the source tree
    // stays unchanged.
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    const QDir source(QStringLiteral(KVR_SOURCE_DIR));
    // Only these folders are copied, so the script cannot see texts in a folder that is not
    // listed. A new folder with translatable sources has to be added here.
    const QStringList folders{"image", "shell", "link", "channels", "zones", "settings", "options", "signalling",
                              "aprs", "extras", "update", "forms", "translations", "tools"};
    for (const QString &folder : folders) {
        QDirIterator it(source.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The path relative to the source root is kept, so the script finds the same layout in
            // the copy.
            const QString target = QDir(copy.path()).filePath(source.relativeFilePath(path));
            QVERIFY(QDir().mkpath(QFileInfo(target).path()));
            QVERIFY2(QFile::copy(path, target), qPrintable(path));
        }
    }
    QStringList tsv;
    // The names are listed from the source tree but passed as relative paths, which resolve inside
    // the copy because that is the script's working directory.
    for (const QString &name : QDir(source.filePath(QStringLiteral("translations/en"))).entryList({"*.tsv"}, QDir::Files))
        tsv << QStringLiteral("translations/en/") + name;
    QProcess script;
    script.setWorkingDirectory(copy.path());
    script.start(QStringLiteral("python3"), QStringList{QStringLiteral("tools/update-translations.py")} + tsv);
    // Also false when python3 cannot be started, not only after the two minutes have passed.
    QVERIFY(script.waitForFinished(120000));
    const QString output = QString::fromUtf8(script.readAllStandardOutput() + script.readAllStandardError());
    // Checked before the exit code, because this failure prints the script's output while the exit
    // code comparison shows only a number.
    QVERIFY2(!output.contains(QLatin1String("missing English")), qPrintable(output));
    QCOMPARE(script.exitCode(), 0);
    for (const QString &ts : {QStringLiteral("translations/English.ts"), QStringLiteral("translations/Chinese.ts")}) {
        // Reads the files in the copy, as the script left them, and not those in the source tree.
        QFile file(QDir(copy.path()).filePath(ts));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray body = file.readAll();
        QVERIFY2(!body.contains("type=\"unfinished\""), qPrintable(ts));
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included because
// the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(Test_English_Complete)
#include "tst_english_complete.moc"

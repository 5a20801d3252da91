// A language switch (and the option dialog's rebuilds, which run the same retranslate and hydrate
// passes) through the real window with every page and table created: on documents whose settings
// blocks hold erased, noisy or zero bytes, it changes no stored byte, every combo box keeps its
// item (none stays none), and what the user edited and chose before it, unsaved, is saved after it
// exactly as a save without it writes.

#include "dialog_answer.h"
#include "run_folder.h"
#include "settings_fixtures.h"
#include "test_files.h"
#include "window_pages.h"

#include "aprs/aprs_encoder_page.h"
#include "aprs/aprs_form.h"
#include "aprs/aprs_basic_page.h"
#include "channels/channel_info_form.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QTableWidget>
#include <QtTest>

#include <map>
#include <memory>
#include <tuple>

namespace {

enum Passes
{
    There_And_Back,  // the other language and back
    There,           // the other language only
    Light_Rebuild,   // the option dialog's lightweight rebuild
    Full_Rebuild,    // the option dialog's rebuild of every page
};

QString Other_Language(const QString &language)
{
    return language == QLatin1String("CHINESE") ? QStringLiteral("ENGLISH") : QStringLiteral("CHINESE");
}

void Run_Passes(MainWindow &window, Run_Folder &folder, Passes passes, const QString &language)
{
    switch (passes) {
    case There_And_Back:
        window.Switch_Language(Other_Language(language));
        QCoreApplication::processEvents();
        window.Switch_Language(language);
        break;
    case There: window.Switch_Language(Other_Language(language)); break;
    case Light_Rebuild:
    case Full_Rebuild:
        folder.Set_Setting(Settings_Key::FUNCTION_SUPPORT_LIGHTWEIGHT(), passes == Light_Rebuild);
        window.Option_Select_Complete(true);
        // The user opens the pages again.
        Create_Every_Page(window);
        break;
    }
    QCoreApplication::processEvents();
}

// The pages of the window in a stable order, named by kind and table.
QList<QPair<QString, QWidget *>> Named_Pages(MainWindow &window)
{
    QList<QPair<QString, QWidget *>> pages;
    for (int id = 0; id < Page_Id_Count; ++id) {
        if (QWidget *page = window.Page(Page_Id(id)))
            pages.append({QStringLiteral("page %1").arg(id), page});
    }
    for (int n = 0; n < Memory_Map::Zone_Count; ++n) {
        if (QWidget *table = window.Zone_Table(n))
            pages.append({QStringLiteral("zone table %1").arg(n), table});
        if (QWidget *table = window.ScanList_Table(n))
            pages.append({QStringLiteral("scan-list table %1").arg(n), table});
    }
    return pages;
}

// The item every combo box a user reaches shows, and how many it has.
QMap<QString, QString> Combo_Items(MainWindow &window)
{
    QMap<QString, QString> items;
    for (const auto &page : Named_Pages(window)) {
        int k = 0;
        for (QComboBox *box : page.second->findChildren<QComboBox *>()) {
            ++k;
            if (Reachable(box, page.second))
                items[QStringLiteral("%1: %2 (%3)").arg(page.first, Name_Of(box)).arg(k)] =
                    QStringLiteral("%1 of %2").arg(box->currentIndex()).arg(box->count());
        }
    }
    return items;
}

QStringList Changed_Items(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (after.value(it.key()) != it.value())
            changed << QStringLiteral("%1: %2 -> %3").arg(it.key(), it.value(), after.value(it.key()));
    }
    if (after.size() != before.size())
        changed << QStringLiteral("%1 boxes before, %2 after").arg(before.size()).arg(after.size());
    return changed;
}

QString Document_Text(const QString &path)
{
    DATA_FILE_READ_WRITE document;
    document.Load_On_Demand = false;
    if (!document.Read_All_File_Data_To_Ram(path))
        return QString();
    return document.Ram_File_Text;
}

// As the user types: the page tells typing from its own changes.
void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Edits on many pages: on every settings-style page every other reachable choice widget changed,
// the others chosen as they show (an out-of-list byte's shown item among them), then typed text
// and numbers, a channel cell, a zone name, a 5-tone code, an APRS beacon row and an FM memory.
void Edit_Pages(MainWindow &window)
{
    for (const Settings_Page &settings : Settings_Pages()) {
        QWidget *page = window.Page(settings.Id);
        if (!page)
            continue;
        QVector<Choice> choices;
        for (QComboBox *box : page->findChildren<QComboBox *>()) {
            if (Reachable(box, page) && box->count() > 1)
                choices.append({box, nullptr});
        }
        for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
            if (Reachable(box, page))
                choices.append({nullptr, box});
        }
        for (int k = 0; k < choices.size(); ++k) {
            const Choice &choice = choices.at(k);
            // A box an earlier choice disabled or hid is out of reach now.
            if (!Reachable(choice.Widget(), page))
                continue;
            if (k % 2)
                choice.Choose_Other(choice.Shown_Item());
            else
                choice.Choose_Shown(choice.Shown_Item());
        }
    }
    if (auto *aprs = qobject_cast<APRS_FORM *>(window.Page(APRS_Page))) {
        Type(Child<QLineEdit>(aprs->Basic_Page, "lineEdit_1"), QStringLiteral("BG7XYZ"));
        Type(Child<QLineEdit>(aprs->Encoder_Page, "lineEdit_5"), QStringLiteral("33.5"));
        Type(Child<QLineEdit>(aprs->Encoder_Page, "lineEdit_24"), QStringLiteral("Hello"));
        Child<QTableWidget>(aprs->Encoder_Page, "tableWidget")->item(3, 0)->setText(QStringLiteral("438.5"));
    }
    if (QWidget *five_tone = window.Page(Five_Tone_Page)) {
        Type(Child<QLineEdit>(five_tone, "lineEdit_3"), QStringLiteral("123"));
        Type(Child<QLineEdit>(five_tone, "lineEdit_54"), QStringLiteral("12AB"));
    }
    if (QWidget *fm = window.Page(FM_Radio_Page)) {
        Type(Child<QLineEdit>(fm, "lineEdit_8"), QStringLiteral("100.0"));
        Type(Child<QLineEdit>(fm, "lineEdit_7"), QStringLiteral("NEWS"));
    }
    if (auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Memory_Channel_Page)))
        memory->Set_Cell_Text(3, Channel_Column::Rx_Freq, QStringLiteral("145.5"));
    if (QWidget *zones = window.Page(Zone_Set_Page))
        Child<QTableWidget>(zones, "tableWidget")->item(2, 0)->setText(QStringLiteral("HOME"));
    QCoreApplication::processEvents();
}

// What the typed edits show, read back from the pages.
QStringList Typed_Values(MainWindow &window)
{
    QStringList values;
    if (auto *aprs = qobject_cast<APRS_FORM *>(window.Page(APRS_Page))) {
        values << Child<QLineEdit>(aprs->Basic_Page, "lineEdit_1")->text()
               << Child<QLineEdit>(aprs->Encoder_Page, "lineEdit_5")->text()
               << Child<QLineEdit>(aprs->Encoder_Page, "lineEdit_24")->text()
               << Child<QTableWidget>(aprs->Encoder_Page, "tableWidget")->item(3, 0)->text();
    }
    if (QWidget *five_tone = window.Page(Five_Tone_Page))
        values << Child<QLineEdit>(five_tone, "lineEdit_3")->text() << Child<QLineEdit>(five_tone, "lineEdit_54")->text();
    if (QWidget *fm = window.Page(FM_Radio_Page))
        values << Child<QLineEdit>(fm, "lineEdit_8")->text() << Child<QLineEdit>(fm, "lineEdit_7")->text();
    if (QWidget *memory = window.Page(Memory_Channel_Page)) {
        QTableWidgetItem *cell = Child<QTableWidget>(memory, "tableWidget")->item(3, Channel_Column::Rx_Freq);
        values << (cell ? cell->text() : QString());
    }
    if (QWidget *zones = window.Page(Zone_Set_Page))
        values << Child<QTableWidget>(zones, "tableWidget")->item(2, 0)->text();
    return values;
}

// A document and the language and optional functions it is opened with.
struct Setting
{
    int Fill;
    bool Functions;
    QString Language;
    bool operator<(const Setting &o) const
    {
        return std::tie(Fill, Functions, Language) < std::tie(o.Fill, o.Functions, o.Language);
    }
};

// What a window without any switch makes of a document: saved untouched, the combo boxes once
// the bytes the pages always rewrite are written, and saved with the edits.
struct Reference
{
    QString Untouched;
    QMap<QString, QString> Shown;
    QString Edited;
};

// The document setting of the test row.
Setting Row_Setting()
{
    QFETCH(int, fill);
    QFETCH(bool, functions);
    QFETCH(QString, language);
    return {fill, functions, language};
}

}  // namespace

class Tst_Language_Switch_Keeps : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Dialog_Answer::Clear();
        Folder.reset(new Run_Folder);
        QVERIFY(Folder->Is_Valid());
    }
    void cleanup()
    {
        QCOMPARE(Dialog_Answer::Pending(), 0);
        Folder.reset();
    }

    void Keeps_Bytes_data() { Rows(); }
    void Keeps_Bytes();
    void Keeps_Edits_data() { Rows(); }
    void Keeps_Edits();

private:
    void Rows();
    // The run folder set up for the row, its document written; the path of the document.
    QString Prepare(const Setting &setting);
    std::unique_ptr<MainWindow> Opened_Window(const QString &path);
    const Reference &Reference_Of(const Setting &setting);

    std::unique_ptr<Run_Folder> Folder;
    std::map<Setting, Reference> References;
};

void Tst_Language_Switch_Keeps::Rows()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("functions");  // every optional function offered, or none
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("passes");
    const struct
    {
        Fill_Kind Kind;
        const char *Name;
    } fills[] = {{Erased, "erased"}, {Noise, "noise"}, {Zero, "zero"}};
    const struct
    {
        Passes Kind;
        const char *Name;
    } passes[] = {{There_And_Back, "there and back"},
                  {There, "there"},
                  {Light_Rebuild, "light rebuild"},
                  {Full_Rebuild, "full rebuild"}};
    // The zero fill holds mostly clean values: one switch is enough there.
    for (const auto &fill : fills) {
        for (const auto &pass : passes) {
            if (fill.Kind == Zero && pass.Kind != There_And_Back)
                continue;
            // Both languages, with and without the functions, across the fills and passes.
            const bool functions = pass.Kind == There_And_Back || pass.Kind == Light_Rebuild;
            const bool chinese = functions == (fill.Kind != Noise);
            const QString language = chinese ? QStringLiteral("CHINESE") : QStringLiteral("ENGLISH");
            QTest::addRow("%s, %s, %s, %s", fill.Name, pass.Name, functions ? "all functions" : "no functions",
                          qPrintable(language))
                << int(fill.Kind) << functions << language << int(pass.Kind);
        }
    }
}

QString Tst_Language_Switch_Keeps::Prepare(const Setting &setting)
{
    Folder->Set_Setting(Settings_Key::LANGUAGE(), setting.Language);
    for (const QString &key : {Settings_Key::FUNCTION_GPS(), Settings_Key::FUNCTION_BT(), Settings_Key::FUNCTION_WX(),
                               Settings_Key::FUNCTION_FM_RADIO(), Settings_Key::FUNCTION_SCRAMBLE(),
                               Settings_Key::FUNCTION_VFO(), Settings_Key::FUNCTION_NOISE_CANCEL()})
        Folder->Set_Setting(key, setting.Functions ? 1 : 0);
    const QString path = Folder->File(QStringLiteral("Data Files/filled.PF"));
    DATA_FILE_READ_WRITE image = Image_Of(Filled_Image_Text(Fill_Kind(setting.Fill)));
    if (!image.Write_All_Ram_Data_to_File(path))
        qFatal("the filled document cannot be written");
    return path;
}

std::unique_ptr<MainWindow> Tst_Language_Switch_Keeps::Opened_Window(const QString &path)
{
    std::unique_ptr<MainWindow> window(new MainWindow);
    window->show();
    Create_Every_Page(*window);
    QCoreApplication::processEvents();
    window->Open_Data_File(path, true);
    QCoreApplication::processEvents();
    return window;
}

const Reference &Tst_Language_Switch_Keeps::Reference_Of(const Setting &setting)
{
    auto found = References.find(setting);
    if (found != References.end())
        return found->second;
    Reference reference;
    const QString opened = Prepare(setting);
    const QString saved = Folder->File(QStringLiteral("Data Files/reference.PF"));
    auto window = Opened_Window(opened);
    if (!window->Save_Windows_Data_To_File(saved))
        qFatal("the reference cannot be saved");
    reference.Untouched = Document_Text(saved);
    window->HydrateCreatedFormsFromRam(false);
    reference.Shown = Combo_Items(*window);
    window->Open_Data_File(opened, true);
    QCoreApplication::processEvents();
    Edit_Pages(*window);
    if (!window->Save_Windows_Data_To_File(saved))
        qFatal("the reference cannot be saved");
    reference.Edited = Document_Text(saved);
    return References.emplace(setting, reference).first->second;
}

// Open, switch, save: the same bytes, every combo box showing the item it showed or none.
void Tst_Language_Switch_Keeps::Keeps_Bytes()
{
    QFETCH(int, passes);
    const Setting setting = Row_Setting();
    const Reference &reference = Reference_Of(setting);
    QVERIFY(!reference.Untouched.isEmpty());
    const QString opened = Prepare(setting);
    auto window = Opened_Window(opened);
    Run_Passes(*window, *Folder, Passes(passes), setting.Language);
    const QStringList moved = Changed_Items(reference.Shown, Combo_Items(*window));
    QVERIFY2(moved.isEmpty(), qPrintable(moved.mid(0, 12).join(QLatin1Char('\n'))));
    const QString saved = Folder->File(QStringLiteral("Data Files/saved.PF"));
    QVERIFY(window->Save_Windows_Data_To_File(saved));
    const QString changed = Differences(reference.Untouched, Document_Text(saved));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("the switch changed ") + changed));
}

// Edits not yet saved, a switch, a save: the document a save without the switch writes, every
// typed value in it as typed.
void Tst_Language_Switch_Keeps::Keeps_Edits()
{
    QFETCH(int, passes);
    const Setting setting = Row_Setting();
    const Reference &reference = Reference_Of(setting);
    QVERIFY(reference.Edited != reference.Untouched);
    const QString opened = Prepare(setting);
    auto window = Opened_Window(opened);
    Edit_Pages(*window);
    Run_Passes(*window, *Folder, Passes(passes), setting.Language);
    const QString saved = Folder->File(QStringLiteral("Data Files/saved.PF"));
    QVERIFY(window->Save_Windows_Data_To_File(saved));
    const QString changed = Differences(reference.Edited, Document_Text(saved));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("after the switch the edits differ at ") + changed));
    window->Open_Data_File(saved, true);
    QCoreApplication::processEvents();
    const QStringList typed{"BG7XYZ", "33.500000", "Hello", "438.500000", "123", "12AB", "100.0", "NEWS", "145.500000",
                            "HOME"};
    QCOMPARE(Typed_Values(*window).join(QLatin1String(" | ")), typed.join(QLatin1String(" | ")));
}

QTEST_MAIN(Tst_Language_Switch_Keeps)
#include "tst_language_switch_keeps.moc"

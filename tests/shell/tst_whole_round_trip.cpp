// The whole program on the road of a document: every page and table created, the shell's own open,
// save, hydrate and language passes, and the simulated radio. The default documents are fixed
// points; a document of random bytes, or of one value in every byte, changes on its first save only
// where the save patches write or a page puts a stored value right, and never again after that; a
// radio read, written back and read again is unchanged.

#include "dialog_answer.h"
#include "radio_round_trip.h"
#include "run_folder.h"
#include "settings_fixtures.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"
#include "test_files.h"
#include "window_pages.h"

#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/save_patches.h"
#include "shell/settings_keys.h"
#include "tests/image/image_fixtures.h"

#include <QRandomGenerator>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int Start = Radio_Round_Trip::Start;
constexpr int End = Radio_Round_Trip::End;

struct Block
{
    int Address;
    int Length;
    const char *Name;
};

// What a save may change: the blocks of the pages and those the save patches write. Anything else
// (the layout header, the bytes between blocks) is the document's own and must stay as loaded.
const Block Owned_Blocks[] = {
    {Memory_Map::Channel_Store, Memory_Map::Channel_Record_Len * Memory_Map::Channel_Record_Count, "channels"},
    {Memory_Map::Vfo_Copy_A, 2 * Memory_Map::Channel_Record_Len, "VFO copies (patch)"},
    {Memory_Map::Weather_Channels, Memory_Map::Weather_Channels_Len, "weather channels (patch)"},
    {Memory_Map::Fm_Memories, Memory_Map::Fm_Memory_Len * Memory_Map::Fm_Memory_Count, "FM memories"},
    {Memory_Map::Channel_Present_Bitmap, Memory_Map::Channel_Present_Bitmap_Len, "channel bitmap"},
    {Memory_Map::Scan_Mark_Bitmap, Memory_Map::Scan_Mark_Bitmap_Len, "scan mark bitmap"},
    {Memory_Map::Fm_Present_Bitmap, Memory_Map::Fm_Present_Bitmap_Len, "FM bitmap"},
    {Memory_Map::Mode_Settings, Memory_Map::Mode_Settings_Len, "mode settings"},
    {Memory_Map::Function_Settings, Memory_Map::Function_Settings_Len, "function settings"},
    {Memory_Map::Aprs_Settings, Memory_Map::Aprs_Settings_Len, "APRS"},
    {Memory_Map::Dtmf_Settings, Memory_Map::Dtmf_Settings_Len, "DTMF"},
    {Memory_Map::Two_Tone_Settings, Memory_Map::Two_Tone_Settings_Len, "2-tone"},
    {Memory_Map::Five_Tone_Settings, Memory_Map::Five_Tone_Settings_Len, "5-tone"},
    {Memory_Map::Zone_Lists, Memory_Map::Zone_Lists_Len, "zone lists"},
    {Memory_Map::Scan_Lists, Memory_Map::Scan_Lists_Len, "scan lists"},
    {Memory_Map::Zone_Link_Words, Memory_Map::Link_Words_Len, "zone link words"},
    {Memory_Map::Scan_List_Link_Words, Memory_Map::Link_Words_Len, "scan-list link words"},
    {Memory_Map::Zone_Names, Memory_Map::Zone_Names_Len, "zone names"},
    {Memory_Map::Zone_Band, Memory_Map::Zone_Band_Len, "zone bands"},
    {Memory_Map::Scan_List_Names, Memory_Map::Scan_List_Names_Len, "scan-list names"},
    {Memory_Map::Scan_List_Band, Memory_Map::Scan_List_Band_Len, "scan-list bands"},
    {Memory_Map::Menu_Entries, Memory_Map::Menu_Entries_Len, "menu entries"},
    {Memory_Map::Scan_Edge, Memory_Map::Scan_Edge_Len, "scan edges"},
    {Memory_Map::Fill_Area, Memory_Map::Fill_Area_Len, "fill area (patch)"},
};

const char *Block_Name(int address)
{
    for (const Block &block : Owned_Blocks) {
        if (address >= block.Address && address < block.Address + block.Length)
            return block.Name;
    }
    return "no block";
}

bool Owned(int address)
{
    return QLatin1String(Block_Name(address)) != QLatin1String("no block");
}

// The coverage of a document: start address and length of every record line.
QList<QPair<int, int>> Coverage(const Fixture::Parsed_Document &doc)
{
    QList<QPair<int, int>> lines;
    for (auto it = doc.Lines.begin(); it != doc.Lines.end(); ++it)
        lines.append({it.key(), int(it.value().size())});
    return lines;
}

// The runs of bytes that differ between two documents of one coverage, as "0xADDR+N (block)"; at
// most a few, so a failure says where to look.
QStringList Differences(const Fixture::Parsed_Document &a, const Fixture::Parsed_Document &b,
                        const std::function<bool(int)> &counts = [](int) { return true; }, int *total = nullptr)
{
    QStringList runs;
    int changed = 0;
    int run_start = -1;
    int run_length = 0;
    auto close_run = [&] {
        if (run_start >= 0 && runs.size() < 12)
            runs << QStringLiteral("0x%1+%2 (%3)")
                        .arg(run_start, 0, 16)
                        .arg(run_length)
                        .arg(QLatin1String(Block_Name(run_start)));
        run_start = -1;
    };
    for (auto it = a.Lines.begin(); it != a.Lines.end(); ++it) {
        const QByteArray other = b.Lines.value(it.key());
        for (int i = 0; i < it.value().size(); ++i) {
            const int address = it.key() + i;
            const bool differs = i >= other.size() || it.value().at(i) != other.at(i);
            if (differs && counts(address)) {
                ++changed;
                if (run_start >= 0 && run_start + run_length == address) {
                    ++run_length;
                } else {
                    close_run();
                    run_start = address;
                    run_length = 1;
                }
            }
        }
    }
    close_run();
    if (total)
        *total = changed;
    return runs;
}

// Fails the test when two documents differ in coverage or in any byte.
#define COMPARE_DOCUMENTS(expected_bytes, actual_bytes, what)                                                 \
    do {                                                                                                     \
        const auto expected_doc = Fixture::Parse_Document(expected_bytes, 0x10000);                          \
        const auto actual_doc = Fixture::Parse_Document(actual_bytes, 0x10000);                              \
        QVERIFY2(expected_doc.Ok &&actual_doc.Ok, what ": not a document of record lines");                  \
        QVERIFY2(Coverage(expected_doc) == Coverage(actual_doc), what ": the record lines changed");         \
        const QStringList runs = Differences(expected_doc, actual_doc);                                     \
        QVERIFY2(runs.isEmpty(), qPrintable(QStringLiteral(what ": bytes changed at ") + runs.join(", ")));  \
    } while (false)

// Fails the test when a first save changed the record lines or any byte outside the owned blocks.
#define COMPARE_OUTSIDE_OWNED_BLOCKS(original_bytes, saved_bytes)                                              \
    do {                                                                                                     \
        const auto before = Fixture::Parse_Document(original_bytes, 0x10000);                                \
        const auto after = Fixture::Parse_Document(saved_bytes, 0x10000);                                    \
        QVERIFY(before.Ok &&after.Ok);                                                                       \
        QVERIFY2(Coverage(before) == Coverage(after), "the first save changed the record lines");           \
        int outside = 0;                                                                                     \
        const QStringList runs = Differences(before, after, [](int a) { return !Owned(a); }, &outside);      \
        QVERIFY2(outside == 0, qPrintable(QStringLiteral("the first save changed %1 bytes outside every "    \
                                                         "page's block: ").arg(outside) + runs.join(", "))); \
    } while (false)

// What a first save may change inside the blocks: the save patches, and the few stored values the
// pages put right (the README lists them); every other byte stays as the document holds it.
bool Put_Right(int address)
{
    static const QVector<Settings_Page> pages = Settings_Pages();
    if (address >= Memory_Map::Vfo_Copy_A && address < Memory_Map::Weather_Channels + Memory_Map::Weather_Channels_Len)
        return true;
    if (address >= Memory_Map::Fill_Area && address < Memory_Map::Fill_Area + Memory_Map::Fill_Area_Len)
        return true;
    if (Mode_Block_Zero_Bytes().contains(address - Memory_Map::Mode_Settings))
        return true;
    return std::any_of(pages.begin(), pages.end(), [address](const Settings_Page &page) { return page.Rewrites(address); });
}

// Fails the test when a first save changed a byte it must keep.
#define COMPARE_BUT_WHAT_IS_PUT_RIGHT(original_bytes, saved_bytes)                                             \
    do {                                                                                                     \
        const auto before = Fixture::Parse_Document(original_bytes, 0x10000);                                \
        const auto after = Fixture::Parse_Document(saved_bytes, 0x10000);                                    \
        QVERIFY(before.Ok &&after.Ok);                                                                       \
        int kept_not = 0;                                                                                    \
        const QStringList runs = Differences(before, after, [](int a) { return !Put_Right(a); }, &kept_not); \
        QVERIFY2(kept_not == 0, qPrintable(QStringLiteral("the first save changed %1 bytes nobody edited: ") \
                                               .arg(kept_not) + runs.join(", ")));                          \
    } while (false)

// A document of random bytes; with a value from 0 to 255, of that value in every byte instead.
QByteArray Random_Document(quint32 seed, int value = -1)
{
    QRandomGenerator random(seed);
    QByteArray bytes(End - Start, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(value >= 0 ? value : int(random.bounded(256)));
    const QByteArray header = Fixture::Current_Header();
    bytes.replace(Memory_Map::Layout_Header - Start, header.size(), header);
    return Make_Document(Start, End, [&bytes](int a) { return quint8(bytes.at(a - Start)); });
}

// The main window with every page and table created, before any document is opened.
std::unique_ptr<MainWindow> Window_With_Every_Page()
{
    std::unique_ptr<MainWindow> window(new MainWindow);
    window->show();
    Create_Every_Page(*window);
    QCoreApplication::processEvents();
    return window;
}

// Shows every page of the stack once, as a user clicking through the tree does; some pages
// finish their load only when first shown.
bool Visit_Every_Page(MainWindow *window)
{
    auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    if (!stack)
        return false;
    for (int i = 0; i < stack->count(); ++i) {
        stack->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    return true;
}

}  // namespace

class Tst_Whole_Round_Trip : public QObject
{
    Q_OBJECT

private slots:
    void init() { Dialog_Answer::Clear(); }
    void cleanup() { QCOMPARE(Dialog_Answer::Pending(), 0); }

    void Default_Documents_Are_Fixed_Points_data();
    void Default_Documents_Are_Fixed_Points();
    void Random_Documents_Settle_On_The_First_Save_data();
    void Random_Documents_Settle_On_The_First_Save();
    void Pages_Created_After_The_Open_data();
    void Pages_Created_After_The_Open();
    void Radio_Read_Write_Read_Is_Unchanged_data();
    void Radio_Read_Write_Read_Is_Unchanged();
};

void Tst_Whole_Round_Trip::Default_Documents_Are_Fixed_Points_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("language");
    QTest::newRow("Default_CN") << "Default/Default_CN.PF" << "CHINESE";
    QTest::newRow("Default_EN") << "Default/Default_EN.PF" << "ENGLISH";
}

void Tst_Whole_Round_Trip::Default_Documents_Are_Fixed_Points()
{
    QFETCH(QString, document);
    QFETCH(QString, language);
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    folder.Set_Setting(Settings_Key::LANGUAGE(), language);
    const QString path = folder.File(document);
    const QByteArray original = Read_File(path);
    QVERIFY(!original.isEmpty());

    auto window = Window_With_Every_Page();
    // The round trips mean something only when every page takes part.
    for (int id = 0; id < Page_Id_Count; ++id) {
        if (id != Zone_Table_Page && id != ScanList_Table_Page)
            QVERIFY2(window->Page(Page_Id(id)), qPrintable(QStringLiteral("no page %1").arg(id)));
    }
    for (int n = 0; n < Memory_Map::Zone_Count; ++n)
        QVERIFY(window->Zone_Table(n) && window->ScanList_Table(n));
    window->Open_Data_File(path, true);
    const QString saved = folder.File(QStringLiteral("Data Files/saved.PF"));
    Dialog_Answer::Accept_Message_Box();
    QVERIFY(window->Save_Document(saved));
    COMPARE_DOCUMENTS(original, Read_File(saved), "load and save of the default document");
    QVERIFY(Visit_Every_Page(window.get()));
    QVERIFY(window->Save_Windows_Data_To_File(saved));
    COMPARE_DOCUMENTS(original, Read_File(saved), "save after showing every page");
    window->HydrateCreatedFormsFromRam(true);
    QCoreApplication::processEvents();
    QVERIFY(window->Save_Windows_Data_To_File(saved));
    COMPARE_DOCUMENTS(original, Read_File(saved), "save after a hydrate of every page");

    // The other language and back: a retranslate and hydrate of every page keeps every byte.
    const QString other = language == QLatin1String("CHINESE") ? QStringLiteral("ENGLISH") : QStringLiteral("CHINESE");
    for (const QString &step : {other, language}) {
        window->Switch_Language(step);
        QCoreApplication::processEvents();
        QVERIFY(window->Save_Windows_Data_To_File(saved));
        COMPARE_DOCUMENTS(original, Read_File(saved), "save after a language switch");
    }
}

void Tst_Whole_Round_Trip::Random_Documents_Settle_On_The_First_Save_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("value");  // every byte, or -1: random bytes
    QTest::addColumn<QString>("language");
    QTest::newRow("seed 19") << 19u << -1 << "CHINESE";
    QTest::newRow("seed 2718, English") << 2718u << -1 << "ENGLISH";
    // 8 is the data of the APRS current-channel item.
    QTest::newRow("every byte 0x08") << 0u << 0x08 << "CHINESE";
    QTest::newRow("every byte 0x01, English") << 0u << 0x01 << "ENGLISH";
}

void Tst_Whole_Round_Trip::Random_Documents_Settle_On_The_First_Save()
{
    QFETCH(quint32, seed);
    QFETCH(int, value);
    QFETCH(QString, language);
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    folder.Set_Setting(Settings_Key::LANGUAGE(), language);
    const QString path = folder.File(QStringLiteral("Data Files/random.PF"));
    const QByteArray original = Random_Document(seed, value);
    QVERIFY(Write_File(path, original));

    auto window = Window_With_Every_Page();
    window->Open_Data_File(path, true);
    const QString first = folder.File(QStringLiteral("Data Files/first.PF"));
    QVERIFY(window->Save_Windows_Data_To_File(first));
    const QByteArray once = Read_File(first);
    COMPARE_OUTSIDE_OWNED_BLOCKS(original, once);
    COMPARE_BUT_WHAT_IS_PUT_RIGHT(original, once);

    // Directly again, after showing every page, after a hydrate, after a language switch there and
    // back, and after a fresh open of the saved document: nothing moves any more.
    const QString again = folder.File(QStringLiteral("Data Files/again.PF"));
    QVERIFY(window->Save_Windows_Data_To_File(again));
    COMPARE_DOCUMENTS(once, Read_File(again), "second save without reopening");
    QVERIFY(Visit_Every_Page(window.get()));
    QVERIFY(window->Save_Windows_Data_To_File(again));
    COMPARE_DOCUMENTS(once, Read_File(again), "save after showing every page");
    window->HydrateCreatedFormsFromRam(true);
    QCoreApplication::processEvents();
    QVERIFY(window->Save_Windows_Data_To_File(again));
    COMPARE_DOCUMENTS(once, Read_File(again), "save after a hydrate of every page");
    const QString other = language == QLatin1String("CHINESE") ? QStringLiteral("ENGLISH") : QStringLiteral("CHINESE");
    for (const QString &step : {other, language}) {
        window->Switch_Language(step);
        QCoreApplication::processEvents();
        QVERIFY(window->Save_Windows_Data_To_File(again));
        COMPARE_DOCUMENTS(once, Read_File(again), "save after a language switch");
    }
    window->Open_Data_File(first, true);
    QCoreApplication::processEvents();
    Dialog_Answer::Accept_Message_Box();
    QVERIFY(window->Save_Document(again));
    COMPARE_DOCUMENTS(once, Read_File(again), "save after opening the saved document");
}

void Tst_Whole_Round_Trip::Pages_Created_After_The_Open_data()
{
    QTest::addColumn<quint32>("seed");  // 0: the default document
    QTest::newRow("Default_CN") << 0u;
    QTest::newRow("random") << 77u;
}

// A user who opens a document first and then visits the pages: each page loads as it is created.
void Tst_Whole_Round_Trip::Pages_Created_After_The_Open()
{
    QFETCH(quint32, seed);
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    folder.Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    QString path = folder.File(QStringLiteral("Default/Default_CN.PF"));
    if (seed) {
        path = folder.File(QStringLiteral("Data Files/random.PF"));
        QVERIFY(Write_File(path, Random_Document(seed)));
    }
    const QByteArray original = Read_File(path);

    MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    window.Open_Data_File(path, true);
    Create_Every_Page(window);
    QVERIFY(Visit_Every_Page(&window));
    const QString first = folder.File(QStringLiteral("Data Files/first.PF"));
    QVERIFY(window.Save_Windows_Data_To_File(first));
    const QByteArray once = Read_File(first);
    if (seed) {
        COMPARE_OUTSIDE_OWNED_BLOCKS(original, once);
        COMPARE_BUT_WHAT_IS_PUT_RIGHT(original, once);
    } else
        COMPARE_DOCUMENTS(original, once, "load and save of the default document");
    const QString again = folder.File(QStringLiteral("Data Files/again.PF"));
    window.Open_Data_File(first, true);
    QCoreApplication::processEvents();
    QVERIFY(window.Save_Windows_Data_To_File(again));
    COMPARE_DOCUMENTS(once, Read_File(again), "save after opening the saved document");
}

void Tst_Whole_Round_Trip::Radio_Read_Write_Read_Is_Unchanged_data()
{
    QTest::addColumn<QString>("document");  // empty: a random one
    QTest::addColumn<QString>("language");
    QTest::newRow("random") << QString() << "CHINESE";
    QTest::newRow("Default_EN") << "Default/Default_EN.PF" << "ENGLISH";
}

void Tst_Whole_Round_Trip::Radio_Read_Write_Read_Is_Unchanged()
{
    QFETCH(QString, document);
    QFETCH(QString, language);
    QVERIFY2(!Sim_Radio_Process::Program().isEmpty(), "radio-sim is needed");
    Radio_Round_Trip trip(language);
    const Run_Folder &folder = trip.Folder;
    QVERIFY(folder.Is_Valid());
    const bool chinese = language == QLatin1String("CHINESE");

    auto window = Window_With_Every_Page();
    // The radio holds a document that the program has saved once: a fixed point.
    QString source = folder.File(document);
    if (document.isEmpty()) {
        source = folder.File(QStringLiteral("Data Files/random.PF"));
        QVERIFY(Write_File(source, Random_Document(41)));
    }
    const QString radio = trip.Radio_Document();
    window->Open_Data_File(source, true);
    QVERIFY(window->Save_Windows_Data_To_File(radio));
    const QByteArray radio_document = Read_File(radio);

    QVERIFY2(trip.Start_Radio(), qPrintable(trip.Error()));

    const QString read_once = folder.File(QStringLiteral("Data Files/read_once.PF"));
    const QString read_twice = folder.File(QStringLiteral("Data Files/read_twice.PF"));
    auto radio_run = [](MainWindow *w, QStringList (*command)(MainWindow &), const QString &expected) {
        Dialog_Answer::Clear();
        const QStringList boxes = command(*w);
        return boxes.size() == 1 && boxes.first().startsWith(expected);
    };
    const QString read_done = chinese ? QStringLiteral("读频成功") : QStringLiteral("Read successful");
    const QString write_done = chinese ? QStringLiteral("写频成功") : QStringLiteral("Write successful");
    QVERIFY2(radio_run(window.get(), &Radio_Round_Trip::Read, read_done),
             qPrintable(Dialog_Answer::Seen_Boxes().join(" / ")));
    QVERIFY(window->Save_Windows_Data_To_File(read_once));
    COMPARE_DOCUMENTS(radio_document, Read_File(read_once), "first read from the radio");

    QVERIFY2(radio_run(window.get(), &Radio_Round_Trip::Write, write_done),
             qPrintable(Dialog_Answer::Seen_Boxes().join(" / ")));
    QVERIFY2(radio_run(window.get(), &Radio_Round_Trip::Read, read_done),
             qPrintable(Dialog_Answer::Seen_Boxes().join(" / ")));
    QVERIFY(window->Save_Windows_Data_To_File(read_twice));
    COMPARE_DOCUMENTS(radio_document, Read_File(read_twice), "read after writing back");

    // The radio's own memory after the write is the document it started with.
    QVERIFY(trip.Stop_Radio());
    QByteArray expected_bytes;
    QByteArray radio_bytes;
    int missing_expected = -1;
    int missing_radio = -1;
    QVERIFY(Sim_Record_Bytes(radio, Start, End - Start, &expected_bytes, &missing_expected));
    QVERIFY(trip.Written_Memory(&radio_bytes, &missing_radio));
    QCOMPARE(missing_radio, missing_expected);
    QVERIFY2(radio_bytes == expected_bytes, "the radio's memory changed in the write");
}

QTEST_MAIN(Tst_Whole_Round_Trip)
#include "tst_whole_round_trip.moc"

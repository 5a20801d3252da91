// Timings of the program's heavy paths. Each section is one function taking the
// shared context; add a section by writing a function and listing it in Sections.

#include "channels/channel_info_form.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "image/record_line.h"
#include "run_folder.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"
#include "update/firmware_file.h"
#include "update/flash_dat_file.h"
#include "zones/scanlist_table_form.h"
#include "zones/zone_table_form.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// The range is half open: Range_End is the first address after the document, so Range_End -
// Range_Start is its size in bytes.
constexpr int Range_Start = Memory_Map::Document_Start;
constexpr int Range_End = Memory_Map::Document_End;
constexpr int Line_Bytes = Record_Line::Document_Line_Bytes;
constexpr int Field_Ops = 100000;
// Random_Fields also keeps this distance from the end of the range, so raising it moves the last
// possible start address down.
constexpr int Max_Field_Bytes = 32;
constexpr int Repeats = 20;

// State handed from section to section. The fixed seed makes a full run repeatable, but the
// sections draw from one generator in turn, so a section picked alone gets other random data than
// it does in a full run.
struct Bench_Context
{
    // Deletes the directory and the files in it when the context is destroyed at the end of main.
    QTemporaryDir Dir;
    QString Document_Path;
    // Setup binds it to a working file in Dir, load reads the document into it, and the document
    // write and field sections work on that content. The later sections open images of their own.
    DATA_FILE_READ_WRITE Image;
    std::mt19937 Random{27};
};

// Upper-case hex, filled with zeros on the left: Hex(32, 4) gives "0020". A value with more digits
// than asked for is not cut.
QString Hex(quint32 value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// A current-layout document: 32-byte record lines over the whole range, header included.
QByteArray Full_Range_Document(std::mt19937 &random)
{
    QByteArray memory(Range_End - Range_Start, '\0');
    for (char &byte : memory)
        byte = char(random() & 0xFF);
    // Bytes not set below stay 0xFF. The explicit length 6 is needed because the literal ends in a
    // zero byte, at which a plain C string would stop after five.
    QByteArray header(Memory_Map::Layout_Header_Len, char(0xFF));
    header.replace(0, 6, QByteArray("RCFG\x02\x00", 6));
    header[8] = 0x20;
    header[9] = 0x00;
    // Laid over the random bytes after they are filled in, as they would otherwise overwrite the
    // header. The replaced length equals the new one, so the size of memory and all later offsets
    // stay the same.
    memory.replace(Memory_Map::Layout_Header - Range_Start, header.size(), header);

    QString text;
    // The range must be a whole number of lines. Otherwise mid() would return fewer bytes for the
    // last line than its length field states.
    for (int addr = Range_Start; addr < Range_End; addr += Line_Bytes) {
        text += Hex(quint32(addr), 8) + Hex(Line_Bytes, 4);
        text += QString::fromLatin1(memory.mid(addr - Range_Start, Line_Bytes).toHex().toUpper());
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

// Takes the total of all runs and divides it here: 50,000,000 ns over 20 runs prints 2.500 ms.
void Report_Per_Run(const char *name, qint64 total_ns, int runs)
{
    std::printf("%-28s %10.3f ms per run (%d runs)\n", name, total_ns / 1e6 / runs, runs);
}

void Report_Ops(const char *name, qint64 total_ns, int ops)
{
    std::printf("%-28s %10.3f ms total, %8.1f ns/op\n", name, total_ns / 1e6, double(total_ns) / ops);
}

// Writes the document that the sections below open through Document_Path, which is why main runs
// this one even when other sections are picked by name.
bool Bench_Setup(Bench_Context &context)
{
    if (!context.Dir.isValid())
        return false;
    context.Document_Path = context.Dir.filePath("full_range.PF");
    QFile file(context.Document_Path);
    const QByteArray document = Full_Range_Document(context.Random);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size())
        return false;
    // Closing flushes QFile's buffer, so the sections that open the path afterwards find the
    // complete document.
    file.close();
    context.Image = DATA_FILE_READ_WRITE(context.Dir.filePath(DATA_FILE_READ_WRITE::Working_File_Name()));
    std::printf("document 0x%X..0x%X: %d record lines of %d bytes, %d KiB\n", Range_Start, Range_End,
                (Range_End - Range_Start) / Line_Bytes, Line_Bytes, int(document.size() / 1024));
    return true;
}

// Each repeat loads the same document again into the same image, so the figure is a mean over one
// first load and the reloads after it.
bool Bench_Load(Bench_Context &context)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repeats; ++i) {
        if (!context.Image.Read_All_File_Data_To_Ram(context.Document_Path))
            return false;
    }
    Report_Per_Run("load", timer.nsecsElapsed(), Repeats);
    return true;
}

// All repeats write to one path, so the mean covers one write to a new file and the others to a
// path already used.
bool Bench_Document_Write(Bench_Context &context)
{
    const QString path = context.Dir.filePath("written.PF");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repeats; ++i) {
        if (!context.Image.Write_All_Ram_Data_to_File(path))
            return false;
    }
    Report_Per_Run("document write", timer.nsecsElapsed(), Repeats);
    return true;
}

struct Field
{
    int Addr;
    int Bytes;
};

// The highest start address is Range_End - 32, so even the longest field ends at Range_End and
// none reaches past the document. The fields are drawn before the callers start their clocks,
// which keeps the generator out of the figures.
QVector<Field> Random_Fields(std::mt19937 &random)
{
    std::uniform_int_distribution<int> bytes(1, Max_Field_Bytes);
    std::uniform_int_distribution<int> addr(Range_Start, Range_End - Max_Field_Bytes);
    QVector<Field> fields(Field_Ops);
    // Braced initialisation evaluates from left to right, so the address is always drawn before
    // the length and the sequence is the same with every compiler that shares the distribution's
    // implementation.
    for (Field &field : fields)
        field = Field{addr(random), bytes(random)};
    return fields;
}

// Adding up the lengths uses every result and gives the check at the end: a field of 3 bytes must
// come back as 6 hex digits.
bool Bench_Field_Reads(Bench_Context &context)
{
    const QVector<Field> fields = Random_Fields(context.Random);
    qint64 characters = 0;
    QElapsedTimer timer;
    timer.start();
    for (const Field &field : fields)
        characters += context.Image.Read_String_From_Ram_File(field.Addr, field.Bytes).size();
    const qint64 elapsed = timer.nsecsElapsed();
    Report_Ops("100000 field reads", elapsed, Field_Ops);
    // Computed after the clock is read, so the check costs the figure nothing.
    qint64 expected = 0;
    for (const Field &field : fields)
        expected += 2 * field.Bytes;
    return characters == expected;
}

// Changes context.Image at random places. No later section reads that image, so the altered
// content does not carry over.
bool Bench_Field_Writes(Bench_Context &context)
{
    const QVector<Field> fields = Random_Fields(context.Random);
    QVector<QString> values(fields.size());
    // The texts are made ahead of the clock. Field 258 with 3 bytes, for example, gets 258 & 0xFF
    // = 2 and so the text "020202".
    for (int i = 0; i < fields.size(); ++i)
        values[i] = QString::fromLatin1(QByteArray(fields[i].Bytes, char(i & 0xFF)).toHex().toUpper());
    bool all = true;
    QElapsedTimer timer;
    timer.start();
    // The call stands left of &&, so a failed write is remembered but the remaining ones still run
    // and the operation count stays true.
    for (int i = 0; i < fields.size(); ++i)
        all = context.Image.Write_String_To_Ram_File(fields[i].Addr, values[i]) && all;
    Report_Ops("100000 field writes", timer.nsecsElapsed(), Field_Ops);
    return all;
}

// The main window on the full document, with every page the program has created and hydrated.
bool Bench_Main_Window(Bench_Context &context)
{
    // Declared before the window, so it is destroyed after it.
    Run_Folder folder;
    if (!folder.Is_Valid())
        return false;
    // Set before the window is constructed, so that the switch to CHINESE at the end of this
    // section has a change to make.
    folder.Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));
    MainWindow window;
    for (int id = 0; id < Page_Id_Count; ++id)
        window.Ensure_Page(Page_Id(id));
    // The zone and scan-list tables come in 32 instances each, which the loop over the page ids
    // does not address one by one.
    for (int i = 0; i < 32; ++i) {
        window.Ensure_Zone_Table_Form(i);
        window.Ensure_ScanList_Table_Form(i);
    }
    std::printf("main window: %d pages created\n", window.Created_Pages().size());
    // In use the event loop runs between a page's creation and the next open: let it polish and
    // lay out the new pages first, so that the figure below is the open's own.
    window.show();
    QElapsedTimer settle;
    settle.start();
    QCoreApplication::processEvents();
    Report_Per_Run("first event pass (polish)", settle.nsecsElapsed(), 1);

    QElapsedTimer timer;
    timer.start();
    window.Open_Data_File(context.Document_Path, false);
    Report_Per_Run("open + hydrate", timer.nsecsElapsed(), 1);
    // The open reports no result here, so the path the window now holds tells whether it took the
    // document.
    if (window.Current_File_Path != context.Document_Path)
        return false;

    // The same data a second time: set against the figure above, it shows what a hydrate costs
    // without the opening of the file and the first filling of the pages.
    timer.restart();
    window.HydrateCreatedFormsFromRam(false);
    Report_Per_Run("hydrate pass again", timer.nsecsElapsed(), 1);

    // Where the hydrate time goes: each created page's own load, slowest first.
    QVector<QPair<qint64, QString>> loads;
    // Calls each page's load hook directly, outside the window's own pass, so that every page gets
    // a time of its own. Ids without a load hook are left out.
    for (int id = 0; id < Page_Id_Count; ++id) {
        const Page_Hooks *hooks = Find_Page_Hooks(Page_Id(id));
        if (!hooks || !hooks->Load)
            continue;
        // The two table ids stand for 32 widgets each. Only table 0 is timed, as a sample; the
        // other ids give their single page.
        const QList<QWidget *> pages = id == Zone_Table_Page || id == ScanList_Table_Page
                                           ? QList<QWidget *>{id == Zone_Table_Page ? window.Zone_Table(0)
                                                                                    : window.ScanList_Table(0)}
                                           : QList<QWidget *>{window.Page(Page_Id(id))};
        for (QWidget *page : pages) {
            if (!page)
                continue;
            timer.restart();
            hooks->Load(page, window.Read_Wirte_Temp_File, false);
            loads.append({timer.nsecsElapsed(), QString::fromLatin1(page->metaObject()->className())});
        }
    }
    // Compares only the times, in descending order, so the slowest come first. At most six of them
    // are printed.
    std::sort(loads.begin(), loads.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < qMin(6, loads.size()); ++i)
        std::printf("  load of %-26s %8.3f ms\n", qPrintable(loads[i].second), loads[i].first / 1e6);

    timer.restart();
    const bool saved = window.Save_Windows_Data_To_File(folder.File(QStringLiteral("Data Files/saved.PF")));
    Report_Per_Run("save", timer.nsecsElapsed(), 1);

    timer.restart();
    window.Switch_Language(QStringLiteral("CHINESE"));
    Report_Per_Run("language switch", timer.nsecsElapsed(), 1);
    // The save must succeed and the window must report the new language; the times alone would not
    // show that a step did nothing.
    return saved && window.Current_Language == QLatin1String("CHINESE");
}

// The memory channel page with all 1000 channels present: hydrate, save pass, one typed edit.
bool Bench_Channel_Page(Bench_Context &context)
{
    Run_Folder folder;
    if (!folder.Is_Valid())
        return false;
    DATA_FILE_READ_WRITE image(context.Dir.filePath(DATA_FILE_READ_WRITE::Working_File_Name()));
    // The order matters: the load comes first, as it would otherwise replace the bitmap written
    // here. Two F digits per byte set every bit, which marks all channels as present whatever the
    // random document held.
    if (!image.Read_All_File_Data_To_Ram(context.Document_Path)
        || !image.Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap,
                                           QString(2 * Memory_Map::Channel_Present_Bitmap_Len, QLatin1Char('F'))))
        return false;
    CHANNEL_INFO_FORM page(nullptr, CHANNEL_INFO_FORM::Memory);
    // Found by its object name, so this text must match the name the form gives its table; the
    // edits below use the pointer without a test.
    QTableWidget *table = page.findChild<QTableWidget *>(QStringLiteral("tableWidget"));

    // The first hydrate sets every cell; later ones of the same image find most texts unchanged.
    QElapsedTimer timer;
    timer.start();
    page.Set_Windows_Data_From_SP_Read(&image, false);
    Report_Per_Run("channel page first hydrate", timer.nsecsElapsed(), 1);
    timer.restart();
    // The image does not change between the repeats, so this times the pass over a table that
    // already shows the right contents.
    for (int i = 0; i < Repeats; ++i)
        page.Set_Windows_Data_From_SP_Read(&image, false);
    Report_Per_Run("channel page hydrate again", timer.nsecsElapsed(), Repeats);

    timer.restart();
    for (int i = 0; i < Repeats; ++i)
        page.Save_Windows_Data_To_Ram(&image);
    Report_Per_Run("channel page save", timer.nsecsElapsed(), Repeats);

    timer.restart();
    // The two texts alternate so that each run is a real change. Run 0 types 435.025 and the last,
    // run 19, types 145.5.
    for (int i = 0; i < Repeats; ++i)
        table->item(500, 0)->setText(i % 2 ? QStringLiteral("145.5") : QStringLiteral("435.025"));
    Report_Per_Run("channel cell edit", timer.nsecsElapsed(), Repeats);
    // Expects the typed 145.5 in the page's form with six decimals. This holds only while Repeats
    // is even, as an odd count would end on 435.025.
    return page.Cell_Text(500, 0) == QLatin1String("145.500000");
}

// Runs an import, accepting every message box it shows with its accepting button (its question
// whether it may replace the channels goes on) and letting its modal progress dialogs pass. The
// time the boxes stood open is the user's, not the import's: it is added to *in_boxes_ns.
class Box_Answer : public QObject
{
public:
    // Sum over all boxes this object has answered; the caller takes it off the measured time.
    qint64 In_Boxes_Ns = 0;

    // Installed on the application, so it sees the events of every object and picks out message
    // boxes as they are shown. The answer waits for a zero timer, because the box is not yet
    // running its event loop during its show event. The QPointer covers a box that is gone by
    // then. Returning false lets every event go on to its receiver.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched)) {
            // One clock for all boxes, which fits boxes shown one after another; a second box
            // opened over the first would restart it.
            Shown.start();
            QTimer::singleShot(0, this, [this, box = QPointer<QMessageBox>(static_cast<QMessageBox *>(watched))] {
                if (box)
                    Accept(box);
            });
        }
        return false;
    }

private:
    QElapsedTimer Shown;

    // Starts from the first button as a fallback, null if the box has none, and prefers one with
    // the accept or yes role. If several have such a role, the last one wins.
    void Accept(QMessageBox *box)
    {
        QAbstractButton *accept = box->buttons().value(0);
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::AcceptRole || box->buttonRole(button) == QMessageBox::YesRole)
                accept = button;
        }
        // Added up before the click, because the click closes the box: the work it sets off
        // belongs to the import's time again.
        In_Boxes_Ns += Shown.nsecsElapsed();
        if (accept)
            accept->click();
    }
};

// The filter is active only during the import, so boxes shown elsewhere are not answered. The time
// is added to *in_boxes_ns, not stored, so the caller must set it to 0 first, and the pointer must
// not be null.
bool Import_Accepting_Boxes(CHANNEL_INFO_FORM &page, const QString &path, qint64 *in_boxes_ns)
{
    Box_Answer answer;
    qApp->installEventFilter(&answer);
    const bool imported = page.Import_CHIRP_CSV(path);
    qApp->removeEventFilter(&answer);
    *in_boxes_ns += answer.In_Boxes_Ns;
    return imported;
}

// Row operations and the CSV exchange on a table whose 1000 rows all hold a channel.
bool Bench_Channel_Rows(Bench_Context &context)
{
    Run_Folder folder;
    if (!folder.Is_Valid())
        return false;
    DATA_FILE_READ_WRITE image(context.Dir.filePath(DATA_FILE_READ_WRITE::Working_File_Name()));
    if (!image.Read_All_File_Data_To_Ram(context.Document_Path)
        || !image.Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap,
                                           QString(2 * Memory_Map::Channel_Present_Bitmap_Len, QLatin1Char('F'))))
        return false;
    CHANNEL_INFO_FORM page(nullptr, CHANNEL_INFO_FORM::Memory);
    page.Set_Windows_Data_From_SP_Read(&image, false);
    QTableWidget *table = page.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    // Selects one whole row, clearing the earlier selection first so that the menu actions below
    // work on that row alone.
    auto select = [table](int row) {
        table->clearSelection();
        table->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, table->columnCount() - 1), true);
    };

    QElapsedTimer timer;
    // Row 1 is near the top, so nearly all of the 1000 rows lie below the place of the change.
    // Selecting is done before the clock starts.
    select(1);
    timer.start();
    page.on_tableWidget_Right_Key_Menu_Delete_triggered();
    Report_Per_Run("delete row 1 of 1000", timer.nsecsElapsed(), 1);
    // Selected anew, since the delete has just changed the rows under the old selection.
    select(1);
    timer.restart();
    page.on_tableWidget_Right_Key_Menu_Insert_triggered();
    Report_Per_Run("insert at row 1 of 1000", timer.nsecsElapsed(), 1);
    select(500);
    timer.restart();
    page.on_tableWidget_Right_Key_Menu_Move_Down_triggered();
    Report_Per_Run("move row 500 down", timer.nsecsElapsed(), 1);

    // The import below reads back the file this export writes. One of the 1000 channels was
    // deleted above, hence the 999 in the labels.
    const QString path = context.Dir.filePath("channels.csv");
    timer.restart();
    const bool exported = page.Export_CHIRP_CSV(path);
    Report_Per_Run("CSV export, 999 channels", timer.nsecsElapsed(), 1);
    // The first message box of a run loads its fonts and icons, which no later import pays again.
    qint64 in_boxes = 0;
    const bool warmed = Import_Accepting_Boxes(page, path, &in_boxes);
    timer.restart();
    // Reset so that the time of the warm-up's boxes is not taken off the second import, which is
    // the one reported.
    in_boxes = 0;
    const bool imported = warmed && Import_Accepting_Boxes(page, path, &in_boxes);
    // With 900 ms on the clock and boxes open for 300 ms, the import is reported as 600 ms.
    Report_Per_Run("CSV import, 999 lines", timer.nsecsElapsed() - in_boxes, 1);
    return exported && imported;
}

// CSV files that are all long fields: the import costs the time of the file's size. One line
// whose name is 1 MB, and a file near the 4 MiB limit of four lines with a long name and comment.
bool Bench_CSV_Long_Fields(Bench_Context &context)
{
    Run_Folder folder;
    if (!folder.Is_Valid())
        return false;
    DATA_FILE_READ_WRITE image(context.Dir.filePath(DATA_FILE_READ_WRITE::Working_File_Name()));
    if (!image.Read_All_File_Data_To_Ram(context.Document_Path))
        return false;
    CHANNEL_INFO_FORM page(nullptr, CHANNEL_INFO_FORM::Memory);
    page.Set_Windows_Data_From_SP_Read(&image, false);
    const QByteArray header = QByteArray(Chirp_CSV_Header) + "\n";
    // Begins with the comma that closes the name and ends with the one before the comment, so a
    // long text can be put on either side of it.
    const QByteArray fields = ",145.500000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,";
    QByteArray four = header;
    // Each line holds two fields of 500000 bytes, so the four lines come to a little over
    // 4,000,000 bytes, just under the limit of 4,194,304.
    for (int location = 0; location < 4; ++location)
        four += QByteArray::number(location) + ',' + QByteArray(500000, 'M') + fields + QByteArray(500000, 'c') + ",,,,\n";
    const struct
    {
        const char *Name;
        QByteArray Text;
    } files[] = {{"CSV import, 1 MB name", header + "3," + QByteArray(1000000, 'N') + fields + ",,,,,\n"},
                 {"CSV import, 4 MB of fields", four}};
    bool all = true;
    // Both texts go through the same path; opening with WriteOnly empties the file, so nothing of
    // the first is left behind the second.
    for (const auto &file : files) {
        const QString path = context.Dir.filePath("long.csv");
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.Text) != file.Text.size())
            return false;
        out.close();

        QElapsedTimer timer;
        timer.start();
        qint64 in_boxes = 0;
        // The import stands left of &&, so the second file is still timed if the first one failed.
        all = Import_Accepting_Boxes(page, path, &in_boxes) && all;
        Report_Per_Run(file.Name, timer.nsecsElapsed() - in_boxes, 1);
    }
    return all;
}

// The 64 zone and scan-list tables with every list full (128 present channels each): hydrate of
// all 64 and their save pass, the work they add to every load and save of the main window.
bool Bench_Zone_Tables(Bench_Context &context)
{
    Run_Folder folder;
    if (!folder.Is_Valid())
        return false;
    DATA_FILE_READ_WRITE image(context.Dir.filePath(DATA_FILE_READ_WRITE::Working_File_Name()));
    if (!image.Read_All_File_Data_To_Ram(context.Document_Path))
        return false;
    image.Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap,
                                   QString(2 * Memory_Map::Channel_Present_Bitmap_Len, QLatin1Char('F')));
    QString lists;
    // Builds 64 lists of 128 channel numbers, four hex digits each. List 1, entry 2 is (128 + 14)
    // % 1000 = 142, written 008E. As 7 and 1000 have no common factor, no number occurs twice
    // within a list.
    for (int n = 0; n < 64; ++n) {
        for (int k = 0; k < 128; ++k)
            lists += Hex(quint32((n * 128 + k * 7) % 1000), 4);
    }
    // One text fills both areas: the first 2 * Zone_Lists_Len digits go to the zones and all the
    // rest to the scan lists.
    image.Write_String_To_Ram_File(Memory_Map::Zone_Lists, lists.left(2 * Memory_Map::Zone_Lists_Len));
    image.Write_String_To_Ram_File(Memory_Map::Scan_Lists, lists.mid(2 * Memory_Map::Zone_Lists_Len));
    QList<List_Table_Page *> tables;
    for (int i = 0; i < 32; ++i) {
        // Zone and scan-list tables alternate, so table i of each kind sits at 2 * i and 2 * i +
        // 1, which the next two lines rely on.
        tables << new ZONE_TABLE_FORM(nullptr, i) << new SCANLIST_TABLE_FORM(nullptr, i);
        tables[2 * i]->Retranslate_Windows_Text(true);
        tables[2 * i + 1]->Retranslate_Windows_Text(true);
    }
    QElapsedTimer timer;
    timer.start();
    for (List_Table_Page *table : tables)
        table->Set_Windows_Data_From_SP_Read(&image);
    Report_Per_Run("64 tables hydrate", timer.nsecsElapsed(), 1);
    timer.restart();
    // Every repeat saves all 64 tables, so the reported time is for the whole set and not for one
    // table.
    for (int i = 0; i < Repeats; ++i) {
        for (List_Table_Page *table : tables)
            table->Save_Windows_Data_To_Ram(&image);
    }
    Report_Per_Run("64 tables save", timer.nsecsElapsed(), Repeats);
    // Samples the last row of the last table, scan list 31: text there shows that the hydrate
    // reached the end of the data. It must be read before the tables are deleted.
    const bool full = tables.last()->Table()->item(127, 0)->text().size() > 0;
    // The tables were created without a parent, so nothing else would delete them.
    qDeleteAll(tables);
    return full;
}

// The main window with only the radio settings pages created: what they add to a hydrate and
// to a language switch.
bool Bench_Settings_Pages(Bench_Context &context)
{
    Run_Folder folder;
    if (!folder.Is_Valid())
        return false;
    folder.Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));
    MainWindow window;
    // Only these five ids are created, so the open and the language switch below carry no channel
    // or list tables.
    for (Page_Id id : {Radio_Info_Page, Basic_Setting_Page, Display_Setting_Page, Sounds_Setting_Page,
                       Shortcuts_Setting_Page})
        window.Ensure_Page(id);
    std::printf("settings pages: %d pages created\n", window.Created_Pages().size());

    QElapsedTimer timer;
    timer.start();
    window.Open_Data_File(context.Document_Path, false);
    Report_Per_Run("settings open + hydrate", timer.nsecsElapsed(), 1);

    timer.restart();
    window.Switch_Language(QStringLiteral("CHINESE"));
    Report_Per_Run("settings language switch", timer.nsecsElapsed(), 1);
    // Both timed steps are checked here, after their figures have been printed.
    return window.Current_File_Path == context.Document_Path && window.Current_Language == QLatin1String("CHINESE");
}

// The test keys of the shipped settings file: with them the cipher is the published XXTEA.
Update_Keys Bench_Update_Keys()
{
    Update_Keys keys;
    keys.Tag_Key_Hex = QString(64, QLatin1Char('0'));
    keys.Rounds_Parameter = 6;
    keys.Round_Constant = 0x9E3779B9u;
    keys.Complete = true;
    return keys;
}

// A 1 MiB firmware file: the tag check (hex text, MD5, cipher), the cut into packets and the
// encipherment of every packet with a packet key, as one worker does before and while it sends.
bool Bench_Firmware(Bench_Context &context)
{
    const Update_Keys keys = Bench_Update_Keys();
    QByteArray payload(1 << 20, '\0');
    for (char &byte : payload)
        byte = char(context.Random() & 0xFF);
    const QString path = context.Dir.filePath(QStringLiteral("bench.Fir"));
    QFile file(path);
    // The file is the tag followed by the payload; the tag takes 16 bytes, hence the + 16 in the
    // size check.
    if (!file.open(QIODevice::WriteOnly) || file.write(Firmware_Tag_For(payload, keys) + payload) != payload.size() + 16)
        return false;
    file.close();

    QElapsedTimer timer;
    timer.start();
    Firmware_Image image;
    // A refused file ends the section at once, before any figure is printed, since there would be
    // no packets to encipher.
    if (Firmware_File_Check(path, keys, &image) != Firmware_Check_Status::Accepted)
        return false;
    Report_Per_Run("firmware check 1 MiB", timer.nsecsElapsed(), 1);

    const QString key = QStringLiteral("0102030405E90708093A0B325A140509");
    timer.restart();
    // Counts the hex digits returned. The check at the end expects two per payload byte, 2097152
    // in all, so the cipher must neither drop nor lengthen anything.
    qint64 digits = 0;
    // 1 MiB in 2048 packets makes 512 bytes per packet. All are enciphered with the same key, so
    // only the packet text varies.
    for (const QString &packet : image.Packets)
        digits += Firmware_Packet_Encipher(packet, key, keys).size();
    Report_Per_Run("encipher 2048 packets", timer.nsecsElapsed(), 1);
    return digits == 2 * payload.size();
}

// A ".Dat" file of 100 000 records of 32 bytes: parse and merge into write blocks.
bool Bench_Flash_Dat(Bench_Context &context)
{
    constexpr int Records = 100000;
    QByteArray text;
    // One line is 8 address digits, 4 length digits, 64 data digits and the line end of 2, which
    // makes 78 characters. Reserving them avoids repeated copying as the text grows.
    text.reserve(Records * 78);
    // Record 9 covers 288 to 319 and record 10 starts at 320 + 16 = 336, so a gap of 16 bytes
    // follows every ten adjoining records.
    for (int i = 0; i < Records; ++i) {
        QByteArray data(32, '\0');
        for (char &byte : data)
            byte = char(context.Random() & 0xFF);
        // Every tenth record leaves a gap, so blocks of all sizes occur.
        const quint32 address = quint32(i) * 32 + quint32(i / 10) * 16;
        text += QByteArray::number(address, 16).rightJustified(8, '0').toUpper() + "0020" + data.toHex().toUpper()
                + "\r\n";
    }
    QElapsedTimer timer;
    timer.start();
    Flash_Dat_Parse_Result result;
    QString message;
    const bool ok = Flash_Dat_Parse(text, &result, &message);
    Report_Per_Run("DAT 100000 records", timer.nsecsElapsed(), 1);
    std::printf("DAT: %d records, %d write blocks, %llu bytes\n", result.Records.size(), result.Blocks.size(),
                static_cast<unsigned long long>(result.Total_Bytes));
    // Besides the parser's own result, the record count must match: a line lost without an error
    // would fail the section.
    return ok && result.Records.size() == Records;
}

// The peak memory of the process so far, in MiB (0 where the system does not tell).
long Peak_Memory_MiB()
{
    // Linux only; elsewhere the file does not open and the figure is 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // Files under /proc report a size of 0, so the text is read in one go. The line gives the peak
    // in kB: "VmHWM: 20480 kB" yields 20. It is a high-water mark and never falls during the
    // process.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    }
    return 0;
}

// Four flash-data files of 128 MiB, each a record line of one byte for every byte of the flash:
// valid each, refused together for their common bytes.
bool Bench_Flash_Dat_Overlap(Bench_Context &)
{
    // A directory of its own rather than the shared one, so that the 512 MiB of files are deleted
    // as soon as the section ends.
    QTemporaryDir dir;
    QStringList paths;
    QByteArray chunk;
    for (int file = 0; file < 4; ++file) {
        paths << dir.filePath(QStringLiteral("%1.Dat").arg(file));
        QFile out(paths.last());
        if (!out.open(QIODevice::WriteOnly))
            return false;
        for (quint32 address = 0; address < Flash_Dat::Flash_Size; ++address) {
            // Each line is 8 + 4 + 2 + 2 = 16 characters for one byte of flash. The data byte
            // differs by file, 01, 11, 21 and 31, while the addresses are the same in all four.
            chunk += QByteArray::number(address, 16).rightJustified(8, '0').toUpper() + "0001"
                     + QByteArray::number(file * 16 + 1, 16).rightJustified(2, '0') + "\r\n";
            // Written out in pieces of about 1 MiB, so that making the files does not itself raise
            // the peak memory measured below.
            if (chunk.size() > (1 << 20)) {
                out.write(chunk);
                chunk.clear();
            }
        }
        // Writes what is left below the limit. The buffer is shared by all files, so it must be
        // empty before the next one begins.
        out.write(chunk);
        chunk.clear();
    }
    // Taken after the files are made, so the rise from this figure to the later one comes from the
    // preparation. If earlier sections already reached a higher peak, the rise can be hidden.
    const long before = Peak_Memory_MiB();
    QElapsedTimer timer;
    timer.start();
    QVector<Flash_Dat_File> files;
    quint64 total = 0;
    QStringList events;
    // This call is meant to fail. The callback gathers its messages, so that the check can tell
    // the reason for the refusal.
    const bool prepared = Flash_Dat_Files_Prepare(paths, true, &files, &total,
                                                  [&events](Update_Event_Level, const QString &text) { events << text; });
    Report_Per_Run("DAT four overlapping 128 MiB files refused", timer.nsecsElapsed(), 1);
    std::printf("DAT overlap: peak memory %ld MiB before, %ld MiB after\n", before, Peak_Memory_MiB());
    // A refusal alone is not enough: the messages must name the overlap, otherwise the files were
    // turned down for some other cause. The text searched for must match the one the program
    // reports.
    return !prepared && events.join(QLatin1Char(' ')).contains(QStringLiteral("DAT overlap"));
}

// A section returns false if a step failed or its result check did not hold; its speed plays no
// part in that.
struct Section
{
    const char *Name;
    std::function<bool(Bench_Context &)> Run;
};

// The order counts: setup makes the document, and load fills the shared image before the document
// write and field sections use it. The names are also the command-line arguments, so one with
// spaces has to be quoted.
const Section Sections[] = {
    {"setup", Bench_Setup},
    {"load", Bench_Load},
    {"document write", Bench_Document_Write},
    {"field reads", Bench_Field_Reads},
    {"field writes", Bench_Field_Writes},
    {"main window", Bench_Main_Window},
    {"channel page", Bench_Channel_Page},
    {"channel rows", Bench_Channel_Rows},
    {"csv long fields", Bench_CSV_Long_Fields},
    {"zone tables", Bench_Zone_Tables},
    {"settings pages", Bench_Settings_Pages},
    {"firmware", Bench_Firmware},
    {"flash data", Bench_Flash_Dat},
    {"flash data overlap", Bench_Flash_Dat_Overlap},
};

}  // namespace

int main(int argc, char *argv[])
{
    // Lets the benchmark run without a display unless the caller has chosen a platform. It must
    // come before the QApplication, which reads the variable when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench_Context context;
    // Arguments pick sections by name (setup always runs), for profiling one of them.
    QStringList only;
    for (int i = 1; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);
    int failed = 0;
    // A failed section is reported and counted, and the following ones still run. With names
    // given, setup runs as well; a name that matches no section selects nothing.
    for (const Section &section : Sections) {
        const QString name = QString::fromLatin1(section.Name);
        if (!only.isEmpty() && name != QLatin1String("setup") && !only.contains(name))
            continue;
        if (!section.Run(context)) {
            std::printf("%s: FAILED\n", section.Name);
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

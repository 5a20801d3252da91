// The choice widgets of every settings-style page, through the shell's page registry, on images
// whose settings blocks hold erased (0xFF), noisy or zero bytes: a load and a save change nothing;
// an explicit choice of what a combo box or check box already shows writes that choice, as a
// choice of another item and then of this one does; a combo box without a current item writes
// nothing of its own; a change of one field leaves every other field showing what it showed.

#include "dialog_answer.h"
#include "english_translation.h"
#include "run_folder.h"
#include "settings_fixtures.h"
#include "window_pages.h"  // links every room, so every page registers itself


#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct Page_Under_Test
{
    const Page_Hooks *Hooks = nullptr;
    std::unique_ptr<QWidget> Holder{new QWidget};
    QWidget *Page = nullptr;

    // The page of kind id built through its hooks; false when it has no load, save or creator.
    bool Build(int id, int argument)
    {
        Hooks = Find_Page_Hooks(Page_Id(id));
        if (!Hooks || !Hooks->Create || !Hooks->Load || !Hooks->Save)
            return false;
        Page = Hooks->Create(Holder.get(), argument);
        return Page != nullptr;
    }
    void Load(DATA_FILE_READ_WRITE &image) const
    {
        Hooks->Load(Page, &image, false);
        QCoreApplication::processEvents();
    }
    void Save(DATA_FILE_READ_WRITE &image) const { Hooks->Save(Page, &image); }
};

// Record-line texts with the lines of a part of a block taken out.
enum Hole_Kind
{
    Whole_Block,  // every line of the block
    Middle_Line,  // the line at the middle of the block
    Last_Line,    // the line holding the block's last byte
};

struct Line_Span
{
    int Start;
    int Count;
};

Line_Span Span_Of(const QStringRef &line)
{
    return {line.left(8).toInt(nullptr, 16), line.mid(8, 4).toInt(nullptr, 16)};
}

// The text without the lines the hole takes, and the byte ranges those lines held.
QString Holed_Text(const QString &text, const Area &block, Hole_Kind kind, QVector<Area> &taken)
{
    const int middle = block.Address + block.Length / 2;
    const int last = block.Address + block.Length - 1;
    QString out;
    out.reserve(text.size());
    for (const QStringRef &line : text.splitRef(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const Line_Span span = Span_Of(line);
        const int end = span.Start + span.Count;
        auto holds = [&](int address) { return address >= span.Start && address < end; };
        bool take = false;
        switch (kind) {
        case Whole_Block: take = span.Start < block.Address + block.Length && end > block.Address; break;
        case Middle_Line: take = holds(middle); break;
        case Last_Line: take = holds(last); break;
        }
        if (take) {
            taken.append({span.Start, span.Count});
            continue;
        }
        out += line;
        out += QLatin1Char('\n');
    }
    return out;
}

// The addresses and counts of the lines, in their order.
QVector<QPair<int, int>> Line_Layout(const QString &text)
{
    QVector<QPair<int, int>> layout;
    for (const QStringRef &line : text.splitRef(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const Line_Span span = Span_Of(line);
        layout.append({span.Start, span.Count});
    }
    return layout;
}

// The addresses of the bytes two texts of one layout hold differently.
QVector<int> Changed_Addresses(const QString &before, const QString &after)
{
    QVector<int> changed;
    const QVector<QStringRef> a = before.splitRef(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QVector<QStringRef> b = after.splitRef(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int n = 0; n < qMin(a.size(), b.size()); ++n) {
        const Line_Span span = Span_Of(a.at(n));
        for (int i = 0; i < span.Count; ++i) {
            if (a.at(n).mid(12 + 2 * i, 2) != b.at(n).mid(12 + 2 * i, 2))
                changed.append(span.Start + i);
        }
    }
    return changed;
}

// One edit a user makes with a widget of the page: another item, the other state, another text.
void Edit(QWidget *widget)
{
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        Pick(box, box->currentIndex() == 0 ? 1 : 0);
    } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        check->click();
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, edit->text().startsWith(QLatin1Char('1')) ? QStringLiteral("2") : QStringLiteral("1"));
        QTest::keyClick(edit, Qt::Key_Return);
        edit->clearFocus();
    }
}

// The widgets of a page a user can edit.
QVector<QWidget *> Editable_Widgets(QWidget *page)
{
    QVector<QWidget *> widgets;
    for (QComboBox *box : page->findChildren<QComboBox *>()) {
        if (Reachable(box, page) && box->count() >= 2)
            widgets.append(box);
    }
    for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
        if (Reachable(box, page))
            widgets.append(box);
    }
    for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(edit->parentWidget()) && !edit->isReadOnly() && Reachable(edit, page))
            widgets.append(edit);
    }
    return widgets;
}

}  // namespace

Q_DECLARE_METATYPE(Rewritten)

class Tst_Page_Choices : public QObject
{
    Q_OBJECT

private slots:
    void init() { Dialog_Answer::Clear(); }
    void cleanup() { QCOMPARE(Dialog_Answer::Pending(), 0); }

    void Choices_data();
    void Choices();
    void Every_Item_Kept_data();
    void Every_Item_Kept();
    void Missing_Lines_data();
    void Missing_Lines();
    void One_Value_Blocks_data();
    void One_Value_Blocks();
};

void Tst_Page_Choices::Choices_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("functions");  // every optional function offered, or none
    QTest::addColumn<bool>("english");    // the lists in English: the pages that map texts to codes
    QTest::addColumn<Rewritten>("rewritten");
    QTest::addColumn<QStringList>("followers");  // "box>widget": the widget shows what the box selects
    // Boxes whose every stored value shows as one of their items: a choice of the shown one has
    // nothing to put right.
    QTest::addColumn<QStringList>("always_clean");

    const struct
    {
        Fill_Kind Kind;
        const char *Name;
    } fills[] = {{Erased, "erased"}, {Noise, "noise"}, {Zero, "zero"}};
    for (const Settings_Page &page : Settings_Pages()) {
        for (const auto &fill : fills) {
            for (int run = 0; run < 3; ++run) {
                const bool functions = run != 1;
                const bool english = run == 2;
                QTest::addRow("%s, %s, %s%s", page.Name, fill.Name, functions ? "all functions" : "no functions",
                              english ? ", English" : "")
                    << int(page.Id) << page.Argument << int(fill.Kind) << functions << english << page.Rewrites
                    << page.Followers << page.Always_Clean;
            }
        }
    }
}

void Tst_Page_Choices::Choices()
{
    QFETCH(int, page);
    QFETCH(int, argument);
    QFETCH(int, fill);
    QFETCH(bool, functions);
    QFETCH(bool, english);
    QFETCH(Rewritten, rewritten);
    QFETCH(QStringList, followers);
    QFETCH(QStringList, always_clean);
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    folder.Offer_Optional_Functions(functions);
    const QString filled = Filled_Image_Text(Fill_Kind(fill));
    English_Translation translation(english);
    QVERIFY(translation.Ok());

    Page_Under_Test under;
    QVERIFY(under.Build(page, argument));

    // Open, then save: nothing changes but what the page always rewrites. The choices start from
    // the saved image, so that those rewrites are not taken for their work.
    QString saved;
    {
        DATA_FILE_READ_WRITE image = Image_Of(filled);
        under.Load(image);
        under.Save(image);
        const QString changed = Differences(filled, image.Ram_File_Text, rewritten);
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("load and save changed ") + changed));
        saved = image.Ram_File_Text;
    }

    QVector<Choice> choices;
    for (QComboBox *box : under.Page->findChildren<QComboBox *>()) {
        if (Reachable(box, under.Page) && box->count() > 0)
            choices.append({box, nullptr});
    }
    for (QCheckBox *box : under.Page->findChildren<QCheckBox *>()) {
        if (Reachable(box, under.Page))
            choices.append({nullptr, box});
    }

    QStringList faults;
    for (const Choice &choice : choices) {
        if (!choice.Has_Other())
            continue;
        const QString name = Name_Of(choice.Widget());
        DATA_FILE_READ_WRITE direct = Image_Of(saved);
        under.Load(direct);
        const QMap<QString, QString> loaded = Shown(under.Page);
        const int shown = choice.Shown_Item();
        const bool shows_nothing = choice.Box && choice.Box->currentIndex() < 0;
        choice.Choose_Shown(shown);
        under.Save(direct);

        // The same choice made as a change: another item first, saved and loaded again.
        DATA_FILE_READ_WRITE changed = Image_Of(saved);
        under.Load(changed);
        choice.Choose_Other(shown);
        under.Save(changed);
        under.Load(changed);
        QMap<QString, QString> others = Shown(under.Page);
        QMap<QString, QString> before = loaded;
        others.remove(name);
        before.remove(name);
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (others.value(it.key()) != it.value() && !followers.contains(name + QLatin1Char('>') + it.key()))
                faults << QStringLiteral("%1 changed: %2 now shows %3 instead of %4")
                              .arg(name, it.key(), others.value(it.key()), it.value());
        }
        choice.Choose_Back(shown);
        under.Save(changed);
        if (direct.Ram_File_Text != changed.Ram_File_Text && !always_clean.contains(name))
            faults << QStringLiteral("%1: choosing %2 %3 writes %4")
                          .arg(name, shows_nothing ? QStringLiteral("the first item where nothing shows")
                                                   : QStringLiteral("what it shows"),
                               choice.Box ? choice.Box->itemText(shown) : QStringLiteral("(clicked twice)"),
                               Differences(changed.Ram_File_Text, direct.Ram_File_Text));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join(QLatin1Char('\n'))));
}

// Every item of every combo box a user reaches is stored and shows again after a load: a codec
// that accepts fewer values than the box holds items (a list grown on the page alone) fails here.
void Tst_Page_Choices::Every_Item_Kept_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("argument");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("followers");
    for (const Settings_Page &page : Settings_Pages()) {
        QTest::addRow("%s", page.Name) << int(page.Id) << page.Argument << false << page.Followers;
        QTest::addRow("%s, English", page.Name) << int(page.Id) << page.Argument << true << page.Followers;
    }
}

void Tst_Page_Choices::Every_Item_Kept()
{
    QFETCH(int, page);
    QFETCH(int, argument);
    QFETCH(bool, english);
    QFETCH(QStringList, followers);
    // A box that only shows what another one selects stores nothing of its own.
    QStringList shows_another;
    for (const QString &follower : followers)
        shows_another << follower.section(QLatin1Char('>'), 1);
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    folder.Offer_Optional_Functions(true);
    English_Translation translation(english);
    QVERIFY(translation.Ok());

    Page_Under_Test under;
    QVERIFY(under.Build(page, argument));
    const QString erased = Filled_Image_Text(Erased);

    QStringList faults;
    int items = 0;
    for (QComboBox *box : under.Page->findChildren<QComboBox *>()) {
        DATA_FILE_READ_WRITE probe = Image_Of(erased);
        under.Load(probe);
        if (!Reachable(box, under.Page) || box->count() < 2 || shows_another.contains(Name_Of(box)))
            continue;
        for (int i = 0; i < box->count(); ++i) {
            DATA_FILE_READ_WRITE image = Image_Of(erased);
            under.Load(image);
            if (!Reachable(box, under.Page))
                break;
            const QString text = box->itemText(i);
            Pick(box, i);
            under.Save(image);
            under.Load(image);
            ++items;
            if (box->currentText() != text)
                faults << QStringLiteral("%1: item %2 (%3) comes back as %4 (%5)")
                              .arg(Name_Of(box))
                              .arg(i)
                              .arg(text)
                              .arg(box->currentIndex())
                              .arg(box->currentText());
        }
    }
    if (items == 0)
        QSKIP("the page's choices are no combo boxes");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join(QLatin1Char('\n'))));
}

// A document may lack lines of a page's block: the whole block, a line in its middle or its last
// line. Open and save put no bytes where lines are missing and change none of the others; an edit
// that needs a missing byte is told to the user, never dropped without a word.
void Tst_Page_Choices::Missing_Lines_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("hole");

    using namespace Memory_Map;
    const Area function{Function_Settings, Function_Settings_Len};
    const Area mode{Mode_Settings, Mode_Settings_Len};
    const struct
    {
        Page_Id Id;
        int Argument;
        const char *Name;
        QVector<Area> Blocks;
    } pages[] = {
        {Basic_Setting_Page, 0, "function settings", {function, mode}},
        {Display_Setting_Page, 0, "display", {function}},
        {Sounds_Setting_Page, 0, "audio", {function}},
        {Shortcuts_Setting_Page, 0, "keys", {function}},
        {Option_Menu_Page, 0, "menu", {{Menu_Entries, Menu_Entries_Len}}},
        {Dtmf_Page, 0, "DTMF", {{Dtmf_Settings, Dtmf_Settings_Len}}},
        {Two_Tone_Page, 0, "2-tone", {{Two_Tone_Settings, Two_Tone_Settings_Len}}},
        {Five_Tone_Page, 0, "5-tone", {{Five_Tone_Settings, Five_Tone_Settings_Len}}},
        {GPS_Page, 0, "GPS", {function, {Aprs_Settings, Aprs_Settings_Len}}},
        {APRS_Page, 0, "APRS", {{Aprs_Settings, Aprs_Settings_Len}}},
        {FM_Radio_Page, 0, "FM radio",
         {{Fm_Memories, Fm_Memory_Len * Fm_Memory_Count}, {Fm_Present_Bitmap, Fm_Present_Bitmap_Len}, function, mode}},
        {Bluetooth_Page, 0, "Bluetooth", {function, mode}},
        {Spectrum_Page, 0, "spectrum", {mode}},
        {Zone_Set_Page, 0, "zone names", {{Zone_Names, Zone_Names_Len}, {Zone_Band, Zone_Band_Len}}},
        {ScanList_Set_Page, 0, "scan-list names",
         {{Scan_List_Names, Scan_List_Names_Len}, {Scan_List_Band, Scan_List_Band_Len}}},
        {Scan_Edge_Set_Page, 0, "scan edges", {{Scan_Edge, Scan_Edge_Len}}},
        {Password_Manage_Page, 0, "programming protection", {function}},
        {Memory_Channel_Page, 0, "memory channels",
         {{Channel_Store, Channel_Record_Len * Memory_Channel_Count},
          {Channel_Present_Bitmap, Channel_Present_Bitmap_Len},
          {Scan_Mark_Bitmap, Scan_Mark_Bitmap_Len},
          {Zone_Link_Words, Link_Words_Len},
          {Scan_List_Link_Words, Link_Words_Len}}},
        {Vfo_Channel_Page, 0, "VFO channels", {{Vfo_A_Record, 2 * Channel_Record_Len}}},
        {Call_Channel_Page, 0, "call channels", {{Call_A_Record, 2 * Channel_Record_Len}}},
        {Zone_Table_Page, 0, "zone table 0",
         {{Zone_Lists, Zone_Lists_Len}, {Zone_Link_Words, Link_Words_Len}, {Zone_Names, Zone_Names_Len}}},
        {ScanList_Table_Page, 0, "scan-list table 0",
         {{Scan_Lists, Scan_Lists_Len}, {Scan_List_Link_Words, Link_Words_Len}, {Scan_List_Names, Scan_List_Names_Len}}},
    };
    const struct
    {
        Hole_Kind Kind;
        const char *Name;
    } holes[] = {{Whole_Block, "block missing"}, {Middle_Line, "middle line missing"}, {Last_Line, "last line missing"}};
    for (const auto &page : pages) {
        for (const Area &block : page.Blocks) {
            for (const auto &hole : holes)
                QTest::addRow("%s, 0x%X, %s", page.Name, block.Address, hole.Name)
                    << int(page.Id) << page.Argument << block.Address << block.Length << int(hole.Kind);
        }
    }
}

void Tst_Page_Choices::Missing_Lines()
{
    QFETCH(int, page);
    QFETCH(int, argument);
    QFETCH(int, address);
    QFETCH(int, length);
    QFETCH(int, hole);
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    folder.Offer_Optional_Functions(true);
    DATA_FILE_READ_WRITE source;
    source.Load_On_Demand = false;
    QVERIFY(source.Read_All_File_Data_To_Ram(QStringLiteral("Default/Default_CN.PF")));
    const QString whole = source.Ram_File_Text;
    QVector<Area> taken;
    const QString holed = Holed_Text(whole, {address, length}, Hole_Kind(hole), taken);
    QVERIFY(!taken.isEmpty());
    QVERIFY(DATA_FILE_READ_WRITE::Check_Record_Lines(holed).What == LOAD_FAULT::None);

    Page_Under_Test under;
    QVERIFY(under.Build(page, argument));

    {
        DATA_FILE_READ_WRITE image = Image_Of(holed);
        under.Load(image);
        under.Save(image);
        QVERIFY2(Line_Layout(image.Ram_File_Text) == Line_Layout(holed), "the save added or changed lines");
        const QString changed = Differences(holed, image.Ram_File_Text);
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("load and save changed ") + changed));
    }

    QStringList faults;
    const QVector<QWidget *> widgets = Editable_Widgets(under.Page);
    for (int n = 0; n < widgets.size(); ++n) {
        QWidget *widget = widgets.at(n);
        // Where the edit lands in the whole document.
        DATA_FILE_READ_WRITE complete = Image_Of(whole);
        under.Load(complete);
        Dialog_Answer::Accept_Message_Box();
        Edit(widget);
        under.Save(complete);
        QCoreApplication::processEvents();
        Dialog_Answer::Clear();
        const QVector<int> lands = Changed_Addresses(whole, complete.Ram_File_Text);

        DATA_FILE_READ_WRITE image = Image_Of(holed);
        under.Load(image);
        Dialog_Answer::Accept_Message_Box();
        Edit(widget);
        under.Save(image);
        QCoreApplication::processEvents();
        const bool told = !Dialog_Answer::Seen_Boxes().isEmpty();
        Dialog_Answer::Clear();
        if (Line_Layout(image.Ram_File_Text) != Line_Layout(holed)) {
            faults << Name_Of(widget) + QStringLiteral(": the edit added lines");
            continue;
        }
        // Stored whole, or told: an edit is never kept in part without a word.
        const QVector<int> stored = Changed_Addresses(holed, image.Ram_File_Text);
        const bool whole_edit = std::all_of(lands.begin(), lands.end(), [&](int a) { return stored.contains(a); });
        if (!whole_edit && !told)
            faults << Name_Of(widget) + QStringLiteral(": the edit was not stored and nobody was told");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join(QLatin1Char('\n'))));
}

// Blocks whose every byte holds one value, for each of the 256: open and save change nothing but
// what the page always rewrites, whichever special item or code that value may equal.
void Tst_Page_Choices::One_Value_Blocks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("argument");
    QTest::addColumn<Rewritten>("rewritten");
    for (const Settings_Page &page : Settings_Pages())
        QTest::newRow(page.Name) << int(page.Id) << page.Argument << page.Rewrites;
}

void Tst_Page_Choices::One_Value_Blocks()
{
    QFETCH(int, page);
    QFETCH(int, argument);
    QFETCH(Rewritten, rewritten);
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    folder.Offer_Optional_Functions(true);
    Page_Under_Test under;
    under.Hooks = Find_Page_Hooks(Page_Id(page));
    QVERIFY(under.Hooks && under.Hooks->Create && under.Hooks->Load && under.Hooks->Save);
    under.Page = under.Hooks->Create(under.Holder.get(), argument);
    QVERIFY(under.Page);

    QStringList faults;
    for (int value = 0; value < 256 && faults.size() < 12; ++value) {
        const QString filled = Image_Text_Filled_By([value](int) { return quint8(value); });
        DATA_FILE_READ_WRITE image = Image_Of(filled);
        under.Load(image);
        under.Save(image);
        const QString changed = Differences(filled, image.Ram_File_Text, rewritten);
        if (!changed.isEmpty())
            faults << QStringLiteral("every byte 0x%1: load and save changed %2").arg(value, 2, 16, QLatin1Char('0')).arg(changed);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(Tst_Page_Choices)
#include "tst_page_choices.moc"

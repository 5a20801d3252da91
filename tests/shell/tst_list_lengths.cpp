// A list has its items on a page and its length in a codec that clamps the stored value to it.
// Every such pair holds the same number, in both languages: an item added on the page alone
// would be dropped on save, one added in the codec alone would show as no item.

#include "english_translation.h"
#include "run_folder.h"
#include "window_pages.h"  // links every room, so every page registers itself

#include "aprs/aprs_encoder_page.h"
#include "aprs/aprs_setting_data.h"
#include "aprs/aprs_tnc_page.h"
#include "channels/channel_value_lists.h"
#include "extras/spectrum_block.h"
#include "image/data_file_read_write.h"
#include "settings/basic_settings_codec.h"
#include "settings/display_settings_codec.h"
#include "settings/key_settings_codec.h"
#include "settings/sounds_settings_codec.h"
#include "shell/page_registry.h"
#include "signalling/five_tone_block.h"
#include "signalling/two_tone_block.h"

#include <QComboBox>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// One list: how many items the page offers, and how many values its codec takes.
struct List_Check
{
    QString Name;
    std::function<int(QWidget *page)> Items;
    int Accepted;
};

struct List_Page
{
    const char *Name;
    Page_Id Id;
    QVector<List_Check> Checks;
};

// The page, or its part of class Widget (a sub-page of the APRS page).
template<class Widget = QWidget>
Widget *Part(QWidget *page)
{
    if (auto *self = qobject_cast<Widget *>(page))
        return self;
    return page->findChild<Widget *>();
}

// The items of a combo box of the page (or of its part of class Widget).
template<class Widget = QWidget>
std::function<int(QWidget *)> Combo_Items(const QString &name)
{
    return [name](QWidget *page) {
        Widget *part = Part<Widget>(page);
        QComboBox *box = part ? part->template findChild<QComboBox *>(name) : nullptr;
        return box ? box->count() : -1;
    };
}

QString Combo_Name(int n)
{
    return QStringLiteral("comboBox_%1").arg(n);
}

// The items of the list editor a table opens on a cell of a row in use.
std::function<int(QWidget *)> Cell_Items(QTableWidget *(*table_of)(QWidget *), const char *open, int row, int column)
{
    return [=](QWidget *page) {
        QTableWidget *table = table_of(page);
        if (!table)
            return -1;
        table->item(row, 0)->setText(QStringLiteral("438.5"));
        table->setCurrentCell(row, column);
        if (open)
            QMetaObject::invokeMethod(page, open, Q_ARG(int, row), Q_ARG(int, column));
        else
            emit table->cellDoubleClicked(row, column);
        auto *editor = qobject_cast<QComboBox *>(table->cellWidget(row, column));
        return editor ? editor->count() : -1;
    };
}

// How many values from 0 on a decoder takes as they are: the first value it reads otherwise.
int Accepted_By(const std::function<int(int value)> &decode)
{
    for (int value = 1; value < 256; ++value) {
        if (decode(value) != value)
            return value;
    }
    return 256;
}

// Where the APRS block keeps the fields below: the first beacon channel's row at 40 (its
// frequency first, power at 6, bandwidth at 5, tone type at 7), the RF beacon switch at 234, the
// TNC choices from 576.
constexpr int Aprs_Beacon_Row = 40;

// The APRS block with one byte changed, decoded; the first beacon channel in use (145.5 MHz).
APRS_Setting_Data Aprs_With(int offset, int value)
{
    QString block = APRS_Default_Block();
    block.replace(2 * Aprs_Beacon_Row, 8, QStringLiteral("08AC2760"));
    block.replace(2 * offset, 2, QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper());
    return Decode_APRS_Block(block);
}

QVector<List_Page> List_Pages()
{
    QVector<List_Page> pages;

    List_Page basic{"function settings", Basic_Setting_Page, {}};
    for (const Basic_Settings_Codec::Combo_Field &f : Basic_Settings_Codec::Combo_Fields())
        basic.Checks.append({Combo_Name(f.Combo), Combo_Items(Combo_Name(f.Combo)), f.Count});
    for (int n : {Basic_Settings_Codec::Field_Work_Mode_A, Basic_Settings_Codec::Field_Work_Mode_B})
        basic.Checks.append({Combo_Name(n), Combo_Items(Combo_Name(n)), Basic_Settings_Codec::Work_Mode_Count});
    pages.append(basic);

    List_Page display{"display", Display_Setting_Page, {}};
    for (const Display_Settings_Codec::Combo_Field &f : Display_Settings_Codec::Combo_Fields())
        display.Checks.append({Combo_Name(f.Combo), Combo_Items(Combo_Name(f.Combo)), f.Count});
    for (const Display_Settings_Codec::Unit_Field &f : Display_Settings_Codec::Unit_Fields())
        display.Checks.append({Combo_Name(f.Combo), Combo_Items(Combo_Name(f.Combo)), f.Count});
    display.Checks.append({Combo_Name(Display_Settings_Codec::Signal_Strength_Combo),
                           Combo_Items(Combo_Name(Display_Settings_Codec::Signal_Strength_Combo)),
                           Display_Settings_Codec::Signal_Strength_Count});
    pages.append(display);

    List_Page sounds{"audio", Sounds_Setting_Page, {}};
    for (const Sounds_Settings_Codec::Combo_Field &f : Sounds_Settings_Codec::Combo_Fields())
        sounds.Checks.append({Combo_Name(f.Combo), Combo_Items(Combo_Name(f.Combo)), f.Count});
    sounds.Checks.append({QStringLiteral("callEndToneCombo"), Combo_Items(QStringLiteral("callEndToneCombo")),
                          Sounds_Settings_Codec::Call_End_Sound_Count});
    pages.append(sounds);

    pages.append({"spectrum",
                  Spectrum_Page,
                  {{QStringLiteral("comboBox_mode"), Combo_Items(QStringLiteral("comboBox_mode")), Spectrum_Mode_Count},
                   {QStringLiteral("comboBox_speed"), Combo_Items(QStringLiteral("comboBox_speed")), Spectrum_Speed_Count},
                   {QStringLiteral("comboBox_custom_mode"), Combo_Items(QStringLiteral("comboBox_custom_mode")),
                    Spectrum_Modulation_Count}}});

    // The standards' table has a row for each standard the page stores.
    List_Page five_tone{"5-tone", Five_Tone_Page, {}};
    QList<int> standard_boxes{4, 13};
    for (int n = 22; n <= 45; ++n)  // the PTT ID standards, then the code standards
        standard_boxes << n;
    for (int n : standard_boxes)
        five_tone.Checks.append({Combo_Name(n), Combo_Items(Combo_Name(n)), Five_Tone_Standard_Count});
    pages.append(five_tone);

    auto decode_table = [](QWidget *page) { return page->findChild<QTableWidget *>(QStringLiteral("tableWidget_2")); };
    pages.append({"2-tone",
                  Two_Tone_Page,
                  {{QStringLiteral("decode response cell"),
                    Cell_Items(decode_table, "on_tableWidget_2_cellDoubleClicked", 6, 2), Two_Tone_Response_Count}}});

    auto beacon_table = [](QWidget *page) {
        APRS_ENCODER_PAGE *encoder = Part<APRS_ENCODER_PAGE>(page);
        return encoder ? encoder->findChild<QTableWidget *>(QStringLiteral("tableWidget")) : nullptr;
    };
    const int row = Aprs_Beacon_Row;
    List_Page aprs{"APRS", APRS_Page, {}};
    aprs.Checks += {
        {QStringLiteral("beacon power cell"), Cell_Items(beacon_table, nullptr, 0, 1),
         Accepted_By([row](int v) { return Aprs_With(row + 6, v).Beacon_Channel_List[0].Tx_Power; })},
        {QStringLiteral("beacon bandwidth cell"), Cell_Items(beacon_table, nullptr, 0, 2),
         Accepted_By([row](int v) { return Aprs_With(row + 5, v).Beacon_Channel_List[0].WN; })},
        {QStringLiteral("beacon tone type cell"), Cell_Items(beacon_table, nullptr, 0, 3),
         Accepted_By([row](int v) { return Aprs_With(row + 7, v).Beacon_Channel_List[0].Tone_Type; })},
        {QStringLiteral("RF beacon comboBox_16"), Combo_Items<APRS_ENCODER_PAGE>(Combo_Name(16)),
         Accepted_By([](int v) { return Aprs_With(234, v).RF_Send_Beacon; })},
    };
    const struct
    {
        int Combo;
        int Offset;
        int APRS_Setting_Data::*Field;
    } tnc[] = {
        {17, 576, &APRS_Setting_Data::TNC_USB_Output}, {18, 577, &APRS_Setting_Data::TNC_USB_Format},
        {19, 578, &APRS_Setting_Data::TNC_SPP_Output}, {20, 579, &APRS_Setting_Data::TNC_SPP_Format},
        {21, 580, &APRS_Setting_Data::TNC_BLE_Output}, {22, 581, &APRS_Setting_Data::TNC_BLE_Format},
        {23, 582, &APRS_Setting_Data::TNC_USB_Input},  {24, 583, &APRS_Setting_Data::TNC_SPP_Input},
        {25, 584, &APRS_Setting_Data::TNC_BLE_Input},
    };
    for (const auto &t : tnc) {
        const int offset = t.Offset;
        int APRS_Setting_Data::*field = t.Field;
        aprs.Checks.append({QStringLiteral("TNC ") + Combo_Name(t.Combo), Combo_Items<APRS_TNC_PAGE>(Combo_Name(t.Combo)),
                            Accepted_By([offset, field](int v) { return Aprs_With(offset, v).*field; })});
    }
    pages.append(aprs);
    return pages;
}

}  // namespace

class Tst_List_Lengths : public QObject
{
    Q_OBJECT

private slots:
    void Pages_Hold_What_Codecs_Take_data();
    void Pages_Hold_What_Codecs_Take();
    void Key_Codes_Fill_Their_Range();
    void Step_Texts_Fill_Their_Count();
};

void Tst_List_Lengths::Pages_Hold_What_Codecs_Take_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("english");
    const QVector<List_Page> pages = List_Pages();
    for (int i = 0; i < pages.size(); ++i) {
        QTest::addRow("%s", pages.at(i).Name) << i << false;
        QTest::addRow("%s, English", pages.at(i).Name) << i << true;
    }
}

void Tst_List_Lengths::Pages_Hold_What_Codecs_Take()
{
    QFETCH(int, index);
    QFETCH(bool, english);
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    // Every optional function offered: the lists are whole.
    folder.Offer_Optional_Functions(true);
    English_Translation translation(english);
    QVERIFY(translation.Ok());

    const List_Page page = List_Pages().at(index);
    const Page_Hooks *hooks = Find_Page_Hooks(page.Id);
    QVERIFY(hooks && hooks->Create && hooks->Load);
    std::unique_ptr<QWidget> holder(new QWidget);
    QWidget *widget = hooks->Create(holder.get(), 0);
    QVERIFY(widget);
    DATA_FILE_READ_WRITE image;
    QVERIFY(image.Read_All_File_Data_To_Ram(QStringLiteral("Default/Default_CN.PF")));
    hooks->Load(widget, &image, false);
    holder->show();
    QVERIFY(QTest::qWaitForWindowExposed(holder.get()));

    QStringList faults;
    for (const List_Check &check : page.Checks) {
        const int items = check.Items(widget);
        if (items != check.Accepted)
            faults << QStringLiteral("%1 holds %2 items, its codec takes %3").arg(check.Name).arg(items).arg(check.Accepted);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The key lists map their texts to codes through one table; the codes of the short-press and the
// long-press list are each the whole range the codec writes, each once.
void Tst_List_Lengths::Key_Codes_Fill_Their_Range()
{
    QList<int> short_codes;
    QList<int> long_codes;
    for (const Key_Settings_Codec::Key_Function &f : Key_Settings_Codec::Key_Functions()) {
        if (f.Short_Code >= 0)
            short_codes << f.Short_Code;
        if (f.Long_Code >= 0)
            long_codes << f.Long_Code;
    }
    std::sort(short_codes.begin(), short_codes.end());
    std::sort(long_codes.begin(), long_codes.end());
    QList<int> all;
    for (int code = 0; code < Key_Settings_Codec::Key_Code_Count; ++code)
        all << code;
    QCOMPARE(short_codes, all);
    QCOMPARE(long_codes, all);
}

void Tst_List_Lengths::Step_Texts_Fill_Their_Count()
{
    QCOMPARE(Step_Code_Texts().size(), Spectrum_Step_Count);
}

QTEST_MAIN(Tst_List_Lengths)
#include "tst_list_lengths.moc"

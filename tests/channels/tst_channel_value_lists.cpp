/*
 * Checks, with Qt Test, the texts a channel's settings can take and the titles built for zones and
 * scan lists. One group of tests fills a Channel_Value_Lists and compares its lists by content and
 * order, first with the plain source texts and later with a marking translator installed. The
 * other group writes a name slot into an in-memory image and reads it back as a title, through the
 * free functions and through the Membership_Image pointer. Each test builds its own lists and
 * image, so none depends on another having run.
 */
#include "channels/channel_value_lists.h"
#include "tests/image/image_fixtures.h"

#include <QTranslator>
#include <QtTest>

namespace {

// Marks every text it translates, so a test sees which texts pass through which context.
class Marking_Translator : public QTranslator
{
public:
    // Joins context and source with a colon, so "FM" from the context CHANNEL_INFO_FORM becomes
    // "CHANNEL_INFO_FORM:FM". A text that never went through translation stays without the prefix.
    // Both parts are decoded as UTF-8 because the source texts include Chinese.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QString::fromUtf8(context) + QLatin1Char(':') + QString::fromUtf8(source);
    }
    // A QTranslator that has loaded no file reports itself empty; this one loads none yet does
    // supply texts.
    bool isEmpty() const override { return false; }
};

// Builds one name slot of exactly List_Name_Len bytes: the name, then the fill byte up to the end.
// Cutting the name first keeps the fill count from going negative, and a name as long as the slot
// gets no fill at all.
QByteArray Slot_Bytes(const QByteArray &name, char fill)
{
    QByteArray slot = name.left(Memory_Map::List_Name_Len);
    slot.append(QByteArray(Memory_Map::List_Name_Len - slot.size(), fill));
    return slot;
}

}  // namespace

class Tst_Channel_Value_Lists : public QObject
{
    Q_OBJECT

private slots:
    void Lists_Hold_Their_Texts_In_Order()
    {
        Channel_Value_Lists lists;
        lists.Fill_ComboBox_Lists();
        // The order matters as much as the words: these comparisons fail if two entries swap
        // places, even when the set of texts is unchanged.
        QCOMPARE(lists.Duplex_List, QStringList({"关闭", "负差频", "正差频", "收发分离"}));
        QCOMPARE(lists.Reverse_List, QStringList({"关闭", "脱网", "倒频"}));
        QCOMPARE(lists.Step_List, QStringList({"2.5k", "3.125K", "5k", "6.25k", "8.33k", "10k", "12.5k",
                                               "15k", "20k", "25k", "50k", "100k"}));
        // The FM steps are one short of the 12 in Step_List, the missing one being 8.33k; AM keeps
        // all 12.
        QCOMPARE(lists.Step_List_FM.size(), 11);
        QVERIFY(!lists.Step_List_FM.contains("8.33k"));
        QCOMPARE(lists.Step_List_AM, lists.Step_List);
        QCOMPARE(lists.Step_List_AM.indexOf("8.33k"), 4);
        QCOMPARE(lists.Mode_List, QStringList({"FM", "FM-N", "AM", "AM-N"}));
        QCOMPARE(lists.Mode_List_FM, QStringList({"FM", "FM-N"}));
        QCOMPARE(lists.Power_List, QStringList({"低功", "中功", "高功"}));
        QCOMPARE(lists.Rx_Only_List, QStringList({"关闭", "只接收"}));
        QCOMPARE(lists.Busy_Lock_List, QStringList({"关闭", "中继", "载波"}));
        QCOMPARE(lists.Scan_Mark_List, QStringList({"关闭", "跳过", "优先"}));
        // "关闭" takes index 0, so the numbers sit one place later: "5" is at index 6. The 2-tone
        // list below has no such entry, and there index and number agree.
        QCOMPARE(lists.PTT_ID_List, QStringList({"关闭", "0", "1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(lists.Scramble_List,
                 QStringList({"关闭", "2700", "2800", "2900", "3000", "3100", "3200", "3300", "3400"}));
        QCOMPARE(lists.Compander_List, QStringList({"关闭", "发射", "接收", "收发"}));
        QCOMPARE(lists.Squelch_Type_List,
                 QStringList({"载波", "数模亚音", "可选信令", "亚音和信令", "亚音或信令"}));
        QCOMPARE(lists.Tone_Encode_Type_List, QStringList({"关闭", "模拟", "数字"}));
        QCOMPARE(lists.Tone_Decode_Type_List, QStringList({"关闭", "模拟", "数字", "模拟反向", "数字反向"}));
        QCOMPARE(lists.DCS_Polarity_List, QStringList({"正向", "发正收反", "发反收正", "反向"}));
        QCOMPARE(lists.Optional_Signal_List, QStringList({"关闭", "DTMF", "2-TONE", "5-TONE"}));
        QCOMPARE(lists.Two_Tone_Decode_List.size(), 16);
        QCOMPARE(lists.Two_Tone_Decode_List.last(), QString("15"));
        QCOMPARE(lists.APRS_Rx_List, QStringList({"关闭", "打开", "打开(静音)"}));

        QCOMPARE(lists.CTCSS_List.size(), 50);
        QCOMPARE(lists.CTCSS_List.first(), QString("67.0"));
        // Eight tones must come before 88.5, so one added or lost below it shows up here even if
        // the total still matches.
        QCOMPARE(lists.CTCSS_List.at(8), QString("88.5"));
        QCOMPARE(lists.CTCSS_List.last(), QString("254.1"));
        QCOMPARE(lists.DCS_List.size(), 104);
        QCOMPARE(lists.DCS_List.first(), QString("023"));
        QCOMPARE(lists.DCS_List.last(), QString("754"));
        // Ties the filled lists to the free functions, so the order checks made on those functions
        // in the next test hold for these lists too.
        QCOMPARE(lists.CTCSS_List, CTCSS_Tone_List());
        QCOMPARE(lists.DCS_List, DCS_Code_List());

        QCOMPARE(lists.Zone_Title_List.size(), 32);
        QCOMPARE(lists.Zone_Title_List.first(), QString("区域0"));
        QCOMPARE(lists.ScanList_Title_List.last(), QString("扫描列表31"));
    }

    void Lists_Are_Sorted_And_Unique()
    {
        const QStringList tones = CTCSS_Tone_List();
        for (int i = 1; i < tones.size(); ++i)
            QVERIFY2(tones.at(i - 1).toDouble() < tones.at(i).toDouble(), qPrintable(tones.at(i)));
        const QStringList codes = DCS_Code_List();
        // Plain text comparison gives numeric order here because the codes all have three digits,
        // which the loop below confirms along with their being octal.
        for (int i = 1; i < codes.size(); ++i)
            QVERIFY2(codes.at(i - 1) < codes.at(i), qPrintable(codes.at(i)));
        for (const QString &code : codes) {
            QCOMPARE(code.size(), 3);
            QVERIFY2(!code.contains('8') && !code.contains('9'), qPrintable(code));
        }
    }

    // A refill replaces the lists (no doubled items) and takes the translator of the moment; the
    // steps, tones, codes and 2-tone numbers are the same in every language.
    void Refill_Follows_The_Translator()
    {
        Channel_Value_Lists lists;
        lists.Fill_ComboBox_Lists();
        Marking_Translator translator;
        QCoreApplication::installTranslator(&translator);
        lists.Fill_ComboBox_Lists();
        // Removed before the first check, because a failing QCOMPARE returns from the function at
        // once. The lists keep the marked texts they were filled with.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(lists.Duplex_List.size(), 4);
        QCOMPARE(lists.Duplex_List.at(3), QString("CHANNEL_INFO_FORM:收发分离"));
        QCOMPARE(lists.Mode_List.at(0), QString("CHANNEL_INFO_FORM:FM"));
        QCOMPARE(lists.Mode_List_FM.at(1), QString("CHANNEL_INFO_FORM:FM-N"));
        QCOMPARE(lists.APRS_Rx_List.at(2), QString("CHANNEL_INFO_FORM:打开(静音)"));
        QCOMPARE(lists.Zone_Title_List.at(3), QString("CHANNEL_INFO_FORM:区域3"));
        QCOMPARE(lists.Step_List.at(1), QString("3.125K"));
        QCOMPARE(lists.CTCSS_List.at(0), QString("67.0"));
        QCOMPARE(lists.DCS_List.at(0), QString("023"));
        QCOMPARE(lists.Two_Tone_Decode_List.at(0), QString("0"));
        QCOMPARE(lists.Zone_Title_List.size(), 32);
    }

    // Qt Test pairs this with the test of the same name without "_data" and runs that test once
    // per row. Column names and types must match its QFETCH lines.
    void Membership_Names_From_The_Image_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<bool>("zone");
        QTest::addColumn<QString>("title");

        // A slot holding nothing but fill, zero or 0xFF, counts as unnamed and gets the default
        // title with its index.
        QTest::newRow("zero-filled slot") << Slot_Bytes("", '\0') << true << "[3] : 区域3";
        QTest::newRow("0xFF-filled slot") << Slot_Bytes("", char(0xFF)) << true << "[3] : 区域3";
        QTest::newRow("name, zero fill") << Slot_Bytes("Air", '\0') << true << "[3] : Air";
        QTest::newRow("name, 0xFF fill") << Slot_Bytes("Air", char(0xFF)) << true << "[3] : Air";
        QTest::newRow("odd 0xFF fill keeps no byte") << Slot_Bytes("AO", char(0xFF)) << false << "[3] : AO";
        QTest::newRow("U+0001 padding") << Slot_Bytes("PMR\x01\x01", '\0') << true << "[3] : PMR";
        // Unlike a slot of pure fill, this one counts as named: the padding is stripped and an
        // empty name remains, with no default put in its place.
        QTest::newRow("only U+0001 padding") << Slot_Bytes("\x01\x01", '\0') << true << "[3] : ";
        QTest::newRow("chinese name") << Slot_Bytes("中继台", '\0') << false << "[3] : 中继台";
        QTest::newRow("24-byte name") << Slot_Bytes("ABCDEFGHIJKLMNOPQRSTUVWX", '\0') << true
                                      << "[3] : ABCDEFGHIJKLMNOPQRSTUVWX";
        QTest::newRow("scan list default") << Slot_Bytes("", '\0') << false << "[3] : 扫描列表3";
    }

    void Membership_Names_From_The_Image()
    {
        QFETCH(QByteArray, slot);
        QFETCH(bool, zone);
        QFETCH(QString, title);
        const int block = zone ? Memory_Map::Zone_Names : Memory_Map::Scan_List_Names;
        QByteArray names(Memory_Map::Zone_Names_Len, '\0');
        // Slot 3 starts at 3 * List_Name_Len. Replacing the same number of bytes keeps the block's
        // size and leaves the other slots zero, so reading a wrong slot in a named row would give
        // a default title and fail.
        names.replace(3 * Memory_Map::List_Name_Len, Memory_Map::List_Name_Len, slot);
        DATA_FILE_READ_WRITE image;
        Fixture::Set_Text(image, Fixture::Lines32(block, names));
        QCOMPARE(Membership_Title(&image, 3, zone), title);

        Channel_Value_Lists lists;
        // The lists hold only a pointer, so the image has to outlive their use of it. Titles work
        // here without Fill_ComboBox_Lists having been called.
        lists.Membership_Image = &image;
        QCOMPARE(lists.Membership_Title(3, zone), title);
    }

    void Membership_Names_Without_Image_Or_Out_Of_Range()
    {
        QCOMPARE(Read_Membership_Name(nullptr, 5, true), QString("区域5"));
        QCOMPARE(Membership_Title(nullptr, 0, false), QString("[0] : 扫描列表0"));
        // Valid indexes run from 0 to 31; 32 and -1 give an empty string instead of a default
        // title. QCOMPARE treats a null and an empty QString as equal, so only emptiness is
        // tested.
        QCOMPARE(Read_Membership_Name(nullptr, 32, true), QString());
        QCOMPARE(Read_Membership_Name(nullptr, -1, false), QString());

        // A name block the image does not hold gives the default titles.
        DATA_FILE_READ_WRITE image;
        Fixture::Set_Text(image, Fixture::Header_Line());
        QCOMPARE(Read_Membership_Name(&image, 7, true), QString("区域7"));
    }
};

// Supplies main() with the application object that installing a translator relies on. The moc
// output is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(Tst_Channel_Value_Lists)
#include "tst_channel_value_lists.moc"

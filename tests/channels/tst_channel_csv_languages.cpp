// The CHIRP CSV goes through the channel table's cells, whose texts are translated: the same file
// imports to the same channel bytes, and the same channels export to the same file, in Chinese,
// in English and across a language switch between import and export.

#include "dialog_answer.h"
#include "run_folder.h"
#include "test_files.h"

#include "channels/channel_info_form.h"
#include "channels/channel_record.h"
#include "channels/channel_value_lists.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"

#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Runs the memory channel page's CSV import and export once for each language order below and
// compares every outcome with the all-Chinese run. A data row supplies either a made-up file or an
// empty one plus channels written straight into the image. Run() loads a fresh image, fills the
// page, imports, switches the language if the order asks for it, exports, and returns the file
// with the channel bytes; sameFileSameBytes() does the comparing. The temporary folder and the
// translator are shared by the runs of a row, and init() and cleanup() reset them between rows.
enum Language_Run
{
    Chinese,
    English,
    Chinese_Then_English,  // imported in Chinese, switched, exported in English
    English_Then_Chinese,
};

// Indexed by Language_Run, so the order must match the enumerators.
const char *const Run_Names[] = {"Chinese", "English", "Chinese, then English", "English, then Chinese"};

// The 21 names stand in the same order as the fields joined for each row in Every_Value_File(); a
// column added or moved here must change there too.
const char Header[] = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// A file of lines that go through every value of each column the table shows in words: duplex,
// tone mode and cross mode, mode, step, skip, power and DCS polarity, in changing combinations.
QByteArray Every_Value_File()
{
    const QStringList duplex = {"", "+", "-", "split", "off"};
    const QStringList tone = {"", "Tone", "TSQL", "DTCS", "TSQL-R", "DTCS-R", "Cross"};
    const QStringList cross = {"Tone->Tone", "DTCS->",     "->DTCS",     "->Tone",
                               "DTCS->DTCS", "Tone->DTCS", "DTCS->Tone", "Tone->"};
    const QStringList mode = {"FM", "NFM", "AM", "NAM"};
    const QStringList step = {"2.50", "3.12", "5.00", "6.25", "8.33", "10.00", "12.50", "15.00", "20.00", "25.00",
                              "50.00", "100.00"};
    const QStringList skip = {"", "S", "P"};
    const QStringList power = {"", "50W", "5.0W", "0.5W", "10W"};
    const QStringList polarity = {"NN", "NR", "RN", "RR"};
    const QStringList names = {"Α,β", "一二三", "Say \"hi\"", "x"};
    QStringList lines = {QString::fromLatin1(Header)};
    // The longest list has 12 entries, so 240 rows show each value at least 20 times. Lists of
    // equal length move in step: duplex and power both have five, so "split" always meets "0.5W".
    for (int n = 0; n < 240; ++n) {
        // The fraction is padded to six digits because it stands for hertz after the point: n = 1
        // gives 435.012500, where an unpadded 12500 would read as 435.125 MHz.
        const QString frequency = QStringLiteral("%1.%2").arg(n % 2 ? 435 : 145).arg(n * 12500, 6, 10, QLatin1Char('0'));
        const QString name = names.at(n % names.size()) + QString::number(n);
        // Names contain commas and quotes, so the field is quoted and inner quotes are doubled: n
        // = 2 gives "Say ""hi""2".
        const QString quoted = QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        // In a "split" row the Offset column carries a transmit frequency instead of a shift, so
        // row 3, the first of them, gets 146.000000 where the others get 0.600000.
        lines << QStringList{QString::number(n),
                             quoted,
                             frequency,
                             duplex.at(n % duplex.size()),
                             duplex.at(n % duplex.size()) == QLatin1String("split") ? QStringLiteral("146.000000")
                                                                                   : QStringLiteral("0.600000"),
                             tone.at(n % tone.size()),
                             QStringLiteral("88.5"),
                             QStringLiteral("123.0"),
                             QStringLiteral("023"),
                             polarity.at(n % polarity.size()),
                             QStringLiteral("754"),
                             cross.at(n % cross.size()),
                             mode.at(n % mode.size()),
                             step.at(n % step.size()),
                             skip.at(n % skip.size()),
                             power.at(n % power.size()),
                             QString(), QString(), QString(), QString(), QString()}
                     .join(QLatin1Char(','));
    }
    return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// Channels 0..n-1 of a document with every code of every field in changing combinations, each
// present and with a scan mark.
void Put_Every_Code(DATA_FILE_READ_WRITE &image, int n)
{
    // Only the sizes of these lists are used, never their texts, so the codes written are the same
    // in both languages as long as the lists keep their lengths.
    Channel_Value_Lists lists;
    lists.Fill_ComboBox_Lists();
    // Both bitmaps are read whole, changed in the loop and written back once after it, so channels
    // from n on keep the presence and marks the document gave them.
    QString bitmap = image.Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap,
                                                     Memory_Map::Channel_Present_Bitmap_Len);
    QString marks = image.Read_String_From_Ram_File(Memory_Map::Scan_Mark_Bitmap, Memory_Map::Scan_Mark_Bitmap_Len);
    for (int ch = 0; ch < n; ++ch) {
        // Wraps around the list, which must not be empty. A spread reaches every index only if it
        // shares no factor with the list's size: size 4 with spread 3 gives 0, 3, 2, 1, while
        // spread 2 would give only 0 and 2.
        auto code = [ch](const QStringList &list, int spread) { return (ch * spread) % list.size(); };
        Channel_Record r;
        r.Rx_Freq_Hz = quint32(145000000 + 12500 * ch);
        r.Tx_Freq_Hz = quint32(435000000 + 12500 * ch);
        r.Name = QStringLiteral("通道%1").arg(ch);
        r.Offset_Freq_Hz = 600000;
        r.Duplex = code(lists.Duplex_List, 1);
        r.Reverse = code(lists.Reverse_List, 1);
        r.Step = code(lists.Step_List, 5);
        r.Mode = code(lists.Mode_List, 1);
        r.Power = code(lists.Power_List, 2);
        r.Rx_Only = code(lists.Rx_Only_List, 1);
        r.Busy_Lock = code(lists.Busy_Lock_List, 1);
        r.Squelch_Type = code(lists.Squelch_Type_List, 3);
        r.Tone_Encode_Type = code(lists.Tone_Encode_Type_List, 1);
        r.Tone_Decode_Type = code(lists.Tone_Decode_Type_List, 2);
        r.DCS_Polarity = code(lists.DCS_Polarity_List, 3);
        r.Compander = code(lists.Compander_List, 1);
        // The tone is an index whose list depends on the type, so the encode and decode types must
        // be set before these two. Decoding has an inverted DCS type as well, which also takes its
        // index from the DCS list.
        r.Encode_Tone = code(r.Tone_Encode_Type == Tone_Type_DCS ? lists.DCS_List : lists.CTCSS_List, 7);
        r.Decode_Tone = code(r.Tone_Decode_Type == Tone_Type_DCS || r.Tone_Decode_Type == Tone_Type_DCS_Inverted
                                 ? lists.DCS_List
                                 : lists.CTCSS_List,
                             11);
        r.Optional_Signal = code(lists.Optional_Signal_List, 1);
        r.Two_Tone_Decode = code(lists.Two_Tone_Decode_List, 3);
        r.Scramble = code(lists.Scramble_List, 2);
        r.PTT_ID = code(lists.PTT_ID_List, 4);
        r.APRS_Rx = code(lists.APRS_Rx_List, 1);
        image.Write_String_To_Ram_File(Memory_Map::Channel_Store + Memory_Map::Channel_Record_Len * ch,
                                       Channel_Record_To_Hex(r));
        Channel_Flag_Set(bitmap, ch, true);
        Scan_Mark_Set(marks, ch, ch % lists.Scan_Mark_List.size());
    }
    image.Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap, bitmap);
    image.Write_String_To_Ram_File(Memory_Map::Scan_Mark_Bitmap, marks);
}

// Where two texts first part: the line of each, or the position in a text without lines.
QString First_Difference(const char *run, const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> lines_a = a.split('\n');
    const QList<QByteArray> lines_b = b.split('\n');
    for (int i = 0; i < qMax(lines_a.size(), lines_b.size()); ++i) {
        // value() yields an empty line past the end, so a text that stops early is reported at its
        // first missing line that is not empty.
        const QByteArray line_a = lines_a.value(i);
        const QByteArray line_b = lines_b.value(i);
        if (line_a == line_b)
            continue;
        // For one long line, printing both texts would be unreadable, so only the zero-based
        // position is given; if one text is the start of the other, that is the shorter one's
        // length.
        if (lines_a.size() == 1) {
            int at = 0;
            while (at < line_a.size() && at < line_b.size() && line_a.at(at) == line_b.at(at))
                ++at;
            return QStringLiteral("%1: differs from position %2").arg(QLatin1String(run)).arg(at);
        }
        return QStringLiteral("%1, line %2: %3 instead of %4")
            .arg(QLatin1String(run))
            .arg(i + 1)
            .arg(QString::fromUtf8(line_b), QString::fromUtf8(line_a));
    }
    return QString();
}

}  // namespace

class Tst_Channel_Csv_Languages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sameFileSameBytes_data();
    void sameFileSameBytes();

private:
    // Both members stay empty when a step of Run() fails, so a caller must check that there is
    // content before taking two equal results as a pass.
    struct Result
    {
        QByteArray Exported;
        QString Records;  // the memory channels' records, presence and scan marks after the import
    };
    // A memory page on a fresh image of the default document (with channels of every code when
    // asked), the given CSV imported (none: the document's own channels), then exported.
    Result Run(Language_Run run, const QByteArray &csv, bool every_code);
    void Set_English(bool english);

    std::unique_ptr<Run_Folder> Folder;
    // Qt keeps only a pointer to an installed translator, so it lives in the test object and
    // outlasts every run.
    QTranslator English_Translator;
    // False means the built-in Chinese texts are showing. Set_English() must stay the only place
    // that installs or removes the translator, or this flag no longer tells the language.
    bool English_Installed = false;
};

void Tst_Channel_Csv_Languages::initTestCase()
{
    QVERIFY(English_Translator.load(QStringLiteral(KVR_APP_DIR "/Config/English.qm")));
}

void Tst_Channel_Csv_Languages::init()
{
    Folder.reset(new Run_Folder);
    QVERIFY(Folder->Is_Valid());
    Dialog_Answer::Clear();
}

void Tst_Channel_Csv_Languages::cleanup()
{
    // Comes before the check, since a failing QCOMPARE leaves the function at once and the next
    // row would start in English.
    Set_English(false);
    // An answer still waiting means that an expected message box never came, which fails the row.
    QCOMPARE(Dialog_Answer::Pending(), 0);
    Folder.reset();
}

void Tst_Channel_Csv_Languages::Set_English(bool english)
{
    if (english == English_Installed)
        return;
    if (english)
        QCoreApplication::installTranslator(&English_Translator);
    else
        QCoreApplication::removeTranslator(&English_Translator);
    English_Installed = english;
}

Tst_Channel_Csv_Languages::Result Tst_Channel_Csv_Languages::Run(Language_Run run, const QByteArray &csv,
                                                                 bool every_code)
{
    Result result;
    const bool english_first = run == English || run == English_Then_Chinese;
    // Set before the page is built, so that its texts start out in the language of the import.
    Set_English(english_first);
    const QString document = Folder->File(QStringLiteral("Default/Default_CN.PF"));
    DATA_FILE_READ_WRITE image(document);
    if (!image.Read_All_File_Data_To_Ram(document))
        return result;
    if (every_code)
        Put_Every_Code(image, 200);
    CHANNEL_INFO_FORM page(nullptr, CHANNEL_INFO_FORM::Memory);
    page.Set_Windows_Data_From_SP_Read(&image, false);
    // An empty file means no import: the page keeps the channels loaded from the image.
    if (!csv.isEmpty()) {
        const QString in = Folder->File(QStringLiteral("in.csv"));
        if (!Write_File(in, csv))
            return result;
        // Prepared beforehand, because control is inside Import_CHIRP_CSV() by the time the
        // message box needs its answer.
        Dialog_Answer::Accept_Message_Box_After_Progress();
        if (!page.Import_CHIRP_CSV(in))
            return result;
    }
    if (run == Chinese_Then_English || run == English_Then_Chinese) {
        // As the window switches: the pages into the image, new texts, the pages from the image.
        page.Save_Windows_Data_To_Ram(&image);
        Set_English(!english_first);
        page.Retranslate_Windows_Text(true);
        // Refills the page from the image, which has the imported channels only because the page
        // was saved to it before the switch.
        page.Set_Windows_Data_From_SP_Read(&image, false);
    }
    const QString out = Folder->File(QStringLiteral("out.csv"));
    // Runs of one row share the folder, so an earlier run's export must not be there to be read as
    // this one's.
    QFile::remove(out);
    if (!page.Export_CHIRP_CSV(out))
        return result;
    // Brings the page's channels into the image, from which the records below are read; without a
    // language switch this is the first save after the import.
    page.Save_Windows_Data_To_Ram(&image);
    result.Exported = Read_File(out);
    result.Records = image.Read_String_From_Ram_File(Memory_Map::Channel_Store,
                                                     Memory_Map::Channel_Record_Len * Memory_Map::Memory_Channel_Count)
                     + image.Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap,
                                                       Memory_Map::Channel_Present_Bitmap_Len)
                     + image.Read_String_From_Ram_File(Memory_Map::Scan_Mark_Bitmap, Memory_Map::Scan_Mark_Bitmap_Len);
    return result;
}

void Tst_Channel_Csv_Languages::sameFileSameBytes_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("every_code");
    QTest::newRow("every CHIRP value") << Every_Value_File() << false;
    // The file is empty here because the test makes it itself, from the export of the Chinese run.
    QTest::newRow("a document with every code, exported") << QByteArray() << true;
}

void Tst_Channel_Csv_Languages::sameFileSameBytes()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, every_code);
    // First stage for this row: the same codes must export to the same file in each language
    // order. That file then replaces the empty csv, and the import stage below runs on it as for
    // the other row.
    if (every_code) {
        // The document's own channels: their export is the file the runs below import.
        const Result chinese = Run(Chinese, QByteArray(), true);
        // Two failed runs would both be empty and compare equal; asking for more than 100 lines of
        // the 200 channels rules that out.
        QVERIFY(chinese.Exported.count('\n') > 100);
        for (Language_Run run : {English, Chinese_Then_English, English_Then_Chinese}) {
            const Result other = Run(run, QByteArray(), true);
            QVERIFY2(other.Exported == chinese.Exported,
                     qPrintable(First_Difference(Run_Names[run], chinese.Exported, other.Exported)));
        }
        csv = chinese.Exported;
    }
    // Without every_code the image starts as the plain default document, so the codes under test
    // can come only from the imported file.
    const Result chinese = Run(Chinese, csv, false);
    QVERIFY(chinese.Exported.count('\n') > 100);
    for (Language_Run run : {English, Chinese_Then_English, English_Then_Chinese}) {
        const Result other = Run(run, csv, false);
        // Compared before the export, so that a wrong import is reported as such. The records are
        // one text without line breaks, and a difference is given as a position in the channel
        // store followed by the two bitmaps.
        QVERIFY2(other.Records == chinese.Records,
                 qPrintable(First_Difference(Run_Names[run], chinese.Records.toLatin1(), other.Records.toLatin1())));
        QVERIFY2(other.Exported == chinese.Exported,
                 qPrintable(First_Difference(Run_Names[run], chinese.Exported, other.Exported)));
    }
}

QTEST_MAIN(Tst_Channel_Csv_Languages)
#include "tst_channel_csv_languages.moc"

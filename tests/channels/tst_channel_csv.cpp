/*
 * Tests the CHIRP CSV import and export of a channel page by sending real files through it. A test
 * writes or exports a CSV in its own run folder, imports it into a page bound to an in-memory
 * image, and then checks cell texts, image bytes and the text of the message boxes. The round
 * trips read an export back into a second page over a second image, so nothing left in the first
 * can hide a loss. Import and export open modal boxes, so the answer has to be queued before the
 * call, and a pending count of zero afterwards shows it was used.
 */
#include "dialog_answer.h"
#include "full_disk.h"
#include "run_folder.h"
#include "special_files.h"
#include "test_files.h"

#include "channels/channel_frequency.h"
#include "channels/channel_info_form.h"
#include "channels/channel_record.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QtTest>

namespace C = Channel_Column;

namespace {

// The two literals join into one line of 21 column names. Tests use it both as the header of their
// input and as the exact first line expected of an export.
const char Header21[] = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                        "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// A file as CHIRP writes it: CRLF line ends, minimal quoting, every tone mode, hand-edited values
// and lines this radio cannot take.
QByteArray Chirp_File()
{
    // Location is also the table row, so the row numbers in importCells_data point at these lines.
    // There are 24 channel lines: 1 to 23 and the one with Location x.
    const QStringList lines = {
        QString::fromLatin1(Header21),
        "1,Simplex,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,50W,,,,,",
        "2,Rpt,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,\"Comment, with commas\tand tab\",,,,",
        "3,UHF,476.425,,,TSQL,88.5,123.0,023,NN,023,Tone->Tone,NFM,12.5,S,0.5W,,,,,",
        "4,Dcs,446.00625,,0.000000,DTCS,88.5,88.5,23,NR,23,Tone->Tone,NFM,6.25,,,,,,,",
        "5,60m,5.357000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,USB,1.00,,,,,,,",
        "6,Split,145.000000,split,435.000000,Cross,88.5,88.5,023,NN,071,Tone->DTCS,FM,5.00,,,,,,,",
        "7,Ελληνικά,145.525000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,DV,5.00,,,,,,,",
        "8,23cm,1296.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "x,Bad,145.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "9,BadFreq,abc,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,",
        "10,Air,118.008333,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,9.00,,,,,,,",
        "11,TsqlR,145.550000,,0.000000,TSQL-R,88.5,131.8,023,NN,023,Tone->Tone,FM,2.50,,,,,,,",
        "12,DtcsR,145.575000,,0.000000,DTCS-R,88.5,88.5,754,RN,023,Tone->Tone,FM,3.12,,,,,,,",
        "13,TT,145.600000,+,0.600000,Cross,67.0,254.1,023,NN,023,Tone->Tone,FM,10.00,,,,,,,",
        "14,D-,145.625000,,0.000000,Cross,88.5,88.5,032,RR,023,DTCS->,FM,15.00,,,,,,,",
        "15,-D,145.650000,,0.000000,Cross,88.5,88.5,023,NN,411,->DTCS,FM,20.00,,,,,,,",
        "16,-T,145.675000,,0.000000,Cross,88.5,141.3,023,NN,023,->Tone,FM,25.00,,,,,,,",
        "17,DT,145.700000,,0.000000,Cross,88.5,97.4,125,NN,023,DTCS->Tone,AM,25.00,,,,,,,",
        "18,DD,145.725000,,0.000000,Cross,88.5,88.5,125,NN,506,DTCS->DTCS,NAM,9.00,,,,,,,",
        "19,T-,145.750000,,0.000000,Cross,77.0,88.5,023,NN,023,Tone->,AM,50.00,,,,,,,",
        "20,ABCDEFGHIJKLMNOPQRSTUVWXYZ,145.775000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,100.00,,,,,,,",
        "21,一二三四五六七八九,145.800000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,,,,,,",
        QString::fromUtf8("22,Pad\u00A0,145.825000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,"),
        QString::fromUtf8("23,\u3000中继,145.850000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,"),
    };
    // The three bytes in front are the UTF-8 byte order mark, which the importer has to get past
    // before it can match the first header name. join() puts line ends only between lines, so the
    // last one is added by hand.
    return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// Channel lines for Locations first..last, one 25 kHz apart from 146 MHz, named C<location>.
QStringList Channel_Lines(int first, int last)
{
    // The offset is padded to six digits to stay a decimal fraction of a MHz: location 1 gives
    // 25000 and so 146.025000, location 20 gives 146.500000. This holds up to location 39; 40
    // would give seven digits and a wrong frequency.
    QStringList lines;
    for (int location = first; location <= last; ++location)
        lines << QStringLiteral("%1,C%1,146.%2,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,")
                     .arg(location)
                     .arg(location * 25000, 6, 10, QLatin1Char('0'));
    return lines;
}

// The lines with the one of Location location replaced.
QStringList With_Line(QStringList lines, int location, const QString &line)
{
    // The list was passed by value, so the edit through the reference changes this copy and the
    // caller's list stays as it was. The first field is compared as text: "04" does not match
    // location 4.
    for (QString &l : lines)
        if (l.section(QLatin1Char(','), 0, 0) == QString::number(location))
            l = line;
    return lines;
}

// Varied channels of every kind the table makes, one per row of a full table: receive frequencies
// on the band edges and anywhere in the range (on their mode's raster), every duplex kind with
// offsets from the smallest to the largest (some reach past a transmit band's edge, where the
// table puts the transmit frequency on the edge), receive-only channels, every step of every
// mode, every power and scan mark, every tone combination the CHIRP layout names, and names
// with commas, quotes, blanks, other scripts and characters outside the basic plane. Fields the
// layout does not carry keep a new channel's values.
struct Varied_Channel
{
    // The scan mark is kept beside the record because the image stores it in a bitmap of its own,
    // not in the 48 bytes of the channel.
    Channel_Record Record;
    int Scan_Mark = 0;
    bool Comes_Back_Split = false;  // its transmit frequency is not what duplex and offset give
};

// Builds the channels by running several counters of different period over i (mode by 4, duplex by
// 5, edges by 3, names by 10), so that the kinds meet in many combinations, and draws the rest at
// random. Values pass through the same normalising functions the program offers, since a record
// the table would alter on loading could not come back byte for byte.
QVector<Varied_Channel> Varied_Channels(int count, const Channel_Freq_Limits &limits)
{
    // The fixed seed gives the same channels on each run, so a failure can be repeated. Adding,
    // removing or reordering a draw changes the channels after it.
    QRandomGenerator random(34);
    const quint32 edges[] = {108000000, 585000000, 135997500, 136000000, 136002500, 173997500, 174000000,
                             174003125, 285000000, 299996875, 300000000, 399997500, 400000000, 469996875,
                             470000000, 470003125, 519996875, 520000000, 520002500, 118008333, 136008333,
                             173508333};
    // Picked with i / 5 while the duplex kind follows i % 5, so one offset holds for five channels
    // in a row and meets each duplex kind before the next one is taken.
    const quint32 offsets[] = {0, 2500, 3125, 600000, 1600000, 5000000, 10000000, 99996875, 100000000};
    // Eight Chinese characters of three UTF-8 bytes and the 24 letters both fill 24 bytes already,
    // so a number added behind them runs past the length at which names are cut. The radio sign
    // takes four UTF-8 bytes and two QChars.
    const QStringList names = {QStringLiteral("Rep, North"), QStringLiteral("Say \"hi\""), QStringLiteral(" lead"),
                               QStringLiteral("trail  "), QStringLiteral("一二三四五六七八"),
                               QStringLiteral("Ελληνικά"), QString::fromUtf8("\xF0\x9F\x93\xBB Radio"),
                               QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"), QStringLiteral("a\tb"), QStringLiteral("X")};
    // Tone encode and decode types as the layout names them: TSQL, Cross Tone->Tone, Tone, DTCS,
    // Cross DTCS->DTCS, DTCS->, ->DTCS, Tone->DTCS, DTCS->Tone, ->Tone, TSQL-R, DTCS-R.
    const int tones[][3] = {{1, 1, 1}, {1, 1, 0}, {1, 0, 0}, {2, 2, 1}, {2, 2, 0}, {2, 0, 0},
                            {0, 2, 0}, {1, 2, 0}, {2, 1, 0}, {0, 1, 0}, {0, 3, 0}, {0, 4, 0}};
    // The list sizes serve as exclusive upper bounds, so a drawn tone is always a valid index into
    // its list.
    const int ctcss = CTCSS_Tone_List().size();
    const int dcs = DCS_Code_List().size();
    QVector<Varied_Channel> channels(count);
    for (int i = 0; i < count; ++i) {
        Channel_Record &r = channels[i].Record;
        // Modes 2 and 3 are the AM ones here; they alone may use step 4, the 8.33k step.
        r.Mode = i % 4;
        const bool am = r.Mode >= 2;
        r.Step = int(random.bounded(12));
        if (!am && r.Step == 4)
            r.Step = 9;  // FM has no 8.33k
        // The raster flag must follow the step after its correction above, because the receive
        // frequency is normalised to a different grid for 8.33k.
        const bool raster_833 = am && r.Step == 4;
        // One channel in three takes the next edge, the others a random frequency. The bound is
        // exclusive, so 477000001 lets the draw reach 585000000, the top of the range.
        const qint64 wanted = i % 3 == 0 ? edges[(i / 3) % (sizeof edges / sizeof edges[0])]
                                         : 108000000 + qint64(random.bounded(477000001));
        r.Rx_Freq_Hz = quint32(Normalize_Rx_Freq_Hz(wanted, limits, raster_833));
        // The number i keeps most names apart; where i divides by 7 the bare name is used, so that
        // a trailing blank or the plain full-length name is tested at the very end of the field
        // too.
        r.Name = Channel_Name_Fit(names.at(i % names.size()) + (i % 7 ? QString::number(i) : QString()));
        r.Offset_Freq_Hz = offsets[(i / 5) % (sizeof offsets / sizeof offsets[0])];
        switch (i % 5) {
        case 0: r.Duplex = 0; break;
        case 1: r.Duplex = 1; break;
        case 2: r.Duplex = 2; break;
        case 3: r.Duplex = 3; break;
        default: r.Duplex = 0; r.Rx_Only = 1; break;
        }
        // Only a split channel has a transmit frequency of its own. The draw runs from the lower
        // edge of the first transmit band to the upper edge of the second, the + 1 making that
        // edge reachable. It can land in the gap between the bands, hence the normalising before
        // it is stored.
        if (r.Duplex == 3) {
            r.Offset_Freq_Hz = 600000;  // a split keeps the offset a new channel has
            r.Tx_Freq_Hz = quint32(Normalize_Tx_Freq_Hz(
                limits.Freq_Tx_Limit_Left_1 + qint64(random.bounded(quint32(limits.Freq_Tx_Limit_Right_2 - limits.Freq_Tx_Limit_Left_1 + 1))),
                limits));
        } else {
            // For the other kinds the transmit frequency follows from receive frequency, offset
            // and duplex, and is limited to the transmit bands on the way.
            r.Tx_Freq_Hz = quint32(Calc_Tx_Freq_Hz(r.Rx_Freq_Hz, r.Offset_Freq_Hz, r.Duplex, limits));
            // The same sum without any limit. Where the two differ, duplex and offset cannot
            // describe the channel in a file: 173.5 MHz plus 0.6 gives 174.1, but the stored value
            // is 174.0, so the line has to name the transmit frequency itself.
            const qint64 plain = r.Duplex == 1 ? qint64(r.Rx_Freq_Hz) - r.Offset_Freq_Hz
                                 : r.Duplex == 2 ? qint64(r.Rx_Freq_Hz) + r.Offset_Freq_Hz : r.Rx_Freq_Hz;
            channels[i].Comes_Back_Split = plain != r.Tx_Freq_Hz;
        }
        r.Power = int(random.bounded(3));
        channels[i].Scan_Mark = int(random.bounded(3));
        // Channels with i % 3 == 1 keep the tone fields of a new record, so channels without any
        // tone setting are covered as well.
        if (i % 3 != 1) {
            // The columns are encode type, decode type, and a flag that is 1 when both directions
            // share one code.
            const int *t = tones[random.bounded(int(sizeof tones / sizeof tones[0]))];
            r.Squelch_Type = 1;
            r.Tone_Encode_Type = t[0];
            r.Tone_Decode_Type = t[1];
            // Types 2 and 4 index the DCS list, the other types above 0 the CTCSS list. Type 0 has
            // no code and gives 0 without using up a random number.
            auto code = [&](int type) {
                return type == 0 ? 0 : int(random.bounded(type == 2 || type == 4 ? dcs : ctcss));
            };
            r.Encode_Tone = code(r.Tone_Encode_Type);
            r.Decode_Tone = t[2] ? r.Encode_Tone : code(r.Tone_Decode_Type);
            // A cross pair of one type that happens to draw the same code twice would be the same
            // record as TSQL or DTCS, and the cross kind would go untested. Moving the decode code
            // on by one, with a wrap at the end of its list, keeps them apart.
            if (!t[2] && r.Tone_Encode_Type == r.Tone_Decode_Type && r.Encode_Tone == r.Decode_Tone)
                r.Decode_Tone = (r.Decode_Tone + 1) % (r.Tone_Decode_Type == 2 ? dcs : ctcss);
            r.DCS_Polarity = int(random.bounded(4));
        }
    }
    return channels;
}

// Answers the import's question with the button of that text, keeping its text, and then
// accepts the import's report when it goes on.
void Answer_Import_Question(const QString &button, QString *text)
{
    // The handler runs later, from inside the modal box, so the button text is captured by value,
    // while text is the caller's string and has to live until the import has returned.
    Dialog_Answer::Next([button, text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // A box that is not a question is closed and text stays untouched, so the caller's check
        // of the question fails instead of the test hanging in a modal loop.
        if (!box || box->icon() != QMessageBox::Question) {
            qWarning("Answer_Import_Question: the next box asks nothing");
            modal->close();
            return;
        }
        *text = box->text();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == button) {
                b->click();
                return;
            }
        }
        // No button carries the wanted text: the box is closed all the same, because the import
        // waits for it.
        box->close();
    });
    // Only a confirmed import goes on to a report. Queuing a second answer for a cancelled one
    // would leave it pending, and the callers check that nothing is.
    if (button == QStringLiteral("确定"))
        Dialog_Answer::Accept_Message_Box_After_Progress();
}

// Collects the text of all columns of a row, so that two pages can be compared in one step,
// including columns that the CSV does not carry.
QStringList Row_Texts(CHANNEL_INFO_FORM *page, int row)
{
    QStringList texts;
    for (int c = 0; c < C::Count; ++c)
        texts << page->Cell_Text(row, c);
    return texts;
}

}  // namespace

// Qt Test calls the private slots by name: a slot ending in _data supplies the rows for the test
// it is named after. The helpers below are not slots and so are not run as tests.
class Tst_Channel_Csv : public QObject
{
    Q_OBJECT

private slots:
    // init and cleanup run around each data row, not just each test function. A row therefore
    // starts from an unused folder, image and page, and cannot depend on the row before it.
    void init();
    void cleanup();
    void importChirpFile();
    void importCells_data();
    void importCells();
    void olderLayouts_data();
    void olderLayouts();
    void exportLines();
    void exportThenImportGivesTheSameChannels();
    void namesComeBack_data();
    void namesComeBack();
    void everyChannelComesBackByteExact();
    void transmitOnABandEdgeComesBack_data();
    void transmitOnABandEdgeComesBack();
    void receiveOnlyRoundTrip_data();
    void receiveOnlyRoundTrip();
    void everyLineIsCounted_data();
    void everyLineIsCounted();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void importClearsMemberships();
    void importAsksBeforeItRemovesChannels_data();
    void importAsksBeforeItRemovesChannels();
    void longFieldsImportInTheTimeOfTheirSize_data();
    void longFieldsImportInTheTimeOfTheirSize();
    void exportFailures();

private:
    // The page belongs to Pages and the image to Images; tests use the returned pointers but must
    // not delete them.
    CHANNEL_INFO_FORM *New_Page(DATA_FILE_READ_WRITE *image);
    DATA_FILE_READ_WRITE *New_Image();
    // True only if the import succeeded and its one queued answer was used. An import that asks
    // before it replaces channels needs Answer_Import_Question instead.
    bool Import(CHANNEL_INFO_FORM *page, const QByteArray &bytes);
    CHANNEL_INFO_FORM *Import_Into_Fresh_Page(const QString &path, DATA_FILE_READ_WRITE **image);

    Run_Folder *Folder = nullptr;
    // Points at the first entry of Images, which owns it, so it is never deleted through this
    // pointer.
    DATA_FILE_READ_WRITE *Image = nullptr;
    QList<CHANNEL_INFO_FORM *> Pages;
    QList<DATA_FILE_READ_WRITE *> Images;
};

// Sets up a folder with the default document and loads that document into memory. Tests change
// only the loaded copy, which is why New_Image can read the same path again and get the default
// contents.
void Tst_Channel_Csv::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    const QString path = Folder->File(QStringLiteral("Default/Default_CN.PF"));
    Image = new DATA_FILE_READ_WRITE(path);
    QVERIFY(Image->Read_All_File_Data_To_Ram(path));
    Images << Image;
    // The dialog helper is reached through static calls and so outlives a single test; it is
    // cleared here for each one.
    Dialog_Answer::Clear();
}

// Pages go before the images because they were given pointers to them, and the folder goes last.
// Clearing the lists and pointers matters, since the same test object serves the next row.
void Tst_Channel_Csv::cleanup()
{
    qDeleteAll(Pages);
    Pages.clear();
    qDeleteAll(Images);
    Images.clear();
    Image = nullptr;
    delete Folder;
    Folder = nullptr;
}

// The page has no parent widget, so no Qt parent deletes it; adding it to Pages before it is
// loaded makes cleanup its owner from the start.
CHANNEL_INFO_FORM *Tst_Channel_Csv::New_Page(DATA_FILE_READ_WRITE *image)
{
    auto *page = new CHANNEL_INFO_FORM(nullptr, CHANNEL_INFO_FORM::Memory);
    Pages << page;
    page->Set_Windows_Data_From_SP_Read(image, false);
    return page;
}

// A second image of the default document, for a page that reads an export back.
DATA_FILE_READ_WRITE *Tst_Channel_Csv::New_Image()
{
    // The image is added to Images before the read, so it is deleted in cleanup even when the read
    // fails and the caller gets null.
    const QString path = Folder->File(QStringLiteral("Default/Default_CN.PF"));
    auto *image = new DATA_FILE_READ_WRITE(path);
    Images << image;
    return image->Read_All_File_Data_To_Ram(path) ? image : nullptr;
}

// Each call overwrites the same in.csv, so a test can import several times. A file that cannot be
// written gives false before any answer is queued.
bool Tst_Channel_Csv::Import(CHANNEL_INFO_FORM *page, const QByteArray &bytes)
{
    const QString path = Folder->File(QStringLiteral("in.csv"));
    if (!Write_File(path, bytes))
        return false;
    // Must come before the import: its report is modal and would otherwise wait for a user.
    Dialog_Answer::Accept_Message_Box_After_Progress();
    const bool ok = page->Import_CHIRP_CSV(path);
    return ok && Dialog_Answer::Pending() == 0;
}

// A new page over a new image of the default document, with the file at path imported; null
// when either cannot be had or the import leaves its answer unused.
CHANNEL_INFO_FORM *Tst_Channel_Csv::Import_Into_Fresh_Page(const QString &path, DATA_FILE_READ_WRITE **image)
{
    DATA_FILE_READ_WRITE *fresh = New_Image();
    if (!fresh)
        return nullptr;
    // The page is bound to the new image, so what the import writes can be read from that image
    // without touching the member Image.
    CHANNEL_INFO_FORM *page = New_Page(fresh);
    Dialog_Answer::Accept_Message_Box_After_Progress();
    // The caller's image pointer is set only after this check. Callers start it at null and test
    // the returned page before they use the image.
    if (!page->Import_CHIRP_CSV(path) || Dialog_Answer::Pending() != 0)
        return nullptr;
    *image = fresh;
    return page;
}

// Checks the result of the whole file at once: the counts in the report, the rows that must stay
// empty, and the match between the page and the image.
void Tst_Channel_Csv::importChirpFile()
{
    CHANNEL_INFO_FORM *page = New_Page(Image);
    QVERIFY(Import(page, Chirp_File()));
    // 5 (60 m), 8 (23 cm), x and 9 are left out and counted; the first refusal is named.
    const QString box = Dialog_Answer::Seen_Boxes().last();
    QVERIFY2(box.contains(QStringLiteral("已导入 20 行，跳过 4 行。")), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("第 6 行")), qPrintable(box));
    QVERIFY(page->Cell_Text(0, C::Rx_Freq).isEmpty());
    // Location x has no row to look at, so three of the four refused lines are checked here.
    for (int row : {5, 8, 9})
        QVERIFY(page->Cell_Text(row, C::Rx_Freq).isEmpty());
    // Every imported row is in the image as the page shows it.
    for (int row = 1; row <= 23; ++row) {
        if (page->Cell_Text(row, C::Rx_Freq).isEmpty())
            continue;
        // A record takes 48 bytes, so channel n starts 48 * n bytes into the store. Encoding the
        // row afresh from the table and comparing it with the image shows that the import updated
        // both; nothing is saved in between.
        QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Channel_Store + 48 * row, 48),
                 page->Encoder_One_Channel_Info_From_Table(row));
        QCOMPARE(page->Cell_Text(row, C::Zones), QStringLiteral("无"));
    }
}

// Each row names one cell of the imported Chirp_File() and the text it must show. The casts to int
// are needed because Qt Test checks the type of each value against the type of its column.
void Tst_Channel_Csv::importCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain frequency") << 1 << int(C::Rx_Freq) << "146.520000";
    QTest::newRow("50W is high") << 1 << int(C::Power) << "高功";
    QTest::newRow("no tone") << 1 << int(C::Squelch_Type) << "载波";
    QTest::newRow("minus offset") << 2 << int(C::Duplex) << "负差频";
    // 146.940000 less the offset 0.600000 gives 146.340000; the file holds only the receive
    // frequency and the offset.
    QTest::newRow("its transmit frequency") << 2 << int(C::Tx_Freq) << "146.340000";
    QTest::newRow("5.0W is low") << 2 << int(C::Power) << "低功";
    QTest::newRow("tone") << 2 << int(C::Encode_Tone) << "100.0";
    QTest::newRow("hand-edited frequency") << 3 << int(C::Rx_Freq) << "476.425000";
    // With no duplex and an empty offset, the channel transmits where it receives.
    QTest::newRow("empty offset") << 3 << int(C::Tx_Freq) << "476.425000";
    QTest::newRow("NFM") << 3 << int(C::Mode) << "FM-N";
    QTest::newRow("TStep 12.5") << 3 << int(C::Step) << "12.5k";
    QTest::newRow("skip") << 3 << int(C::Scan_Mark) << "跳过";
    QTest::newRow("TSQL decode") << 3 << int(C::Decode_Tone) << "123.0";
    QTest::newRow("6.25 kHz raster") << 4 << int(C::Rx_Freq) << "446.006250";
    // The file has the code without its leading zero; it has to be matched to the three-digit
    // entry 023.
    QTest::newRow("DtcsCode 23") << 4 << int(C::Encode_Tone) << "023";
    // N is normal and R reversed, the transmit side first: NR is normal on transmit and reversed
    // on receive.
    QTest::newRow("polarity") << 4 << int(C::DCS_Polarity) << "发正收反";
    // For a split line the Offset column holds the transmit frequency itself, not a difference.
    QTest::newRow("split") << 6 << int(C::Tx_Freq) << "435.000000";
    // CrossMode Tone->DTCS gives the two directions different types. The decode code then comes
    // from RxDtcsCode, 071, and not from DtcsCode, 023.
    QTest::newRow("cross decode type") << 6 << int(C::Tone_Decode_Type) << "数字";
    QTest::newRow("cross decode code") << 6 << int(C::Decode_Tone) << "071";
    QTest::newRow("other script") << 7 << int(C::Name) << "Ελληνικά";
    QTest::newRow("DV is FM") << 7 << int(C::Mode) << "FM";
    // 118.008333 lies on the 8.33 kHz raster; rounding it to the raster of the other steps would
    // move the channel.
    QTest::newRow("airband keeps its raster") << 10 << int(C::Rx_Freq) << "118.008333";
    // The file says TStep 9.00 for this AM channel, which the import maps to 8.33k.
    QTest::newRow("airband step") << 10 << int(C::Step) << "8.33k";
    QTest::newRow("TSQL-R") << 11 << int(C::Tone_Decode_Type) << "模拟反向";
    QTest::newRow("DTCS-R code") << 12 << int(C::Decode_Tone) << "754";
    // The file has two decimals, 3.12, which must still select the 3.125 kHz step.
    QTest::newRow("3.125 step") << 12 << int(C::Step) << "3.125K";
    QTest::newRow("AM 25k") << 17 << int(C::Step) << "25k";
    QTest::newRow("NAM") << 18 << int(C::Mode) << "AM-N";
    // 26 letters go in and 24 stay, one byte each.
    QTest::newRow("name cut at 24 bytes") << 20 << int(C::Name) << "ABCDEFGHIJKLMNOPQRSTUVWX";
    // Nine characters of three bytes make 27 bytes. The cut falls after the eighth, at 24, so no
    // character is split.
    QTest::newRow("name cut at a character") << 21 << int(C::Name) << "一二三四五六七八";
    // QString::trimmed() would remove this space and the ideographic one in the next row, so the
    // two rows fail if the import trims names that way.
    QTest::newRow("no-break space kept") << 22 << int(C::Name) << QString::fromUtf8("Pad\u00A0");
    QTest::newRow("ideographic space kept") << 23 << int(C::Name) << QString::fromUtf8("\u3000中继");
}

void Tst_Channel_Csv::importCells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    CHANNEL_INFO_FORM *page = New_Page(Image);
    QVERIFY(Import(page, Chirp_File()));
    QCOMPARE(page->Cell_Text(row, column), text);
}

// Headers with fewer columns: both lack RxDtcsCode, CrossMode and DVCODE, and the first lacks
// Power as well. Mode and the columns after it thus sit at other positions than in the 21-column
// layout, so they must be found by name. Without a Power column the channel gets low power.
void Tst_Channel_Csv::olderLayouts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("power");
    QTest::newRow("17 columns") << QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                              "DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL\n"
                                              "0,Old,145.500000,+,0.600000,Tone,88.5,88.5,023,NN,NFM,25.00,S,,,,\n")
                                << "低功";
    QTest::newRow("18 columns") << QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                              "DtcsPolarity,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL\n"
                                              "0,Old,145.500000,+,0.600000,Tone,88.5,88.5,023,NN,NFM,25.00,S,50W,,,,\n")
                                << "高功";
}

void Tst_Channel_Csv::olderLayouts()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, power);
    CHANNEL_INFO_FORM *page = New_Page(Image);
    QVERIFY(Import(page, file));
    QCOMPARE(page->Cell_Text(0, C::Name), QStringLiteral("Old"));
    // 145.500000 plus the offset 0.600000.
    QCOMPARE(page->Cell_Text(0, C::Tx_Freq), QStringLiteral("146.100000"));
    QCOMPARE(page->Cell_Text(0, C::Mode), QStringLiteral("FM-N"));
    QCOMPARE(page->Cell_Text(0, C::Step), QStringLiteral("25k"));
    QCOMPARE(page->Cell_Text(0, C::Scan_Mark), QStringLiteral("跳过"));
    QCOMPARE(page->Cell_Text(0, C::Power), power);
}

// Imports two channels and compares the export with the expected text line by line. The input is
// written just as the export should write it, so quoting, number formats, the 5W and 10W powers
// and the order of the lines must all match.
void Tst_Channel_Csv::exportLines()
{
    CHANNEL_INFO_FORM *page = New_Page(Image);
    // The name holds commas and quotes, which forces the quoted form with doubled quotes. Location
    // 999 is the last row of the table.
    QVERIFY(Import(page, QByteArray(Header21) + "\n"
                         "3,\"Say \"\"hi\"\", ok\",145.000000,split,435.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,S,5W,,,,,\n"
                         "999,Last,438.500000,,0.000000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,10W,,,,,\n"));
    const QString path = Folder->File(QStringLiteral("out.csv"));
    QVERIFY(page->Export_CHIRP_CSV(path));
    // Splitting at the line feed alone would leave a carriage return on each line, so the
    // comparison also fixes the line end as LF. The file ends in a line end, which gives the empty
    // last entry.
    const QStringList lines = QString::fromUtf8(Read_File(path)).split(QLatin1Char('\n'));
    QCOMPARE(lines, (QStringList{
                        QString::fromLatin1(Header21),
                        "3,\"Say \"\"hi\"\", ok\",145.000000,split,435.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,S,5W,,,,,",
                        "999,Last,438.500000,,0.000000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,10W,,,,,",
                        QString()}));
}

// Sends the whole sample file through import, export and a second import, then compares the two
// pages over all 1000 rows, empty ones included, and the two images byte by byte.
void Tst_Channel_Csv::exportThenImportGivesTheSameChannels()
{
    CHANNEL_INFO_FORM *page = New_Page(Image);
    QVERIFY(Import(page, Chirp_File()));
    const QString path = Folder->File(QStringLiteral("round.csv"));
    QVERIFY(page->Export_CHIRP_CSV(path));
    // Writes the page's data to its image, and the same is done for the second page below, so the
    // images are compared in the same state.
    page->Save_Windows_Data_To_Ram(Image);
    // White space at the ends of a name is quoted, so that no reader trims it.
    const QString exported = QString::fromUtf8(Read_File(path));
    // The line feed and Location in front and the frequency behind pin the quotes to the whole
    // Name field of this channel.
    QVERIFY(exported.contains(QString::fromUtf8("\n22,\"Pad\u00A0\",145.825000,")));
    QVERIFY(exported.contains(QString::fromUtf8("\n23,\"\u3000中继\",145.850000,")));

    DATA_FILE_READ_WRITE *fresh = nullptr;
    CHANNEL_INFO_FORM *again = Import_Into_Fresh_Page(path, &fresh);
    QVERIFY(again);
    again->Save_Windows_Data_To_Ram(fresh);
    for (int row = 0; row < 1000; ++row) {
        // Channel_Info_Hex is text with two hex digits a byte, so the 48 bytes of a channel take
        // 96 characters.
        QCOMPARE(again->Channel_Info_Hex.mid(96 * row, 96), page->Channel_Info_Hex.mid(96 * row, 96));
        QCOMPARE(Row_Texts(again, row), Row_Texts(page, row));
    }
    QCOMPARE(fresh->Read_String_From_Ram_File(Memory_Map::Channel_Store, 48 * 1000),
             Image->Read_String_From_Ram_File(Memory_Map::Channel_Store, 48 * 1000));
    QCOMPARE(fresh->Read_String_From_Ram_File(Memory_Map::Scan_Mark_Bitmap, Memory_Map::Scan_Mark_Bitmap_Len),
             Image->Read_String_From_Ram_File(Memory_Map::Scan_Mark_Bitmap, Memory_Map::Scan_Mark_Bitmap_Len));
}

// The name as set on the page and the name after the round trip. CR and LF together become one
// space, not two: a,"b" CRLF c comes back as a,"b" c.
void Tst_Channel_Csv::namesComeBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("back");
    QTest::newRow("no-break space before") << QString::fromUtf8("\u00A0Lead") << QString::fromUtf8("\u00A0Lead");
    QTest::newRow("ideographic space after") << QString::fromUtf8("中继\u3000") << QString::fromUtf8("中继\u3000");
    QTest::newRow("both, and a blank") << QString::fromUtf8("\u3000 B\u00A0") << QString::fromUtf8("\u3000 B\u00A0");
    QTest::newRow("line feed") << "two\nlines" << "two lines";
    QTest::newRow("CRLF, comma and quote") << "a,\"b\"\r\nc" << "a,\"b\" c";
}

// A name typed or loaded into the page comes back from its export as the page held it; a line
// break, which the layout's one line a channel cannot hold, as a space.
void Tst_Channel_Csv::namesComeBack()
{
    QFETCH(QString, name);
    QFETCH(QString, back);
    CHANNEL_INFO_FORM *page = New_Page(Image);
    // The second channel is there to notice a line that spills over: if the first name broke its
    // line, the count of lines or the second name would be wrong.
    QVERIFY(Import(page, QByteArray(Header21) + "\n"
                         "1,One,145.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"
                         "2,Two,146.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"));
    // The name is set on the cell directly, because a file could not bring a line break into it.
    page->Set_Cell_Text(1, C::Name, name);
    QCOMPARE(page->Cell_Text(1, C::Name), name);
    const QString path = Folder->File(QStringLiteral("names.csv"));
    QVERIFY(page->Export_CHIRP_CSV(path));
    // The header and two channels; a line break left in the name would make a fourth.
    QCOMPARE(Read_File(path).count('\n'), 3);

    DATA_FILE_READ_WRITE *fresh = nullptr;
    CHANNEL_INFO_FORM *again = Import_Into_Fresh_Page(path, &fresh);
    QVERIFY(again);
    const QString report = Dialog_Answer::Seen_Boxes().last();
    QVERIFY2(report.contains(QStringLiteral("已导入 2 行，跳过 0 行。")), qPrintable(report));
    QCOMPARE(again->Cell_Text(1, C::Name), back);
    // Reads channel 1, 48 bytes into the store, from the image, so the name is checked in the
    // stored record and not just on the page.
    QCOMPARE(Channel_Record_From_Hex(fresh->Read_String_From_Ram_File(Memory_Map::Channel_Store + 48, 48)).Name, back);
    QCOMPARE(again->Cell_Text(2, C::Name), QStringLiteral("Two"));
}

// A full table of varied channels, exported and imported into a fresh document through the page
// and a file, gives every record, presence bit and scan mark back byte for byte; a channel whose
// transmit frequency the table put on a band edge comes back as a split channel on the same
// frequencies.
void Tst_Channel_Csv::everyChannelComesBackByteExact()
{
    CHANNEL_INFO_FORM *page = New_Page(Image);
    // The generator needs the limits the table itself works with, so they are copied from the page
    // rather than written out here.
    Channel_Freq_Limits limits;
    limits.Freq_Limit_Left = page->Freq_Limit_Left;
    limits.Freq_Limit_Right = page->Freq_Limit_Right;
    limits.Offset_Freq_Limit_Left = page->Offset_Freq_Limit_Left;
    limits.Offset_Freq_Limit_Right = page->Offset_Freq_Limit_Right;
    limits.Freq_Tx_Limit_Left_1 = page->Freq_Tx_Limit_Left_1;
    limits.Freq_Tx_Limit_Right_1 = page->Freq_Tx_Limit_Right_1;
    limits.Freq_Tx_Limit_Left_2 = page->Freq_Tx_Limit_Left_2;
    limits.Freq_Tx_Limit_Right_2 = page->Freq_Tx_Limit_Right_2;
    const QVector<Varied_Channel> channels = Varied_Channels(1000, limits);
    QString records;
    // Starts from the bitmap in the image, so bits that belong to none of the channels keep their
    // values and the comparison at the end can cover the whole bitmap.
    QString marks = Image->Read_String_From_Ram_File(Memory_Map::Scan_Mark_Bitmap, Memory_Map::Scan_Mark_Bitmap_Len);
    for (int ch = 0; ch < channels.size(); ++ch) {
        records += Channel_Record_To_Hex(channels[ch].Record);
        Scan_Mark_Set(marks, ch, channels[ch].Scan_Mark);
    }
    // The records go into the image directly, not through cells, so that they hold exactly the
    // generated bytes. The page does not know of them until it is loaded again below.
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Store, records));
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Scan_Mark_Bitmap, marks));
    // 128 bytes have 1024 bits, one a channel for 1000 channels; the bits left over keep what the
    // image held. Without its presence bit a channel would not count as one that exists.
    QString present = Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128);
    for (int ch = 0; ch < 1000; ++ch)
        Channel_Flag_Set(present, ch, true);
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap, present));
    // Loads the page again, now with the records, marks and presence bits written above. The
    // export must come after this.
    page->Set_Windows_Data_From_SP_Read(Image, false);
    const QString path = Folder->File(QStringLiteral("full.csv"));
    QVERIFY(page->Export_CHIRP_CSV(path));

    DATA_FILE_READ_WRITE *fresh = nullptr;
    CHANNEL_INFO_FORM *again = Import_Into_Fresh_Page(path, &fresh);
    QVERIFY(again);
    const QString report = Dialog_Answer::Seen_Boxes().last();
    QVERIFY2(report.contains(QStringLiteral("已导入 1000 行，跳过 0 行。")), qPrintable(report));
    again->Save_Windows_Data_To_Ram(fresh);
    int split = 0;
    for (int ch = 0; ch < channels.size(); ++ch) {
        Channel_Record expected = channels[ch].Record;
        // A file can give such a channel its stored transmit frequency only as a split. It
        // therefore returns with duplex 3 and the offset of a new channel, while both frequencies
        // must stay the same.
        if (channels[ch].Comes_Back_Split) {
            ++split;
            expected.Duplex = 3;
            expected.Offset_Freq_Hz = 600000;
        }
        QCOMPARE(fresh->Read_String_From_Ram_File(Memory_Map::Channel_Store + 48 * ch, 48), Channel_Record_To_Hex(expected));
    }
    // Guards the test itself: if the generator stopped making channels whose transmit frequency
    // lands on an edge, the case above would pass without being tried.
    QVERIFY(split > 10);
    QCOMPARE(fresh->Read_String_From_Ram_File(Memory_Map::Scan_Mark_Bitmap, Memory_Map::Scan_Mark_Bitmap_Len), marks);
    QCOMPARE(fresh->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128), present);
    // Exported again, the file is the same.
    const QString second = Folder->File(QStringLiteral("again.csv"));
    QVERIFY(again->Export_CHIRP_CSV(second));
    // The first file already names those channels as split, so a second trip has nothing more to
    // change.
    QCOMPARE(Read_File(second), Read_File(path));
}

void Tst_Channel_Csv::transmitOnABandEdgeComesBack_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("duplex");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("exported");  // Duplex,Offset of the line
    // 173.5 plus 0.6 is 174.1, past the upper edge of the first band, so the table stores 174.0.
    // The line must carry that frequency; "+,0.600000" would describe another one.
    QTest::newRow("plus past band 1") << "173.5" << "正差频" << "0.6" << "174.000000" << "split,174.000000";
    // Even a zero offset can end outside the bands: 364.9175 lies below the second band and goes
    // up to its edge at 400.
    QTest::newRow("minus below band 2") << "364.9175" << "负差频" << "0" << "400.000000" << "split,400.000000";
    QTest::newRow("minus below band 1") << "136.5" << "负差频" << "1" << "136.000000" << "split,136.000000";
    QTest::newRow("plus past band 2") << "519.5" << "正差频" << "5" << "520.000000" << "split,520.000000";
    // 285.0025 lies between the bands, 111 MHz above 174 and 115 MHz below 400, and goes to the
    // nearer edge.
    QTest::newRow("between the bands") << "285" << "正差频" << "0.0025" << "174.000000" << "split,174.000000";
    QTest::newRow("no offset, below band 1") << "120" << "正差频" << "0" << "136.000000" << "split,136.000000";
    // The counterpart to the rows above: 144.9 lies inside the band, nothing is moved, and the
    // line keeps its duplex and offset.
    QTest::newRow("inside band 1") << "145.5" << "负差频" << "0.6" << "144.900000" << "-,0.600000";
}

// The issue's channels typed into the page: the transmit frequency the table stored is the one
// that comes back from the file.
void Tst_Channel_Csv::transmitOnABandEdgeComesBack()
{
    QFETCH(QString, rx);
    QFETCH(QString, duplex);
    QFETCH(QString, offset);
    QFETCH(QString, tx);
    QFETCH(QString, exported);
    CHANNEL_INFO_FORM *page = New_Page(Image);
    QVERIFY(Import(page, QByteArray(Header21) + "\n1,Keep,145.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"));
    // The three cells are set one after the other, and the transmit cell must follow from them
    // without being typed.
    page->Set_Cell_Text(5, C::Rx_Freq, rx);
    page->Set_Cell_Text(5, C::Duplex, duplex);
    page->Set_Cell_Text(5, C::Offset_Freq, offset);
    QCOMPARE(page->Cell_Text(5, C::Tx_Freq), tx);
    const QString path = Folder->File(QStringLiteral("edge.csv"));
    QVERIFY(page->Export_CHIRP_CSV(path));
    // Index 0 is the header and 1 the channel named Keep, so the edited row 5 is at index 2.
    // value() gives an empty text if the line is absent, which then fails the comparison.
    const QString line = QString::fromUtf8(Read_File(path)).split(QLatin1Char('\n')).value(2);
    QCOMPARE(line.section(QLatin1Char(','), 3, 4), exported);

    DATA_FILE_READ_WRITE *fresh = nullptr;
    CHANNEL_INFO_FORM *again = Import_Into_Fresh_Page(path, &fresh);
    QVERIFY(again);
    const QString report = Dialog_Answer::Seen_Boxes().last();
    QVERIFY2(report.contains(QStringLiteral("已导入 2 行，跳过 0 行。")), qPrintable(report));
    QCOMPARE(again->Cell_Text(5, C::Rx_Freq), page->Cell_Text(5, C::Rx_Freq));
    QCOMPARE(again->Cell_Text(5, C::Tx_Freq), tx);
    // Image is read with no save before it, so this also relies on cell edits reaching the image
    // as they are made.
    const Channel_Record before = Channel_Record_From_Hex(Image->Read_String_From_Ram_File(Memory_Map::Channel_Store + 48 * 5, 48));
    const Channel_Record after = Channel_Record_From_Hex(fresh->Read_String_From_Ram_File(Memory_Map::Channel_Store + 48 * 5, 48));
    QCOMPARE(after.Rx_Freq_Hz, before.Rx_Freq_Hz);
    QCOMPARE(after.Tx_Freq_Hz, before.Tx_Freq_Hz);
    QCOMPARE(after.Name, before.Name);
}

void Tst_Channel_Csv::receiveOnlyRoundTrip_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("set_on_page");  // the receive-only cell is picked on the page after the import
    QTest::addColumn<QString>("exported");
    QTest::addColumn<QString>("rx_only");  // the cell after export and import into a fresh page
    // Marine channels as CHIRP lists them: receive only, duplex "off".
    QTest::newRow("marine 15") << QByteArray("15,15,156.750000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,5W,,,,,")
                               << false << "15,15,156.750000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,5W,,,,,"
                               << "只接收";
    QTest::newRow("marine 44") << QByteArray("44,AIS1,161.975000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,5W,,,,,")
                               << false << "44,AIS1,161.975000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,5W,,,,,"
                               << "只接收";
    // Once marked receive only, the line says "off" in place of the minus sign, but the offset and
    // the tone stay in it.
    QTest::newRow("marked on the page, with an offset")
        << QByteArray("7,Rpt,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,") << true
        << "7,Rpt,146.940000,off,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,," << "只接收";
    // The 435 MHz transmit frequency does not go into an "off" line. The exported offset is 0.6,
    // the value a split channel keeps from a new one.
    QTest::newRow("marked on the page, split")
        << QByteArray("8,Split,145.000000,split,435.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,") << true
        << "8,Split,145.000000,off,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,," << "只接收";
    // The counterpart: a channel not marked as receive only keeps its duplex sign and must not
    // come back with the mark.
    QTest::newRow("a repeater may transmit")
        << QByteArray("7,Rpt,146.940000,-,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,") << false
        << "7,Rpt,146.940000,-,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,," << "关闭";
}

void Tst_Channel_Csv::receiveOnlyRoundTrip()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, set_on_page);
    QFETCH(QString, exported);
    QFETCH(QString, rx_only);
    CHANNEL_INFO_FORM *page = New_Page(Image);
    QVERIFY(Import(page, QByteArray(Header21) + "\r\n" + line + "\r\n"));
    // The row is taken from the first field of the expected line, since Location and row are the
    // same number.
    const int row = exported.section(QLatin1Char(','), 0, 0).toInt();
    if (set_on_page)
        page->Table()->item(row, C::Rx_Only)->setText(QStringLiteral("只接收"));
    const QString path = Folder->File(QStringLiteral("rx-only.csv"));
    QVERIFY(page->Export_CHIRP_CSV(path));
    QCOMPARE(QString::fromUtf8(Read_File(path)).split(QLatin1Char('\n')).value(1), exported);

    DATA_FILE_READ_WRITE *fresh = nullptr;
    CHANNEL_INFO_FORM *again = Import_Into_Fresh_Page(path, &fresh);
    QVERIFY(again);
    QCOMPARE(again->Cell_Text(row, C::Rx_Only), rx_only);
    // The record in the image says so too.
    QCOMPARE(Channel_Record_From_Hex(fresh->Read_String_From_Ram_File(Memory_Map::Channel_Store + 48 * row, 48)).Rx_Only,
             rx_only == QStringLiteral("只接收") ? 1 : 0);
}

// Hostile lines are skipped one by one with their reason; every channel line of the file counts
// once, as imported or as skipped, and the others still come in.
void Tst_Channel_Csv::everyLineIsCounted_data()
{
    QTest::addColumn<QStringList>("lines");  // the channel lines; the header is line 1
    QTest::addColumn<int>("imported");
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<QString>("rows");  // "row=name" checks, "row=" for a row left empty

    const QStringList twenty = Channel_Lines(1, 20);
    // The quote opens the Name field and is not closed on its line. Only this line may be lost;
    // the reader must not search the following lines for the closing quote.
    const QString q5 = "5,\"Q5,146.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,";
    QTest::newRow("stray quote on line 6") << With_Line(twenty, 5, q5) << 19 << QStringList{"第 6 行：引号未闭合"}
                                           << "4=C4,5=,6=C6,20=C20";
    QTest::newRow("two stray quotes")
        << With_Line(With_Line(twenty, 5, q5), 12, "12,Q12\",146.300000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,")
        << 19 << QStringList{"第 6 行：引号未闭合"} << "5=,6=C6,12=Q12\",13=C13";
    QTest::newRow("stray quote on the last line")
        << With_Line(twenty, 20, "20,\"Q20,146.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,")
        << 19 << QStringList{"第 21 行：引号未闭合"} << "19=C19,20=";
    // The break turns one channel into two lines, so 21 are counted: 19 imported and 2 skipped.
    // The second half starts with B" and has its third field, the frequency, empty, which gives
    // the other reason.
    QTest::newRow("a line break inside quotes")
        << With_Line(twenty, 3, "3,\"A\r\nB\",146.075000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,")
        << 19 << QStringList{"第 4 行：引号未闭合", "第 5 行：没有频率"} << "2=C2,3=,4=C4";
    // Transmit frequencies outside both transmit bands, given or reached through the offset.
    const QString split = "%1,S%2,446.000000,split,%2,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,";
    QStringList transmit = With_Line(twenty, 2, split.arg(2).arg("600.000000"));
    transmit = With_Line(transmit, 3, split.arg(3).arg("300.000000"));
    transmit = With_Line(transmit, 4, split.arg(4).arg("50.000000"));
    // 146.52 less 50 is 96.52 MHz, below the first band. Unlike a value typed into the table, a
    // line in a file is refused here instead of being moved to the edge.
    transmit = With_Line(transmit, 5, "5,M,146.520000,-,50.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,");
    transmit = With_Line(transmit, 6, split.arg(6).arg("435.000000"));
    // Here the offset of 120 MHz is itself over the limit, and the report gives that reason rather
    // than the one for the transmit frequency.
    transmit = With_Line(transmit, 7, "7,O,510.000000,-,120.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,");
    QTest::newRow("transmit frequency outside the bands")
        << transmit << 15
        << QStringList{"第 3 行：发射频率超出本机范围", "第 4 行：发射频率超出本机范围", "第 5 行：发射频率超出本机范围",
                       "第 6 行：发射频率超出本机范围", "第 8 行：差频超出本机范围"}
        << "1=C1,2=,3=,4=,5=,6=S435.000000,7=,8=C8";
    // The first line of a Location wins; a later one would overwrite it unseen.
    QTest::newRow("duplicate location")
        << twenty + QStringList{"4,Dup,147.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,",
                                "04,Dup2,147.025000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,"}
        << 20 << QStringList{"第 22 行：重复的位置", "第 23 行：重复的位置"} << "4=C4,5=C5";
    QStringList stray = twenty;
    for (int location = 1; location <= 12; ++location)
        stray = With_Line(stray, location, QStringLiteral("%1,\"Q,146.000000").arg(location));
    QTest::newRow("many skipped lines, the first ten named")
        << stray << 8 << QStringList{"第 2 行：引号未闭合", "第 11 行：引号未闭合", "另有 2 行被跳过，未逐一列出。"}
        << "12=,13=C13";
}

void Tst_Channel_Csv::everyLineIsCounted()
{
    QFETCH(QStringList, lines);
    QFETCH(int, imported);
    QFETCH(QStringList, reasons);
    QFETCH(QString, rows);
    const QByteArray body = lines.join(QStringLiteral("\r\n")).toUtf8();
    // Counts the lines of the file, not the entries of the list, so a line break inside a field
    // adds one. The body has no line end of its own, hence the + 1.
    const int channel_lines = body.count('\n') + 1;
    CHANNEL_INFO_FORM *page = New_Page(Image);
    QVERIFY(Import(page, QByteArray(Header21) + "\r\n" + body + "\r\n"));
    const QString box = Dialog_Answer::Seen_Boxes().last();
    // The skipped number is all lines less the imported ones, so a line missing from both counts
    // fails here.
    QVERIFY2(box.contains(QStringLiteral("已导入 %1 行，跳过 %2 行。").arg(imported).arg(channel_lines - imported)),
             qPrintable(box));
    for (const QString &reason : reasons)
        QVERIFY2(box.contains(reason), qPrintable(box));
    for (const QString &check : rows.split(QLatin1Char(','))) {
        const int row = check.section(QLatin1Char('='), 0, 0).toInt();
        const QString name = check.section(QLatin1Char('='), 1);
        QCOMPARE(page->Cell_Text(row, C::Name), name);
        // For a row that was left out, the name is compared with an empty text and there is no
        // record to compare.
        if (!name.isEmpty())
            QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Channel_Store + 48 * row, 48),
                     page->Encoder_One_Channel_Info_From_Table(row));
    }
}

void Tst_Channel_Csv::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("lower-case header") << QByteArray("location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq\n"
                                                     "1,A,145.000000,,,,,\n")
                                       << "文件数据异常!";
    QTest::newRow("seven columns") << QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq\n")
                                   << "文件数据异常!";
    QTest::newRow("empty file") << QByteArray() << "文件数据异常!";
    QTest::newRow("quote open in the header")
        << QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,\"DtcsCode,Mode\n"
                      "1,A,145.000000,,,,,,023,FM\n")
        << "文件数据异常!";
    // Far more than the radio's 1000 channels: refused before a line is read.
    QByteArray many = QByteArray(Header21) + "\n";
    // Runs to 10000 inclusive and so makes 10001 lines. They are short, well below 4 MiB together,
    // so it is the number of lines that refuses the file. The remainder keeps each Location in
    // range.
    for (int i = 0; i <= 10000; ++i)
        many += QByteArray::number(i % 1000) + ",A,145.000000\n";
    QTest::newRow("more than 10000 lines") << many << "文件过大，无法导入";
    QByteArray large = QByteArray(Header21) + "\n";
    const QByteArray comment(1000, 'x');
    // 4300 lines with a comment of 1000 bytes come to more than the 4194304 bytes of 4 MiB but
    // stay below 10000 lines, so here the size alone decides.
    for (int i = 0; i < 4300; ++i)
        large += QByteArray::number(i % 1000) + ",A,145.000000,,,,,,,,,,FM,5.00,,5W," + comment + ",,,,\n";
    QTest::newRow("larger than 4 MiB") << large << "文件过大，无法导入";
    // Both lines are refused, 50.125 MHz for its frequency and z for its Location. A file without
    // one usable line must leave the old channels in place and say why.
    QTest::newRow("no valid line") << QByteArray(Header21) + "\n1,A,50.125000,,,,,,,,,,FM,5.00,,,,,,,\nz,B,145.0\n"
                                   << "第 2 行";
}

void Tst_Channel_Csv::refusedFilesChangeNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    CHANNEL_INFO_FORM *page = New_Page(Image);
    // A channel is imported first, so that there is something to lose; on an empty page an import
    // that cleared it before refusing the file would go unseen.
    QVERIFY(Import(page, QByteArray(Header21) + "\n4,Keep,145.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"));
    // Keeps the whole image as text, so that a change outside the channel store is found too.
    const QString before = Image->Ram_File_Text;
    const QString path = Folder->File(QStringLiteral("bad.csv"));
    QVERIFY(Write_File(path, file));
    Dialog_Answer::Accept_Message_Box_After_Progress();
    QVERIFY(!page->Import_CHIRP_CSV(path));
    QCOMPARE(Dialog_Answer::Pending(), 0);
    const QString report = Dialog_Answer::Seen_Boxes().last();
    QVERIFY2(report.contains(message), qPrintable(report));
    QCOMPARE(page->Cell_Text(4, C::Name), QStringLiteral("Keep"));
    QCOMPARE(Image->Ram_File_Text, before);

    Dialog_Answer::Accept_Message_Box_After_Progress();
    QVERIFY(!page->Import_CHIRP_CSV(Folder->File(QStringLiteral("missing.csv"))));
    QVERIFY(Dialog_Answer::Seen_Boxes().last().contains(QStringLiteral("无法打开文件")));
    QVERIFY2(Dialog_Answer::Seen_Boxes().last().contains(QStringLiteral("No such file")),
             qPrintable(Dialog_Answer::Seen_Boxes().last()));

    // Neither is read: a pipe would wait for a writer for good, a device give bytes without end.
    const QString device = Folder->File(QStringLiteral("zero.csv"));
    const QString pipe = Folder->File(QStringLiteral("pipe.csv"));
    QVERIFY(Link_To_Endless_Device(device));
    QVERIFY(Make_Named_Pipe(pipe));
    // Both exist and could be opened, so the file's type has to be checked before reading. The
    // exact text of the box shows that it was this check that refused them.
    for (const QString &path : {device, pipe}) {
        Dialog_Answer::Accept_Message_Box_After_Progress();
        QVERIFY(!page->Import_CHIRP_CSV(path));
        QCOMPARE(Dialog_Answer::Seen_Boxes().last(), QStringLiteral("错误|无法打开文件: 不是普通文件"));
    }
    QCOMPARE(Image->Ram_File_Text, before);
}

void Tst_Channel_Csv::importClearsMemberships()
{
    CHANNEL_INFO_FORM *page = New_Page(Image);
    QVERIFY(Import(page, QByteArray(Header21) + "\n5,Five,145.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"));
    // Puts channel 5 into zone 1: the mask 0x2 has bit 1 set, and the signal later reports zone 1.
    page->Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(5, 0x2, false, true);
    QStringList log;
    // Connected only after the zone was set, so the log holds just what the import emits.
    connect(page, &CHANNEL_INFO_FORM::Zone_CH_List_Change_Signal, page,
            [&log](int &, bool del, int z, int ch) { log << QStringLiteral("%1:%2:%3").arg(del ? "del" : "add").arg(z).arg(ch); });
    const QString path = Folder->File(QStringLiteral("six.csv"));
    QVERIFY(Write_File(path, QByteArray(Header21) + "\n6,Six,145.025000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"));
    QString question;
    // Channel 5 holds data, so the import asks first and then shows its report; both answers are
    // queued here.
    Answer_Import_Question(QStringLiteral("确定"), &question);
    QVERIFY(page->Import_CHIRP_CSV(path));
    QCOMPARE(Dialog_Answer::Pending(), 0);
    // One removal is reported, from zone 1 for channel 5, which lets listeners drop the channel
    // from their zone lists.
    QCOMPARE(log, QStringList{"del:1:5"});
    QVERIFY(page->Cell_Text(5, C::Rx_Freq).isEmpty());
    // The link words take 4 bytes a channel. The word must be zero in the image as well, or a
    // later channel in row 5 would inherit the zone.
    QCOMPARE(Decode_Link_Word(Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words + 4 * 5, 4)), 0u);
}

void Tst_Channel_Csv::importAsksBeforeItRemovesChannels_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("cancelled") << "取消";
    QTest::newRow("confirmed") << "确定";
}

// An import clears every channel from the second on: with channels that hold data it asks first,
// counting them (the first channel only when the file names it), and a "no" changes nothing.
void Tst_Channel_Csv::importAsksBeforeItRemovesChannels()
{
    QFETCH(QString, button);
    const bool confirmed = button == QStringLiteral("确定");
    CHANNEL_INFO_FORM *page = New_Page(Image);
    // Three channels hold data: 0, 5 and 7. The file imported next names Location 0, so that
    // channel counts as well and the question speaks of 3 channels replaced by 2.
    QVERIFY(Import(page, QByteArray(Header21) + "\n"
                         "0,Zero,145.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"
                         "5,Five,145.025000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"
                         "7,Seven,145.050000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"));
    page->Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(5, 0x2, false, true);
    // Saved before the snapshots are taken, so that the save after the import can differ from them
    // only through the import.
    page->Save_Windows_Data_To_Ram(Image);
    const QString channels = Image->Read_String_From_Ram_File(Memory_Map::Channel_Store, 48 * 1000);
    const QString zones = Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words, 4 * 1000);

    const QString path = Folder->File(QStringLiteral("replace.csv"));
    QVERIFY(Write_File(path, QByteArray(Header21) + "\n"
                                 "0,New0,146.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"
                                 "3,New3,146.025000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"));
    QString question;
    Answer_Import_Question(button, &question);
    QCOMPARE(page->Import_CHIRP_CSV(path), confirmed);
    QCOMPARE(Dialog_Answer::Pending(), 0);
    QVERIFY2(question.contains(QStringLiteral("写入文件中的 2 个信道：现有 3 个有数据的信道将被清除或覆盖")),
             qPrintable(question));
    // Saving the page once more brings any change held only by the page into the image, so a
    // cancelled import that had touched the table would be noticed.
    page->Save_Windows_Data_To_Ram(Image);
    if (!confirmed) {
        QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Channel_Store, 48 * 1000), channels);
        QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words, 4 * 1000), zones);
        QCOMPARE(page->Cell_Text(5, C::Name), QStringLiteral("Five"));
        QCOMPARE(page->Cell_Text(0, C::Name), QStringLiteral("Zero"));
        return;
    }
    QCOMPARE(page->Cell_Text(0, C::Name), QStringLiteral("New0"));
    QCOMPARE(page->Cell_Text(3, C::Name), QStringLiteral("New3"));
    QVERIFY(page->Cell_Text(5, C::Rx_Freq).isEmpty());
    QVERIFY(page->Cell_Text(7, C::Rx_Freq).isEmpty());
    QCOMPARE(Decode_Link_Word(Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words + 4 * 5, 4)), 0u);

    // Only the first channel holds data and the file leaves it alone: nothing to ask.
    DATA_FILE_READ_WRITE *fresh = New_Image();
    QVERIFY(fresh);
    CHANNEL_INFO_FORM *first_only = New_Page(fresh);
    QVERIFY(Import(first_only, QByteArray(Header21) + "\n0,Zero,145.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"));
    // Import() allows for the report box alone, and the file does not name Location 0, so channel
    // 0 must survive under its old name.
    QVERIFY(Import(first_only, QByteArray(Header21) + "\n3,New3,146.025000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"));
    QCOMPARE(first_only->Cell_Text(0, C::Name), QStringLiteral("Zero"));
}

void Tst_Channel_Csv::longFieldsImportInTheTimeOfTheirSize_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    const QByteArray tail = ",145.500000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W,,,,,\n";
    const QByteArray header = QByteArray(Header21) + "\n";
    QTest::newRow("1 MB name") << header + "3," + QByteArray(1000000, 'N') + tail << QString(24, QLatin1Char('N'));
    // 330000 characters of three bytes make 990000 bytes. The 24 bytes of a name hold eight of
    // them.
    QTest::newRow("1 MB quoted Chinese name")
        << header + "3,\"" + QString(330000, QChar(0x4E2D)).toUtf8() + "\"" + tail << QString(8, QChar(0x4E2D));
    // Just under the size limit: a long name and a long comment on each of four lines.
    QByteArray four = header;
    // Four lines of a little over 1000000 bytes stay below the 4194304 bytes of 4 MiB. Location 3
    // is among them, since the test looks at row 3 for each file.
    for (int location = 0; location < 4; ++location)
        four += QByteArray::number(location) + "," + QByteArray(500000, 'M')
                + ",145.500000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W," + QByteArray(500000, 'c')
                + ",,,,\n";
    QTest::newRow("4 MB of long fields") << four << QString(24, QLatin1Char('M'));
}

// A long field costs the time of its length, not of its square: a file near the size limit
// imports in well under a second (a quadratic cut took minutes, before the progress showed).
void Tst_Channel_Csv::longFieldsImportInTheTimeOfTheirSize()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    // A file over the limit would be refused for its size, and the time would say nothing about
    // long fields.
    QVERIFY(file.size() <= Chirp_CSV_Max_Bytes);
    CHANNEL_INFO_FORM *page = New_Page(Image);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(Import(page, file));
    const qint64 elapsed = clock.elapsed();
    // The bound is loose on purpose, as slow machines run this too and the time includes writing
    // the file; it only has to tell linear from quadratic work.
    QVERIFY2(elapsed < 5000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    QCOMPARE(page->Cell_Text(3, C::Name), name);
    QCOMPARE(page->Cell_Text(3, C::Rx_Freq), QStringLiteral("145.500000"));
}

// Goes through the ways an export can fail. Each must return false and, where the path could be
// written, leave no file behind.
void Tst_Channel_Csv::exportFailures()
{
    CHANNEL_INFO_FORM *page = New_Page(Image);
    // The default document holds no channel to export, and the check comes before a file is
    // created, or an empty one would remain.
    const QString nothing = Folder->File(QStringLiteral("nothing.csv"));
    Dialog_Answer::Accept_Message_Box_After_Progress();
    QVERIFY(!page->Export_CHIRP_CSV(nothing));
    QVERIFY(Dialog_Answer::Seen_Boxes().last().contains(QStringLiteral("没有可导出的有效信道。")));
    QVERIFY(!QFile::exists(nothing));

    // One valid channel is needed from here on, or the following exports would stop at the check
    // for channels instead of at the file.
    QVERIFY(Import(page, QByteArray(Header21) + "\n5,Five,145.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"));
    Dialog_Answer::Accept_Message_Box_After_Progress();
    QVERIFY(!page->Export_CHIRP_CSV(Folder->File(QStringLiteral("no/such/folder/out.csv"))));
    QVERIFY(Dialog_Answer::Seen_Boxes().last().contains(QStringLiteral("无法创建文件")));

#ifdef Q_OS_UNIX
    // A disk that fills while the file is written: told, and no file is left behind.
    const QString full = Folder->File(QStringLiteral("full.csv"));
    // Queued before the disk is filled, since the box opens while the export is failing.
    Dialog_Answer::Accept_Message_Box_After_Progress();
    {
        // The block limits the full disk to the export: the object is destroyed at its end, before
        // the checks and the rest of the test.
        Full_Disk disk;
        QVERIFY(disk.Fill(100));
        QVERIFY(!page->Export_CHIRP_CSV(full));
    }
    // With the file system's reason, not "Unknown error".
    QVERIFY2(Dialog_Answer::Seen_Boxes().last().endsWith(QStringLiteral("无法写入文件: File too large")),
             qPrintable(Dialog_Answer::Seen_Boxes().last()));
    QVERIFY(!QFile::exists(full));
#endif

    // A page of the Vfo kind must refuse the export although its image now holds a channel. It
    // lives on the stack and is gone before cleanup deletes the image.
    CHANNEL_INFO_FORM vfo(nullptr, CHANNEL_INFO_FORM::Vfo);
    vfo.Set_Windows_Data_From_SP_Read(Image, false);
    const QString vfo_path = Folder->File(QStringLiteral("vfo.csv"));
    Dialog_Answer::Accept_Message_Box_After_Progress();
    QVERIFY(!vfo.Export_CHIRP_CSV(vfo_path));
    QVERIFY(!QFile::exists(vfo_path));
}

QTEST_MAIN(Tst_Channel_Csv)
#include "tst_channel_csv.moc"

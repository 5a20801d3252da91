/*
 * Checks the conversion between the channel table's text cells and CHIRP CSV in both directions,
 * from single fields and values up to whole channels. A function ending in _data fills a table,
 * and Qt Test runs the function of the same name once for each row of it. Cells builds the channel
 * to send out, while Import takes one header and one line through the reading chain. List entries
 * are mostly picked by position, so the expected texts depend on the order of the entries in
 * Channel_Value_Lists. Receive_Only_Export and Round_Trip join both directions by exporting a
 * channel to CSV text and reading that text back.
 */
#include "channels/channel_frequency.h"
#include "channels/channel_value_lists.h"
#include "channels/chirp_csv_mapping.h"

#include <QTextCodec>
#include <QtTest>

namespace {

// Fill_ComboBox_Lists has to run before the lists are used, because the tests read entries with
// at(), which needs an existing index. The object is returned by value, so each caller works on
// its own copy.
Channel_Value_Lists Lists()
{
    Channel_Value_Lists lists;
    lists.Fill_ComboBox_Lists();
    return lists;
}

// A channel as the table shows it; squelch, tone types and polarity by list position.
Chirp_Channel_Cells Cells(int squelch, int tx_type, int rx_type, const QString &tx_tone, const QString &rx_tone,
                          int polarity = 0)
{
    const Channel_Value_Lists lists = Lists();
    Chirp_Channel_Cells cells;
    // The base channel is simplex: receive and transmit are equal and the duplex is entry 0. A
    // test that changes Duplex must set a fitting Tx_Freq too, since a transmit frequency that
    // receive and offset do not give is exported as a split.
    cells.Rx_Freq = "145.500000";
    cells.Tx_Freq = "145.500000";
    cells.Name = "CH-001";
    cells.Duplex = lists.Duplex_List.at(0);
    cells.Offset = "0.600000";
    cells.Step = "12.5k";
    cells.Mode = "FM";
    cells.Power = lists.Power_List.at(2);
    cells.Scan_Mark = lists.Scan_Mark_List.at(0);
    // These lookups use value() and not at(), so a position outside the list gives an empty string
    // instead of an invalid access. The "unlisted type" row relies on this by passing -1.
    cells.Squelch_Type = lists.Squelch_Type_List.value(squelch);
    // Position 0 is off, 1 an analogue tone and 2 a digital code for both directions. The decode
    // list goes on with 3 for the inverted tone and 4 for the inverted code.
    cells.Tx_Tone_Type = lists.Tone_Encode_Type_List.value(tx_type);
    cells.Rx_Tone_Type = lists.Tone_Decode_Type_List.value(rx_type);
    cells.Tx_Tone = tx_tone;
    cells.Rx_Tone = rx_tone;
    cells.DCS_Polarity = lists.DCS_Polarity_List.value(polarity);
    return cells;
}

// Joins the seven tone fields in CSV column order, so one string comparison covers them all. A
// TSQL channel at 88.5 reads "TSQL|88.5|88.5|023|NN|023|Tone->Tone".
QString Tone_Text(const Chirp_Tone_Fields &f)
{
    return QStringList({f.Tone, f.rToneFreq, f.cToneFreq, f.DtcsCode, f.DtcsPolarity, f.RxDtcsCode, f.CrossMode})
        .join('|');
}

// The three layouts share their first ten columns. This one adds RxDtcsCode, CrossMode, Power and
// DVCODE to the 17-column one, so Mode sits at index 12 here but at 10 in the shorter two. Fields
// therefore have to be found by name and not by a fixed index.
const char Header_21[] = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                         "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";
const char Header_17[] = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                         "Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL";
const char Header_18[] = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                         "Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL";

Chirp_Import_Channel Import(const QString &header, const QString &line, int mem_count = 1000)
{
    // The header is resolved first because the row builder needs the column positions to place its
    // fields. With the default of 1000 memory channels, locations 0 to 999 are accepted.
    const Chirp_Columns columns = Chirp_Header_Columns(CSV_Split_Line(header));
    return Chirp_Row_To_Channel_Cells(Chirp_Row_From_Fields(CSV_Split_Line(line), columns), mem_count, Lists());
}

}  // namespace

class Tst_Chirp_Csv_Mapping : public QObject
{
    Q_OBJECT

private slots:
    // Quotes are expected around a field that holds a comma, a quote or a line break, or that has
    // white space at either end. Inner quotes are doubled, so say "hi" becomes "say ""hi""". A tab
    // between other characters needs no quotes.
    void Quote_Field_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "Repeater 1" << "Repeater 1";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("comma") << "a,b" << "\"a,b\"";
        QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
        QTest::newRow("tab stays bare") << "a\tb" << "a\tb";
        // Quoting goes further than this program's own reader needs: CSV_Split_Line leaves a
        // no-break or ideographic space on an unquoted field, yet such a space at an end still
        // brings quotes.
        QTest::newRow("no-break space at the end") << QString::fromUtf8("Rpt\u00A0") << QString::fromUtf8("\"Rpt\u00A0\"");
        QTest::newRow("ideographic space at the start")
            << QString::fromUtf8("\u3000中继") << QString::fromUtf8("\"\u3000中继\"");
        QTest::newRow("tab at the end") << "a\t" << "\"a\t\"";
    }

    void Quote_Field()
    {
        QFETCH(QString, field);
        QFETCH(QString, quoted);
        QCOMPARE(CSV_Quote_Field(field), quoted);
        // The extra ",x" shows that the reader finds the end of the quoted field and starts the
        // next one there. CSV_Split_Line gets one record as a whole, so line breaks inside the
        // quotes survive here, unlike in CSV_Split_Text.
        QCOMPARE(CSV_Split_Line(quoted + ",x"), QStringList({field, "x"}));
    }

    void Split_Line_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        // The comma inside the quotes does not split, the bare c loses its blanks, and the doubled
        // quote comes back as one.
        QTest::newRow("quoted comma, blanks, doubled quote")
            << "1,\"a,b\", c ,\"x\"\"y\"" << QStringList({"1", "a,b", "c", "x\"y"});
        QTest::newRow("empty middle field") << "a,,b" << QStringList({"a", "", "b"});
        QTest::newRow("two quotes are an empty field") << "\"\",x" << QStringList({"", "x"});
        QTest::newRow("one quoted quote") << "\"\"\"\"" << QStringList({"\""});
        // A line gives one field more than it has separating commas, so "a," has two fields and an
        // empty line has one empty field.
        QTest::newRow("trailing comma") << "a," << QStringList({"a", ""});
        QTest::newRow("empty line") << "" << QStringList({""});
        // Blanks outside the quotes are dropped and those inside are kept. A quote opens a quoted
        // field only as the first character after any blanks, which is why the next row keeps its
        // inch mark as plain text.
        QTest::newRow("blank before the quote") << "  \"q, r\" ,x" << QStringList({"q, r", "x"});
        QTest::newRow("quote inside a bare field") << "5\" dish,x" << QStringList({"5\" dish", "x"});
        QTest::newRow("quoted text kept whole") << "\" tab\there \",1" << QStringList({" tab\there ", "1"});
        // Without a closing quote the rest of the line belongs to the field, commas included.
        // CSV_Split_Text reports this case through Unclosed_Quote.
        QTest::newRow("unclosed quote runs to the end") << "\"a,b" << QStringList({"a,b"});
        QTest::newRow("chinese name") << "3,中继台,145.5" << QStringList({"3", "中继台", "145.5"});
        // As CHIRP writes them, unquoted: only spaces and tabs around a field are the file's.
        QTest::newRow("other white space is the field's")
            << QString::fromUtf8("1, \u00A0Lead\t,中继\u3000 ,x")
            << QStringList({"1", QString::fromUtf8("\u00A0Lead"), QString::fromUtf8("中继\u3000"), "x"});
    }

    void Split_Line()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(CSV_Split_Line(line), fields);
    }

    // Every line is a record of its own: a quote still open at the end of a line marks that
    // record ("!") and the next line starts afresh, so one stray quote cannot take later lines.
    void Split_Text_Records_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("records");  // "line[!]:field|field..."
        QTest::newRow("line ends, blank lines, doubled quotes")
            << "Location,Name\r\n0,\"two\r\nlines\"\r\n\r\n1,plain\n  \n2,\"a \"\"b\"\"\"\r3,last"
            << QStringList({"1:Location|Name", "2!:0|two", "3:lines\"", "5:1|plain", "7:2|a \"b\"", "8:3|last"});
        QTest::newRow("one stray quote")
            << "5,A,145.0\n6,\"Q5,146.5,,\n7,B,147.0\n"
            << QStringList({"1:5|A|145.0", "2!:6|Q5,146.5,,", "3:7|B|147.0"});
        QTest::newRow("two stray quotes")
            << "1,\"a,1\n2,b,2\n3,c\",3"
            << QStringList({"1!:1|a,1", "2:2|b|2", "3:3|c\"|3"});
        QTest::newRow("open at the end of the text") << "1,x\r\n2,\"y" << QStringList({"1:1|x", "2!:2|y"});
        QTest::newRow("closed quote keeps its comma") << "1,\"a, b\",c\r\n" << QStringList({"1:1|a, b|c"});
        QTest::newRow("empty text") << "" << QStringList();
    }

    void Split_Text_Records()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        QStringList got;
        // Writes each record in the notation of the table, so a single comparison checks the
        // number of records, their line numbers, the quote mark and the fields.
        for (const CSV_Record &record : CSV_Split_Text(text))
            got << QString::number(record.Line) + (record.Unclosed_Quote ? "!" : "") + ':' + record.Fields.join('|');
        QCOMPARE(got, records);
    }

    void Non_Blank_Lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("no line end") << "a" << 1;
        // All three kinds of line end may be mixed in one text, and the one after the last line
        // does not begin another line.
        QTest::newRow("CRLF, LF and CR") << "a\r\nb\nc\rd\r\n" << 4;
        QTest::newRow("blank lines do not count") << "\r\n  \n\t\r\na\r\n\r\n" << 1;
        QTest::newRow("a lone quote counts") << "\"\n" << 1;
        // Repeating the line Chirp_CSV_Max_Lines times and expecting 10000 also pins the value of
        // that constant.
        QTest::newRow("10000 lines") << QString("1,a\n").repeated(Chirp_CSV_Max_Lines) << 10000;
    }

    void Non_Blank_Lines()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QCOMPARE(CSV_Non_Blank_Lines(text), lines);
        // Counting and splitting must agree on what ends a line and which lines are blank, or a
        // count taken before splitting would not match the records that come out.
        QCOMPARE(CSV_Non_Blank_Lines(text), CSV_Split_Text(text).size());
    }

    void Decode_Bytes()
    {
        // The UTF-8 byte order mark has to be removed. If it stayed, it would become part of the
        // first column name and "Location" would not be recognised in the header.
        QCOMPARE(Decode_CSV_Bytes("\xEF\xBB\xBFLocation,\xE4\xB8\xAD"), QString::fromUtf8("Location,中"));
        QCOMPARE(Decode_CSV_Bytes("Location,\xE4\xB8\xAD"), QString::fromUtf8("Location,中"));
        // The length is given because this UTF-16 text contains zero bytes, and the conversion
        // from a plain literal would stop at the first one. The six bytes are the two-byte order
        // mark and two little-endian characters.
        QCOMPARE(Decode_CSV_Bytes(QByteArray("\xFF\xFEL\0o\0", 6)), QString("Lo"));
        // Bytes that are not UTF-8 are read in the local code page.
        QTextCodec *previous = QTextCodec::codecForLocale();
        // The locale codec is set to a known one so that the result does not depend on the
        // machine. In UTF-8 the byte E9 must be followed by continuation bytes, so E9 before a
        // comma forces the fallback. The setting is global to the process, hence the restore for
        // the tests that run later.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        QCOMPARE(Decode_CSV_Bytes("Caf\xE9,1"), QString::fromUtf8("Café,1"));
        QTextCodec::setCodecForLocale(previous);
    }

    void Header_Columns()
    {
        // Positions count from 0, and an absent column is -1. The older layouts lack RxDtcsCode
        // and CrossMode and are still valid, so code that reads a row must expect -1 for those.
        Chirp_Columns c = Chirp_Header_Columns(CSV_Split_Line(Header_21));
        QVERIFY(c.Valid);
        QCOMPARE(c.RxDtcsCode, 10);
        QCOMPARE(c.Mode, 12);
        QCOMPARE(c.Power, 15);
        // Ties the header written on export to the 21-column layout the other tests use, so a
        // change to one without the other shows up here.
        QCOMPARE(QString(Chirp_CSV_Header), QString(Header_21));

        c = Chirp_Header_Columns(CSV_Split_Line(Header_17));
        QVERIFY(c.Valid);
        QCOMPARE(c.Mode, 10);
        QCOMPARE(c.TStep, 11);
        QCOMPARE(c.Skip, 12);
        QCOMPARE(c.RxDtcsCode, -1);
        QCOMPARE(c.CrossMode, -1);
        QCOMPARE(c.Power, -1);

        c = Chirp_Header_Columns(CSV_Split_Line(Header_18));
        QCOMPARE(c.Power, 13);

        // Column names are matched with their case, so "location" does not count as the required
        // "Location". The next check cuts the header off after rToneFreq, which also makes it
        // invalid.
        QVERIFY(!Chirp_Header_Columns(CSV_Split_Line(QString(Header_21).replace("Location", "location"))).Valid);
        QVERIFY(!Chirp_Header_Columns(CSV_Split_Line("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq")).Valid);
    }

    void Exportable_Rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("mem_count");
        QTest::addColumn<QString>("bitmap");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<bool>("exportable");
        // The bitmap holds two hex digits for each byte, with the lowest bit standing for the
        // lowest row. Row 9 is byte 9 / 8 = 1, bit 9 % 8 = 1, and the second byte 02 has exactly
        // that bit set. Row 8 looks at bit 0 of the same byte and finds it clear.
        QTest::newRow("present") << 9 << 1000 << "0002" << "145.500000" << true;
        QTest::newRow("bit clear") << 8 << 1000 << "0002" << "145.500000" << false;
        QTest::newRow("empty frequency cell") << 9 << 1000 << "0002" << "  " << false;
        // The digit 2 alone would have the bit for row 1 set, so this row shows that one bad digit
        // spoils the whole byte.
        QTest::newRow("not hex") << 1 << 1000 << "G2" << "145.500000" << false;
        QTest::newRow("bitmap too short") << 16 << 1000 << "FFFF" << "145.500000" << false;
        // 256 digits give 1024 bits, enough to cover row 1000 with its bit set. The refusal comes
        // from the channel count alone: valid rows are 0 to 999.
        QTest::newRow("VFO row") << 1000 << 1000 << QString(256, 'F') << "145.500000" << false;
        QTest::newRow("no memory channels") << 0 << 0 << "FF" << "145.500000" << false;
        QTest::newRow("negative row") << -1 << 1000 << "FF" << "145.500000" << false;
    }

    void Exportable_Rows()
    {
        QFETCH(int, row);
        QFETCH(int, mem_count);
        QFETCH(QString, bitmap);
        QFETCH(QString, rx);
        QFETCH(bool, exportable);
        QCOMPARE(Is_Channel_Exportable(row, mem_count, bitmap, rx), exportable);
    }

    void Steps_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("tstep");
        QTest::newRow("2.5k") << "2.5k" << "FM" << "2.50";
        // Steps go out with two decimals, so 3.125 is written as 3.12, and 8.33k is written as
        // 9.00. Reading has to undo both by lookup, since neither text gives the step by itself.
        QTest::newRow("3.125K") << "3.125K" << "FM" << "3.12";
        QTest::newRow("5k AM") << "5k" << "AM" << "5.00";
        QTest::newRow("6.25k") << "6.25k" << "FM-N" << "6.25";
        QTest::newRow("8.33k AM") << "8.33k" << "AM" << "9.00";
        QTest::newRow("10k") << "10k" << "FM" << "10.00";
        QTest::newRow("12.5k AM-N") << "12.5k" << "AM-N" << "12.50";
        QTest::newRow("100k") << "100k" << "FM" << "100.00";
        // An unknown step falls back by mode, to 25.00 for AM and AM-N and to 5.00 for FM and
        // FM-N. The match is exact, so "12.5K" with a capital K counts as unknown although the
        // radio's own text for 3.125 has one.
        QTest::newRow("unknown AM") << "" << "AM" << "25.00";
        QTest::newRow("unknown AM-N") << "7k" << "AM-N" << "25.00";
        QTest::newRow("unknown FM") << "" << "FM" << "5.00";
        QTest::newRow("case matters") << "12.5K" << "FM-N" << "5.00";
    }

    void Steps()
    {
        QFETCH(QString, step);
        QFETCH(QString, mode);
        QFETCH(QString, tstep);
        QCOMPARE(Step_To_Chirp_TStep(step, mode), tstep);
    }

    // Every step a mode offers comes back as it went.
    void Steps_Round_Trip()
    {
        const Channel_Value_Lists lists = Lists();
        // Each step list is tried with its own modes because the reading depends on the mode: 9.00
        // stands for 8.33k in AM but for 10k in FM.
        for (const char *mode : {"FM", "FM-N"})
            for (const QString &step : lists.Step_List_FM)
                QCOMPARE(Chirp_TStep_To_Step(Step_To_Chirp_TStep(step, mode), mode), step);
        for (const char *mode : {"AM", "AM-N"})
            for (const QString &step : lists.Step_List_AM)
                QCOMPARE(Chirp_TStep_To_Step(Step_To_Chirp_TStep(step, mode), mode), step);
    }

    void TStep_Read_Back_data()
    {
        QTest::addColumn<QString>("tstep");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("step");
        // The text is compared as a number, so 12.5 and 12.50 mean the same step.
        QTest::newRow("hand-edited 12.5") << "12.5" << "FM" << "12.5k";
        QTest::newRow("9.00 FM") << "9.00" << "FM" << "10k";
        QTest::newRow("9.00 AM-N") << "9.00" << "AM-N" << "8.33k";
        QTest::newRow("8.33 AM") << "8.33" << "AM" << "8.33k";
        QTest::newRow("5.00 AM keeps 5k") << "5.00" << "AM" << "5k";
        // Values the radio lacks are replaced only in certain cases: 1.00 becomes the smallest
        // step here, 30.00 becomes 25k and 200.00 becomes 100k. There is no general rounding to
        // the nearest step, as 7.50 gives an empty result.
        QTest::newRow("1.00") << "1.00" << "FM" << "2.5k";
        QTest::newRow("3.125") << "3.125" << "FM" << "3.125K";
        QTest::newRow("30.00") << "30.00" << "FM" << "25k";
        QTest::newRow("200.00") << "200.00" << "AM" << "100k";
        QTest::newRow("7.50 unknown") << "7.50" << "FM" << "";
        QTest::newRow("not a number") << "abc" << "FM" << "";
        QTest::newRow("empty") << "" << "FM" << "";
    }

    void TStep_Read_Back()
    {
        QFETCH(QString, tstep);
        QFETCH(QString, mode);
        QFETCH(QString, step);
        QCOMPARE(Chirp_TStep_To_Step(tstep, mode), step);
    }

    void Mode_And_Power()
    {
        const Channel_Value_Lists lists = Lists();
        const QStringList modes = {"FM", "FM-N", "AM", "AM-N"};
        const QStringList chirp = {"FM", "NFM", "AM", "NAM"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Mode_To_Chirp_Mode(modes.at(i)), chirp.at(i));
            QCOMPARE(Chirp_Mode_To_Mode(chirp.at(i), lists), modes.at(i));
        }
        // Modes without a counterpart are read as FM and do not refuse the channel. An empty mode
        // cell is exported as FM in the same way.
        QCOMPARE(Chirp_Mode_To_Mode("DV", lists), QString("FM"));
        QCOMPARE(Chirp_Mode_To_Mode("USB", lists), QString("FM"));
        QCOMPARE(Mode_To_Chirp_Mode(""), QString("FM"));

        QCOMPARE(Power_To_Chirp_Power("低功", lists), QString("5W"));
        QCOMPARE(Power_To_Chirp_Power("中功", lists), QString("10W"));
        QCOMPARE(Power_To_Chirp_Power("高功", lists), QString("15W"));
        QCOMPARE(Power_To_Chirp_Power("", lists), QString("5W"));
        // Any wattage maps to one of three levels. The top level starts at 13W and not halfway, so
        // 12.9W is still medium although it is nearer to 15W. Empty or unreadable text gives low
        // power, and the unit may be in lower case.
        const struct { const char *Chirp; const char *Power; } power[] = {
            {"5W", "低功"},  {"10W", "中功"},   {"15W", "高功"}, {"4.5W", "低功"}, {"8W", "中功"},
            {"12.9W", "中功"}, {"13W", "高功"}, {"50W", "高功"}, {"5.0W", "低功"}, {"0.5W", "低功"},
            {"", "低功"},    {"high", "低功"},  {"10w", "中功"}};
        for (const auto &p : power)
            QCOMPARE(Chirp_Power_To_Power(p.Chirp, lists), QString::fromUtf8(p.Power));
    }

    void Tone_Fields_data()
    {
        QTest::addColumn<int>("squelch");
        QTest::addColumn<int>("tx_type");
        QTest::addColumn<int>("rx_type");
        QTest::addColumn<QString>("tx_tone");
        QTest::addColumn<QString>("rx_tone");
        QTest::addColumn<int>("polarity");
        QTest::addColumn<QString>("fields");

        // A channel without tones leaves the Tone field empty and the other six fields at these
        // defaults. The rows below differ from it only in the fields their mode uses.
        const QString none = "|88.5|88.5|023|NN|023|Tone->Tone";
        // Both tones and polarity 1 are set here, yet none of them may show in the result, because
        // carrier squelch (entry 0) uses no tones. Entry 2 drops them as well, while entries 3 and
        // 4 keep them.
        QTest::newRow("carrier ignores tones") << 0 << 1 << 1 << "100.0" << "100.0" << 1 << none;
        QTest::newRow("optional signalling: no tone") << 2 << 1 << 0 << "100.0" << "" << 0 << none;
        QTest::newRow("a TSQL") << 1 << 1 << 1 << "88.5" << "88.5" << 0 << "TSQL|88.5|88.5|023|NN|023|Tone->Tone";
        // Polarity positions 0 to 3 are NN, NR, RN and RR. The first letter is for transmit and
        // the second for receive.
        QTest::newRow("b DTCS, polarity NR") << 1 << 2 << 2 << "023" << "023" << 1
                                           << "DTCS|88.5|88.5|023|NR|023|Tone->Tone";
        // With transmit off, its leftover tone 67.0 is ignored. The inverted receive code goes
        // into DtcsCode and not RxDtcsCode, just as the inverted receive tone in the next row goes
        // into cToneFreq.
        QTest::newRow("c DTCS-R") << 1 << 0 << 4 << "67.0" << "754" << 3 << "DTCS-R|88.5|88.5|754|RR|023|Tone->Tone";
        QTest::newRow("d TSQL-R") << 1 << 0 << 3 << "67.0" << "123.0" << 0 << "TSQL-R|88.5|123.0|023|NN|023|Tone->Tone";
        // Equal tones on both sides give TSQL and different ones need Cross. The transmit tone
        // then goes into rToneFreq and the receive tone into cToneFreq.
        QTest::newRow("e Tone->Tone") << 1 << 1 << 1 << "100.0" << "88.5" << 0
                                      << "Cross|100.0|88.5|023|NN|023|Tone->Tone";
        // In the Cross modes DtcsCode carries the transmit code and RxDtcsCode the receive code.
        // That is why the next row leaves DtcsCode at 023 and puts its padded 026 into RxDtcsCode.
        QTest::newRow("f DTCS->") << 1 << 2 << 0 << "114" << "67.0" << 2 << "Cross|88.5|88.5|114|RN|023|DTCS->";
        QTest::newRow("g ->DTCS") << 1 << 0 << 2 << "67.0" << "26" << 0 << "Cross|88.5|88.5|023|NN|026|->DTCS";
        QTest::newRow("h Tone->DTCS") << 1 << 1 << 2 << "71.9" << "754" << 0
                                      << "Cross|71.9|88.5|023|NN|754|Tone->DTCS";
        QTest::newRow("i DTCS->Tone") << 1 << 2 << 1 << "023" << "100" << 0
                                      << "Cross|88.5|100.0|023|NN|023|DTCS->Tone";
        QTest::newRow("j ->Tone") << 1 << 0 << 1 << "67.0" << "151.4" << 0 << "Cross|88.5|151.4|023|NN|023|->Tone";
        QTest::newRow("k DTCS->DTCS") << 1 << 2 << 2 << "023" << "754" << 0
                                      << "Cross|88.5|88.5|023|NN|754|DTCS->DTCS";
        // Export only tidies the number and does not look it up: 88 goes out as 88.0, although
        // Chirp_CTCSS_Text rejects it as a tone the radio lacks.
        QTest::newRow("l Tone, 88 tidied") << 1 << 1 << 0 << "88" << "67.0" << 0
                                           << "Tone|88.0|88.5|023|NN|023|Tone->Tone";
        // None of the tone modes used here pairs an inverted decode with a transmit tone, so such
        // a channel goes out without any tone instead of with half of its setting.
        QTest::newRow("inverted decode with a transmit tone") << 1 << 1 << 3 << "100.0" << "100.0" << 0 << none;
        QTest::newRow("both off") << 1 << 0 << 0 << "67.0" << "67.0" << 0 << none;
        QTest::newRow("unlisted type") << 1 << -1 << 1 << "67.0" << "67.0" << 0 << none;
        QTest::newRow("tone and signalling keeps its tone") << 3 << 1 << 1 << "88.5" << "88.5" << 0
                                                            << "TSQL|88.5|88.5|023|NN|023|Tone->Tone";
        QTest::newRow("tone or signalling keeps its tone") << 4 << 1 << 0 << "110.9" << "67.0" << 0
                                                           << "Tone|110.9|88.5|023|NN|023|Tone->Tone";
    }

    void Tone_Fields()
    {
        QFETCH(int, squelch);
        QFETCH(int, tx_type);
        QFETCH(int, rx_type);
        QFETCH(QString, tx_tone);
        QFETCH(QString, rx_tone);
        QFETCH(int, polarity);
        QFETCH(QString, fields);
        QCOMPARE(Tone_Text(Tone_To_Chirp_Fields(Cells(squelch, tx_type, rx_type, tx_tone, rx_tone, polarity), Lists())),
                 fields);
    }

    void Tone_Texts()
    {
        // Values are brought to the radio's own spelling, and empty text means that the radio does
        // not have them. Nothing is rounded to a neighbour: 88.55 is refused, while 88.50 is the
        // same number as 88.5.
        QCOMPARE(Chirp_CTCSS_Text("88.5"), QString("88.5"));
        QCOMPARE(Chirp_CTCSS_Text("88.50"), QString("88.5"));
        QCOMPARE(Chirp_CTCSS_Text("67"), QString("67.0"));
        QCOMPARE(Chirp_CTCSS_Text("88"), QString());
        QCOMPARE(Chirp_CTCSS_Text("88.55"), QString());
        QCOMPARE(Chirp_CTCSS_Text(""), QString());
        QCOMPARE(Chirp_DCS_Text("23"), QString("023"));
        QCOMPARE(Chirp_DCS_Text("023"), QString("023"));
        QCOMPARE(Chirp_DCS_Text("024"), QString());
        QCOMPARE(Chirp_DCS_Text("x23"), QString());
    }

    void Export_Line()
    {
        const Channel_Value_Lists lists = Lists();
        Chirp_Channel_Cells cells = Cells(1, 1, 1, "88.5", "88.5");
        cells.Name = "Rep, \"North\"";
        cells.Duplex = lists.Duplex_List.at(1);
        cells.Tx_Freq = "144.900000";
        cells.Scan_Mark = lists.Scan_Mark_List.at(1);
        cells.Power = lists.Power_List.at(1);
        // 145.5 - 0.6 gives the stored 144.9, so the channel goes out as minus with its offset.
        // The five commas at the end stand for the empty columns Comment to DVCODE, which fill the
        // line up to 21 fields.
        QCOMPARE(Chirp_Row_To_Line(Channel_Cells_To_Chirp_Row(7, cells, lists, Channel_Freq_Limits())),
                 QString("7,\"Rep, \"\"North\"\"\",145.500000,-,0.600000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,"
                         "FM,12.50,S,10W,,,,,"));

        // For a split the Offset column carries the transmit frequency, so the offset cell is not
        // written. The same line covers the last scan mark (P) and the 5W that replaces an empty
        // power cell.
        cells = Cells(0, 0, 0, "67.0", "67.0");
        cells.Duplex = lists.Duplex_List.at(3);
        cells.Tx_Freq = "440.000000";
        cells.Mode = "AM-N";
        cells.Step = "8.33k";
        cells.Scan_Mark = lists.Scan_Mark_List.at(2);
        cells.Power = "";
        QCOMPARE(Chirp_Row_To_Line(Channel_Cells_To_Chirp_Row(999, cells, lists, Channel_Freq_Limits())),
                 QString("999,CH-001,145.500000,split,440.000000,,88.5,88.5,023,NN,023,Tone->Tone,NAM,9.00,P,5W,,,,,"));

        // Blanks around a name are kept by quoting it.
        cells.Name = " Lead\t";
        // section() cuts at plain commas and knows nothing of CSV, so the quotes are still visible
        // in the result. It works here because the name has no comma.
        QCOMPARE(Chirp_Row_To_Line(Channel_Cells_To_Chirp_Row(3, cells, lists, Channel_Freq_Limits())).section(',', 1, 1),
                 QString("\" Lead\t\""));
        // These lines have only three fields under a 21-column header, so a row may end early.
        // Quoted blanks stay in the name and unquoted ones are dropped, which is why the export
        // has to quote them.
        const QStringList header = CSV_Split_Line(Chirp_CSV_Header);
        QCOMPARE(Chirp_Row_From_Fields(CSV_Split_Line("3,\" Lead\t\",145.5"), Chirp_Header_Columns(header)).Name,
                 QString(" Lead\t"));
        QCOMPARE(Chirp_Row_From_Fields(CSV_Split_Line("3,  Lead  ,145.5"), Chirp_Header_Columns(header)).Name,
                 QString("Lead"));

        // Every channel is one line: a line break in a name goes out as a space.
        cells.Name = "a\r\nb\nc\rd";
        // CR LF becomes one space and not two. A break left in the name would be taken as the end
        // of the record by CSV_Split_Text, even inside quotes.
        const QString line = Chirp_Row_To_Line(Channel_Cells_To_Chirp_Row(3, cells, lists, Channel_Freq_Limits()));
        QCOMPARE(line.section(',', 1, 1), QString("a b c d"));
    }

    // The transmit frequency goes out as it is stored: as receive and offset when they give it
    // the way the import reads them, else as a split.
    void Export_Transmit_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<int>("duplex");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("fields");  // Duplex|Offset as exported
        QTest::newRow("simplex") << "145.500000" << "145.500000" << 0 << "0.600000" << "|0.600000";
        QTest::newRow("simplex, transmit of its own") << "145.500000" << "146.100000" << 0 << "0.600000"
                                                      << "split|146.100000";
        QTest::newRow("minus") << "145.500000" << "144.900000" << 1 << "0.600000" << "-|0.600000";
        QTest::newRow("plus") << "435.000000" << "440.000000" << 2 << "5.000000" << "+|5.000000";
        // 173.5 + 0.6 is 174.1, but the stored transmit frequency is 174.0. Exported as plus it
        // would come back as another frequency, so it goes out as a split. The next row is the
        // same case at the lower edge of band 2.
        QTest::newRow("plus, put on the edge of band 1") << "173.500000" << "174.000000" << 2 << "0.600000"
                                                         << "split|174.000000";
        QTest::newRow("minus, put on the edge of band 2") << "364.917500" << "400.000000" << 1 << "0.002500"
                                                          << "split|400.000000";
        QTest::newRow("minus, transmit of its own") << "145.500000" << "145.500000" << 1 << "0.600000"
                                                    << "split|145.500000";
        // The sum is right here, 145.5 + 0.601 = 146.101, and the channel is still written as a
        // split because of the offset itself. The following row also has a correct sum, but its
        // result lies outside both transmit bands.
        QTest::newRow("offset off its raster") << "145.500000" << "146.101000" << 2 << "0.601000"
                                               << "split|146.101000";
        QTest::newRow("plus, outside both bands") << "108.000000" << "108.600000" << 2 << "0.600000"
                                                  << "split|108.600000";
        QTest::newRow("split") << "145.500000" << "440.000000" << 3 << "0.600000" << "split|440.000000";
    }

    void Export_Transmit()
    {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(int, duplex);
        QFETCH(QString, offset);
        QFETCH(QString, fields);
        const Channel_Value_Lists lists = Lists();
        Chirp_Channel_Cells cells = Cells(0, 0, 0, "67.0", "67.0");
        cells.Rx_Freq = rx;
        cells.Tx_Freq = tx;
        cells.Duplex = lists.Duplex_List.at(duplex);
        cells.Offset = offset;
        const Chirp_Row row = Channel_Cells_To_Chirp_Row(1, cells, lists, Channel_Freq_Limits());
        QCOMPARE(row.Duplex + '|' + row.Offset, fields);
    }

    // A receive-only channel goes out as CHIRP's "off", whatever its duplex, and comes back
    // receive-only with its offset.
    void Receive_Only_Export_data()
    {
        QTest::addColumn<int>("duplex");
        QTest::addColumn<int>("rx_only");
        QTest::addColumn<QString>("fields");  // Duplex|Offset as exported
        QTest::newRow("simplex, receive only") << 0 << 1 << "off|0.600000";
        QTest::newRow("minus, receive only") << 1 << 1 << "off|0.600000";
        QTest::newRow("plus, receive only") << 2 << 1 << "off|0.600000";
        QTest::newRow("split, receive only") << 3 << 1 << "off|0.600000";
        QTest::newRow("minus, may transmit") << 1 << 0 << "-|0.600000";
        QTest::newRow("split, may transmit") << 3 << 0 << "split|440.000000";
        // Position -1 leaves the receive-only cell empty, which has to count as a channel that may
        // transmit.
        QTest::newRow("no receive-only text") << 0 << -1 << "|0.600000";
    }

    void Receive_Only_Export()
    {
        QFETCH(int, duplex);
        QFETCH(int, rx_only);
        QFETCH(QString, fields);
        const Channel_Value_Lists lists = Lists();
        Chirp_Channel_Cells cells = Cells(1, 1, 0, "88.5", "");
        cells.Duplex = lists.Duplex_List.at(duplex);
        // Each duplex gets the transmit frequency it implies, for example 144.9 for minus. With
        // any other value the rows that may transmit would be exported as a split and would not
        // match their table entry.
        cells.Tx_Freq = duplex == 3 ? "440.000000" : duplex == 1 ? "144.900000" : duplex == 2 ? "146.100000" : cells.Rx_Freq;
        cells.Rx_Only = lists.Rx_Only_List.value(rx_only);
        const Chirp_Row row = Channel_Cells_To_Chirp_Row(15, cells, lists, Channel_Freq_Limits());
        QCOMPARE(row.Duplex + '|' + row.Offset, fields);

        const QVector<CSV_Record> records =
            CSV_Split_Text(QString(Chirp_CSV_Header) + "\r\n" + Chirp_Row_To_Line(row) + "\r\n");
        QCOMPARE(records.size(), 2);
        const Chirp_Import_Channel back = Chirp_Row_To_Channel_Cells(
            Chirp_Row_From_Fields(records.at(1).Fields, Chirp_Header_Columns(records.at(0).Fields)), 1000, lists);
        QVERIFY2(back.Ok, qPrintable(back.Error));
        // The import fills the receive-only cell only for "off" and otherwise leaves it empty, so
        // the text of entry 0 does not come back. The offset is compared for receive-only rows
        // alone, since a split has its transmit frequency in that column.
        QCOMPARE(back.Cells.Rx_Only, rx_only == 1 ? lists.Rx_Only_List.at(1) : QString());
        if (rx_only == 1)
            QCOMPARE(back.Cells.Offset, cells.Offset);
    }

    void Import_Line_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("cells");  // the cells compared, "|"-joined

        // Row|Rx|Tx|Name|Duplex|Offset|Step|Mode|Power|RxOnly|Skip|Squelch|TxType|RxType|TxTone|RxTone|Polarity
        QTest::newRow("CHIRP line, TSQL")
            << Header_21 << "0,Simplex,146.520000,,0.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,5.00,,50W,,,,,"
            << "0|146.520000||Simplex|关闭|0.000000|5k|FM|高功|||数模亚音|模拟|模拟|100.0|100.0|正向";
        // For a split the Offset column fills the transmit cell and the offset cell stays empty.
        // Numbers keep the digits of the file, so 476.425 is not padded. Without a tone the
        // squelch is carrier and the tone cells are empty.
        QTest::newRow("split, hand-edited")
            << Header_21 << "12,,476.425,split,466.425,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.5,S,5.0W,\"a, b\",,,,"
            << "12|476.425|466.425||收发分离||12.5k|FM-N|低功||跳过|载波|||||正向";
        // This layout has no Power column, and the missing value becomes low power. The code 23
        // gains its leading zero.
        QTest::newRow("old 17 columns, DTCS 23")
            << Header_17 << "1,Link,145.6,-,0.6,DTCS,88.5,88.5,23,RN,FM,10.00,,,,,"
            << "1|145.6||Link|负差频|0.6|10k|FM|低功|||数模亚音|数字|数字|023|023|发反收正";
        QTest::newRow("18 columns with power, airband")
            << Header_18 << "5,Tower,118.008333,,,,88.5,88.5,023,NN,AM,9.00,P,1.0W,,,,"
            << "5|118.008333||Tower|关闭||8.33k|AM|低功||优先|载波|||||正向";
        QTest::newRow("duplex off is receive only")
            << Header_21 << "3,WX,162.550000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,5W,,,,,"
            << "3|162.550000||WX|关闭|0.000000|25k|FM|低功|只接收||载波|||||正向";
        QTest::newRow("cross DTCS->Tone")
            << Header_21 << "4,,145.5,+,0.6,Cross,88.5,131.8,754,NR,023,DTCS->Tone,FM,6.25,,,,,,,"
            << "4|145.5|||正差频|0.6|6.25k|FM|低功|||数模亚音|数字|模拟|754|131.8|发正收反";
        // An unknown cross mode does not refuse the channel: the squelch stays on tone while the
        // tone types and tones remain empty.
        QTest::newRow("cross with unknown mode")
            << Header_21 << "4,,145.5,,,Cross,88.5,131.8,754,NN,023,Tone->Nowhere,USB,,,,,,,,"
            << "4|145.5|||关闭|||FM|低功|||数模亚音|||||正向";
        QTest::newRow("DTCS-R and TSQL-R read back")
            << Header_21 << "2,,145.5,,,DTCS-R,88.5,88.5,754,RR,023,Tone->Tone,FM,5.00,,,,,,,"
            << "2|145.5|||关闭||5k|FM|低功|||数模亚音|关闭|数字反向||754|反向";
        // Ten Chinese characters are cut to eight whole ones. DtcsPolarity is empty in this line,
        // so the polarity cell stays empty as well, whereas NN would fill it.
        QTest::newRow("long name cut at a character")
            << Header_21 << "6,一二三四五六七八九十,145.5,,,,,,,,,,FM,,,,,,,,"
            << "6|145.5||一二三四五六七八|关闭|||FM|低功|||载波|||||";
    }

    void Import_Line()
    {
        QFETCH(QString, header);
        QFETCH(QString, line);
        QFETCH(QString, cells);
        const Chirp_Import_Channel channel = Import(header, line);
        QVERIFY2(channel.Ok, qPrintable(channel.Error));
        const Chirp_Channel_Cells &c = channel.Cells;
        const QString got = QStringList({QString::number(channel.Row), c.Rx_Freq, c.Tx_Freq, c.Name, c.Duplex, c.Offset,
                                         c.Step, c.Mode, c.Power, c.Rx_Only, c.Scan_Mark, c.Squelch_Type,
                                         c.Tx_Tone_Type, c.Rx_Tone_Type, c.Tx_Tone, c.Rx_Tone, c.DCS_Polarity})
                                .join('|');
        QCOMPARE(got, cells);
    }

    void Import_Refusals_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        QTest::newRow("location not an integer") << "a1,,145.5" << "位置不是整数";
        QTest::newRow("location empty") << ",,145.5" << "位置不是整数";
        QTest::newRow("location 1000") << "1000,,145.5" << "位置超出信道范围";
        QTest::newRow("negative location") << "-1,,145.5" << "位置超出信道范围";
        QTest::newRow("frequency not a number") << "1,,abc" << "频率不是数字";
        QTest::newRow("frequency empty") << "1,," << "频率不是数字";
        // 1.4e2 is 140 to a usual number parser, so the import has to rule out exponents on its
        // own.
        QTest::newRow("frequency with exponent") << "1,,1.4e2" << "频率不是数字";
        QTest::newRow("split without transmit frequency") << "1,,145.5,split,," << "收发分离缺少发射频率";
        QTest::newRow("bad offset") << "1,,145.5,+,0,6" << "";  // 6 lands in Tone: not a refusal
        QTest::newRow("offset not a number") << "1,,145.5,+,x" << "差频不是数字";
        // 69.4 is next to the listed 69.3 but is not moved to it. A channel with a changed tone
        // would no longer work as the file describes.
        QTest::newRow("tone the radio lacks") << "1,,145.5,,,Tone,69.4" << "本机不支持此亚音";
        QTest::newRow("code the radio lacks") << "1,,145.5,,,DTCS,88.5,88.5,024" << "本机不支持此亚音";
    }

    void Import_Refusals()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        const Chirp_Import_Channel channel = Import(Header_21, line);
        // An empty error in the table means that the line is accepted, so Ok and the error text
        // must always agree.
        QCOMPARE(channel.Ok, error.isEmpty());
        QCOMPARE(channel.Error, error);
    }

    // A channel the radio cannot take as the file has it is refused, never moved into range.
    void Frequency_Refusals_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        const QString range = "频率超出本机范围";
        const QString tx = "发射频率超出本机范围";
        QTest::newRow("receive in range") << "1,,446.000000" << "";
        QTest::newRow("receive above the range") << "1,,600.000000" << range;
        QTest::newRow("receive below the range") << "1,,50.000000" << range;
        QTest::newRow("split to UHF") << "1,,446.000000,split,435.000000" << "";
        QTest::newRow("split to 600") << "1,,446.000000,split,600.000000" << tx;
        QTest::newRow("split to 300, between the bands") << "1,,446.000000,split,300.000000" << tx;
        QTest::newRow("split to 50") << "1,,446.000000,split,50.000000" << tx;
        QTest::newRow("split to the band edges") << "1,,446.000000,split,136.000000" << "";
        QTest::newRow("split to the top edge") << "1,,146.000000,split,520.000000" << "";
        QTest::newRow("split past the top edge") << "1,,146.000000,split,520.002500" << tx;
        // Both band edges belong to the band, as the rows with 136 and 520 show. One Hz past 174
        // or below 400 is already refused.
        QTest::newRow("split just past 174") << "1,,446.000000,split,174.000001" << tx;
        QTest::newRow("split just below 400") << "1,,446.000000,split,399.999999" << tx;
        QTest::newRow("minus offset into the band") << "1,,146.520000,-,0.600000" << "";
        QTest::newRow("minus offset below the band") << "1,,146.520000,-,50.000000" << tx;
        QTest::newRow("plus offset past 174") << "1,,173.900000,+,0.600000" << tx;
        QTest::newRow("plus offset to UHF") << "1,,445.000000,+,5.000000" << "";
        // In simplex a receive frequency outside the transmit bands is accepted. With an offset
        // the same channel asks to transmit on 118.6, and that is refused.
        QTest::newRow("airband simplex receives only there") << "1,,118.000000,," << "";
        QTest::newRow("airband with an offset") << "1,,118.000000,+,0.600000" << tx;
        // 173.5 plus the default 0.6 is 174.1, past the first band. An empty offset is therefore
        // not treated as zero.
        QTest::newRow("empty offset takes the default 0.6") << "1,,173.500000,+," << tx;
        // 510 - 120 = 390 also lies between the bands, but the expected message names the offset,
        // so that check has to win. The next row uses both limits exactly: an offset of 100 and a
        // transmit frequency of 400.
        QTest::newRow("offset past the offset range")
            << "1,,510.000000,-,120.000000" << "差频超出本机范围";
        QTest::newRow("offset at the top of the range") << "1,,500.000000,-,100.000000" << "";
        QTest::newRow("zero offset where the range starts at 0") << "1,,145.000000,+,0.000000" << "";
        // With "off" the Offset column is used neither as a transmit frequency nor as a checked
        // offset, so 600 does no harm.
        QTest::newRow("receive only keeps no transmit frequency") << "1,,156.800000,off,600.000000" << "";
    }

    void Frequency_Refusals()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        const Chirp_Import_Channel channel = Import(Header_21, line);
        // Reading the line and checking its ranges are separate steps. Every row must import
        // without error first, since the limits of the radio are applied only by
        // Chirp_Frequency_Refusal.
        QVERIFY2(channel.Ok, qPrintable(channel.Error));
        Channel_Freq_Limits limits;  // as the shipped settings file has them
        // The limits count in Hz, so 520000000 is the cell text 520.000000. The zero lower limit
        // is what lets the row with a zero offset pass.
        limits.Offset_Freq_Limit_Left = 0;
        limits.Freq_Tx_Limit_Right_2 = 520000000;
        QCOMPARE(Chirp_Frequency_Refusal(channel.Cells, limits, Lists()), error);
    }

    // Export -> CSV text -> import gives the same cells back for every tone mode and value.
    void Round_Trip_data()
    {
        QTest::addColumn<int>("squelch");
        QTest::addColumn<int>("tx_type");
        QTest::addColumn<int>("rx_type");
        QTest::addColumn<QString>("tx_tone");
        QTest::addColumn<QString>("rx_tone");
        QTest::addColumn<int>("polarity");
        QTest::newRow("TSQL") << 1 << 1 << 1 << "88.5" << "88.5" << 0;
        QTest::newRow("Tone") << 1 << 1 << 0 << "254.1" << "" << 0;
        QTest::newRow("DTCS") << 1 << 2 << 2 << "754" << "754" << 3;
        QTest::newRow("DTCS-R") << 1 << 0 << 4 << "" << "023" << 1;
        QTest::newRow("TSQL-R") << 1 << 0 << 3 << "" << "67.0" << 0;
        // The two tones must differ, because equal ones would be exported as TSQL and test that
        // mode again. The same holds for the codes of DTCS->DTCS.
        QTest::newRow("Tone->Tone") << 1 << 1 << 1 << "67.0" << "69.3" << 0;
        QTest::newRow("DTCS->") << 1 << 2 << 0 << "031" << "" << 2;
        QTest::newRow("->DTCS") << 1 << 0 << 2 << "" << "032" << 0;
        QTest::newRow("Tone->DTCS") << 1 << 1 << 2 << "67.0" << "032" << 1;
        QTest::newRow("DTCS->Tone") << 1 << 2 << 1 << "032" << "67.0" << 2;
        QTest::newRow("->Tone") << 1 << 0 << 1 << "" << "250.3" << 0;
        QTest::newRow("DTCS->DTCS") << 1 << 2 << 2 << "023" << "025" << 3;
        QTest::newRow("carrier") << 0 << 0 << 0 << "" << "" << 0;
    }

    void Round_Trip()
    {
        QFETCH(int, squelch);
        QFETCH(int, tx_type);
        QFETCH(int, rx_type);
        QFETCH(QString, tx_tone);
        QFETCH(QString, rx_tone);
        QFETCH(int, polarity);
        const Channel_Value_Lists lists = Lists();
        // One counter drives several lists at once: it picks the mode, the duplex and the transmit
        // frequency directly, and power and scan mark modulo 3. Four passes thus cover every
        // duplex with each tone row.
        for (int mode = 0; mode < 4; ++mode) {
            Chirp_Channel_Cells cells = Cells(squelch, tx_type, rx_type, tx_tone, rx_tone, polarity);
            cells.Mode = lists.Mode_List.at(mode);
            // These two steps are the ones whose exported text, 3.12 and 9.00, differs from their
            // value, so they depend most on the lookup when read back.
            cells.Step = mode < 2 ? "3.125K" : "8.33k";
            cells.Power = lists.Power_List.at(mode % 3);
            cells.Scan_Mark = lists.Scan_Mark_List.at(mode % 3);
            cells.Duplex = lists.Duplex_List.at(mode);
            // Indexed like Duplex_List: simplex, minus 0.6, plus 0.6 and a split. The first three
            // must match the offset of 0.6, or the channel would return as a split and the duplex
            // comparison would fail.
            const char *const transmit[] = {"145.500000", "144.900000", "146.100000", "440.125000"};
            cells.Tx_Freq = transmit[mode];
            cells.Name = QString::fromUtf8("名,\"x\"");
            const QString text = QString(Chirp_CSV_Header) + "\r\n"
                                 + Chirp_Row_To_Line(Channel_Cells_To_Chirp_Row(42, cells, lists, Channel_Freq_Limits()))
                                 + "\r\n";
            const QVector<CSV_Record> records = CSV_Split_Text(text);
            QCOMPARE(records.size(), 2);
            const Chirp_Import_Channel back = Chirp_Row_To_Channel_Cells(
                Chirp_Row_From_Fields(records.at(1).Fields, Chirp_Header_Columns(records.at(0).Fields)), 1000, lists);
            QVERIFY2(back.Ok, qPrintable(back.Error));
            QCOMPARE(back.Row, 42);
            const Chirp_Channel_Cells &c = back.Cells;
            QCOMPARE(c.Name, cells.Name);
            QCOMPARE(c.Rx_Freq, cells.Rx_Freq);
            QCOMPARE(c.Duplex, cells.Duplex);
            // The Offset column holds only one of the two values: the transmit frequency for a
            // split, else the offset. The other cell comes back empty and cannot be compared.
            if (mode == 3)
                QCOMPARE(c.Tx_Freq, cells.Tx_Freq);
            else
                QCOMPARE(c.Offset, cells.Offset);
            QCOMPARE(c.Mode, cells.Mode);
            QCOMPARE(c.Step, cells.Step);
            QCOMPARE(c.Power, cells.Power);
            // The import leaves the scan mark empty when the Skip column is empty, which means the
            // same as entry 0, so the two are made equal first.
            QCOMPARE(c.Scan_Mark.isEmpty() ? lists.Scan_Mark_List.at(0) : c.Scan_Mark, cells.Scan_Mark);
            QCOMPARE(c.Squelch_Type, cells.Squelch_Type);
            // For carrier squelch the import leaves the tone types empty, while the cells sent out
            // held the texts for "off". Comparing them would fail without any loss of data.
            if (squelch == 0)
                continue;
            QCOMPARE(c.Tx_Tone_Type, cells.Tx_Tone_Type);
            QCOMPARE(c.Rx_Tone_Type, cells.Rx_Tone_Type);
            if (tx_type > 0)
                QCOMPARE(c.Tx_Tone, cells.Tx_Tone);
            if (rx_type > 0)
                QCOMPARE(c.Rx_Tone, cells.Rx_Tone);
            // Polarity applies to digital codes only, so it is compared when either side uses a
            // code (type 2) or receive uses the inverted one (type 4).
            if (tx_type == 2 || rx_type == 2 || rx_type == 4)
                QCOMPARE(c.DCS_Polarity, cells.DCS_Polarity);
        }
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below,
// after the declaration it refers to. The test slots are found through that generated data.
QTEST_MAIN(Tst_Chirp_Csv_Mapping)
#include "tst_chirp_csv_mapping.moc"

/*
 * Converts channels between the table's cell texts and the rows of a CHIRP CSV file. For import
 * the functions chain from decoding the bytes over splitting records, locating columns and
 * building a Chirp_Row to filling cells, with Chirp_Frequency_Refusal as the check against the
 * radio's limits; for export a cell set becomes a row and then a quoted line. They keep no state
 * between calls. The Channel_Value_Lists passed in must already be filled, in the language of the
 * cells, because a cell's meaning is found by its position in those lists. Both directions have to
 * be changed together, or an exported file no longer reads back as the same channel.
 */
#include "channels/chirp_csv_mapping.h"

#include "channels/channel_frequency.h"
#include "channels/channel_record.h"
#include "channels/channel_value_lists.h"
#include "channels/utf8_byte_limit.h"
#include "image/hex_convert.h"

#include <QCoreApplication>
#include <QTextCodec>

// The 21 names here and the 21 values of Chirp_Row_To_Fields must keep the same order, since
// nothing but position ties them together on export.
const char Chirp_CSV_Header[] =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
    "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

namespace {

const char Context[] = "CHANNEL_INFO_FORM";
// The offset a new channel starts with, which an offset line without an offset keeps.
const char Default_Offset[] = "0.600000";
// Counts UTF-8 bytes, not characters: eight Chinese characters of three bytes each already fill a
// name.
constexpr int Name_Byte_Limit = 24;
constexpr int Fixed_Header_Columns = 8;

const char *const Fixed_Header_Names[Fixed_Header_Columns] = {
    "Location", "Name", "Frequency", "Duplex", "Offset", "Tone", "rToneFreq", "cToneFreq"};

// Indexed by the position in DCS_Polarity_List, transmit letter first. Chirp_Row_To_Channel_Cells
// repeats the same order for the way back.
const char *const Polarity_Codes[] = {"NN", "NR", "RN", "RR"};

// ---- CSV ----

bool Is_Blank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Parses one record from pos. With records true a line break ends the record, inside quotes as
// well (pos then stands after it), and unclosed tells whether a quoted field was still open there.
QStringList Parse_Record(const QString &text, int &pos, bool records, bool &unclosed)
{
    QStringList fields;
    QString value;
    // in_quotes ends at the closing quote, while quoted lasts until the field ends, so end_field
    // still knows which trimming rule applies.
    bool in_quotes = false;
    bool quoted = false;    // the field opened with a quote
    int protected_len = 0;  // characters up to the closing quote, kept as they stand
    bool at_field_start = true;
    unclosed = false;

    // Closes the current field and resets the state for the next. In a quoted field only what
    // follows the closing quote is trimmed: a field written as " A " in quotes, with two blanks
    // before the comma, comes out as A with one blank on either side.
    auto end_field = [&] {
        if (quoted) {
            QString tail = value.mid(protected_len);
            while (!tail.isEmpty() && tail.back().isSpace())
                tail.chop(1);
            fields.append(value.left(protected_len) + tail);
        } else {
            // Blanks only: other white space (a no-break or an ideographic space) is the field's.
            int from = 0;
            int to = value.size();
            while (from < to && Is_Blank(value.at(from)))
                ++from;
            while (to > from && Is_Blank(value.at(to - 1)))
                --to;
            fields.append(value.mid(from, to - from));
        }
        value.clear();
        in_quotes = quoted = false;
        protected_len = 0;
        at_field_start = true;
    };

    const int size = text.size();
    while (pos < size) {
        const QChar c = text.at(pos);
        // Tested before the quote handling, so a missing closing quote spoils one record and not
        // the rest of the text. The price is that a quoted field cannot span lines.
        if (records && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            // CR LF is taken as one break. Counting it as two would insert an empty record after
            // each line and put the line numbers out.
            pos += (c == QLatin1Char('\r') && pos + 1 < size && text.at(pos + 1) == QLatin1Char('\n')) ? 2 : 1;
            break;
        }
        if (in_quotes) {
            if (c == QLatin1Char('"')) {
                // A doubled quote stands for one quote character and leaves the field open: "a""b"
                // is read as a"b.
                if (pos + 1 < size && text.at(pos + 1) == QLatin1Char('"')) {
                    value.append(c);
                    pos += 2;
                    continue;
                }
                in_quotes = false;
                // Marks where the protected part ends; characters may still follow before the
                // comma, and they are appended behind this length.
                protected_len = value.size();
                ++pos;
                continue;
            }
            value.append(c);
            ++pos;
            continue;
        }
        // Blanks before a field are passed over without leaving the start state, so a quote behind
        // them still opens a quoted field.
        if (at_field_start && Is_Blank(c)) {
            ++pos;
            continue;
        }
        // Only a quote at the start of a field opens quoting. One further in, as in 5" whip, is an
        // ordinary character.
        if (at_field_start && c == QLatin1Char('"')) {
            at_field_start = false;
            in_quotes = quoted = true;
            ++pos;
            continue;
        }
        at_field_start = false;
        if (c == QLatin1Char(',')) {
            end_field();
            ++pos;
            continue;
        }
        value.append(c);
        ++pos;
    }
    // Has to be read before end_field, which clears in_quotes.
    unclosed = in_quotes;
    // The last field has no comma behind it and is closed here. So "a," gives two fields, and an
    // empty line gives one empty field.
    end_field();
    return fields;
}

// ---- numbers ----

// Digits with at most one point ("146.52", "476.", ".5"); no sign, blank or exponent.
bool Is_Decimal_Text(const QString &text)
{
    // The digits are counted so that an empty text or a lone point is refused.
    int digits = 0;
    bool point = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            return false;
    }
    return digits > 0;
}

// A decimal text as an integer in units of 10^-decimals; false when it is not a decimal text,
// has more decimals or is too large.
bool Decimal_To_Units(const QString &text, int decimals, qint64 &units)
{
    // Works on the digits and not through floating point, so comparisons are exact. With three
    // decimals "146.52" splits into 146 and "52", the fraction is padded to "520", and the result
    // is 146520.
    if (!Is_Decimal_Text(text))
        return false;
    const int point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);
    // Surplus zeros do not count as precision: with three decimals "5.0000" is accepted, while
    // "3.1251" is refused below.
    while (fraction.size() > decimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // Twelve whole digits with the one or three decimals used here stay below 10^15, well inside
    // qint64.
    if (fraction.size() > decimals || whole.size() > 12)
        return false;
    fraction = fraction.leftJustified(decimals, QLatin1Char('0'));
    // A text such as ".5" has no whole part and counts as 0 there.
    units = whole.isEmpty() ? 0 : whole.toLongLong();
    for (int i = 0; i < decimals; ++i)
        units *= 10;
    units += fraction.isEmpty() ? 0 : fraction.toLongLong();
    return true;
}

bool Is_AM_Mode(const QString &mode_text)
{
    return mode_text == QLatin1String("AM") || mode_text == QLatin1String("AM-N");
}

// ---- tones ----

QString With_Point_Zero(const QString &tone)
{
    // Brings a tone to the form with a decimal: "100" becomes "100.0", and "88.5" is left alone.
    return tone.indexOf(QLatin1Char('.'), 1) < 0 ? tone + QStringLiteral(".0") : tone;
}

// Adds a single zero, which completes a two-digit code: "23" becomes "023".
QString With_Leading_Zero(const QString &code)
{
    return code.size() < 3 ? QStringLiteral("0") + code : code;
}

// The literal is translated here at run time, so callers wrap it in QT_TRANSLATE_NOOP to have it
// extracted.
QString Error_Text(const char *source)
{
    return QCoreApplication::translate(Context, source);
}

}  // namespace

QString CSV_Quote_Field(const QString &field)
{
    // White space at either end is trimmed from an unquoted field by many readers.
    const bool blank_end = !field.isEmpty() && (field.front().isSpace() || field.back().isSpace());
    if (!blank_end && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char(','))
        && !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    // Inner quotes are doubled before the outer pair is added; the other way round the outer pair
    // would be doubled as well.
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList CSV_Split_Line(const QString &line)
{
    int pos = 0;
    bool unclosed = false;
    // With records false a line break is ordinary text, so the whole string is one record.
    return Parse_Record(line, pos, false, unclosed);
}

QVector<CSV_Record> CSV_Split_Text(const QString &text)
{
    QVector<CSV_Record> records;
    int pos = 0;
    // Counts skipped lines too, so Line matches the line in the text. Parse_Record moves pos
    // forward by at least one character while text is left, which is what ends this loop.
    for (int line = 1; pos < text.size(); ++line) {
        CSV_Record record;
        record.Line = line;
        record.Fields = Parse_Record(text, pos, true, record.Unclosed_Quote);
        // A line that is empty or holds only blanks parses to one empty field and is dropped. A
        // line with a lone comma has two fields and stays, and an unclosed quote is kept so that
        // it can be reported.
        if (record.Fields.size() == 1 && record.Fields.first().isEmpty() && !record.Unclosed_Quote)
            continue;
        records.append(record);
    }
    return records;
}

// CR LF needs no special case: the CR closes the line, and the LF then closes an empty one, which
// adds nothing. A last line without a break is added in the return.
int CSV_Non_Blank_Lines(const QString &text)
{
    int lines = 0;
    bool blank = true;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines += blank ? 0 : 1;
            blank = true;
        } else if (blank && !Is_Blank(c)) {
            blank = false;
        }
    }
    return lines + (blank ? 0 : 1);
}

// Goes from the surest sign to the weakest: a byte order mark, then text that is valid UTF-8
// throughout, and finally the system's 8-bit encoding.
QString Decode_CSV_Bytes(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // The codec is chosen from the byte order mark, so both byte orders are covered.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QTextCodec::codecForUtfText(bytes)->toUnicode(bytes);
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    // remainingChars catches a text that breaks off in the middle of a multi-byte character, which
    // invalidChars alone would not show.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return QString::fromLocal8Bit(bytes);
}

Chirp_Columns Chirp_Header_Columns(const QStringList &header)
{
    Chirp_Columns columns;
    // The first eight columns must be present in exactly this order and spelling; the early
    // returns leave before Valid is set. Columns behind them may come in another order or be
    // missing.
    if (header.size() < Fixed_Header_Columns)
        return columns;
    for (int i = 0; i < Fixed_Header_Columns; ++i) {
        if (header.at(i) != QLatin1String(Fixed_Header_Names[i]))
            return columns;
    }
    columns.Valid = true;
    columns.Location = 0;
    columns.Name = 1;
    columns.Frequency = 2;
    columns.Duplex = 3;
    columns.Offset = 4;
    columns.Tone = 5;
    columns.rToneFreq = 6;
    columns.cToneFreq = 7;
    auto find = [&header](const char *name) {
        // The search starts behind the fixed columns. A missing name gives -1, which
        // Chirp_Row_From_Fields reads as an empty value, and unknown columns are simply not asked
        // for.
        const int at = header.indexOf(QLatin1String(name), Fixed_Header_Columns);
        return at;
    };
    columns.DtcsCode = find("DtcsCode");
    columns.DtcsPolarity = find("DtcsPolarity");
    columns.RxDtcsCode = find("RxDtcsCode");
    columns.CrossMode = find("CrossMode");
    columns.Mode = find("Mode");
    columns.TStep = find("TStep");
    columns.Skip = find("Skip");
    columns.Power = find("Power");
    columns.Comment = find("Comment");
    return columns;
}

Chirp_Row Chirp_Row_From_Fields(const QStringList &fields, const Chirp_Columns &columns)
{
    // value() returns an empty string past the end, so a row shorter than the header is read as
    // having empty cells.
    auto at = [&fields](int column) { return column >= 0 ? fields.value(column).trimmed() : QString(); };
    Chirp_Row row;
    row.Location = at(columns.Location);
    // Split as it stands: an unquoted name comes trimmed, a quoted one keeps its blanks.
    row.Name = columns.Name >= 0 ? fields.value(columns.Name) : QString();
    row.Frequency = at(columns.Frequency);
    row.Duplex = at(columns.Duplex);
    row.Offset = at(columns.Offset);
    row.Tone = at(columns.Tone);
    row.rToneFreq = at(columns.rToneFreq);
    row.cToneFreq = at(columns.cToneFreq);
    row.DtcsCode = at(columns.DtcsCode);
    row.DtcsPolarity = at(columns.DtcsPolarity);
    row.RxDtcsCode = at(columns.RxDtcsCode);
    row.CrossMode = at(columns.CrossMode);
    row.Mode = at(columns.Mode);
    row.TStep = at(columns.TStep);
    row.Skip = at(columns.Skip);
    row.Power = at(columns.Power);
    row.Comment = at(columns.Comment);
    return row;
}

// Follows Chirp_CSV_Header column by column. The last four columns are written empty, which keeps
// the field count equal to the header's.
QStringList Chirp_Row_To_Fields(const Chirp_Row &row)
{
    return {row.Location,  row.Name,         row.Frequency,  row.Duplex,    row.Offset, row.Tone,
            row.rToneFreq, row.cToneFreq,    row.DtcsCode,   row.DtcsPolarity, row.RxDtcsCode,
            row.CrossMode, row.Mode,         row.TStep,      row.Skip,      row.Power,  row.Comment,
            QString(),     QString(),        QString(),      QString()};
}

QString Chirp_Row_To_Line(const Chirp_Row &row)
{
    QStringList fields = Chirp_Row_To_Fields(row);
    for (QString &field : fields)
        field = CSV_Quote_Field(field);
    // No line break is added; that is left to the caller.
    return fields.join(QLatin1Char(','));
}

bool Is_Channel_Exportable(int row, int channel_mem_count, const QString &channel_flag_hex, const QString &rx_text)
{
    if (row < 0 || row >= channel_mem_count || rx_text.trimmed().isEmpty())
        return false;
    // The flags are hex text, two digits for eight channels, with the lowest bit for the first of
    // them. Channel 10 uses the digits at 2 and 3 and bit 2 of that byte, so "04" there marks it
    // as present.
    const int at = 2 * (row / 8);
    // Flag text that ends before this channel's byte counts as not present.
    if (at + 2 > channel_flag_hex.size())
        return false;
    const int high = Hex_Digit_Value(channel_flag_hex.at(at));
    const int low = Hex_Digit_Value(channel_flag_hex.at(at + 1));
    if (high < 0 || low < 0)
        return false;
    return ((high * 16 + low) >> (row % 8)) & 1;
}

QString Step_To_Chirp_TStep(const QString &step_text, const QString &mode_text)
{
    // "8.33k" goes out as "9.00", which Chirp_TStep_To_Step turns back into 8.33k as long as the
    // mode is AM. The other entries read back the same in either mode.
    static const struct { const char *Step; const char *TStep; } Table[] = {
        {"2.5k", "2.50"},   {"3.125K", "3.12"}, {"5k", "5.00"},   {"6.25k", "6.25"},
        {"8.33k", "9.00"},  {"10k", "10.00"},   {"12.5k", "12.50"}, {"15k", "15.00"},
        {"20k", "20.00"},   {"25k", "25.00"},   {"50k", "50.00"}, {"100k", "100.00"}};
    for (const auto &entry : Table) {
        if (step_text == QLatin1String(entry.Step))
            return QString::fromLatin1(entry.TStep);
    }
    // Reached for an empty or unknown step text: 25.00 for the AM modes and 5.00 otherwise.
    return Is_AM_Mode(mode_text) ? QStringLiteral("25.00") : QStringLiteral("5.00");
}

// Expects mode_text in the table's spelling, not CHIRP's, so the mode has to be converted first. A
// step without a counterpart gives an empty text.
QString Chirp_TStep_To_Step(const QString &tstep, const QString &mode_text)
{
    qint64 hertz = 0;
    // The column is in kHz, so three decimals make the unit one hertz: "12.50" becomes 12500.
    if (!Decimal_To_Units(tstep.trimmed(), 3, hertz))
        return QString();
    switch (hertz) {
    // A few steps missing from the radio's list are moved to a listed one: 1 to 2.5, 30 to 25 and
    // 200 to 100 kHz.
    case 1000:
    case 2500:
        return QStringLiteral("2.5k");
    case 3120:  // what "%.2f" makes of 3.125
    case 3125:
    case 3130:
        return QStringLiteral("3.125K");
    case 5000:
        return QStringLiteral("5k");
    case 6250:
        return QStringLiteral("6.25k");
    case 8330:
    case 8333:
    case 9000:
        // The step list for FM has no 8.33k, so outside AM the neighbouring 10k is used.
        return Is_AM_Mode(mode_text) ? QStringLiteral("8.33k") : QStringLiteral("10k");
    case 10000:
        return QStringLiteral("10k");
    case 12500:
        return QStringLiteral("12.5k");
    case 15000:
        return QStringLiteral("15k");
    case 20000:
        return QStringLiteral("20k");
    case 25000:
    case 30000:
        return QStringLiteral("25k");
    case 50000:
        return QStringLiteral("50k");
    case 100000:
    case 200000:
        return QStringLiteral("100k");
    default:
        return QString();
    }
}

QString Mode_To_Chirp_Mode(const QString &mode_text)
{
    if (mode_text == QLatin1String("AM"))
        return QStringLiteral("AM");
    if (mode_text == QLatin1String("AM-N"))
        return QStringLiteral("NAM");
    if (mode_text == QLatin1String("FM-N"))
        return QStringLiteral("NFM");
    return QStringLiteral("FM");
}

QString Chirp_Mode_To_Mode(const QString &chirp_mode, const Channel_Value_Lists &lists)
{
    // Positions follow the mode table. A mode that is not named below is imported as FM.
    int position = 0;  // FM
    if (chirp_mode == QLatin1String("NFM"))
        position = 1;
    else if (chirp_mode == QLatin1String("AM"))
        position = 2;
    else if (chirp_mode == QLatin1String("NAM"))
        position = 3;
    return lists.Mode_List.value(position);
}

QString Power_To_Chirp_Power(const QString &power_text, const Channel_Value_Lists &lists)
{
    // A text that is not in the list gives -1 and shares the default with position 0, the lowest
    // power.
    switch (lists.Power_List.indexOf(power_text)) {
    case 1:
        return QStringLiteral("10W");
    case 2:
        return QStringLiteral("15W");
    default:
        return QStringLiteral("5W");
    }
}

QString Chirp_Power_To_Power(const QString &chirp_power, const Channel_Value_Lists &lists)
{
    QString watts = chirp_power;
    watts.remove(QLatin1Char('W'), Qt::CaseInsensitive);
    watts = watts.trimmed();
    // toInt refuses a decimal point, so the fraction is cut off, not rounded: "10.5W" becomes 10
    // and takes the middle level, and "7.9W" becomes 7 and takes the low one.
    const int point = watts.indexOf(QLatin1Char('.'));
    if (point > 0)
        watts = watts.left(point);
    bool ok = false;
    int n = watts.toInt(&ok, 10);
    if (!ok)
        n = 0;
    // Below 8 is low, 8 to 12 is middle, and above that is high. An empty or unreadable power
    // became 0 and so ends up low.
    return lists.Power_List.value(n < 8 ? 0 : n <= 12 ? 1 : 2);
}

// Fills only what is still empty, so it must run after the real tones have been written.
void Fill_Chirp_Tone_Defaults(QString &rToneFreq, QString &cToneFreq, QString &DtcsCode, QString &DtcsPolarity,
                              QString &RxDtcsCode, QString &CrossMode)
{
    if (rToneFreq.isEmpty())
        rToneFreq = QStringLiteral("88.5");
    if (cToneFreq.isEmpty())
        cToneFreq = QStringLiteral("88.5");
    if (DtcsCode.isEmpty())
        DtcsCode = QStringLiteral("023");
    if (DtcsPolarity.isEmpty())
        DtcsPolarity = QStringLiteral("NN");
    if (RxDtcsCode.isEmpty())
        RxDtcsCode = QStringLiteral("023");
    if (CrossMode.isEmpty())
        CrossMode = QStringLiteral("Tone->Tone");
}

Chirp_Tone_Fields Tone_To_Chirp_Fields(const Chirp_Channel_Cells &cells, const Channel_Value_Lists &lists)
{
    Chirp_Tone_Fields out;
    const int squelch = lists.Squelch_Type_List.indexOf(cells.Squelch_Type.trimmed());
    // Tone squelch, and tone combined with signalling: the radio uses the tones.
    if (squelch == 1 || squelch == 3 || squelch == 4) {
        const int polarity = lists.DCS_Polarity_List.indexOf(cells.DCS_Polarity.trimmed());
        // An unknown polarity text is left for the defaults to fill with "NN".
        if (polarity >= 0 && polarity < 4)
            out.DtcsPolarity = QString::fromLatin1(Polarity_Codes[polarity]);
        const int t = lists.Tone_Encode_Type_List.indexOf(cells.Tx_Tone_Type.trimmed());
        const int r = lists.Tone_Decode_Type_List.indexOf(cells.Rx_Tone_Type.trimmed());
        const QString T = cells.Tx_Tone.trimmed();
        const QString R = cells.Rx_Tone.trimmed();
        const bool has_t = !T.isEmpty();
        const bool has_r = !R.isEmpty();
        auto cross = [&out](const char *mode) {
            out.Tone = QStringLiteral("Cross");
            out.CrossMode = QString::fromLatin1(mode);
        };
        // Order matters from here on. Equal tones on both sides must be caught first as TSQL: 88.5
        // with 88.5 stops here, while 88.5 with 100.0 falls through to the cross mode
        // "Tone->Tone". DTCS and "DTCS->DTCS" are split in the same way.
        if (t == Tone_Type_CTCSS && r == Tone_Type_CTCSS && has_t && has_r && T == R) {
            out.Tone = QStringLiteral("TSQL");
            out.cToneFreq = With_Point_Zero(R);
        } else if (t == Tone_Type_DCS && r == Tone_Type_DCS && has_t && T == R) {
            out.Tone = QStringLiteral("DTCS");
            out.DtcsCode = With_Leading_Zero(T);
        } else if (t == Tone_Type_Off && r == Tone_Type_DCS_Inverted) {
            out.Tone = QStringLiteral("DTCS-R");
            out.DtcsCode = With_Leading_Zero(R);
        } else if (t == Tone_Type_Off && r == Tone_Type_CTCSS_Inverted) {
            out.Tone = QStringLiteral("TSQL-R");
            out.cToneFreq = With_Point_Zero(R);
        } else if (t == Tone_Type_CTCSS && r == Tone_Type_CTCSS && has_t && has_r) {
            cross("Tone->Tone");
            out.rToneFreq = With_Point_Zero(T);
            out.cToneFreq = With_Point_Zero(R);
        } else if (t == Tone_Type_DCS && r == Tone_Type_Off && has_t) {
            cross("DTCS->");
            out.DtcsCode = With_Leading_Zero(T);
        } else if (t == Tone_Type_Off && r == Tone_Type_DCS && has_r) {
            cross("->DTCS");
            // In the cross modes the receive code has a column of its own, so it must not go into
            // DtcsCode.
            out.RxDtcsCode = With_Leading_Zero(R);
        } else if (t == Tone_Type_CTCSS && r == Tone_Type_DCS && has_t && has_r) {
            cross("Tone->DTCS");
            out.rToneFreq = With_Point_Zero(T);
            out.RxDtcsCode = With_Leading_Zero(R);
        } else if (t == Tone_Type_DCS && r == Tone_Type_CTCSS && has_t && has_r) {
            cross("DTCS->Tone");
            out.DtcsCode = With_Leading_Zero(T);
            out.cToneFreq = With_Point_Zero(R);
        } else if (t == Tone_Type_Off && r == Tone_Type_CTCSS && has_r) {
            cross("->Tone");
            out.cToneFreq = With_Point_Zero(R);
        } else if (t == Tone_Type_DCS && r == Tone_Type_DCS && has_t && has_r) {
            cross("DTCS->DTCS");
            out.DtcsCode = With_Leading_Zero(T);
            out.RxDtcsCode = With_Leading_Zero(R);
        } else if (t == Tone_Type_CTCSS && r == Tone_Type_Off && has_t) {
            // A tone on transmit alone is CHIRP's plain "Tone" and needs no cross mode.
            out.Tone = QStringLiteral("Tone");
            out.rToneFreq = With_Point_Zero(T);
        }
    }
    // Also runs for a channel without tone squelch, so the exported tone columns are filled even
    // when no tone is in use.
    Fill_Chirp_Tone_Defaults(out.rToneFreq, out.cToneFreq, out.DtcsCode, out.DtcsPolarity, out.RxDtcsCode,
                             out.CrossMode);
    return out;
}

QString Chirp_CTCSS_Text(const QString &tone)
{
    qint64 tenths = 0;
    // Counting in tenths evens out the spelling before the lookup: "88.50" is 885 tenths and
    // becomes "88.5", and "100" becomes "100.0". "88.55" is refused for its second decimal.
    if (!Decimal_To_Units(tone.trimmed(), 1, tenths))
        return QString();
    const QString text = QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10);
    return CTCSS_Tone_List().contains(text) ? text : QString();
}

QString Chirp_DCS_Text(const QString &code)
{
    const QString digits = code.trimmed();
    // Four digits are allowed for an extra leading zero: "0023" becomes the number 23 and then
    // "023".
    if (digits.isEmpty() || digits.size() > 4)
        return QString();
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    }
    const QString text = QString::number(digits.toInt()).rightJustified(3, QLatin1Char('0'));
    return DCS_Code_List().contains(text) ? text : QString();
}

Chirp_Row Channel_Cells_To_Chirp_Row(int location, const Chirp_Channel_Cells &cells, const Channel_Value_Lists &lists,
                                     const Channel_Freq_Limits &limits)
{
    Chirp_Row row;
    row.Location = QString::number(location);
    // As the cell holds it: blanks around a name are the name's (the quoting keeps them). A line
    // break would split the record, which the import reads one line each: it goes out as a space.
    row.Name = cells.Name;
    // The pair is replaced before the single characters, so a CR LF becomes one space and not two.
    row.Name.replace(QLatin1String("\r\n"), QLatin1String(" "));
    row.Name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    row.Frequency = cells.Rx_Freq.trimmed();
    const int duplex = lists.Duplex_List.indexOf(cells.Duplex.trimmed());
    // Tested before the duplex setting, because the Duplex column can hold either "off" or a
    // direction. The direction is therefore not exported for such a channel, although its offset
    // is.
    if (lists.Rx_Only_List.indexOf(cells.Rx_Only.trimmed()) == 1) {
        // CHIRP has no receive-only flag: its duplex "off" is a channel that never transmits.
        row.Duplex = QStringLiteral("off");
        row.Offset = cells.Offset.trimmed();
    } else {
        // What is stored goes out: a transmit frequency that receive and offset do not give as
        // the import reads them (the table put it on a band edge, or a document holds it so) is
        // written as a split.
        const qint64 rx = Freq_Text_To_Hz(cells.Rx_Freq.trimmed());
        const qint64 tx = Freq_Text_To_Hz(cells.Tx_Freq.trimmed());
        const qint64 offset = Freq_Text_To_Hz(cells.Offset.trimmed());
        // Stays false for a split channel, which thus takes the same way out as a transmit
        // frequency that cannot be recalculated.
        bool given = false;
        if (Duplex_Has_Offset(duplex)) {
            const qint64 plain = duplex == Duplex_Minus ? rx - offset : rx + offset;
            // All three must hold: the stored transmit frequency is the plain sum or difference,
            // the offset passes normalising unchanged, and Calc_Tx_Freq_Hz arrives at the same
            // value. With 146.52 on receive, 0.6 as offset and minus, a stored 145.92 meets the
            // first condition, while 145.90 goes out as a split.
            given = tx == plain && Normalize_Offset_Freq_Hz(offset, limits) == offset
                    && Calc_Tx_Freq_Hz(rx, offset, duplex, limits) == plain;
        } else if (duplex != Duplex_Split) {
            // Covers duplex off and also a text that is not in the list: without an offset, the
            // channel must transmit where it receives.
            given = tx == rx;
        }
        if (!given) {
            row.Duplex = QStringLiteral("split");
            // In a split row the Offset column holds the transmit frequency itself, not a
            // difference.
            row.Offset = cells.Tx_Freq.trimmed();
        } else {
            row.Duplex = duplex == Duplex_Minus ? QStringLiteral("-") : duplex == Duplex_Plus ? QStringLiteral("+") : QString();
            row.Offset = cells.Offset.trimmed();
        }
    }
    const Chirp_Tone_Fields tone = Tone_To_Chirp_Fields(cells, lists);
    row.Tone = tone.Tone;
    row.rToneFreq = tone.rToneFreq;
    row.cToneFreq = tone.cToneFreq;
    row.DtcsCode = tone.DtcsCode;
    row.DtcsPolarity = tone.DtcsPolarity;
    row.RxDtcsCode = tone.RxDtcsCode;
    row.CrossMode = tone.CrossMode;
    const QString mode = cells.Mode.trimmed();
    row.Mode = Mode_To_Chirp_Mode(mode);
    // Takes the table's mode text and not row.Mode, since the fallback for an unknown step
    // compares with the table's spelling.
    row.TStep = Step_To_Chirp_TStep(cells.Step.trimmed(), mode);
    const int mark = lists.Scan_Mark_List.indexOf(cells.Scan_Mark.trimmed());
    row.Skip = mark == 1 ? QStringLiteral("S") : mark == 2 ? QStringLiteral("P") : QString();
    row.Power = Power_To_Chirp_Power(cells.Power.trimmed(), lists);
    return row;
}

Chirp_Import_Channel Chirp_Row_To_Channel_Cells(const Chirp_Row &row, int channel_mem_count,
                                                const Channel_Value_Lists &lists)
{
    // On failure the cells may be partly filled, so they are to be used only when Ok is true.
    Chirp_Import_Channel result;
    auto fail = [&result](const char *source) {
        result.Ok = false;
        result.Error = Error_Text(source);
        return result;
    };

    bool ok = false;
    const int location = row.Location.toInt(&ok, 10);
    if (!ok)
        return fail(QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "位置不是整数"));
    if (location < 0 || location >= channel_mem_count)
        return fail(QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "位置超出信道范围"));
    // Set as soon as the location is known to be in range, so errors from here on carry the
    // channel they belong to.
    result.Row = location;
    if (!Is_Decimal_Text(row.Frequency))
        return fail(QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "频率不是数字"));

    Chirp_Channel_Cells &cells = result.Cells;
    cells.Rx_Freq = row.Frequency;
    if (!row.Name.isEmpty()) {
        cells.Name = row.Name;
        Utf8_Chop_To_Byte_Limit(cells.Name, Name_Byte_Limit);
    }

    QString duplex = row.Duplex;
    duplex.remove(QLatin1Char(' '));
    if (duplex == QLatin1String("split")) {
        if (!Is_Decimal_Text(row.Offset))
            return fail(QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "收发分离缺少发射频率"));
        cells.Duplex = lists.Duplex_List.value(Duplex_Split);
        // The file has no offset for a split: the channel keeps the offset a new channel has.
        cells.Tx_Freq = row.Offset;
    } else {
        // An empty offset is accepted and handed on empty; Chirp_Frequency_Refusal then calculates
        // with Default_Offset.
        if (!row.Offset.isEmpty() && !Is_Decimal_Text(row.Offset))
            return fail(QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "差频不是数字"));
        // Anything other than "-" or "+" becomes duplex off, including an empty column and CHIRP's
        // "off", which is marked as receive-only below.
        cells.Duplex = lists.Duplex_List.value(duplex == QLatin1String("-")   ? Duplex_Minus
                                               : duplex == QLatin1String("+") ? Duplex_Plus
                                                                              : Duplex_Off);
        cells.Offset = row.Offset;
        // CHIRP's "off" is a channel that must not transmit.
        if (duplex == QLatin1String("off"))
            cells.Rx_Only = lists.Rx_Only_List.value(1);
    }

    cells.Mode = Chirp_Mode_To_Mode(row.Mode, lists);
    // Needs cells.Mode from the line before, since "9.00" means 8.33k in AM and 10k otherwise.
    cells.Step = Chirp_TStep_To_Step(row.TStep, cells.Mode);
    if (row.Skip == QLatin1String("S"))
        cells.Scan_Mark = lists.Scan_Mark_List.value(1);
    else if (row.Skip == QLatin1String("P"))
        cells.Scan_Mark = lists.Scan_Mark_List.value(2);
    cells.Power = Chirp_Power_To_Power(row.Power, lists);

    // The tones a mode uses must be tones of the radio's lists.
    bool tones_ok = true;
    // Remembers a refused tone in tones_ok, so that one test after the branches is enough. Only
    // the columns that a mode reads pass through here; an unsupported value in an unused column
    // does not reject the row.
    auto ctcss = [&tones_ok](const QString &tone) {
        const QString text = Chirp_CTCSS_Text(tone);
        tones_ok = tones_ok && !text.isEmpty();
        return text;
    };
    auto dcs = [&tones_ok](const QString &code) {
        const QString text = Chirp_DCS_Text(code);
        tones_ok = tones_ok && !text.isEmpty();
        return text;
    };
    auto set = [&cells, &lists](int tx_type, int rx_type) {
        cells.Tx_Tone_Type = lists.Tone_Encode_Type_List.value(tx_type);
        cells.Rx_Tone_Type = lists.Tone_Decode_Type_List.value(rx_type);
    };
    const QString &tone = row.Tone;
    const QString &cross = row.CrossMode;
    // Assumes a tone mode; the last branch sets it back to position 0 when Tone names none.
    cells.Squelch_Type = lists.Squelch_Type_List.value(1);
    if (tone == QLatin1String("Tone")) {
        set(Tone_Type_CTCSS, Tone_Type_Off);
        cells.Tx_Tone = ctcss(row.rToneFreq);
    } else if (tone == QLatin1String("TSQL")) {
        set(Tone_Type_CTCSS, Tone_Type_CTCSS);
        // TSQL has one tone for both directions, and it stands in cToneFreq. rToneFreq is ignored,
        // which fits the export, where that column then holds just the default.
        cells.Tx_Tone = cells.Rx_Tone = ctcss(row.cToneFreq);
    } else if (tone == QLatin1String("DTCS")) {
        set(Tone_Type_DCS, Tone_Type_DCS);
        cells.Tx_Tone = cells.Rx_Tone = dcs(row.DtcsCode);
    } else if (tone == QLatin1String("DTCS-R")) {
        set(Tone_Type_Off, Tone_Type_DCS_Inverted);
        cells.Rx_Tone = dcs(row.DtcsCode);
    } else if (tone == QLatin1String("TSQL-R")) {
        set(Tone_Type_Off, Tone_Type_CTCSS_Inverted);
        cells.Rx_Tone = ctcss(row.cToneFreq);
    } else if (tone == QLatin1String("Cross")) {
        if (cross == QLatin1String("Tone->Tone")) {
            set(Tone_Type_CTCSS, Tone_Type_CTCSS);
            cells.Tx_Tone = ctcss(row.rToneFreq);
            cells.Rx_Tone = ctcss(row.cToneFreq);
        } else if (cross == QLatin1String("Tone->")) {
            set(Tone_Type_CTCSS, Tone_Type_Off);
            cells.Tx_Tone = ctcss(row.rToneFreq);
        } else if (cross == QLatin1String("DTCS->")) {
            set(Tone_Type_DCS, Tone_Type_Off);
            cells.Tx_Tone = dcs(row.DtcsCode);
        } else if (cross == QLatin1String("->DTCS")) {
            set(Tone_Type_Off, Tone_Type_DCS);
            // Receive codes come from RxDtcsCode in the cross modes, whereas plain DTCS and DTCS-R
            // read DtcsCode.
            cells.Rx_Tone = dcs(row.RxDtcsCode);
        } else if (cross == QLatin1String("->Tone")) {
            set(Tone_Type_Off, Tone_Type_CTCSS);
            cells.Rx_Tone = ctcss(row.cToneFreq);
        } else if (cross == QLatin1String("Tone->DTCS")) {
            set(Tone_Type_CTCSS, Tone_Type_DCS);
            cells.Tx_Tone = ctcss(row.rToneFreq);
            cells.Rx_Tone = dcs(row.RxDtcsCode);
        } else if (cross == QLatin1String("DTCS->Tone")) {
            set(Tone_Type_DCS, Tone_Type_CTCSS);
            cells.Tx_Tone = dcs(row.DtcsCode);
            cells.Rx_Tone = ctcss(row.cToneFreq);
        } else if (cross == QLatin1String("DTCS->DTCS")) {
            set(Tone_Type_DCS, Tone_Type_DCS);
            cells.Tx_Tone = dcs(row.DtcsCode);
            cells.Rx_Tone = dcs(row.RxDtcsCode);
        }
    } else {
        cells.Squelch_Type = lists.Squelch_Type_List.value(0);
    }
    // Tested once the tone branches are done, so a single unsupported tone refuses the whole row.
    if (!tones_ok)
        return fail(QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "本机不支持此亚音"));

    const int polarity = QStringList({"NN", "NR", "RN", "RR"}).indexOf(row.DtcsPolarity);
    // An unknown polarity is no error; the cell is left as it was.
    if (polarity >= 0)
        cells.DCS_Polarity = lists.DCS_Polarity_List.value(polarity);

    result.Ok = true;
    return result;
}

// Works on cells as the import fills them and returns the reason for a refusal, or an empty text
// when the channel fits. Both ends of the ranges count as inside.
QString Chirp_Frequency_Refusal(const Chirp_Channel_Cells &cells, const Channel_Freq_Limits &limits,
                                const Channel_Value_Lists &lists)
{
    const qint64 rx = Freq_Text_To_Hz(cells.Rx_Freq);
    if (rx < limits.Freq_Limit_Left || rx > limits.Freq_Limit_Right)
        return Error_Text(QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "频率超出本机范围"));
    qint64 tx = rx;
    switch (lists.Duplex_List.indexOf(cells.Duplex)) {
    case Duplex_Minus:
    case Duplex_Plus: {
        // An empty offset is judged as 0.600000, the value the channel keeps, so the check sees
        // the frequency that would result.
        const QString offset = cells.Offset.isEmpty() ? QString::fromLatin1(Default_Offset) : cells.Offset;
        const qint64 raw = Freq_Text_To_Hz(offset);
        // The file's own value is tested before normalising, so an offset outside the range is
        // reported and not adjusted first.
        if (raw < limits.Offset_Freq_Limit_Left || raw > limits.Offset_Freq_Limit_Right)
            return Error_Text(QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "差频超出本机范围"));
        const qint64 hertz = Normalize_Offset_Freq_Hz(raw, limits);
        tx = lists.Duplex_List.indexOf(cells.Duplex) == Duplex_Minus ? rx - hertz : rx + hertz;
        break;
    }
    // A split brings its own transmit frequency, so the offset limits do not apply.
    case Duplex_Split: tx = Freq_Text_To_Hz(cells.Tx_Freq); break;
    default: return QString();  // simplex: the radio transmits on its receive frequency, where it can
    }
    const bool band_1 = tx >= limits.Freq_Tx_Limit_Left_1 && tx <= limits.Freq_Tx_Limit_Right_1;
    const bool band_2 = tx >= limits.Freq_Tx_Limit_Left_2 && tx <= limits.Freq_Tx_Limit_Right_2;
    // Lying in one of the two transmit bands is enough. A receive-only row never gets here,
    // because the import gives it duplex off.
    if (!band_1 && !band_2)
        return Error_Text(QT_TRANSLATE_NOOP("CHANNEL_INFO_FORM", "发射频率超出本机范围"));
    return QString();
}

#ifndef CHIRP_CSV_MAPPING_H
#define CHIRP_CSV_MAPPING_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

struct Channel_Value_Lists;
struct Channel_Freq_Limits;

// The channel table's texts and the fields of a CHIRP-layout CSV file, both ways. Pure functions:
// the channel page reads its cells into Chirp_Channel_Cells, and writes the cells of an import
// back in its own order, running its change handlers.

// ---- CSV text -------------------------------------------------------------------------------

// Encloses a field in double quotes, doubling inner quotes, when it holds a quote, a comma, a
// line feed or a carriage return or begins or ends with white space (a no-break or an ideographic
// space too); any other field is returned unchanged.
QString CSV_Quote_Field(const QString &field);

// The fields of one line (RFC 4180): a quote at the start of a field opens it, "" inside quotes
// is one quote, and commas inside quotes belong to the field; a quote inside an unquoted field is
// taken as it stands. Unquoted text is trimmed of blanks (spaces and tabs; other white space is
// kept), quoted text kept as it stands. A line always gives at least one field; a trailing comma
// gives a last empty field.
QStringList CSV_Split_Line(const QString &line);

// One line of a CSV text as a record, and its line number (from 1).
struct CSV_Record
{
    int Line = 0;
    QStringList Fields;
    bool Unclosed_Quote = false;  // a quoted field was still open at the end of the line
};

// The records of a whole text, one per line: CRLF, LF or CR end a record, inside quotes too, so
// a stray quote spoils its own line and never the lines after it. Blank lines give no record.
QVector<CSV_Record> CSV_Split_Text(const QString &text);

// The radio holds 1000 channels: a channel file far beyond these bounds is refused before it is
// parsed.
constexpr int Chirp_CSV_Max_MiB = 4;
constexpr qint64 Chirp_CSV_Max_Bytes = qint64(Chirp_CSV_Max_MiB) * 1024 * 1024;
constexpr int Chirp_CSV_Max_Lines = 10000;

// The lines of a text (ended by CRLF, LF or CR) that hold more than blanks and tabs.
int CSV_Non_Blank_Lines(const QString &text);

// The file's text: UTF-8 (a byte-order mark is skipped; also UTF-16 with its mark), or the
// local 8-bit code page when the bytes are not valid UTF-8.
QString Decode_CSV_Bytes(const QByteArray &bytes);

// ---- The CHIRP columns ----------------------------------------------------------------------

// The export's header line, 21 columns.
extern const char Chirp_CSV_Header[];

// Positions of the columns an import reads; -1 where the file has no such column. Location to
// cToneFreq are the first eight columns of every CHIRP layout; the columns behind them are found
// by their header names, so the older 17- and 18-column layouts read as well.
struct Chirp_Columns
{
    bool Valid = false;  // the header starts with the eight fixed names (case-sensitive)
    int Location = -1, Name = -1, Frequency = -1, Duplex = -1, Offset = -1, Tone = -1, rToneFreq = -1,
        cToneFreq = -1, DtcsCode = -1, DtcsPolarity = -1, RxDtcsCode = -1, CrossMode = -1, Mode = -1,
        TStep = -1, Skip = -1, Power = -1, Comment = -1;
};
Chirp_Columns Chirp_Header_Columns(const QStringList &header);

// One CHIRP channel line by field name (the texts as they stand in the file, trimmed).
struct Chirp_Row
{
    QString Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity,
        RxDtcsCode, CrossMode, Mode, TStep, Skip, Power, Comment;
};
Chirp_Row Chirp_Row_From_Fields(const QStringList &fields, const Chirp_Columns &columns);
// The 21 fields in the header's order (URCALL, RPT1CALL, RPT2CALL and DVCODE empty).
QStringList Chirp_Row_To_Fields(const Chirp_Row &row);
// The fields quoted and joined with "," (no line end).
QString Chirp_Row_To_Line(const Chirp_Row &row);

// ---- Field mapping --------------------------------------------------------------------------

// The cell texts of one channel row that the CSV carries (trimmed display texts, the name as it
// stands). On the import side an empty text means "leave the cell as the new-channel defaults
// made it".
struct Chirp_Channel_Cells
{
    QString Rx_Freq;       // column 0
    QString Tx_Freq;       // 1
    QString Name;          // 2
    QString Duplex;        // 3
    QString Offset;        // 4
    QString Step;          // 6
    QString Mode;          // 7
    QString Power;         // 8
    QString Rx_Only;       // 9, CHIRP's duplex "off" both ways
    QString Scan_Mark;     // 11
    QString Squelch_Type;  // 14
    QString Tx_Tone_Type;  // 15
    QString Rx_Tone_Type;  // 16
    QString Tx_Tone;       // 17
    QString Rx_Tone;       // 18
    QString DCS_Polarity;  // 19
};

// The seven tone fields of a CHIRP line, in header order.
struct Chirp_Tone_Fields
{
    QString Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode;
};

// True when row is a memory channel (0 <= row < channel_mem_count) whose bit in the presence
// bitmap text is set and whose receive-frequency text is not blank.
bool Is_Channel_Exportable(int row, int channel_mem_count, const QString &channel_flag_hex, const QString &rx_text);

// The step cell as CHIRP's TStep in kHz ("12.5k" -> "12.50"); "8.33k" is written "9.00", the
// airband code this program reads back, and "3.125K" as "3.12". An unknown step gives "25.00"
// for the AM modes and "5.00" otherwise.
QString Step_To_Chirp_TStep(const QString &step_text, const QString &mode_text);
// The step cell for a TStep ("12.5", "12.50"), given the channel's mode cell text; "" when the
// TStep names no step of this radio.
QString Chirp_TStep_To_Step(const QString &tstep, const QString &mode_text);

// Mode cell <-> CHIRP Mode: FM, FM-N <-> NFM, AM, AM-N <-> NAM; anything else is FM.
QString Mode_To_Chirp_Mode(const QString &mode_text);
QString Chirp_Mode_To_Mode(const QString &chirp_mode, const Channel_Value_Lists &lists);

// Power cell -> "5W", "10W", "15W"; CHIRP Power -> low below 8 W, middle to 12 W, high above.
QString Power_To_Chirp_Power(const QString &power_text, const Channel_Value_Lists &lists);
QString Chirp_Power_To_Power(const QString &chirp_power, const Channel_Value_Lists &lists);

// The tone columns of a row as CHIRP's tone mode and its fields, the empty ones filled with the
// defaults. Tones are written for every squelch type that uses them (tone, tone and signalling,
// tone or signalling); carrier and optional-signalling squelch export no tone.
Chirp_Tone_Fields Tone_To_Chirp_Fields(const Chirp_Channel_Cells &cells, const Channel_Value_Lists &lists);
void Fill_Chirp_Tone_Defaults(QString &rToneFreq, QString &cToneFreq, QString &DtcsCode, QString &DtcsPolarity,
                              QString &RxDtcsCode, QString &CrossMode);

// A CTCSS tone ("88.5", "88.50", "67") or DCS code ("23", "023") as the text of the radio's list,
// or "" when the radio has no such tone.
QString Chirp_CTCSS_Text(const QString &tone);
QString Chirp_DCS_Text(const QString &code);

// One export line's fields from a row's cells; location is the row number. A line break in the
// name (CRLF, CR or LF) is written as a space, so every channel stays one line. A receive-only
// channel is written with Duplex "off" and its offset, whatever its duplex cell says. A channel
// whose transmit frequency is not what its duplex and offset give (one the table put on a band
// edge) is written as a split with that transmit frequency, so the import stores it again.
Chirp_Row Channel_Cells_To_Chirp_Row(int location, const Chirp_Channel_Cells &cells, const Channel_Value_Lists &lists,
                                     const Channel_Freq_Limits &limits);

// One import line read into cell texts. Not Ok, with Error saying why, for a Location that is
// not an integer or not a memory row, a Frequency or Offset that is not a decimal number, a
// split without a transmit frequency, or a tone the radio does not have.
struct Chirp_Import_Channel
{
    bool Ok = false;
    QString Error;
    int Row = -1;
    Chirp_Channel_Cells Cells;
};
Chirp_Import_Channel Chirp_Row_To_Channel_Cells(const Chirp_Row &row, int channel_mem_count,
                                                const Channel_Value_Lists &lists);

// Why the radio cannot take an imported channel's frequencies as the file has them, or "": a
// receive frequency outside the receive range, an offset outside the offset range, or a transmit
// frequency (split, or receive plus or minus the offset) outside both transmit bands. The import skips such a line rather than moving
// the frequency into range.
QString Chirp_Frequency_Refusal(const Chirp_Channel_Cells &cells, const Channel_Freq_Limits &limits,
                                const Channel_Value_Lists &lists);

#endif  // CHIRP_CSV_MAPPING_H

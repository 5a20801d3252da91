/*
 * Converts between the hex text of the FM settings and memories and the texts and numbers a page
 * shows, without touching the image or any widget. Frequencies go through Hz on the way in and
 * out, with tenths of a MHz as the unit of the text. Typed text has to pass
 * Fm_Normalize_Frequency_Text before it is encoded, because the encoders read its digits as
 * tenths.
 */
#include "extras/fm_radio_block.h"

#include "image/hex_convert.h"

#include <QByteArray>
#include <QLocale>

#include <cmath>

using namespace Fm_Radio;

namespace {

int Byte_At(const QString &block, int offset)
{
    bool ok = false;
    const int value = block.mid(2 * offset, 2).toInt(&ok, 16);
    return ok ? value : 0;
}

} // namespace

QString Fm_Frequency_Text(quint32 hz)
{
    // The division drops what is below 0.1 MHz: 90,459,999 Hz gives 904 and "90.4".
    const quint32 tenths = hz / Hz_Per_Tenth;
    if (tenths < quint32(Lowest_Tenths) || tenths > quint32(Highest_Tenths))
        return QString();
    const QString digits = QString::number(tenths);
    return digits.left(digits.size() - 1) + '.' + digits.right(1);
}

// Needs exactly one decimal: "90.4" gives 904 and 90,400,000 Hz, but "90" would count as 9.0 MHz.
quint32 Fm_Text_To_Hz(const QString &text)
{
    QString digits = text;
    digits.remove('.');
    bool ok = false;
    const uint tenths = digits.toUInt(&ok, 10);
    // 42949 is the largest number of tenths whose product fits 32 bits.
    if (!ok || tenths > 0xFFFFFFFFu / Hz_Per_Tenth)
        return 0;
    return tenths * Hz_Per_Tenth;
}

QString Fm_Normalize_Frequency_Text(const QString &text)
{
    bool ok = false;
    double mhz = QLocale::c().toDouble(text.trimmed(), &ok);
    // "nan", "inf" and overflowing exponents are no frequency either.
    if (!ok || !std::isfinite(mhz))
        mhz = 0;
    if (mhz < Lowest_Tenths / 10.0)
        return QStringLiteral("64.0");
    if (mhz >= Highest_Tenths / 10.0)
        return QStringLiteral("108.0");
    // Rounding cannot leave the range: 107.96 becomes "108.0".
    return QString::number(mhz, 'f', 1);
}

quint32 Fm_Hex_To_Hz(const QString &hex)
{
    bool ok = false;
    // Read as 64 bits so that FFFFFFFF stays positive and is refused by the range check, which
    // gives 0.
    const qlonglong value = hex.toLongLong(&ok, 16);
    if (!ok || hex.size() != 8 || value < 0 || value > 0x7FFFFFFF)
        return 0;
    return quint32(value);
}

QString Fm_Decode_Name(const QString &hex)
{
    // Runs of three zero bytes are dropped before the cut at the first zero byte.
    QString text = hex;
    int at = 0;
    while ((at = text.indexOf(QLatin1String("000000"), at)) >= 0)
        text.remove(at, 6);
    QByteArray bytes;
    for (int i = 0; i + 1 < text.size(); i += 2) {
        const int high = Hex_Digit_Value(text.at(i));
        const int low = Hex_Digit_Value(text.at(i + 1));
        // A pair that is not hex becomes a zero byte and so ends the name.
        bytes.append(char(high < 0 || low < 0 ? 0 : high * 16 + low));
    }
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QString name = QString::fromUtf8(bytes);
    while (name.endsWith(QChar(1)))
        name.chop(1);
    return name;
}

Fm_Settings Decode_Fm_Settings(const QString &functions, const QString &modes)
{
    Fm_Settings values;
    values.Switch = Byte_At(functions, Switch_Byte);
    // Codes 5 and 6 give indexes 0 and 1; a missing byte gives -5.
    values.Mode = Byte_At(modes, Mode_Byte) - Mode_Code_Base;
    values.Vfo_Frequency = Fm_Frequency_Text(Fm_Hex_To_Hz(modes.mid(2 * Vfo_Frequency_Byte, 8)));
    if (values.Vfo_Frequency.isEmpty())
        values.Vfo_Frequency = QLatin1String(Default_Frequency);
    return values;
}

void Encode_Fm_Settings(const Fm_Settings &values, QString &functions, QString &modes)
{
    if (values.Switch >= 0)
        functions.replace(2 * Switch_Byte, 2, Int_To_Hex_String(values.Switch, 2));
    if (values.Mode >= 0)
        modes.replace(2 * Mode_Byte, 2, Int_To_Hex_String(values.Mode + Mode_Code_Base, 2));
    if (!values.Vfo_Frequency.isEmpty())
        modes.replace(2 * Vfo_Frequency_Byte, 8, Int_To_Hex_String(int(Fm_Text_To_Hz(values.Vfo_Frequency)), 8));
}

Fm_Memory Decode_Fm_Record(const QString &record, bool in_use)
{
    Fm_Memory memory;
    if (!in_use || record.size() < 2 * Record_Len)
        return memory;
    memory.Frequency = Fm_Frequency_Text(Fm_Hex_To_Hz(record.left(8)));
    if (!memory.Frequency.isEmpty())
        memory.Name = Fm_Decode_Name(record.mid(2 * Record_Name, 2 * Record_Name_Len));
    return memory;
}

QString Encode_Fm_Record(const QString &frequency, const QString &name)
{
    QByteArray name_bytes = name.toUtf8();
    // Never cut inside a character.
    while (name_bytes.size() > Record_Name_Len) {
        // Steps back over continuation bytes (10xxxxxx) to the lead byte: in 25 bytes ending in a
        // three-byte character, cut goes from 24 to 22.
        int cut = name_bytes.size() - 1;
        while (cut > 0 && (uchar(name_bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        name_bytes.truncate(cut);
    }
    name_bytes.append(QByteArray(Record_Name_Len - name_bytes.size(), '\0'));
    // Frequency 8 digits, name 48 and filler 8 make the 64 of a record.
    return Int_To_Hex_String(int(Fm_Text_To_Hz(frequency)), 8) + QString::fromLatin1(name_bytes.toHex().toUpper())
           + QStringLiteral("FFFFFFFF");
}

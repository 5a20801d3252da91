/*
 * Converts channel-table frequency texts to integer Hz and back, and forces frequencies into the
 * ranges of a Channel_Freq_Limits. Text is parsed in 64 bits with saturation, so a normalizer can
 * clamp the value before it narrows it to int. The normalizers clamp first and then move the value
 * onto its raster, through Frequency_Clamp_To_Step or, for offsets, by rounding here. Typed and
 * duplex-derived transmit values share one band rule, Clamp_Tx_Freq_To_Bands. No state is kept;
 * the limits come in with each call.
 */
#include "channels/channel_frequency.h"

#include "channels/channel_record.h"
#include "image/hex_convert.h"

#include <limits>

namespace {

constexpr qint64 Hz_Per_MHz = 1000000;
// Far above any radio frequency and far below the 64-bit limit.
constexpr qint64 Saturation_MHz = Q_INT64_C(1000000000);

const int Fine_Steps[] = {2500, 3125};
// Positions of the 8.33 kHz channels inside a 100 kHz block that are not multiples of 2.5 kHz.
const int Raster_833_Remainders[] = {8333, 16666, 33333, 41666, 58333, 66666, 83333, 91666};

// Digits only; anything else (signs, blanks, letters) makes the part not a number.
qint64 Parse_Digits(const QString &text, bool *ok)
{
    qint64 v = 0;
    *ok = !text.isEmpty();
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            *ok = false;
            return 0;
        }
        // Capping after each digit keeps the next v * 10 small, and even the capped value times
        // Hz_Per_MHz is 10^15, well inside 64 bits.
        v = qMin(v * 10 + (c.unicode() - '0'), Saturation_MHz);
    }
    return v;
}

int Narrow(qint64 v) { return int(qBound<qint64>(std::numeric_limits<int>::min(), v, std::numeric_limits<int>::max())); }

// A quotient with a fraction of at least one half goes up.
qint64 Nearest_Multiple_Half_Up(qint64 v, qint64 step) { return ((2 * v + step) / (2 * step)) * step; }

}  // namespace

qint64 Freq_Text_To_Hz(const QString &text)
{
    const int point = text.indexOf(QLatin1Char('.'));
    bool ok = false;
    qint64 whole = Parse_Digits(point < 0 ? text : text.left(point), &ok);
    if (!ok)
        whole = 0;
    if (point < 0)
        return whole * Hz_Per_MHz;
    // "146.5" gives "5", padded to "500000", so 146500000 in all. "1.2.3" leaves "2.3", whose
    // point makes the fraction count 0, so 1000000.
    QString fraction = text.mid(point + 1).left(6);
    fraction = fraction.leftJustified(6, QLatin1Char('0'));
    qint64 micro = Parse_Digits(fraction, &ok);
    if (!ok)
        micro = 0;
    return whole * Hz_Per_MHz + micro;
}

QString Hz_To_Freq_Text(qint64 hertz)
{
    if (hertz < 0)
        hertz = 0;
    return QString::number(hertz / Hz_Per_MHz) + QLatin1Char('.')
           + QString::number(hertz % Hz_Per_MHz).rightJustified(6, QLatin1Char('0'));
}

int Normalize_Rx_Freq_Hz(qint64 hertz, const Channel_Freq_Limits &l, bool am_833_raster)
{
    const int f = Narrow(qBound<qint64>(l.Freq_Limit_Left, hertz, l.Freq_Limit_Right));
    if (am_833_raster)
        return Frequency_Clamp_To_Step(f, l.Freq_Limit_Left, l.Freq_Limit_Right, Fine_Steps, 2, Raster_833_Remainders,
                                       int(sizeof Raster_833_Remainders / sizeof Raster_833_Remainders[0]));
    return Frequency_Clamp_To_Step(f, l.Freq_Limit_Left, l.Freq_Limit_Right, Fine_Steps, 2, nullptr, 0);
}

int Normalize_Offset_Freq_Hz(qint64 hertz, const Channel_Freq_Limits &l)
{
    qint64 v = hertz;
    if (v < l.Offset_Freq_Limit_Left)
        v = l.Offset_Freq_Limit_Left;
    if (v > l.Offset_Freq_Limit_Right)
        v = l.Offset_Freq_Limit_Right;
    if (v % 2500 != 0 && v % 3125 != 0) {
        // For 6300 the candidates are 7500 and 6250; 6250 is only 50 away and wins. A tie keeps
        // the multiple of 2500.
        const qint64 a = Nearest_Multiple_Half_Up(v, 2500);
        const qint64 b = Nearest_Multiple_Half_Up(v, 3125);
        v = (qAbs(v - b) < qAbs(v - a)) ? b : a;
    }
    return Narrow(v);
}

int Clamp_Tx_Freq_To_Bands(qint64 v, const Channel_Freq_Limits &l)
{
    // With the default limits 200 MHz falls back to 174 MHz and 350 MHz goes up to 400 MHz.
    constexpr qint64 Band_Split = 300000000;  // below: band 1's side, from here: band 2's
    if (v < l.Freq_Tx_Limit_Left_1)
        return l.Freq_Tx_Limit_Left_1;
    if (v <= l.Freq_Tx_Limit_Right_1 && v < Band_Split)
        return Narrow(qMin<qint64>(v, l.Freq_Tx_Limit_Right_2));
    if (v < Band_Split)
        return l.Freq_Tx_Limit_Right_1;
    if (v < l.Freq_Tx_Limit_Left_2)
        return l.Freq_Tx_Limit_Left_2;
    return Narrow(qMin<qint64>(v, l.Freq_Tx_Limit_Right_2));
}

int Normalize_Tx_Freq_Hz(qint64 hertz, const Channel_Freq_Limits &l)
{
    const int f = Clamp_Tx_Freq_To_Bands(hertz, l);
    return Frequency_Clamp_To_Step(f, l.Freq_Tx_Limit_Left_1, l.Freq_Tx_Limit_Right_2, Fine_Steps, 2, nullptr, 0);
}

qint64 Calc_Tx_Freq_Hz(qint64 rx, qint64 offset, int duplex, const Channel_Freq_Limits &l)
{
    // Simplex and split channels return rx untouched, without the band rule.
    if (duplex == Duplex_Off || duplex >= Duplex_Split)
        return rx;
    const qint64 t = duplex == Duplex_Minus ? rx - offset : rx + offset;
    return Clamp_Tx_Freq_To_Bands(t, l);
}

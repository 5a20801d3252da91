/*
 * Checks typed decimal text in two stages: a scan of the characters settles the form, and only
 * well-formed text is converted to a number and held against the range. Conversion goes through
 * the C locale, so the point is the decimal sign whatever the system language. The bounds and the
 * number of decimals are kept by the QDoubleValidator base.
 */
#include "channels/custom_double_validator.h"

#include <QLocale>

namespace {

struct Decimal_Text
{
    bool Well_Formed = false;  // optional "-", digits, at most one "." with digits after it
    bool Has_Digits = false;
    bool Ends_With_Point = false;
    int Decimals = 0;
};

Decimal_Text Inspect(const QString &input)
{
    Decimal_Text result;
    int i = 0;
    if (i < input.size() && input.at(i) == QLatin1Char('-'))
        ++i;
    bool point = false;
    for (; i < input.size(); ++i) {
        const ushort c = input.at(i).unicode();
        if (c >= '0' && c <= '9') {
            result.Has_Digits = true;
            if (point)
                ++result.Decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // Well_Formed stays false here, so the counts gathered so far cover only the text
            // before this character.
            return result;
        }
    }
    result.Well_Formed = true;
    result.Ends_With_Point = point && input.endsWith(QLatin1Char('.'));
    return result;
}

double Value_Of(const QString &input)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(input, &ok);
    // Text that does not convert counts as 0, so fixup replaces it by bottom only when bottom is
    // above 0.
    return ok ? value : 0.0;
}

}  // namespace

CustomDoubleValidator::CustomDoubleValidator(QObject *parent) : QDoubleValidator(parent) {}

CustomDoubleValidator::CustomDoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

CustomDoubleValidator::~CustomDoubleValidator() = default;

QValidator::State CustomDoubleValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Intermediate;
    const Decimal_Text text = Inspect(input);
    // With two decimals allowed, "1.25" goes on to the range check and "1.255" stops here.
    if (!text.Well_Formed || text.Decimals > decimals())
        return Invalid;
    if (!text.Has_Digits)
        return Intermediate;  // "-", "." or "-."
    // "1." reads as 1; digits may still follow the point, but only within the range.
    const double value = Value_Of(input.endsWith(QLatin1Char('.')) ? input.chopped(1) : input);
    if (value > top() || value < bottom())
        return Invalid;
    return text.Ends_With_Point ? Intermediate : Acceptable;
}

void CustomDoubleValidator::fixup(QString &input) const
{
    if (Value_Of(input) < bottom())
        input = QString::number(bottom(), 'g', 6);
}

void CustomDoubleValidator::setRange(double bottom, double top, int decimals)
{
    QDoubleValidator::setRange(bottom, top, decimals);
}

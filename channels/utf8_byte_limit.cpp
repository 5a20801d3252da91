#include "channels/utf8_byte_limit.h"

namespace {

int Utf8_Length(const QString &text)
{
    return text.toUtf8().size();
}

}  // namespace

void Utf8_Chop_To_Byte_Limit(QString &text, int limit)
{
    int bytes = Utf8_Length(text);
    while (!text.isEmpty() && bytes > limit) {
        int units = 1;
        const int last = text.size() - 1;
        if (last > 0 && text.at(last).isLowSurrogate() && text.at(last - 1).isHighSurrogate())
            units = 2;
        text.chop(units);
        bytes = Utf8_Length(text);
    }
}

QString Text_Within_Units(const QString &text, int max_units)
{
    if (max_units < 0 || text.size() <= max_units)
        return text;
    int cut = max_units;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        --cut;
    return text.left(cut);
}

Utf8ByteLimitValidator::Utf8ByteLimitValidator(int byte_limit, QObject *parent)
    : QValidator(parent), Limit(byte_limit)
{
}

Utf8ByteLimitValidator::~Utf8ByteLimitValidator() = default;

QValidator::State Utf8ByteLimitValidator::validate(QString &input, int &) const
{
    return Utf8_Length(input) > Limit ? Invalid : Acceptable;
}

void Utf8ByteLimitValidator::fixup(QString &input) const
{
    if (Limit > 0)
        Utf8_Chop_To_Byte_Limit(input, Limit);
}

/*
 * Measures and cuts text in two units, UTF-8 bytes and UTF-16 units; the validator refuses text
 * over its byte limit, and its fixup trims by the same limit.
 */
#include "channels/utf8_byte_limit.h"

#include "channels/channel_record.h"

namespace {

int Utf8_Length(const QString &text)
{
    return text.toUtf8().size();
}

}  // namespace

void Utf8_Chop_To_Byte_Limit(QString &text, int limit)
{
    // One walk from the front over at most limit characters, whatever the text's length.
    text = Channel_Name_Fit(text, qMax(0, limit));
}

QString Text_Within_Units(const QString &text, int max_units)
{
    if (max_units < 0 || text.size() <= max_units)
        return text;
    int cut = max_units;
    // With max_units 3 and a pair at units 2 and 3, the cut moves to 2 and the pair goes whole.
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

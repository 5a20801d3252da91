/*
 * Edits hex text in place by turning byte positions into digit positions, padding first so that
 * the replaced range exists.
 */
#include "channels/hex_record_fields.h"

void Hex_String_Pad_To_Length(QString &text, int n)
{
    if (n > 0 && text.size() < n)
        text.append(QString(n - text.size(), QLatin1Char('0')));
}

void Hex_String_Pad_To_Bytes(QString &hex, int byte_count)
{
    Hex_String_Pad_To_Length(hex, 2 * byte_count);
}

void Hex_String_Set_Bytes(QString &record, int byte_position, int byte_count, const QString &value)
{
    if (byte_position < 0 || byte_count < 1)
        return;
    const int width = 2 * byte_count;
    // Position 2 with count 1 pads to 6 digits; digits 4 and 5 are then replaced.
    Hex_String_Pad_To_Length(record, 2 * (byte_position + byte_count));
    QString field = value.toUpper().left(width);
    Hex_String_Pad_To_Length(field, width);
    record.replace(2 * byte_position, width, field);
}

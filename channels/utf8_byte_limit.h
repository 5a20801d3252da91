#ifndef UTF8_BYTE_LIMIT_H
#define UTF8_BYTE_LIMIT_H

#include <QString>
#include <QValidator>

// The radio stores names as UTF-8 in fixed fields: an ASCII character takes 1 byte, a Chinese one 3.

// Cuts the text to its longest front part of whole characters whose UTF-8 length is at most
// limit (Channel_Name_Fit). A surrogate pair goes as one character, so the cut never leaves half
// a character behind; the time depends on the limit, not on the text's length.
void Utf8_Chop_To_Byte_Limit(QString &text, int limit);

// The text cut to at most max_units UTF-16 units, as a line edit's maximum length counts them; a
// character outside the basic plane stays whole or goes whole, so no half of it reaches a save.
QString Text_Within_Units(const QString &text, int max_units);

// Refuses any text longer than its limit in UTF-8 bytes; never Intermediate.
class Utf8ByteLimitValidator : public QValidator
{
public:
    explicit Utf8ByteLimitValidator(int byte_limit, QObject *parent = nullptr);
    ~Utf8ByteLimitValidator() override;

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;

    int Byte_Limit() const { return Limit; }

private:
    int Limit;
};

#endif  // UTF8_BYTE_LIMIT_H

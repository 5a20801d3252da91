#ifndef SIGNALLING_CODE_RULES_H
#define SIGNALLING_CODE_RULES_H

#include <QRegularExpression>
#include <QString>

// Input rules shared by the code, ID and name edits of the signalling pages.

// A DTMF code edit: empty, blanks only, or 0-9, a-f, A-F, '*' and '#'.
QRegularExpression Signalling_Code_Expression();

// An own-ID edit: empty, blanks only, or decimal digits.
QRegularExpression Signalling_Digit_Expression();

// A name: printable ASCII 0x21..0x7E without ':', ';' and '\'.
QRegularExpression Signalling_Name_Expression();

// Finishing a code edit: upper case, then E as '*' and F as '#' (the hex digits that stand for
// the last two DTMF symbols).
QString Tidy_Dtmf_Code(const QString &text);

// What a code edit's text stores: tidied, and a text of blanks only as an empty code.
QString Dtmf_Code_To_Store(const QString &text);

#endif

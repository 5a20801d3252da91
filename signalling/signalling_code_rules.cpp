/*
 * Holds the text rules for typed codes, IDs and names; the patterns carry no anchors, so matching
 * a whole text is left to their user.
 */
#include "signalling/signalling_code_rules.h"

QRegularExpression Signalling_Code_Expression()
{
    return QRegularExpression(QStringLiteral("\\s*|[0-9a-fA-F*#]+"));
}

QRegularExpression Signalling_Digit_Expression()
{
    return QRegularExpression(QStringLiteral("\\s*|[0-9]+"));
}

QRegularExpression Signalling_Name_Expression()
{
    return QRegularExpression(QStringLiteral("[\\x{21}-\\x{39}\\x{3C}-\\x{5B}\\x{5D}-\\x{7E}]+"));
}

QString Tidy_Dtmf_Code(const QString &text)
{
    QString code = text.toUpper();
    // Upper case comes first, so that a typed e or f is caught: "1ef" becomes "1*#".
    code.replace(QLatin1Char('E'), QLatin1Char('*'));
    code.replace(QLatin1Char('F'), QLatin1Char('#'));
    return code;
}

QString Dtmf_Code_To_Store(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QString();
    return Tidy_Dtmf_Code(text);
}

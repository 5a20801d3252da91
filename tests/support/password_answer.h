#ifndef PASSWORD_ANSWER_H
#define PASSWORD_ANSWER_H

#include <QString>

// Arms an answer for the next password prompt of a read or write: the text typed and confirmed.
void Answer_Password_Prompt(const QString &text);

#endif

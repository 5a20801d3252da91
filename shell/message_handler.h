#ifndef MESSAGE_HANDLER_H
#define MESSAGE_HANDLER_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The line the program prints on standard error for one log message; empty when the message is
// dropped (every debug message, the known harmless toolkit noise, unknown types).
QByteArray Message_Handler_Line(QtMsgType type, const QString &text);

// Installed first thing in main: prints warnings, criticals, fatals and infos, drops the rest.
void Message_Handler(QtMsgType type, const QMessageLogContext &context, const QString &text);

#endif

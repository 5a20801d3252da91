/*
 * Turns Qt's log messages into prefixed lines on standard error. Message_Handler skips debug
 * messages at once and leaves the rest to Message_Handler_Line, whose empty result means that
 * nothing is printed.
 */
#include "shell/message_handler.h"

#include <cstdio>

QByteArray Message_Handler_Line(QtMsgType type, const QString &text)
{
    static const char *const Dropped[] = {
        "QMetaObject::connectSlotsByName: No matching signal",
        "libpng warning: iCCP: known incorrect sRGB profile",
        "Unknown property bordert-radius",
    };
    // A match anywhere in the text drops the message whatever its type, even a fatal one, so a
    // fragment must stay specific.
    for (const char *noise : Dropped) {
        if (text.contains(QLatin1String(noise)))
            return QByteArray();
    }

    const char *prefix = nullptr;
    switch (type) {
    case QtWarningMsg: prefix = "Warning: "; break;
    case QtCriticalMsg: prefix = "Critical: "; break;
    case QtFatalMsg: prefix = "Fatal: "; break;
    case QtInfoMsg: prefix = "Info: "; break;
    default: return QByteArray();
    }
    return QByteArray(prefix) + text.toLocal8Bit() + '\n';
}

void Message_Handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    Q_UNUSED(context)
    if (type == QtDebugMsg)
        return;
    const QByteArray line = Message_Handler_Line(type, text);
    if (!line.isEmpty())
        fputs(line.constData(), stderr);
    fflush(stderr);
}

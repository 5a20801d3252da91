#ifndef PORT_MEMORY_H
#define PORT_MEMORY_H

#include <QString>

class QWidget;

// Stores the port a dialog's user chose, for the next start; when the settings file cannot take
// it, says so over parent. The dialog's own run uses its choice either way.
void Remember_Port(QWidget *parent, const QString &port);

#endif  // PORT_MEMORY_H

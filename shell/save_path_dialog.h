#ifndef SAVE_PATH_DIALOG_H
#define SAVE_PATH_DIALOG_H

#include <QString>

#include <functional>

class QWidget;

// The save dialog of a file whose name may get its suffix after the dialog ("list" becomes
// "list.csv"). The dialog only asks about the name as typed, so whether to replace an existing
// file is asked here about the name that is written; No offers the dialog again. final_path
// turns the chosen path and name filter into that name. Empty when cancelled.
QString Ask_Save_Path(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                      const std::function<QString(const QString &path, const QString &filter)> &final_path);

#endif

#ifndef UNSTORED_EDIT_H
#define UNSTORED_EDIT_H

#include <QString>

class QWidget;

// Tells the user that the edits made on a page cannot be stored because the document lacks
// (a part of) the block that holds them. The page then shows again what the document holds.
void Tell_Edits_Not_Stored(QWidget *page);

// What every edit widget of the page shows (choices, boxes, texts, table cells): a page that holds a block the
// document lacks in part keeps this at its load, and a save that finds it changed has edits it
// cannot store.
QString Edit_Widget_State(const QWidget *page);

#endif

#ifndef UNSTORED_EDIT_H
#define UNSTORED_EDIT_H

class QWidget;

// Tells the user that the edits made on a page cannot be stored because the document lacks
// (a part of) the block that holds them. The page then shows again what the document holds.
void Tell_Edits_Not_Stored(QWidget *page);

#endif

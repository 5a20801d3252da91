#ifndef TEXT_ROOM_H
#define TEXT_ROOM_H

class QComboBox;
class QString;
class QWidget;

// Gives every text of a page or dialog the room it needs in the font size in use (a larger font
// DPI draws the same point sizes with more pixels): a label, combo box, button or check box whose
// form caps its width or height below what its text needs gets that much; label cells that share
// one form width keep one width among them, the longest text's, so the value cells beside them
// stay in one column. Where the texts fit the form's sizes nothing changes, and each pass starts
// again from the form's sizes, so a shorter language gives back what a longer one took.
void Give_Texts_Room(QWidget *root);

// The width a text is drawn in by a widget's font: the box of its widest line.
int Text_Width(const QWidget *widget, const QString &text);

// The width a combo box needs to show its widest item whole in its own font and style.
int Combo_Box_Need_Width(const QComboBox *combo);

#endif

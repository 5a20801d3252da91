#ifndef SETTINGS_PAGE_EDITS_H
#define SETTINGS_PAGE_EDITS_H

// What the settings pages (and the APRS sub-pages) share between their widgets and their blocks:
// the item lists of their combo boxes, which boxes the user has picked in, and the save of a
// block the document lacks in part.

#include "image/memory_map.h"
#include "settings/settings_block.h"
#include "shell/unstored_edit.h"

#include <QComboBox>
#include <QStringList>
#include <QWidget>

class DATA_FILE_READ_WRITE;

// Empties the box and fills it anew; the first item becomes current.
inline void Refill(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
}

// Finds the page's boxes "comboBox_<n>" for n = first .. count - 1 (a number the form lacks
// stays null) and marks field n edited whenever the user picks in box n.
inline void Watch_Numbered_Combos(QWidget *page, QComboBox **combos, int first, int count,
                                  Settings_Block::Touched *touched)
{
    for (int n = first; n < count; ++n) {
        combos[n] = page->findChild<QComboBox *>(QStringLiteral("comboBox_%1").arg(n));
        if (combos[n])
            QObject::connect(combos[n], QOverload<int>::of(&QComboBox::activated), page,
                             [touched, n] { touched->insert(n); });
    }
}

// The function-settings block a page's save puts its bytes into. Empty when the image lacks a
// part of it: a page with edits then shows the document again and tells the user they were not
// stored, and the save writes nothing.
template <class Page>
QString Function_Block_For_Save(Page *page, DATA_FILE_READ_WRITE *image, const Settings_Block::Touched &touched)
{
    const QString block = Settings_Block::Read(image, Memory_Map::Function_Settings);
    if (block.isEmpty() && !touched.isEmpty()) {
        page->Set_Windows_Data_From_SP_Read(image);
        Tell_Edits_Not_Stored(page);
    }
    return block;
}

#endif  // SETTINGS_PAGE_EDITS_H

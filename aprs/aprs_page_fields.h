#ifndef APRS_PAGE_FIELDS_H
#define APRS_PAGE_FIELDS_H

// Small moves between the APRS sub-pages' widgets and the record.

#include "settings/settings_page_edits.h"

#include <QComboBox>
#include <QStringList>

// The box's item index into the member; a box without a current item (its stored value lay
// outside the list) leaves the member as decoded, so the byte is written back as loaded.
inline void Take_Index(const QComboBox *box, int *member)
{
    if (box->currentIndex() >= 0)
        *member = box->currentIndex();
}


#endif

#ifndef FUNCTION_BLOCK_SAVE_H
#define FUNCTION_BLOCK_SAVE_H

#include "image/memory_map.h"
#include "settings/settings_block.h"
#include "shell/unstored_edit.h"

class DATA_FILE_READ_WRITE;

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

#endif  // FUNCTION_BLOCK_SAVE_H

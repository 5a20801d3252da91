/*
 * Walks the page ids from 0, then requests a zone and a scan-list table per index, Zone_Count
 * bounding both.
 */
#include "every_page.h"

#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/page_registry.h"

void Create_Every_Page(MainWindow &window)
{
    for (int id = 0; id < Page_Id_Count; ++id)
        window.Ensure_Page(Page_Id(id));
    for (int n = 0; n < Memory_Map::Zone_Count; ++n) {
        window.Ensure_Zone_Table_Form(n);
        window.Ensure_ScanList_Table_Form(n);
    }
}

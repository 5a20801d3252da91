/*
 * Has a main window create its pages and tables ahead of use, so that tests can reach them without
 * clicking through the tree.
 */
#include "window_pages.h"

#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/page_registry.h"
#include "zones/list_table_page.h"

void Create_Every_Page(MainWindow &window)
{
    for (int id = 0; id < Page_Id_Count; ++id)
        window.Ensure_Page(Page_Id(id));
    for (int n = 0; n < Memory_Map::Zone_Count; ++n) {
        window.Ensure_Zone_Table_Form(n);
        window.Ensure_ScanList_Table_Form(n);
    }
}

List_Table_Page *List_Table(MainWindow &window, bool zone, int n)
{
    if (zone)
        window.Ensure_Zone_Table_Form(n);
    else
        window.Ensure_ScanList_Table_Form(n);
    // Null if the window holds something other than a List_Table_Page there.
    return qobject_cast<List_Table_Page *>(zone ? window.Zone_Table(n) : window.ScanList_Table(n));
}

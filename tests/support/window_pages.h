#ifndef WINDOW_PAGES_H
#define WINDOW_PAGES_H

class List_Table_Page;
class MainWindow;

// Every page of the tree and every zone and scan-list table created in the window, as a user who
// has opened them all finds them.
void Create_Every_Page(MainWindow &window);

// Zone table n (or scan-list table n) of the window, created if it is not yet.
List_Table_Page *List_Table(MainWindow &window, bool zone, int n);

#endif

#ifndef EVERY_PAGE_H
#define EVERY_PAGE_H

class MainWindow;

// Every page of the tree and every zone and scan-list table created in the window, as a user who
// has opened them all finds them.
void Create_Every_Page(MainWindow &window);

#endif

#ifndef PAGE_TEARDOWN_H
#define PAGE_TEARDOWN_H

class QObject;

// Call first in the destructor of every page and dialog, before its form is deleted. QWidget's own
// destructor still hides the page and takes the focus from it, so a focused edit emits
// editingFinished, an open cell editor commits, and so on, into slots of a page whose members are
// already gone. Blocking the signals of every child object stops all of them.
void Silence_Page_Children(QObject *page);

#endif

#ifndef CELL_EDITOR_DISCARD_H
#define CELL_EDITOR_DISCARD_H

class QAbstractItemView;

// Closes the view's open cell editor without committing its text (a load or a retranslate must
// not take what was half typed into the fresh data).
void Discard_Open_Cell_Editor(QAbstractItemView *view);

#endif  // CELL_EDITOR_DISCARD_H

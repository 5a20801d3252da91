#ifndef MULTI_SELECT_LIST_H
#define MULTI_SELECT_LIST_H

#include <QListWidget>
#include <QSize>
#include <QStringList>

// The pop-up check list of the zone and scan-list cells: one check item per list title. A left
// click on an enabled item, or Space on the item the arrows reached, toggles it and announces the
// change at once; Escape, Return, Enter and a lasting loss of focus end the edit.
class MultiSelectList : public QListWidget
{
    Q_OBJECT

public:
    explicit MultiSelectList(const QStringList &texts, QWidget *parent = nullptr);
    ~MultiSelectList() override;

    void initStyle();
    // One unchecked, user-checkable item per text, in order.
    void setItems(const QStringList &texts);
    // Checks exactly the items whose text is in texts (case-sensitive); returns the item count.
    int setCheckedTexts(const QStringList &texts);
    QStringList checkedTexts() const;

    // Toggles an enabled item and announces it; a disabled item stays as it is.
    void Toggle(QListWidgetItem *item);

signals:
    void selectionChanged();
    void editingFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

// The pop-up's size: as wide as its widest text plus room for the scroll bar (100 to 300 pixels),
// 28 pixels per item, at least 120 and at most 8 items (224) high.
int Preferred_Popup_Width(const QListWidget *list);
QSize Preferred_Popup_Size(const QListWidget *list);

#endif  // MULTI_SELECT_LIST_H

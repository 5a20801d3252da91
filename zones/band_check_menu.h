#ifndef BAND_CHECK_MENU_H
#define BAND_CHECK_MENU_H

// A check-list popup: a frameless popup under a tool button listing items with painted check
// boxes. Its users own the meaning of the items (a zone, a scan list, a scan edge ...) and learn
// of each tick change through a callback. Used by the zone and scan-list pages, the scan-edge
// page and the spectrum page. The list takes the keyboard while the popup is open: the arrows
// move over the items, shown as the mouse shows them.

#include <QFrame>
#include <QIcon>
#include <QString>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QToolButton;

class BandCheckMenu : public QFrame
{
public:
    // Item data: the list value in Qt::UserRole, the tick flag in Qt::UserRole + 1.
    static constexpr int Value_Role = Qt::UserRole;
    static constexpr int Checked_Role = Qt::UserRole + 1;

    // The popup is a child of its anchor and is destroyed with it.
    explicit BandCheckMenu(QToolButton *anchor);
    ~BandCheckMenu() override;

    QListWidget *list = nullptr;
    QToolButton *anchor = nullptr;

    // Sizes the popup for its items and the room below its anchor.
    void Fit_To_Items();
    // Opens the popup under the anchor (the anchor's click without beforeShow).
    void Toggle(QToolButton *from, const QString &placeholderText);
    // Row height of the list's font, at least 17 + 4 pixels.
    int Row_Height() const;

protected:
    void showEvent(QShowEvent *event) override;
    // The list's keys: Space ticks the item the arrows reached, as a click does; Return and Enter
    // close the popup.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

QIcon Make_Check_Box_Icon(bool ticked);
quint32 Check_Menu_Get_Mask(const BandCheckMenu *menu, int n);
void Check_Menu_Add_Item(BandCheckMenu *menu, const QString &text, int value, bool ticked);
void Style_Popup_Tool_Button(QToolButton *button);
void Check_Menu_Connect(BandCheckMenu *menu, QToolButton *anchor, QObject *context,
                        std::function<void()> beforeShow, std::function<void()> onChange,
                        const QString &placeholderText);
void Check_Menu_Set_Item_Checked(QListWidgetItem *item, bool ticked);

#endif  // BAND_CHECK_MENU_H

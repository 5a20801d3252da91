#ifndef ZONE_SCAN_CHECK_LIST_EDITOR_H
#define ZONE_SCAN_CHECK_LIST_EDITOR_H

#include "channels/multi_select_list.h"
#include "channels/shared_cell_editors.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

// The cell editor of the memory page's zone (24) and scan-list (25) columns: a pop-up check list
// of the owner's item texts. The cell holds the membership as a 32-bit mask (Qt::UserRole, bit i
// for list i) and as text ("0,3,7," or tr("无")). Every toggle is written into the cell at once
// and, for rows 0..999, announced by a queued Encoder_Update_One_Channel_*_Set_Flag(row, mask,
// false), which the page connects to its slots of the same names.
// When the delegate's parent is the channel page, the page's Fit_Membership_Column_Widths is
// invoked by name after each change, so the page declares it as a slot.
class MultiSelectDelegate : public TableCellDelegate
{
    Q_OBJECT

public:
    static constexpr int Zone_Column = 24;
    static constexpr int ScanList_Column = 25;
    static constexpr int Max_Items = 32;
    static constexpr int Last_Signalled_Row = 999;

    // item_texts stays the owner's: it refreshes the texts before each edit; only the first 32 count.
    MultiSelectDelegate(QStringList *item_texts, QObject *parent = nullptr);
    ~MultiSelectDelegate() override;

    void Set_Title(const QString &title) { Title = title; }
    // Items that cannot be toggled during the next edit (full lists the channel is not in).
    void Set_Disabled_Items(const QList<int> &items) { Disabled_Items = items; }
    QList<int> Get_Disabled_Items() const { return Disabled_Items; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;

    // The checks as mask and text, as setModelData stores them.
    static int Checked_Mask(const QStringList &item_texts, const QStringList &checked);
    static QString Mask_Display_Text(int mask);

signals:
    void Encoder_Update_One_Channel_Zone_Set_Flag(int CH_Num, int Bitmap, bool Write_Ram_File_Later);
    void Encoder_Update_One_Channel_ScanList_Set_Flag(int CH_Num, int Bitmap, bool Write_Ram_File_Later);

public slots:
    void commitDataAndClose(QWidget *editor);

private:
    // Commits and closes the pop-up on a click outside it, on Escape and on a lasting loss of
    // focus. A child of the editor, so it and its pending timers end with the editor.
    class EditorEventFilter : public QObject
    {
    public:
        EditorEventFilter(MultiSelectDelegate *delegate, MultiSelectList *editor);
        ~EditorEventFilter() override;
        bool eventFilter(QObject *watched, QEvent *event) override;

    private:
        QPointer<MultiSelectDelegate> Delegate;
        QPointer<MultiSelectList> Editor;
    };

    QStringList *Item_Texts;
    QString Title;
    QList<int> Disabled_Items;
};

#endif  // ZONE_SCAN_CHECK_LIST_EDITOR_H

// Every text shows whole at the main window's default size, in both languages: row labels,
// section headings, check boxes, buttons, the current texts of combo boxes, page-tree items, table
// headers and cells, on every page, in every dialog, tool window and check-list popup and in the
// window's boxes, the dialogs also after a language switch each way. A text needs the box it is
// laid out in (plus the style's own margins) and the height of its lines; it has its widget's
// contents rectangle, or for items and header sections their visual rectangles, as far as the
// window and its mask show them. CTest also runs it at font DPI 120 and 144 (QT_FONT_DPI).

#include "dialog_answer.h"
#include "run_folder.h"
#include "window_pages.h"

#include "channels/channel_info_form.h"
#include "zones/band_check_menu.h"
#include "link/password_input_dialog.h"
#include "shell/mainwindow.h"
#include "shell/page_registry.h"
#include "shell/radio_link_hooks.h"
#include "shell/settings_keys.h"
#include "shell/unstored_edit.h"
#include "update/batch_update_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QString Node_Name(const QObject *object)
{
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('#') + object->objectName();
}

QString Widget_Path(const QWidget *widget)
{
    QStringList chain;
    for (const QObject *o = widget; o; o = o->parent()) {
        if (!o->objectName().startsWith(QLatin1String("qt_")) && !o->objectName().isEmpty())
            chain.prepend(Node_Name(o));
        if (o->isWidgetType() && static_cast<const QWidget *>(o)->isWindow())
            break;
    }
    return chain.join(QLatin1Char('/'));
}

bool Is_Scroll_Viewport(const QWidget *widget)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    return area && area->viewport() == widget;
}

// The columns a rectangle covers: only the horizontal room of a text is checked.
struct Span
{
    int Left = 0;
    int Right = -1; // inclusive; Right < Left is empty

    Span() = default;
    explicit Span(const QRect &rect) : Left(rect.left()), Right(rect.right()) {}
    Span(int left, int right) : Left(left), Right(right) {}
    int Width() const { return qMax(0, Right - Left + 1); }
    Span operator&(const Span &other) const { return {qMax(Left, other.Left), qMin(Right, other.Right)}; }
    Span Moved(int dx) const { return {Left + dx, Right + dx}; }
};

// A rectangle's columns, or its rows.
Span Span_Of(const QRect &rect, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? Span(rect) : Span(rect.top(), rect.bottom());
}

// The part of a span (in the widget's coordinates, its columns or its rows) that the window
// shows: cut by every ancestor up to the window and by the window's mask, except that the contents
// of a scroll area scroll into view.
Span Shown_Part(const QWidget *widget, Span span, Qt::Orientation orientation = Qt::Horizontal)
{
    const bool across = orientation == Qt::Horizontal;
    int offset = 0; // the widget's left (top) edge in the current ancestor's coordinates
    const QWidget *w = widget;
    for (; !w->isWindow(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (Is_Scroll_Viewport(parent))
            return span;
        offset += across ? w->x() : w->y();
        span = span & Span_Of(parent->rect(), orientation).Moved(-offset);
    }
    // A frameless window shows only what its mask lets through: here, along the widget's middle
    // row (column).
    const QRegion mask = w->mask();
    if (!mask.isEmpty()) {
        const QPoint middle = widget->mapTo(w, QPoint(widget->width() / 2, widget->height() / 2));
        const QRect line = across ? QRect(0, middle.y(), w->width(), 1) : QRect(middle.x(), 0, 1, w->height());
        span = span & Span_Of(mask.intersected(line).boundingRect(), orientation).Moved(-offset);
    }
    return span;
}

// The room of a text in a widget: its area as far as the widget and the window show it.
int Room(const QWidget *widget, const QRect &area)
{
    return Shown_Part(widget, Span(area) & Span(widget->rect())).Width();
}

// The room of an item or a header section at span (in the view's coordinates): the part inside
// the viewport as far as the window shows it, and the part beyond the viewport unless the view
// shows every column (then that part is cut; otherwise it scrolls into view).
int Item_Room(const QWidget *view, const Span &viewport, const Span &item, bool shows_every_column)
{
    const Span inside = item & viewport;
    const int shown = Shown_Part(view, inside).Width();
    return shows_every_column ? shown : shown + item.Width() - inside.Width();
}

// The width a widget lays a text out in: the box its lines are drawn in (QPainter::drawText, as
// labels, buttons and combo boxes draw them), not the sum of the glyphs' advances, which leaves
// out a glyph that reaches past its advance ("T" on the left, "r" on the right). The text is then
// placed by its box, so a box wider than the room cuts a glyph even when the advances fit.
int Advance(const QFontMetrics &metrics, const QString &text, int alignment = Qt::AlignLeft)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.boundingRect(QRect(0, 0, 1 << 16, 1 << 16), alignment, line).width());
    return widest;
}

QString Without_Mnemonic(QString text)
{
    return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

struct Clipped
{
    const QWidget *Widget;
    QString Where;
    QString Text;
    int Need;
    int Has;
};

class Fit_Check
{
public:
    // What a walk measures: the texts as shown, or every item of every combo box as it would show
    // once a user has chosen it.
    enum Scope { Shown_Texts, Every_Combo_Item };

    explicit Fit_Check(Scope scope = Shown_Texts) : What(scope) {}

    QList<Clipped> Found;
    QSet<const QComboBox *> Combo_Boxes; // every combo box measured

    void Walk(QWidget *root)
    {
        QList<QWidget *> widgets{root};
        widgets += root->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            if (!w->isVisible() || w->width() <= 0)
                continue;
            if (What == Every_Combo_Item) {
                if (auto *combo = qobject_cast<QComboBox *>(w))
                    Combo_Items(combo);
                continue;
            }
            if (auto *label = qobject_cast<QLabel *>(w))
                Label(label);
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                Button(button);
            else if (auto *combo = qobject_cast<QComboBox *>(w))
                Combo(combo);
            else if (auto *header = qobject_cast<QHeaderView *>(w))
                Header(header);
            else if (auto *view = qobject_cast<QAbstractItemView *>(w))
                Items(view);
            else if (auto *edit = qobject_cast<QTextEdit *>(w))
                Text_Edit(edit);
            if (auto *tabs = qobject_cast<QTabBar *>(w))
                Tabs(tabs);
        }
    }

private:
    void Add(const QWidget *w, const QString &what, const QString &text, int need, int has)
    {
        if (need > has)
            Found.append({w, Widget_Path(w) + what, text, need, has});
    }

    // A text needs the height of its lines in the widget's font, in rows its window shows: a
    // widget squeezed below its font or pushed out of its window cuts it.
    void Height(const QWidget *w, const QString &text)
    {
        const int lines = text.count(QLatin1Char('\n')) + 1;
        const QFontMetrics metrics = w->fontMetrics();
        const int need = metrics.height() + (lines - 1) * metrics.lineSpacing();
        Add(w, QStringLiteral(" (height)"), text, need,
            Shown_Part(w, Span_Of(w->rect(), Qt::Vertical), Qt::Vertical).Width());
    }

    void Label(QLabel *label)
    {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
            return;
        QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        int indent = label->indent();
        if (indent < 0 && label->frameWidth())
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
        if (indent > 0) {
            if (label->alignment() & Qt::AlignLeft)
                area.setLeft(area.left() + indent);
            if (label->alignment() & Qt::AlignRight)
                area.setRight(area.right() - indent);
        }
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (label->wordWrap()) {
            // A wrapped text needs the height of its lines at the width it has.
            const int need = label->heightForWidth(label->width());
            Add(label, QStringLiteral(" (wrapped, height)"), text, need, label->height());
            return;
        }
        int need = 0;
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            need = int(std::ceil(document.idealWidth()));
        } else {
            need = Advance(label->fontMetrics(), text, int(label->alignment() & Qt::AlignHorizontal_Mask));
        }
        Add(label, QString(), text, need, Room(label, area));
        if (!rich)
            Height(label, text);
    }

    void Button(QAbstractButton *button)
    {
        const QString text = Without_Mnemonic(button->text());
        if (text.trimmed().isEmpty())
            return;
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int need = Advance(button->fontMetrics(), text) + icon;
        QRect area;
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const auto element = qobject_cast<QCheckBox *>(button) ? QStyle::SE_CheckBoxContents
                                                                  : QStyle::SE_RadioButtonContents;
            area = button->style()->subElementRect(element, &option, button);
        } else if (auto *push = qobject_cast<QPushButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            area = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        } else if (auto *tool = qobject_cast<QToolButton *>(button)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return;
            QStyleOptionToolButton option;
            option.initFrom(tool);
            option.text = tool->text();
            option.subControls = QStyle::SC_ToolButton;
            if (tool->popupMode() == QToolButton::MenuButtonPopup)
                option.subControls |= QStyle::SC_ToolButtonMenu;
            const int frame = tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
            area = tool->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool)
                       .adjusted(frame, frame, -frame, -frame);
            if (tool->toolButtonStyle() != Qt::ToolButtonTextBesideIcon) {
                Add(tool, QString(), text, Advance(tool->fontMetrics(), text), Room(tool, area));
                return;
            }
        } else {
            return;
        }
        Add(button, QString(), text, need, Room(button, area));
        Height(button, text);
    }

    void Combo(QComboBox *combo)
    {
        if (combo->isEditable())
            return;
        Combo_Boxes.insert(combo);
        Combo_Text(combo, combo->currentText(), combo->itemIcon(combo->currentIndex()),
                   QStringLiteral(" current text"));
    }

    void Combo_Items(QComboBox *combo)
    {
        if (combo->isEditable())
            return;
        Combo_Boxes.insert(combo);
        for (int i = 0; i < combo->count(); ++i)
            Combo_Text(combo, combo->itemText(i), combo->itemIcon(i), QStringLiteral(" item %1").arg(i));
    }

    // A text shown as the combo box's current one: drawn after its icon, if any, in the edit field.
    void Combo_Text(QComboBox *combo, const QString &text, const QIcon &icon, const QString &what)
    {
        if (text.isEmpty())
            return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.currentText = text;
        option.currentIcon = icon;
        option.iconSize = combo->iconSize();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        const int icon_width = icon.isNull() ? 0 : combo->iconSize().width() + 4;
        // The label is drawn one pixel in from either side of the field.
        Add(combo, what, text, Advance(combo->fontMetrics(), text) + icon_width,
            Room(combo, field.adjusted(1, 0, -1, 0)));
        Height(combo, text);
    }

    // Whether a view shows its columns without a horizontal scroll: a text that runs past its
    // viewport is then cut rather than scrolled into view.
    static bool Shows_Every_Column(const QAbstractScrollArea *view)
    {
        return view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
               || view->property("kvr_shows_every_column").toBool();
    }

    void Header(QHeaderView *header)
    {
        if (header->orientation() == Qt::Vertical) {
            Add(header, QStringLiteral(" row numbers"), QString(), header->sizeHint().width(), header->width());
            return;
        }
        const auto *view = qobject_cast<QAbstractScrollArea *>(header->parentWidget());
        const bool every_column = view && Shows_Every_Column(view);
        for (int logical = 0; logical < header->count(); ++logical) {
            const QString text = header->model()->headerData(logical, Qt::Horizontal).toString();
            if (header->isSectionHidden(logical) || text.isEmpty())
                continue;
            const int left = header->sectionViewportPosition(logical);
            const Span section(left, left + header->sectionSize(logical) - 1);
            Add(header, QStringLiteral(" section %1").arg(logical), text, header->sectionSizeHint(logical),
                Item_Room(header, Span(header->rect()), section, every_column));
        }
    }

    void Items(QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        const QWidget *viewport = view->viewport();
        QList<QModelIndex> parents{QModelIndex()};
        while (!parents.isEmpty()) {
            const QModelIndex parent = parents.takeFirst();
            for (int r = 0; r < model->rowCount(parent); ++r) {
                for (int c = 0; c < model->columnCount(parent); ++c) {
                    const QModelIndex index = model->index(r, c, parent);
                    if (model->hasChildren(index) && c == 0)
                        parents.append(index);
                    const QString text = index.data(Qt::DisplayRole).toString();
                    if (text.isEmpty())
                        continue;
                    if (auto *tree = qobject_cast<QTreeView *>(view); tree && tree->isRowHidden(r, parent))
                        continue;
                    if (auto *table = qobject_cast<QTableView *>(view);
                        table && (table->isRowHidden(r) || table->isColumnHidden(c)))
                        continue;
                    const QRect item = view->visualRect(index);
                    if (!item.isValid())
                        continue;
                    QStyleOptionViewItem option;
                    option.initFrom(view);
                    option.rect = item;
                    option.font = view->font();
                    option.fontMetrics = view->fontMetrics();
                    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
                    option.showDecorationSelected = false;
                    const int need = view->itemDelegate(index)->sizeHint(option, index).width();
                    const Span in_view = Span(item).Moved(viewport->x());
                    const int room = Item_Room(view, Span(viewport->geometry()), in_view, Shows_Every_Column(view));
                    Add(view, QStringLiteral(" item %1,%2").arg(r).arg(c), text, need, room);
                }
            }
        }
    }

    void Text_Edit(QTextEdit *edit)
    {
        if (edit->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || edit->document()->isEmpty())
            return;
        const int need = int(std::ceil(edit->document()->size().height()));
        Add(edit, QStringLiteral(" (height)"), edit->toPlainText(), need, edit->viewport()->height());
    }

    void Tabs(QTabBar *tabs)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            const int frame = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            Add(tabs, QStringLiteral(" tab %1").arg(i), tabs->tabText(i),
                Advance(tabs->fontMetrics(), Without_Mnemonic(tabs->tabText(i))) + frame, tabs->tabRect(i).width());
        }
    }

    Scope What;
};

// KVR_CLIPPED_PICTURES=<folder> keeps a picture of every widget with a clipped text, to look at.
void Keep_Pictures(const QList<Clipped> &found, const QString &tag)
{
    const QString folder = qEnvironmentVariable("KVR_CLIPPED_PICTURES");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    QSet<const QWidget *> kept;
    for (const Clipped &c : found) {
        if (!c.Widget || kept.contains(c.Widget))
            continue;
        kept.insert(c.Widget);
        const QString name = QStringLiteral("%1-%2-%3.png").arg(tag).arg(kept.size()).arg(c.Widget->objectName());
        const_cast<QWidget *>(c.Widget)->grab().save(QDir(folder).filePath(name));
    }
}

QStringList Lines(const QList<Clipped> &found)
{
    QStringList lines;
    for (const Clipped &c : found)
        lines << QStringLiteral("%1 \"%2\": needs %3, has %4")
                     .arg(c.Where, QString(c.Text).replace(QLatin1Char('\n'), QLatin1String("\\n")))
                     .arg(c.Need)
                     .arg(c.Has);
    lines.removeDuplicates();
    return lines;
}

// Fails with one line per clipped text.
void Verify_None_Clipped(const QList<Clipped> &found)
{
    const QStringList clipped = Lines(found);
    for (const QString &line : clipped)
        qInfo("clipped: %s", qPrintable(line));
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 texts clipped, listed above").arg(clipped.size())));
}

} // namespace

class Tst_Texts_Fit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void every_page_shows_its_texts_whole_data();
    void every_page_shows_its_texts_whole();
    void every_combo_box_item_shows_whole_when_chosen_data() { Add_Language_Rows(); }
    void every_combo_box_item_shows_whole_when_chosen();
    void the_update_window_shows_its_texts_whole_data() { Add_Language_Rows(); }
    void the_update_window_shows_its_texts_whole();
    void every_dialog_shows_its_texts_whole_data() { Add_Language_Rows(); }
    void every_dialog_shows_its_texts_whole();

private:
    static void Add_Language_Rows();
    // after_switch: the pages are made in the other language and then switched to this one.
    void Walk_Every_Page(const QString &language, Fit_Check &check, const QString &picture_tag,
                         bool after_switch = false);
    void Walk_Chosen_States(MainWindow &window, QStackedWidget *stack, Fit_Check &check);
    void Walk_Every_Dialog(MainWindow &window, Fit_Check &check, QStringList &walked);
    std::unique_ptr<Run_Folder> Folder;
};

void Tst_Texts_Fit::init()
{
    Dialog_Answer::Clear();
    Folder.reset(new Run_Folder);
    QVERIFY(Folder->Is_Valid());
}

void Tst_Texts_Fit::cleanup()
{
    QCOMPARE(Dialog_Answer::Pending(), 0);
    Folder.reset();
}

void Tst_Texts_Fit::Add_Language_Rows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "CHINESE";
    QTest::newRow("English") << "ENGLISH";
}

// Opens every page and sub-page on the language's new document and walks the window on each, then
// on the states of a few pages that show combo boxes or items a new document does not.
void Tst_Texts_Fit::Walk_Every_Page(const QString &language, Fit_Check &check, const QString &picture_tag,
                                    bool after_switch)
{
    const QString other = language == QLatin1String("CHINESE") ? QStringLiteral("ENGLISH") : QStringLiteral("CHINESE");
    Folder->Set_Setting(Settings_Key::LANGUAGE(), after_switch ? other : language);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitFor([&window] { return window.Page(Basic_Setting_Page) != nullptr; }, 5000));
    Create_Every_Page(window);
    if (after_switch) {
        window.Switch_Language(language);
        QCOMPARE(window.Current_Language, language);
    }
    window.on_action_11_triggered(); // New: the default document of the language
    QCoreApplication::processEvents();
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QVERIFY(tree);
    // Every group open: the tree is then at its longest and shows its scroll bar.
    tree->expandAll();

    // Every page and sub-page, reached as a user reaches it: through its item in the page tree.
    int pages = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->isHidden())
            continue;
        tree->setCurrentItem(*it);
        QCoreApplication::processEvents();
        check.Walk(&window);
        ++pages;
    }
    QVERIFY2(pages > 80, qPrintable(QString::number(pages)));
    // And every page of the stack once more, whatever the tree reached.
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    for (int i = 0; i < stack->count(); ++i) {
        stack->setCurrentIndex(i);
        QCoreApplication::processEvents();
        check.Walk(&window);
    }
    Walk_Chosen_States(window, stack, check);
    Keep_Pictures(check.Found, picture_tag + language); // while the widgets live
}

// What a user chooses that shows other combo boxes or other items in them: the alternate APRS
// symbol table (other symbol names), every spectrum mode with every modulation of its own scan
// edge (the edge's boxes and their step lists), a range in every scan edge with every mode (the
// step and mode boxes in the table, and their step lists).
void Tst_Texts_Fit::Walk_Chosen_States(MainWindow &window, QStackedWidget *stack, Fit_Check &check)
{
    const auto walk = [&window, &check] {
        QCoreApplication::processEvents();
        check.Walk(&window);
    };
    const auto choose_each = [](QComboBox *box, const std::function<void()> &then) {
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            then();
        }
    };

    QWidget *aprs = window.Page(APRS_Page);
    const Page_Hooks *aprs_hooks = Find_Page_Hooks(APRS_Page);
    QVERIFY(aprs && aprs_hooks && aprs_hooks->Select_Sub_Page);
    stack->setCurrentWidget(aprs);
    aprs_hooks->Select_Sub_Page(aprs, 0);
    auto *symbol_table = aprs->findChild<QComboBox *>(QStringLiteral("comboBox_3"));
    QVERIFY(symbol_table && symbol_table->count() == 2);
    choose_each(symbol_table, walk);

    QWidget *spectrum = window.Page(Spectrum_Page);
    QVERIFY(spectrum);
    stack->setCurrentWidget(spectrum);
    auto *mode = spectrum->findChild<QComboBox *>(QStringLiteral("comboBox_mode"));
    auto *modulation = spectrum->findChild<QComboBox *>(QStringLiteral("comboBox_custom_mode"));
    QVERIFY(mode && modulation);
    choose_each(mode, [&] { choose_each(modulation, walk); });
    QVERIFY(check.Combo_Boxes.contains(modulation));

    QWidget *edges = window.Page(Scan_Edge_Set_Page);
    QVERIFY(edges);
    stack->setCurrentWidget(edges);
    QCoreApplication::processEvents();
    auto *table = edges->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QVERIFY(table);
    QList<QComboBox *> modes;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Typed as a user types them: low edge, then high edge.
        table->item(row, 1)->setText(QStringLiteral("144.00000"));
        table->item(row, 2)->setText(QStringLiteral("146.00000"));
        QWidget *holder = table->cellWidget(row, 4);
        QVERIFY2(holder && holder->findChild<QComboBox *>(), qPrintable(QString::number(row)));
        modes << holder->findChild<QComboBox *>();
    }
    for (int i = 0; i < modes.first()->count(); ++i) {
        for (QComboBox *box : modes)
            box->setCurrentIndex(i);
        walk();
    }
    QVERIFY(check.Combo_Boxes.contains(modes.first()));
}

void Tst_Texts_Fit::every_page_shows_its_texts_whole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("after_switch");
    QTest::newRow("Chinese") << "CHINESE" << false;
    QTest::newRow("English") << "ENGLISH" << false;
    // Every page made in one language, then switched: each takes the new texts' room as it shows.
    QTest::newRow("Chinese after a switch") << "CHINESE" << true;
    QTest::newRow("English after a switch") << "ENGLISH" << true;
}

void Tst_Texts_Fit::every_page_shows_its_texts_whole()
{
    QFETCH(QString, language);
    QFETCH(bool, after_switch);
    Fit_Check check;
    Walk_Every_Page(language, check, after_switch ? QStringLiteral("switched-page-") : QStringLiteral("page-"),
                    after_switch);
    if (QTest::currentTestFailed())
        return;
    Verify_None_Clipped(check.Found);
}

// A combo box shows whatever item the user picks, not only the one a new document holds.
void Tst_Texts_Fit::every_combo_box_item_shows_whole_when_chosen()
{
    QFETCH(QString, language);
    Fit_Check check(Fit_Check::Every_Combo_Item);
    Walk_Every_Page(language, check, QStringLiteral("combo-"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(check.Combo_Boxes.size() > 100, qPrintable(QString::number(check.Combo_Boxes.size())));
    Verify_None_Clipped(check.Found);
}

void Tst_Texts_Fit::the_update_window_shows_its_texts_whole()
{
    QFETCH(QString, language);
    Folder->Set_Setting(Settings_Key::LANGUAGE(), language);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto create = Find_Dialog_Factory(Batch_Update_Dialog_Id);
    QVERIFY(create);
    std::unique_ptr<Batch_Update_Dialog> dialog(qobject_cast<Batch_Update_Dialog *>(create(&window)));
    QVERIFY(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QVERIFY(table);
    // The device table is meant to show all its columns at once.
    table->setProperty("kvr_shows_every_column", true);

    // A radio in every state with its versions and time, and the longest status lines of a run:
    // written into the table and the labels as the window's report slots write them.
    const char *const states[] = {"等待中...", "固件校验...", "固件校验失败", "连接中...", "连接成功", "MCU编程中...",
                                  "FLASH编程中...", "可选信息写入中...", "升级成功", "升级失败", "无需升级",
                                  // A failed run's row by its failed step, and an update to restart by hand.
                                  "固件文件有误", "数据文件有误", "连接失败", "读取信息失败", "版本比较失败", "已取消",
                                  "型号不符", "固件写入失败", "校验失败", "数据写入失败", "序列号写入失败", "重启失败",
                                  "需手动重启"};
    const QString port = QStringLiteral("COM17");
    dialog->Batch_Update_Report_Normal_Event(
        port, QCoreApplication::translate("Batch_Update_Process", "进度诊断：进度分段按通用速度估算，Firmware=%1 KB/s，"
                                                                  "Flash=%2 KB/s，Firmware估算=%3秒，Flash估算=%4秒，"
                                                                  "Firmware区间=0-%5%，Flash区间=%5-%6%。")
                  .arg(QStringLiteral("12.5"), QStringLiteral("30.0"), QStringLiteral("41"), QStringLiteral("17"),
                       QStringLiteral("70"), QStringLiteral("100")));
    dialog->Batch_Update_Report_Error_Event(
        QStringLiteral("COM18"),
        QCoreApplication::translate("Batch_Update_Process", "加载的固件版本低于当前设备的固件版本，用户取消更新操作！"));
    Fit_Check check;
    for (const char *state : states) {
        table->item(0, 0)->setText(QStringLiteral("17"));
        table->item(0, 1)->setText(QStringLiteral("1.00.06"));
        table->item(0, 2)->setText(QStringLiteral("3.09.21"));
        table->item(0, 3)->setText(QCoreApplication::translate("Batch_Update_Dialog", state));
        table->item(0, 5)->setText(Batch_Update_Dialog::Process_Time_Text(345678));
        QCoreApplication::processEvents();
        check.Walk(dialog.get());
    }
    QVERIFY2(!table->horizontalScrollBar()->isVisible(), "the device table scrolls sideways");
    Keep_Pictures(check.Found, QStringLiteral("update-") + language);
    Verify_None_Clipped(check.Found);
}

namespace {

// The language phase of the dialog walk, in the names of the pictures it keeps.
QString Dialog_Phase;

// Walks a dialog, box or popup and keeps pictures of what it finds clipped while the window lives;
// the findings outlive it.
void Walk_Window(Fit_Check &check, QWidget *window, const QString &name)
{
    const int before = check.Found.size();
    check.Walk(window);
    Keep_Pictures(check.Found.mid(before), QStringLiteral("dialog-%1-%2-").arg(Dialog_Phase, name));
    for (int i = before; i < check.Found.size(); ++i)
        check.Found[i].Widget = nullptr;
}

// Ends a modal dialog or box the way its user would: a box by its default (or only) button, a
// dialog by cancelling it.
void Close_Modal(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        QAbstractButton *button = box->defaultButton();
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button) {
            button->click();
            return;
        }
    }
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

// Arms an answer for the next modal widget: walk it as it shows, run then() on it (which may open
// further boxes from it, walked the same way), and close it.
void Walk_Next_Modal(Fit_Check &check, QStringList &walked, const QString &name,
                     std::function<void(QWidget *)> then = {})
{
    Dialog_Answer::Next([&check, &walked, name, then](QWidget *modal) {
        QCoreApplication::processEvents();
        Walk_Window(check, modal, name);
        walked << name;
        if (then)
            then(modal);
        Close_Modal(modal);
    });
}

// Clicks a button of a dialog whose click opens a box, walking the box.
void Walk_Box_Of(Fit_Check &check, QStringList &walked, QWidget *dialog, const char *button, const QString &name)
{
    auto *push = dialog->findChild<QPushButton *>(QLatin1String(button));
    if (!push) {
        walked << QStringLiteral("no button %1 for %2").arg(QLatin1String(button), name);
        return;
    }
    Walk_Next_Modal(check, walked, name);
    push->click();
}

} // namespace

// Every dialog and tool window the window opens, and the boxes they and the window show, walked as
// the window shows them: through their menu entries and buttons, each measured against what its
// window mask lets through.
void Tst_Texts_Fit::Walk_Every_Dialog(MainWindow &window, Fit_Check &check, QStringList &walked)
{
    // Programming protection, as it opens and with both protections on (eye buttons shown).
    Walk_Next_Modal(check, walked, QStringLiteral("protection"), [&check](QWidget *dialog) {
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            box->setChecked(true);
        QCoreApplication::processEvents();
        Walk_Window(check, dialog, QStringLiteral("protection-on"));
    });
    window.on_action_13_triggered();
    Walk_Next_Modal(check, walked, QStringLiteral("optional functions"));
    window.on_action_Option_triggered();
    Walk_Next_Modal(check, walked, QStringLiteral("about"));
    window.on_action_6_triggered();
    Walk_Next_Modal(check, walked, QStringLiteral("option information"), [&check, &walked](QWidget *dialog) {
        Walk_Box_Of(check, walked, dialog, "pushButton", QStringLiteral("option information: no port"));
    });
    window.on_action_15_triggered();
    Walk_Next_Modal(check, walked, QStringLiteral("batch update"), [&check, &walked](QWidget *dialog) {
        Walk_Box_Of(check, walked, dialog, "pushButton_3", QStringLiteral("batch update: no firmware"));
    });
    window.on_action_16_triggered();
    Walk_Next_Modal(check, walked, QStringLiteral("boot picture"), [&check, &walked](QWidget *dialog) {
        Walk_Box_Of(check, walked, dialog, "pushButton_3", QStringLiteral("boot picture: no picture to save"));
        Walk_Box_Of(check, walked, dialog, "pushButton", QStringLiteral("boot picture: no picture to write"));
    });
    window.on_action12_triggered();

    // The read and write password prompt, shown by the progress form it hides while it asks.
    for (quint8 mode : {quint8(0), quint8(1)}) {
        QWidget form;
        form.show();
        PASSWORD_INPUT_DIALOG prompt(&form, mode);
        prompt.setWindowFlags((prompt.windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::FramelessWindowHint);
        prompt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prompt));
        Walk_Window(check, &prompt, QStringLiteral("password-prompt-%1").arg(mode));
        walked << QStringLiteral("password prompt %1").arg(mode);
    }

    // The progress form, with the longest status the shell gives it.
    if (QWidget *progress = window.New_Progress_Form(0)) {
        progress->show();
        QVERIFY(QTest::qWaitForWindowExposed(progress));
        window.Progress_Form = progress;
        window.Set_Process_Status(QCoreApplication::translate("MainWindow", "正在切换语言："), 50);
        QCoreApplication::processEvents();
        Walk_Window(check, progress, QStringLiteral("progress"));
        window.Progress_Form = nullptr;
        delete progress;
        walked << QStringLiteral("progress");
    }

    // Adding channels to a zone in a batch: the confirmation lists them.
    window.Ensure_Memory_Channel_Info_Form();
    auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Memory_Channel_Page));
    QVERIFY(memory);
    memory->Table()->clearSelection();
    memory->Table()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 9, memory->Table()->columnCount() - 1), true);
    Walk_Next_Modal(check, walked, QStringLiteral("batch add"));
    memory->Batch_Add_Channels_To_Zone(5);

    // The check-list popups of the pages, opened from their buttons.
    Create_Every_Page(window);
    int popups = 0;
    for (QWidget *page : window.Created_Pages()) {
        for (QFrame *frame : page->findChildren<QFrame *>(QStringLiteral("BandCheckPopup"))) {
            auto *popup = static_cast<BandCheckMenu *>(frame);
            if (!popup->anchor)
                continue;
            auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
            stack->setCurrentWidget(page);
            QCoreApplication::processEvents();
            popup->anchor->click();
            QCoreApplication::processEvents();
            if (popup->isVisible()) {
                Walk_Window(check, popup, QStringLiteral("popup"));
                ++popups;
            }
            popup->hide();
        }
    }
    walked << QStringLiteral("%1 popups").arg(popups);

    // The window's own boxes: every result of a read and a write, a save and a failed save, an
    // edit that cannot be stored.
    for (bool write : {false, true}) {
        for (int result : {Clone_Run_Results::Result_Done, Clone_Run_Results::Result_No_Port,
                           Clone_Run_Results::Result_Cancelled, Clone_Run_Results::Result_Wrong_Password,
                           Clone_Run_Results::Result_Time_Out, Clone_Run_Results::Result_Not_Confirmed,
                           Clone_Run_Results::Result_File_Failed}) {
            Walk_Next_Modal(check, walked, QStringLiteral("run result %1 %2").arg(write).arg(result));
            window.Show_Radio_Run_Box(write, result, QStringLiteral("12.345"));
        }
    }
    Walk_Next_Modal(check, walked, QStringLiteral("saved"));
    window.Save_Document(Folder->File(QStringLiteral("Data Files/KVR-27P 2026-12-27.PF")));
    Walk_Next_Modal(check, walked, QStringLiteral("not saved"));
    window.Save_Document(Folder->File(QStringLiteral("no such folder/KVR-27P 2026-12-27.PF")));
    Walk_Next_Modal(check, walked, QStringLiteral("edits not stored"));
    Tell_Edits_Not_Stored(window.Page(Basic_Setting_Page));
}

// Each dialog in the starting language, then after a switch to the other and after a switch back:
// a dialog the window keeps (protection, optional functions) is the same one retranslated.
void Tst_Texts_Fit::every_dialog_shows_its_texts_whole()
{
    QFETCH(QString, language);
    const QString other = language == QLatin1String("CHINESE") ? QStringLiteral("ENGLISH") : QStringLiteral("CHINESE");
    Folder->Set_Setting(Settings_Key::LANGUAGE(), language);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitFor([&window] { return window.Page(Basic_Setting_Page) != nullptr; }, 5000));
    Fit_Check check;
    QStringList walked;
    int before = 0;
    bool switched = false;
    for (const QString &phase : {language, other, language}) {
        if (phase != window.Current_Language)
            window.Switch_Language(phase);
        QCOMPARE(window.Current_Language, phase);
        walked.clear();
        Dialog_Phase = (switched ? QStringLiteral("switched-") : QString()) + phase;
        Walk_Every_Dialog(window, check, walked);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(Dialog_Answer::Pending() == 0, qPrintable(walked.join(QLatin1String(", "))));
        QVERIFY2(walked.size() == 32 && !walked.join(QLatin1Char(',')).contains(QLatin1String("no button"))
                     && walked.contains(QStringLiteral("batch add")) && !walked.contains(QStringLiteral("0 popups")),
                 qPrintable(walked.join(QLatin1String(", "))));
        const QString tag = switched ? QStringLiteral("[after the switch to %1] ").arg(phase)
                                     : QStringLiteral("[%1] ").arg(phase);
        for (int i = before; i < check.Found.size(); ++i)
            check.Found[i].Where.prepend(tag);
        before = check.Found.size();
        switched = true;
    }
    Verify_None_Clipped(check.Found);
}

QTEST_MAIN(Tst_Texts_Fit)
#include "tst_texts_fit.moc"

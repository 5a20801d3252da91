// The designer forms of the settings pages: every widget the page classes reach by name exists
// with its class, and the shared look sits on the elements it belongs to.
#include "settings/settings_page_look.h"
#include "ui_basic_setting_form.h"
#include "ui_display_setting_form.h"
#include "ui_radio_info_form.h"
#include "ui_shortcuts_setting_form.h"
#include "ui_sounds_setting_form.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Builds one form on a fresh page (the form object only holds pointers to the page's widgets).
std::unique_ptr<QWidget> Build(const QString &form)
{
    // An unknown form name gives an empty page instead of an error; the name lookups and the title
    // count then fail on it.
    auto page = std::make_unique<QWidget>();
    if (form == "basic")
        Ui_BASIC_SETTING_FORM().setupUi(page.get());
    else if (form == "display")
        Ui_DISPLAY_SETTING_FORM().setupUi(page.get());
    else if (form == "sounds")
        Ui_SOUNDS_SETTING_FORM().setupUi(page.get());
    else if (form == "shortcuts")
        Ui_SHORTCUTS_SETTING_FORM().setupUi(page.get());
    else if (form == "info")
        Ui_RADIO_INFO_FORM().setupUi(page.get());
    return page;
}

// Takes explicit numbers, for series with gaps. The first check box has no number in its name
// while other stems keep theirs: Numbered("line", {32, 33}) gives line_32 and line_33, whereas
// number 1 of "checkBox" gives plain checkBox.
QStringList Numbered(const QString &stem, std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names << (n == 1 && stem == "checkBox" ? stem : QStringLiteral("%1_%2").arg(stem).arg(n));
    return names;
}

// Both ends are included, and a first above last gives an empty list. Range("checkBox", 1, 3)
// gives checkBox, checkBox_2 and checkBox_3; Range("comboBox", 1, 2) gives comboBox_1 and
// comboBox_2.
QStringList Range(const QString &stem, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << (n == 1 && stem == "checkBox" ? stem : QStringLiteral("%1_%2").arg(stem).arg(n));
    return names;
}

// One expectation: these names exist on that form with that class. The form must be a key that
// Build knows, and the names must not be empty, because the first one goes into the row's tag.
struct Form_Names
{
    QString form;
    QString cls;
    QStringList names;
};

QList<Form_Names> All_Names()
{
    // The numbers follow the forms, gaps included: sounds has no comboBox_8 here and shortcuts no
    // comboBox_9. A widget renamed in a form must be renamed here and in the page class that looks
    // it up, since findChild reports a wrong name only by returning null at run time.
    return {
        {"basic", "QComboBox", Range("comboBox", 1, 31)},
        {"basic", "QCheckBox", Range("checkBox", 1, 10)},
        {"basic", "QLabel", QStringList{"label_3", "label_4", "label_autoRepeater", "label_autoAmMode",
                                        "label_scanCoResume", "label_scanToHold", "label_scanDwell", "label_28",
                                        "label_29", "label_30", "label_31", "label_32"}},
        {"basic", "QFrame", Numbered("line", {32, 33, 34, 35, 36})},
        {"basic", "QScrollArea", {"scrollArea"}},
        {"display", "QComboBox", Range("comboBox", 1, 20)},
        {"display", "QCheckBox", Range("checkBox", 1, 7)},
        {"display", "QLineEdit", {"lineEdit"}},
        {"display", "QLabel", QStringList{"label_2", "label_23", "label_24", "label_grid_prec"}
                                  + Range("label", 25, 30)},
        {"display", "QFrame", Numbered("line", {27, 39, 28, 29, 30, 31, 32, 33, 34})},
        {"display", "QScrollArea", {"scrollArea"}},
        {"sounds", "QComboBox", Numbered("comboBox", {3, 4, 5, 6, 7, 9, 10, 11, 12, 13}) << "callEndToneCombo"},
        {"sounds", "QCheckBox", Range("checkBox", 1, 13) << "usbAudioTxCheckBox"},
        {"sounds", "QLabel", Numbered("label", {2, 3, 5, 6, 7, 8, 9, 12, 13, 15, 16, 17, 18, 25, 26, 27, 28, 29})},
        {"sounds", "QFrame", Numbered("line", {8, 10, 11, 13, 15, 16, 18, 19})},
        {"sounds", "QScrollArea", {"scrollArea"}},
        {"shortcuts", "QComboBox", Range("comboBox", 1, 8) + Range("comboBox", 10, 21)},
        {"shortcuts", "QCheckBox", QStringList{"checkBox_lock_pf1", "checkBox_lock_pf2", "checkBox_lock_top",
                                               "checkBox_lock_dial", "checkBox_lock_panel", "checkBox_lock_ptt",
                                               "checkBox_band_mode_memory", "checkBox_band_mode_vfo",
                                               "checkBox_band_mode_call", "checkBox_band_mode_wx"}},
        {"shortcuts", "QLabel", QStringList{"label_3", "label_6", "label_8", "label_lock_type"}},
        {"shortcuts", "QFrame", QStringList{"line_5", "line_9"}},
        {"shortcuts", "QScrollArea", {"scrollArea"}},
        {"info", "QLineEdit", QStringList{"lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_6",
                                          "lineEdit_7", "lineEdit_8"}},
        {"info", "QLabel", Numbered("label", {3, 62, 63, 65, 66, 68, 69, 70})},
        {"info", "QFrame", Numbered("line", {26, 27, 28, 29, 32, 33, 34})},
    };
}

} // namespace

// No init or cleanup is needed: every test builds its own form on a fresh page, so no state passes
// from one to another.
class Tst_Settings_Forms : public QObject
{
    Q_OBJECT

private slots:
    void object_names_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QStringList>("names");
        // Each entry of the table becomes its own row, tagged with form, class and first name, for
        // example "basic QFrame line_32". The tags stay distinct as long as no form lists the same
        // class twice with the same first name.
        for (const Form_Names &row : All_Names())
            QTest::newRow(qPrintable(row.form + " " + row.cls + " " + row.names.first())) << row.form << row.cls
                                                                                          << row.names;
    }

    // Every name the page classes use exists once, with its class.
    void object_names()
    {
        QFETCH(QString, form);
        QFETCH(QString, cls);
        QFETCH(QStringList, names);
        const auto page = Build(form);
        for (const QString &name : names) {
            // Searches by name for any QObject, not for the expected class. Two objects that share
            // a name are then counted even when their classes differ, where findChild would
            // quietly return one of them.
            const QList<QObject *> found = page->findChildren<QObject *>(name);
            QVERIFY2(found.size() == 1, qPrintable(form + ": " + name));
            // inherits also accepts subclasses, so the expected class is the least a widget has to
            // be. The size check above must come first, because first() needs a non-empty list.
            QVERIFY2(found.first()->inherits(qPrintable(cls)), qPrintable(form + ": " + name + " is no " + cls));
        }
    }

    // The initial state of the check boxes differs by form: checked on basic and display,
    // unchecked on sounds and shortcuts. The info form has no row, as the name table lists neither
    // combo boxes nor check boxes for it.
    void initial_state_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("checked");
        QTest::newRow("basic") << "basic" << true;
        QTest::newRow("display") << "display" << true;
        QTest::newRow("sounds") << "sounds" << false;
        QTest::newRow("shortcuts") << "shortcuts" << false;
    }

    // Empty combo boxes, check boxes in the form's state, nothing hidden or disabled, no texts.
    void initial_state()
    {
        QFETCH(QString, form);
        QFETCH(bool, checked);
        const auto page = Build(form);
        for (QComboBox *box : page->findChildren<QComboBox *>()) {
            // The entries are filled in by the page classes, so the bare form must bring none.
            // With no entries the current index can only be -1.
            QCOMPARE(box->count(), 0);
            QCOMPARE(box->currentIndex(), -1);
            QVERIFY(!box->isEditable());
        }
        for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
            QCOMPARE(box->isChecked(), checked);
            QVERIFY(box->text().isEmpty());
        }
        for (QWidget *w : page->findChildren<QWidget *>()) {
            // Qt creates some children itself, either without a name or with the prefix qt_, such
            // as the viewport of a scroll area. Their visibility is Qt's business, so they are
            // left out.
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue; // the scroll area's own parts
            // The page is never shown, so isVisible would be false for every child. isHidden tells
            // whether the widget itself was hidden explicitly.
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        }
    }

    // Title, headers and cells carry the one look; the title block stays outside the scroll area.
    void shared_look()
    {
        for (const QString form : {"basic", "display", "sounds", "shortcuts", "info"}) {
            const auto page = Build(form);
            // Null on a form without a scroll area, hence the guards on area further down.
            QScrollArea *area = page->findChild<QScrollArea *>("scrollArea");
            int titles = 0;
            // A label's role is read from the start of its text: a bar marks the page title, the
            // triangle with the bracket a section header, and the rest are cells. The label named
            // label_4 and texts that begin with four spaces and two triangles match no branch and
            // are not checked.
            for (QLabel *label : page->findChildren<QLabel *>()) {
                const QString text = label->text();
                if (text.startsWith(QLatin1Char('|'))) {
                    ++titles;
                    QCOMPARE(label->styleSheet(), Settings_Page_Look::Title_Style());
                    QCOMPARE(label->minimumHeight(), 26);
                    QCOMPARE(label->maximumHeight(), 26);
                    QCOMPARE(label->font().pointSize(), 14);
                    QVERIFY(label->font().bold());
                    // A title inside the scroll area would scroll away with the rows. Without a
                    // scroll area there is nothing to be outside of.
                    QVERIFY(!area || !area->isAncestorOf(label));
                } else if (text.startsWith(QStringLiteral("▼『"))) {
                    QCOMPARE(label->styleSheet(), Settings_Page_Look::Section_Style());
                    QCOMPARE(label->maximumHeight(), 25);
                    QCOMPARE(label->font().pointSize(), 12);
                } else if (label->objectName() != "label_4" && !text.startsWith(QStringLiteral("    ▼▼"))) {
                    // The message names form and label, because the loop runs over many labels and
                    // a bare comparison would not tell which one differs.
                    QVERIFY2(label->styleSheet() == Settings_Page_Look::Label_Cell_Style(),
                             qPrintable(form + ": " + label->objectName()));
                    QCOMPARE(label->maximumHeight(), 22);
                    QCOMPARE(label->font().family(), QStringLiteral("Microsoft YaHei"));
                    // In Qt, AlignTrailing has the same value as AlignRight, so naming both does
                    // not change the comparison.
                    QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
                }
            }
            // Exactly one title for each form. Without this count, a form whose title lost its
            // leading bar would skip the title checks unnoticed.
            QCOMPARE(titles, 1);
            for (QComboBox *box : page->findChildren<QComboBox *>()) {
                QCOMPARE(box->styleSheet(), Settings_Page_Look::Value_Cell_Style());
                QCOMPARE(box->maximumHeight(), 22);
                QCOMPARE(box->font().family(), QStringLiteral("Microsoft YaHei"));
            }
            if (area) {
                // A resizable content widget follows the width of the scroll area; otherwise it
                // would keep its own size when the window grows.
                QVERIFY(area->widgetResizable());
                QCOMPARE(area->frameShape(), QFrame::NoFrame);
            }
        }
    }

    // The lengths are the limits set in the form, 14 or 20 characters, and the font field is the
    // one read-only row.
    void radio_info_fields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("max_length");
        QTest::addColumn<bool>("read_only");
        QTest::newRow("model") << "lineEdit" << 14 << false;
        QTest::newRow("serial") << "lineEdit_2" << 20 << false;
        QTest::newRow("hardware") << "lineEdit_3" << 14 << false;
        QTest::newRow("software") << "lineEdit_4" << 14 << false;
        QTest::newRow("picture") << "lineEdit_6" << 14 << false;
        QTest::newRow("language") << "lineEdit_7" << 14 << false;
        QTest::newRow("font") << "lineEdit_8" << 20 << true;
    }

    // A text longer than the field is cut; a retranslation empties the field again.
    void radio_info_fields()
    {
        QFETCH(QString, name);
        QFETCH(int, max_length);
        QFETCH(bool, read_only);
        QWidget page;
        Ui_RADIO_INFO_FORM ui;
        ui.setupUi(&page);
        auto *edit = page.findChild<QLineEdit *>(name);
        QVERIFY(edit);
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(edit->isReadOnly(), read_only);
        QVERIFY(!edit->hasFrame());
        // Thirty characters exceed both limits, so setText has to cut the text to the row's
        // maximum. It works on the read-only field as well, because read-only stops the user's
        // typing and not the program.
        edit->setText(QString(30, QLatin1Char('9')));
        QCOMPARE(edit->text().size(), max_length);
        // Since retranslateUi writes the form's own empty texts, a page that shows loaded data has
        // to fill these fields again after a language change.
        ui.retranslateUi(&page);
        QVERIFY(edit->text().isEmpty());
    }

    // A retranslate resets the message to the form's default but leaves check states alone, as it
    // sets texts and nothing else here. A page that retranslates must therefore keep the user's
    // message itself.
    void display_boot_message_default()
    {
        QWidget page;
        Ui_DISPLAY_SETTING_FORM ui;
        ui.setupUi(&page);
        QCOMPARE(ui.lineEdit->text(), QStringLiteral("KVR-27P"));
        // The limit of 16 characters leaves room for the default text, which has 7.
        QCOMPARE(ui.lineEdit->maxLength(), 16);
        ui.lineEdit->setText(QStringLiteral("changed"));
        ui.checkBox_3->setChecked(false);
        ui.retranslateUi(&page);
        QCOMPARE(ui.lineEdit->text(), QStringLiteral("KVR-27P"));
        QVERIFY(!ui.checkBox_3->isChecked());
    }

    // The eight spacers of the audio form exist as members, and the buddy and tool tip of the
    // call-end sound are set.
    void sounds_members()
    {
        QWidget page;
        Ui_SOUNDS_SETTING_FORM ui;
        ui.setupUi(&page);
        // Spacers are QSpacerItem objects, not QObjects, so findChildren cannot reach them and the
        // name table cannot cover them. The form's members are the way to check that they exist.
        QVERIFY(ui.verticalSpacer && ui.verticalSpacer_2 && ui.verticalSpacer_3 && ui.verticalSpacer_4
                && ui.verticalSpacer_5 && ui.verticalSpacer_6 && ui.horizontalSpacer && ui.horizontalSpacer_2);
        // A buddy ties the label to its combo box, so that a shortcut in the label's text moves
        // the focus there.
        QCOMPARE(ui.callEndToneLabel->buddy(), ui.callEndToneCombo);
        QVERIFY(!ui.callEndToneCombo->toolTip().isEmpty());
        // This is the header as the form sets it. The sounds page replaces it with a shorter one
        // when noise cancelling is absent.
        QCOMPARE(ui.label_6->text(), QStringLiteral("▼『AI声控』"));
        QCOMPARE(ui.label_9->maximumWidth(), 168);
    }
};

QTEST_MAIN(Tst_Settings_Forms)
#include "tst_settings_forms.moc"

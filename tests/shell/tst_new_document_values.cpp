// A new document is a ready radio: on each default document, in each language and with every
// optional function on, every page and table the shell creates shows a value in every field, and
// what it shows is what the document holds (choosing every shown value again saves nothing new).

#include "dialog_answer.h"
#include "run_folder.h"
#include "test_files.h"
#include "window_pages.h"

#include "shell/mainwindow.h"
#include "shell/page_registry.h"
#include "shell/settings_keys.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

QString Node_Name(const QObject *object)
{
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('#') + object->objectName();
}

// The chain of class#objectName from the page down to the widget, so a failure names the field.
QString Widget_Path(const QWidget *widget, const QWidget *page)
{
    QStringList chain;
    for (const QObject *o = widget; o; o = o->parent()) {
        if (!o->objectName().startsWith(QLatin1String("qt_")))
            chain.prepend(Node_Name(o));
        if (o == page)
            break;
    }
    return chain.join(QLatin1Char('/'));
}

// A line edit for a number: its validator takes digits and refuses letters.
bool Is_Number_Field(const QLineEdit *edit)
{
    const QValidator *validator = edit->validator();
    if (!validator)
        return false;
    if (qobject_cast<const QIntValidator *>(validator) || qobject_cast<const QDoubleValidator *>(validator))
        return true;
    QString digit = QStringLiteral("7");
    QString letter = QStringLiteral("A");
    int pos = 0;
    return validator->validate(digit, pos) == QValidator::Acceptable
           && validator->validate(letter, pos) == QValidator::Invalid;
}

// A line edit that belongs to another widget (a combo box's or a spin box's own editor).
bool Is_Inner_Edit(const QLineEdit *edit)
{
    return qobject_cast<QComboBox *>(edit->parentWidget()) || qobject_cast<QAbstractSpinBox *>(edit->parentWidget());
}

// A combo box the page keeps hidden and empty for good is a placeholder, not a field.
bool Is_Placeholder(const QComboBox *combo)
{
    return combo->count() == 0 && combo->isHidden();
}

QStringList Fields_Without_Value(QWidget *page)
{
    QStringList empty;
    for (QComboBox *combo : page->findChildren<QComboBox *>()) {
        if (combo->currentIndex() < 0 && !Is_Placeholder(combo))
            empty << Widget_Path(combo, page) + QStringLiteral(": no current item");
    }
    for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
        if (!Is_Inner_Edit(edit) && edit->text().isEmpty() && Is_Number_Field(edit))
            empty << Widget_Path(edit, page) + QStringLiteral(": empty number field");
    }
    for (QAbstractSpinBox *spin : page->findChildren<QAbstractSpinBox *>()) {
        if (spin->text().isEmpty())
            empty << Widget_Path(spin, page) + QStringLiteral(": empty number field");
    }
    return empty;
}

// The user picks every combo box's shown item and clicks every check box twice: explicit choices
// of exactly what each field shows.
void Choose_Every_Shown_Value(QWidget *page)
{
    for (QComboBox *combo : page->findChildren<QComboBox *>()) {
        if (combo->currentIndex() >= 0 && combo->isEnabled())
            QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, combo->currentIndex()));
    }
    for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
        if (box->isEnabled()) {
            box->click();
            box->click();
        }
    }
}

// The bytes that differ between two documents of the same record lines, as "0x15433 ff->00".
QStringList Changed_Bytes(const QByteArray &before, const QByteArray &after)
{
    QStringList runs;
    const QList<QByteArray> a = before.split('\n');
    const QList<QByteArray> b = after.split('\n');
    if (a.size() != b.size())
        return {QStringLiteral("the record lines changed")};
    for (int line = 0; line < a.size(); ++line) {
        if (a[line] == b[line])
            continue;
        if (a[line].size() != b[line].size() || a[line].left(12) != b[line].left(12))
            return {QStringLiteral("record line %1 changed its address or length").arg(line + 1)};
        const int address = a[line].left(8).toInt(nullptr, 16);
        const QByteArray da = QByteArray::fromHex(a[line].mid(12));
        const QByteArray db = QByteArray::fromHex(b[line].mid(12));
        for (int i = 0; i < da.size(); ++i) {
            if (da[i] != db[i])
                runs << QStringLiteral("0x%1 %2->%3")
                            .arg(address + i, 0, 16)
                            .arg(quint8(da[i]), 2, 16, QLatin1Char('0'))
                            .arg(quint8(db[i]), 2, 16, QLatin1Char('0'));
        }
    }
    return runs;
}

} // namespace

class Tst_New_Document_Values : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void every_field_holds_a_value_data() { Add_Rows(); }
    void every_field_holds_a_value();
    void every_shown_value_is_the_stored_one_data() { Add_Rows(); }
    void every_shown_value_is_the_stored_one();

private:
    static void Add_Rows();
    // A main window on the document with every page and table created and shown once.
    std::unique_ptr<MainWindow> Open_With_Every_Page(const QString &language, const QString &document);
    std::unique_ptr<Run_Folder> Folder;
};

void Tst_New_Document_Values::init()
{
    Dialog_Answer::Clear();
    Folder.reset(new Run_Folder);
    QVERIFY(Folder->Is_Valid());
}

void Tst_New_Document_Values::cleanup()
{
    QCOMPARE(Dialog_Answer::Pending(), 0);
    Folder.reset();
}

void Tst_New_Document_Values::Add_Rows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("document");
    QTest::newRow("Chinese, Default_CN") << "CHINESE" << "Default/Default_CN.PF";
    QTest::newRow("Chinese, Default_EN") << "CHINESE" << "Default/Default_EN.PF";
    QTest::newRow("English, Default_EN") << "ENGLISH" << "Default/Default_EN.PF";
    QTest::newRow("English, Default_CN") << "ENGLISH" << "Default/Default_CN.PF";
}

std::unique_ptr<MainWindow> Tst_New_Document_Values::Open_With_Every_Page(const QString &language,
                                                                         const QString &document)
{
    Folder->Set_Setting(Settings_Key::LANGUAGE(), language);
    for (const char *flag : {"GPS", "BT", "WX", "FM_RADIO", "SCRAMBLE", "VFO", "NOISE_CANCEL"})
        Folder->Set_Setting(QStringLiteral("SYSTEM_SETTING/FUNCTION_") + QLatin1String(flag), true);

    std::unique_ptr<MainWindow> window(new MainWindow);
    window->show();
    Create_Every_Page(*window);
    window->Open_Data_File(Folder->File(document), true);
    QCoreApplication::processEvents();
    // Some pages finish their load only when first shown.
    if (auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))) {
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
    }
    return window;
}

void Tst_New_Document_Values::every_field_holds_a_value()
{
    QFETCH(QString, language);
    QFETCH(QString, document);
    auto window = Open_With_Every_Page(language, document);

    QStringList empty;
    for (QWidget *page : window->Created_Pages())
        empty += Fields_Without_Value(page);
    // One line each: a failure message is cut after a few hundred characters.
    for (const QString &line : empty)
        qInfo("%s", qPrintable(line));
    QVERIFY2(empty.isEmpty(), qPrintable(QStringLiteral("%1 fields without a value, listed above").arg(empty.size())));
}

void Tst_New_Document_Values::every_shown_value_is_the_stored_one()
{
    QFETCH(QString, language);
    QFETCH(QString, document);
    auto window = Open_With_Every_Page(language, document);
    const QByteArray original = Read_File(Folder->File(document));
    QVERIFY(!original.isEmpty());

    for (QWidget *page : window->Created_Pages())
        Choose_Every_Shown_Value(page);
    const QString saved = Folder->File(QStringLiteral("Data Files/chosen.PF"));
    QVERIFY(window->Save_Windows_Data_To_File(saved));
    const QStringList changed = Changed_Bytes(original, Read_File(saved));
    for (const QString &line : changed)
        qInfo("stored other than shown: %s", qPrintable(line));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 bytes the pages show otherwise than stored, listed above")
                                                .arg(changed.size())));
}

QTEST_MAIN(Tst_New_Document_Values)
#include "tst_new_document_values.moc"

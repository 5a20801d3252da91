/*
 * Builds the about dialog on a known settings file and reads its labels, link, notice, picture,
 * button and window shape back through the widgets' object names. init() makes a temporary
 * directory the current one, so relative paths such as ./PIC lead into it, and cleanup() goes back
 * and deletes it. A test writes the settings, and the picture if it needs one, before it
 * constructs the dialog. Anchor_Targets() and Plain_Text() parse the label's HTML, so the checks
 * look at the resulting link and text and not at how the markup is spelled.
 */
#include "shell/about_software_dialog.h"
#include "shell/settings_keys.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

namespace {

// The link targets the label's rich text really carries (what a click would open).
QStringList Anchor_Targets(const QString &html)
{
    // Parsing decodes entities, so an ampersand that had to be escaped in the href comes back here
    // as a plain one.
    QTextDocument doc;
    doc.setHtml(html);
    QStringList targets;
    // The link belongs to a text fragment, so a link whose text changes format halfway is listed
    // once per fragment.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                targets << it.fragment().charFormat().anchorHref();
    return targets;
}

QString Plain_Text(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText().trimmed();
}

} // namespace

class Tst_About_Dialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opens_without_picture();
    void shows_picture_scaled_into_its_label();
    void maker_link_comes_from_setting_data();
    void maker_link_comes_from_setting();
    void ok_button_ends_exec();
    void outline_is_rounded();

private:
    void Write_Maker_Setting(const QVariant &value);

    // Owned from init() to cleanup(). Each test gets a new directory, so a picture or setting
    // written by one is gone for the next.
    QTemporaryDir *work = nullptr;
    // The current directory belongs to the whole process, so it is remembered here and put back
    // after the test.
    QString old_dir;
};

void Tst_About_Dialog::init()
{
    old_dir = QDir::currentPath();
    work = new QTemporaryDir;
    QVERIFY(work->isValid());
    QVERIFY(QDir(work->path()).mkpath("Config"));
    QVERIFY(QDir::setCurrent(work->path()));
}

void Tst_About_Dialog::cleanup()
{
    // The directory is left before it is deleted, since Windows, for one, does not remove a
    // directory that is some process's current one.
    QDir::setCurrent(old_dir);
    delete work;
    work = nullptr;
}

void Tst_About_Dialog::Write_Maker_Setting(const QVariant &value)
{
    QSettings settings(Settings_File_Path(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(Settings_Key::LANGUAGE(), "ENGLISH");
    // An invalid QVariant leaves the key out of the file, while an empty string stores the key
    // without a value. The rows "missing key" and "empty" need this difference.
    if (value.isValid())
        settings.setValue(Settings_Key::MAKER_WEBSITE(), value);
    // Forces the write now, so that status() can report a failure and the dialog built next finds
    // the values on disk.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void Tst_About_Dialog::opens_without_picture()
{
    Write_Maker_Setting("https://maker.example/");
    QVERIFY(!QFile::exists("./PIC/About Software.png"));
    ABOUT_SOFTWARE_DIALOG dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto *picture = dialog.findChild<QLabel *>("label_2");
    QVERIFY(picture);
    QVERIFY(picture->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(dialog.findChild<QLabel *>("label_7")->text(), QString("3.09.21"));
    QCOMPARE(dialog.findChild<QLabel *>("label_5")->text(), QString("KVR-27P "));
    QCOMPARE(dialog.findChild<QLabel *>("label_4")->text(), QString::fromUtf8("写频软件"));
    QCOMPARE(dialog.findChild<QLabel *>("label_6")->text(), QString::fromUtf8("版本："));
    QCOMPARE(dialog.findChild<QPushButton *>("pushButton")->text(), QString::fromUtf8("确定"));
    QCOMPARE(dialog.size(), QSize(418, 244));

    auto *notice = dialog.findChild<QTextBrowser *>("textBrowser");
    QVERIFY(notice);
    QVERIFY(notice->openExternalLinks());
    QVERIFY(notice->toPlainText().contains("Qt cross-platform application and Ul framework"));
    QCOMPARE(Anchor_Targets(notice->toHtml()).size(), 2);
}

void Tst_About_Dialog::shows_picture_scaled_into_its_label()
{
    Write_Maker_Setting(QVariant());
    QVERIFY(QDir().mkpath("PIC"));
    // 200 : 160 and 100 : 80 are both 5 : 4, so the scaled picture fills the label exactly. A
    // source of another shape would need another expected size.
    QImage source(200, 160, QImage::Format_ARGB32);
    source.fill(Qt::red);
    QVERIFY(source.save("./PIC/About Software.png", "PNG"));

    // The dialog is not shown here, so the picture has to be in place once the constructor is
    // done.
    ABOUT_SOFTWARE_DIALOG dialog;
    auto *picture = dialog.findChild<QLabel *>("label_2");
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    // 200 x 160 into the 100 x 80 label, aspect ratio kept.
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(100, 80));
}

void Tst_About_Dialog::maker_link_comes_from_setting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("expected_target"); // empty: shown without a link
    // True where a value is refused. A missing or empty setting gives no link either, but without
    // a warning.
    QTest::addColumn<bool>("warns");

    QTest::newRow("https") << QVariant("https://maker.example/radios") << "https://maker.example/radios" << false;
    QTest::newRow("http with query") << QVariant("http://maker.example/?a=1&b=2") << "http://maker.example/?a=1&b=2"
                                     << false;
    QTest::newRow("blanks around") << QVariant("  https://maker.example/  ") << "https://maker.example/" << false;
    // The scheme is recognised in upper case too and comes out in lower case.
    QTest::newRow("upper-case scheme") << QVariant("HTTPS://maker.example/") << "https://maker.example/" << false;
    QTest::newRow("missing key") << QVariant() << "" << false;
    QTest::newRow("empty") << QVariant("") << "" << false;
    QTest::newRow("script") << QVariant("javascript:alert(1)") << "" << true;
    QTest::newRow("file") << QVariant("file:///etc/passwd") << "" << true;
    QTest::newRow("no scheme") << QVariant("www.maker.example") << "" << true;
    // Put into the markup as it is, the quote would end the href and turn the rest into an
    // attribute of its own.
    QTest::newRow("quote breaks attribute") << QVariant("https://maker.example/\" onclick=\"x") << "" << true;
    QTest::newRow("markup") << QVariant("https://maker.example/<b>") << "" << true;
}

void Tst_About_Dialog::maker_link_comes_from_setting()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, expected_target);
    QFETCH(bool, warns);
    Write_Maker_Setting(setting);
    // ignoreMessage() also demands the message: the test fails if the warning does not come.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Maker_Link_Html: "));

    ABOUT_SOFTWARE_DIALOG dialog;
    auto *maker = dialog.findChild<QLabel *>("label_3");
    QVERIFY(maker);
    QCOMPARE(Plain_Text(maker->text()), QString("Zelvane"));
    QVERIFY(maker->openExternalLinks());
    const QStringList targets = Anchor_Targets(maker->text());
    if (expected_target.isEmpty())
        QVERIFY2(targets.isEmpty(), qPrintable(maker->text()));
    else
        QCOMPARE(targets, QStringList{expected_target});
}

void Tst_About_Dialog::ok_button_ends_exec()
{
    Write_Maker_Setting("https://maker.example/");
    ABOUT_SOFTWARE_DIALOG dialog;
    bool clicked = false;
    // exec() blocks, so the click is queued beforehand. The zero timer fires once exec() runs its
    // event loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *active = qobject_cast<ABOUT_SOFTWARE_DIALOG *>(QApplication::activeModalWidget());
        if (active) {
            QTest::mouseClick(active->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
            clicked = true;
        } else {
            dialog.reject(); // never leave the test blocked
        }
    });
    dialog.exec();
    // Tells the click from the reject() above, which would end exec() and hide the dialog just as
    // well.
    QVERIFY(clicked);
    QVERIFY(!dialog.isVisible());
}

void Tst_About_Dialog::outline_is_rounded()
{
    Write_Maker_Setting(QVariant());
    ABOUT_SOFTWARE_DIALOG dialog;
    // The dialog is 418 x 244, so (209, 122) is its middle and (209, 0) the middle of its top
    // edge. (0, 0) and (417, 243) are opposite corner pixels, which the rounding cuts off.
    const QRegion mask = dialog.mask();
    QVERIFY(!mask.isEmpty());
    QVERIFY(mask.contains(QPoint(209, 122)));
    QVERIFY(mask.contains(QPoint(209, 0)));
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(417, 243)));
}

QTEST_MAIN(Tst_About_Dialog)
#include "tst_about_dialog.moc"

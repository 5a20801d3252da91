#include "signalling/signalling_text_convert.h"

#include <QtTest>

class Tst_Signalling_Text_Convert : public QObject
{
    Q_OBJECT

private slots:
    void Text_To_Field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("hex");
        QTest::newRow("zero filled") << "12*#" << 6 << "31322A230000";
        QTest::newRow("empty") << "" << 2 << "0000";
        QTest::newRow("exactly full") << "AB" << 2 << "4142";
        QTest::newRow("never cut") << "ABC" << 2 << "414243";
        QTest::newRow("beyond Latin-1 is zero") << QString::fromUtf8("A中") << 3 << "410000";
    }
    void Text_To_Field()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, hex);
        QCOMPARE(Text_To_Hex_Field(text, length), hex);
    }

    void Code_From_Field_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("code");
        QTest::newRow("zero fill skipped") << "3132330000" << "123";
        QTest::newRow("reads past zeros") << "31003200FF33" << "123";
        QTest::newRow("lower case and space skipped") << "6141202A23" << "A*#";
        QTest::newRow("bad pair is zero") << "ZZ41" << "A";
        QTest::newRow("final single digit adds nothing") << "413" << "A";
        QTest::newRow("empty") << "" << "";
    }
    void Code_From_Field()
    {
        QFETCH(QString, hex);
        QFETCH(QString, code);
        QCOMPARE(Hex_To_Code_String(hex), code);
    }

    void Name_From_Field_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("name");
        QTest::newRow("printable kept") << "48692021" << "Hi !";
        QTest::newRow("zero and high bytes skipped") << "4100FF7F42" << "AB";
        QTest::newRow("bad pair is zero") << "41G142" << "AB";
        QTest::newRow("final single character is a pair") << "415" << QString("A") + QChar(5);
        QTest::newRow("empty") << "" << "";
    }
    void Name_From_Field()
    {
        QFETCH(QString, hex);
        QFETCH(QString, name);
        QCOMPARE(Hex_To_Name_String(hex), name);
    }
};

QTEST_APPLESS_MAIN(Tst_Signalling_Text_Convert)
#include "tst_signalling_text_convert.moc"

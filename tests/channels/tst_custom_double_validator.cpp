/*
 * Checks a validator for point-decimal numbers from three sides: the state it gives a whole text,
 * what its fixup makes of a text, and what a QLineEdit lets in when keys arrive one at a time. The
 * first two are table-driven: QtTest runs the test slot once for each row of its _data slot, and
 * QFETCH reads that row by column name. The third works under a German default locale, which it
 * replaces with the C locale at its end.
 */
#include "channels/custom_double_validator.h"

#include <QLineEdit>
#include <QtTest>

// A column type has to be known to the meta-type system before addColumn and QFETCH can carry it
// in a test row.
Q_DECLARE_METATYPE(QValidator::State)

class Tst_Custom_Double_Validator : public QObject
{
    Q_OBJECT

private slots:
    void Validate_data()
    {
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QValidator::State>("state");

        const auto I = QValidator::Invalid;
        const auto M = QValidator::Intermediate;
        const auto A = QValidator::Acceptable;
        struct Row { const char *input; QValidator::State state; };
        // Intermediate marks a text that more typing can complete, as "1." can become "1.5".
        // "90.5" is Invalid because it is already above the top of 90, and "12.1234567" because it
        // has seven decimals where six are allowed.
        const Row latitude[] = {
            {"", M},          {"-", M},        {".", M},           {"1.", M},         {"0.", M},
            {"0", A},         {"0.0", A},      {"0.00", A},        {"00", A},         {"90", A},
            {"90.5", I},      {"91", I},       {"91.", I},         {"-1", I},         {"12.123456", A},
            {"12.1234567", I}, {".1234567", I}, {".5", A},         {"12.", M},        {"abc", I},
            {"1e1", I},       {"1E1", I},      {" 1", I},          {"1 ", I},         {"1.2.3", I},
            {"+5", I},        {"0x10", I},     {"1,5", I},         {"--1", I},        {"-0", A},
        };
        for (const Row &row : latitude)
            QTest::addRow("0..90/6 \"%s\"", row.input) << 0.0 << 90.0 << 6 << QString(row.input) << row.state;

        QTest::newRow("altitude top") << 0.0 << 99999.9 << 1 << "99999.9" << A;
        QTest::newRow("altitude decimals") << 0.0 << 99999.9 << 1 << "99999.95" << I;
        QTest::newRow("altitude value") << 0.0 << 99999.9 << 1 << "100000" << I;
        // A zero below the bottom is refused outright, not held as Intermediate.
        QTest::newRow("zero outside range") << 1.0 << 10.0 << 2 << "0" << I;
        QTest::newRow("negative range") << -10.0 << 10.0 << 2 << "-9.5" << A;
    }

    void Validate()
    {
        QFETCH(double, bottom);
        QFETCH(double, top);
        QFETCH(int, decimals);
        QFETCH(QString, input);
        QFETCH(QValidator::State, state);

        CustomDoubleValidator validator(nullptr);
        validator.setRange(bottom, top, decimals);
        QCOMPARE(validator.bottom(), bottom);
        QCOMPARE(validator.decimals(), decimals);
        QString text = input;
        int pos = text.size();
        QCOMPARE(validator.validate(text, pos), state);
        // validate takes the text and the cursor by reference and could rewrite them; both must
        // come back as they went in.
        QCOMPARE(text, input);
        QCOMPARE(pos, input.size());
    }

    void Fixup_data()
    {
        QTest::addColumn<double>("bottom");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("fixed");

        // A value below the bottom is raised to it, so "-5" becomes "0" and, with a bottom of 0.5,
        // "0.1" becomes "0.5".
        QTest::newRow("below zero") << 0.0 << "-5" << "0";
        QTest::newRow("above top stays") << 0.0 << "95" << "95";
        QTest::newRow("zero stays") << 0.0 << "0" << "0";
        QTest::newRow("half bottom") << 0.5 << "0.1" << "0.5";
    }

    void Fixup()
    {
        QFETCH(double, bottom);
        QFETCH(QString, input);
        QFETCH(QString, fixed);
        // The top is 90 in every row, so "95" is out of range and still has to come back
        // unchanged.
        CustomDoubleValidator validator(bottom, 90.0, 6, nullptr);
        validator.fixup(input);
        QCOMPARE(input, fixed);
    }

    // A line edit takes a point-decimal number whatever the language; letters never enter it.
    void Line_Edit_Input()
    {
        // German writes the decimal separator as a comma. The locale is set before the validator
        // is built because a QValidator picks up the default locale at construction.
        QLocale::setDefault(QLocale(QLocale::German));
        QLineEdit edit;
        auto *validator = new CustomDoubleValidator(&edit);
        validator->setRange(0, 180, 6);
        validator->setNotation(QDoubleValidator::StandardNotation);
        edit.setValidator(validator);
        // The line edit drops a key whose result would be Invalid: "11" stays, "a" goes, "8."
        // gives "118.", "e" goes, "5" gives "118.5" and the comma goes.
        QTest::keyClicks(&edit, "11a8.e5,");
        QCOMPARE(edit.text(), QString("118.5"));
        QVERIFY(edit.hasAcceptableInput());
        edit.clear();
        QTest::keyClicks(&edit, "0");
        QVERIFY(edit.hasAcceptableInput());
        QTest::keyClicks(&edit, ".");
        // "0." may stand in the field while typing goes on, but it does not count as finished
        // input.
        QVERIFY(!edit.hasAcceptableInput());
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(Tst_Custom_Double_Validator)
#include "tst_custom_double_validator.moc"

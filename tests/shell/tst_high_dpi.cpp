// The program as a display at 150 % starts it: the font DPI of such a display (144) becomes a scale
// of the whole program, so every size and font keeps its proportions as at 96 DPI instead of the
// texts growing inside sizes that stay. The application object is made as the program's main makes
// it, so this test has its own main.

#include "shell/window_fit.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

class Tst_High_Dpi : public QObject
{
    Q_OBJECT

private slots:
    void a_150_percent_display_scales_the_whole_program()
    {
        QCOMPARE(qApp->devicePixelRatio(), 1.5);
        QLabel label(QStringLiteral("TX timeout timer"));
        label.setFont(QFont(QStringLiteral("Microsoft YaHei"), 11));
        QCOMPARE(label.logicalDpiX(), 96);
        // The screen's area in the program's sizes: 800 x 600 pixels at 150 %.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(533, 400));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_FONT_DPI", "144");
    Enable_High_Dpi_Scaling();
    QApplication application(argc, argv);
    Tst_High_Dpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_high_dpi.moc"

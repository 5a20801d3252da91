/*
 * Checks that styling a scroll area reaches both of its bars, with zero margins and padding
 * written out in the vertical bar's sheet.
 */
#include "shell/scroll_bar_style.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

class Tst_Scroll_Bar_Style : public QObject
{
    Q_OBJECT

private slots:
    void Both_Bars_Styled_With_Zero_Padding()
    {
        QScrollArea area;
        Style_Scroll_Bars(&area);
        const QString vertical = area.verticalScrollBar()->styleSheet();
        QVERIFY(vertical.contains("margin: 0px 0px 0px 0px;   padding-top: 0px;"));
        // A percent sign here would mean a placeholder such as %1 was left unfilled.
        QVERIFY(!vertical.contains('%'));
        QVERIFY(area.horizontalScrollBar()->styleSheet().startsWith("QScrollBar:horizontal {"));
        Style_Scroll_Bars(nullptr);  // a null area is ignored
    }
};

QTEST_MAIN(Tst_Scroll_Bar_Style)
#include "tst_scroll_bar_style.moc"

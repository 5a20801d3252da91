/*
 * Supplies the style sheet texts for page titles, section headings and table cells, built from
 * constants so that callers get the same look each time.
 */
#include "settings/settings_page_look.h"

namespace Settings_Page_Look {

QString Title_Style()
{
    return QStringLiteral("color: rgb(255, 255, 255);\n"
                          "background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, "
                          "stop:0.0113636 rgba(248, 255, 255, 255), stop:0.5 rgba(85, 0, 180, 255), "
                          "stop:1 rgba(255, 255, 255, 255));");
}

// The QLabel selector limits this style to labels, whereas the bare declarations in the other
// styles also reach child widgets.
QString Section_Style()
{
    return QStringLiteral("QLabel {\n  padding: 2px;\n  color: rgb(255, 255, 255);\n"
                          "  background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, "
                          "stop:0 rgba(85, 0, 180, 255), stop:1 rgba(255, 255, 255, 255));\n}");
}

QString Label_Cell_Style()
{
    return QStringLiteral("color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);");
}

QString Value_Cell_Style()
{
    return QStringLiteral("background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);");
}

}  // namespace Settings_Page_Look

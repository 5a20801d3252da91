#include "settings/settings_page_look.h"

#include <QLabel>

namespace Settings_Page_Look {

QString Title_Style()
{
    return QStringLiteral("color: rgb(255, 255, 255);\n"
                          "background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, "
                          "stop:0.0113636 rgba(248, 255, 255, 255), stop:0.5 rgba(85, 0, 180, 255), "
                          "stop:1 rgba(255, 255, 255, 255));");
}

QString Section_Style()
{
    return QStringLiteral("QLabel {\n  padding: 2px;\n  color: rgb(255, 255, 255);\n"
                          "  background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, "
                          "stop:0 rgba(85, 0, 180, 255), stop:1 rgba(255, 255, 255, 255));\n}");
}

QString Sub_Section_Style()
{
    return QStringLiteral("QLabel {\n  padding: 2px;\n  color: rgb(255, 255, 255);\n"
                          "  background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, "
                          "stop:0 rgba(85, 0, 180, 180), stop:1 rgba(255, 255, 255, 180));\n}");
}

QString Label_Cell_Style()
{
    return QStringLiteral("color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);");
}

QString Value_Cell_Style()
{
    return QStringLiteral("background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);");
}

QString Dialog_Style()
{
    return QStringLiteral("QDialog {\n  background-color: rgba(85, 0, 180, 128);\n  border-radius: 4px;\n}");
}

QString White_Style()
{
    return QStringLiteral("background-color: rgb(255, 255, 255);");
}

QFont Title_Font()
{
    QFont font;
    font.setFamily(QStringLiteral("微软雅黑"));
    font.setPointSize(14);
    font.setWeight(QFont::Bold);
    return font;
}

QFont Header_Font()
{
    QFont font;
    font.setPointSize(12);
    return font;
}

QFont Cell_Font()
{
    QFont font;
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(11);
    return font;
}

QFont Value_Font()
{
    QFont font = Cell_Font();
    font.setWeight(QFont::Normal);
    return font;
}

void Apply_Label_Cell(QLabel *label, int min_width, int max_width)
{
    if (!label)
        return;
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setMinimumSize(min_width, 22);
    label->setMaximumSize(max_width, 22);
    label->setFont(Cell_Font());
    label->setStyleSheet(Label_Cell_Style());
    label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    label->setIndent(3);
}

}  // namespace Settings_Page_Look

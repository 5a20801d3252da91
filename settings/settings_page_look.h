#ifndef SETTINGS_PAGE_LOOK_H
#define SETTINGS_PAGE_LOOK_H

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The one look of the settings pages and their dialogs. The designer forms get it from
// tools/settings_form_look.py; code that builds or checks a widget by hand uses these.
namespace Settings_Page_Look {

QString Title_Style();          // title label: white on near-white / purple / white
QString Section_Style();        // section header: white on purple fading to white
QString Sub_Section_Style();    // the key page's lock-type header: the same at alpha 180
QString Label_Cell_Style();     // cyan on dark grey
QString Value_Cell_Style();     // black on white
QString Dialog_Style();         // purple at half opacity, corner radius 4
QString White_Style();          // the radio information page and dialog contents

QFont Title_Font();   // "微软雅黑" 14 pt bold
QFont Header_Font();  // 12 pt, application family
QFont Cell_Font();    // "Microsoft YaHei" 11 pt
QFont Value_Font();   // "Microsoft YaHei" 11 pt normal

// The label cell look on a label built in code (a fixed 22-pixel height; the width per form).
void Apply_Label_Cell(QLabel *label, int min_width, int max_width);

}  // namespace Settings_Page_Look

#endif  // SETTINGS_PAGE_LOOK_H

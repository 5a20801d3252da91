#ifndef SETTINGS_PAGE_LOOK_H
#define SETTINGS_PAGE_LOOK_H

#include <QString>

// The one look of the settings pages and their dialogs. The designer forms get it from
// tools/settings_form_look.py; the form tests check the generated forms against these.
namespace Settings_Page_Look {

QString Title_Style();       // title label: white on near-white / purple / white
QString Section_Style();     // section header: white on purple fading to white
QString Label_Cell_Style();  // cyan on dark grey
QString Value_Cell_Style();  // black on white

}  // namespace Settings_Page_Look

#endif  // SETTINGS_PAGE_LOOK_H

/*
 * Holds the file choice of a batch update and turns it into the arguments of a run. Select moves
 * between a version package and the manual choice and has Mode_Texts_Update swap the shown texts;
 * the file getters then read the selected package or the shown rows, and Order gathers their
 * answers. In manual mode the shown texts are the file paths themselves, while in package mode
 * they hold a version and a notice, so every getter has to ask for the mode first.
 */
#include "update/update_plan.h"

#include <QFileInfo>

bool Is_Firmware_File(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("fir"), Qt::CaseInsensitive) == 0;
}

bool Is_Flash_Data_File(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String("pf"), Qt::CaseInsensitive) == 0
           || suffix.compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0;
}

QString Hardware_Version_Text(const QStringList &parts)
{
    QString text;
    // Only one-character parts are padded; "12", "3" and "0" give "120300".
    for (const QString &part : parts)
        text += part.size() == 1 ? QLatin1Char('0') + part : part;
    return text;
}

Update_Plan::Update_Plan(const QString &custom, const QString &notice)
    : Custom_Text(custom)
    , Notice_Text(notice)
{
    // The list keeps these eight entries for good: a row is cleared to an empty text and not
    // removed, so index n - 1 stays valid.
    for (int n = 0; n < Flash_Rows; ++n)
        Flash_Shown.append(QString());
    Set_Packages({});
}

void Update_Plan::Set_Packages(const QVector<Version_Package> &packages)
{
    Package_List = packages;
    Select(0);
}

QStringList Update_Plan::Items() const
{
    QStringList items;
    for (const Version_Package &package : Package_List)
        items.append(package.Version);
    items.append(Custom_Text);
    return items;
}

int Update_Plan::Item_Of(const QString &target) const
{
    // A target that is not in the list falls back to the first package, or to the custom item when
    // there are no packages.
    const int index = Items().indexOf(target);
    return index >= 0 ? index : 0;
}

void Update_Plan::Select(int index)
{
    // Package_List.size() is the custom item's index: with two packages 0 to 2 are valid, and 3
    // gives -1.
    Selected_Item = index >= 0 && index <= Package_List.size() ? index : -1;
    Mode_Texts_Update();
}

QString Update_Plan::Selected_Text() const
{
    return Items().value(Selected_Item);
}

bool Update_Plan::Package_Mode() const
{
    // Index -1 needs its own test: its text is empty, which differs from a non-empty Custom_Text
    // and would pass for a package.
    return Selected_Item >= 0 && Selected_Text() != Custom_Text;
}

void Update_Plan::Mode_Texts_Update()
{
    if (!Package_Mode()) {
        if (Package_Texts_Shown) {
            Firmware_Shown = Manual_Firmware_Path;
            Flash_Shown[0] = Manual_Flash_Path;
            Package_Texts_Shown = false;
        }
        return;
    }
    // Kept aside only on entering package mode; on a change from one package to another the rows
    // already hold package texts, which would overwrite the manual paths.
    if (!Package_Texts_Shown) {
        Manual_Firmware_Path = Firmware_Shown;
        Manual_Flash_Path = Flash_Shown.at(0);
        Package_Texts_Shown = true;
    }
    Firmware_Shown = Selected_Text();
    Flash_Shown[0] = Notice_Text;
}

void Update_Plan::Firmware_Set(const QString &path)
{
    Firmware_Shown = path;
    if (!Package_Texts_Shown)
        Manual_Firmware_Path = path;
}

bool Update_Plan::Flash_Row_Set(int n, const QString &path)
{
    if (n < 1 || n > Flash_Rows)
        return false;
    Flash_Shown[n - 1] = path;
    // Only row 1 has a kept copy, because the package texts do not touch rows 2 to 8.
    if (n == 1 && !Package_Texts_Shown)
        Manual_Flash_Path = path;
    return true;
}

bool Update_Plan::Flash_Row_Clear(int n)
{
    return Flash_Row_Set(n, QString());
}

int Update_Plan::Rows_Shown() const
{
    if (Package_Mode())
        return 1;
    int last = 0;
    for (int n = 1; n <= Flash_Rows; ++n) {
        if (!Flash_Shown.at(n - 1).isEmpty())
            last = n;
    }
    // With rows 1 and 3 filled, last is 3 and four rows show. The cast gives qMin a temporary, as
    // binding the static member by reference would need a separate definition before C++17.
    return qMin(last + 1, int(Flash_Rows));
}

QString Update_Plan::MCU_File_Name() const
{
    // The index is valid here, since package mode excludes both -1 and the custom item.
    return Package_Mode() ? Package_List.at(Selected_Item).Firmware_Path : Firmware_Shown;
}

QStringList Update_Plan::Flash_File_List() const
{
    if (Package_Mode())
        return Package_List.at(Selected_Item).Data_Paths;
    QStringList files;
    for (const QString &path : Flash_Shown) {
        if (!path.isEmpty())
            files.append(path);
    }
    return files;
}

bool Update_Plan::Start_Allowed() const
{
    return !MCU_File_Name().isEmpty() || !Flash_File_List().isEmpty();
}

bool Update_Plan::Drop_Acceptable(const QStringList &local_paths, bool running) const
{
    if (running || Package_Mode())
        return false;
    for (const QString &path : local_paths) {
        if (Is_Firmware_File(path) || Is_Flash_Data_File(path))
            return true;
    }
    return false;
}

Drop_Plan Update_Plan::Plan_Drop(const QStringList &local_paths) const
{
    Drop_Plan plan;
    // Rows are taken in a copy, so several files of one drop get different rows while the plan
    // stays unchanged: with rows 1 and 3 filled, three data files go to 2, 4 and 5.
    QStringList rows = Flash_Shown;
    for (const QString &path : local_paths) {
        if (Is_Firmware_File(path)) {
            plan.Steps.append({0, path});
        } else if (Is_Flash_Data_File(path)) {
            const int free_row = rows.indexOf(QString());
            // The loop goes on after an overflow, so a firmware file later in the drop still gets
            // its step.
            if (free_row < 0) {
                plan.Overflow = true;
                continue;
            }
            rows[free_row] = path;
            plan.Steps.append({free_row + 1, path});
        }
    }
    return plan;
}

Update_Order Update_Plan::Order(const Update_Options &options) const
{
    Update_Order order;
    order.MCU_File_Name = MCU_File_Name();
    order.Flash_File_List = Flash_File_List();
    order.Auto_Mode = Package_Mode();
    order.Target_Firmware_Version = order.Auto_Mode ? Selected_Text() : QString();
    order.Write_Option = options.Write_Option;
    order.Reboot = options.Reboot;
    // A package knows its versions: the reminder belongs to files chosen by hand.
    order.MCU_Version_Check = order.Auto_Mode ? false : options.Version_Check;
    order.Hardware_Version = options.Hardware_Version;
    return order;
}

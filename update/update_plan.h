#ifndef UPDATE_PLAN_H
#define UPDATE_PLAN_H

#include "update/versions.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What a batch update writes, as the window's file choice leaves it: a firmware file and up to
// eight flash-data files chosen by hand (manual mode), or a version package (package mode). The
// window shows the plan in its widgets and hands it the user's choices; the rules live here.

// By the file suffix, case ignored: ".fir"; ".pf" or ".dat".
bool Is_Firmware_File(const QString &path);
bool Is_Flash_Data_File(const QString &path);

// The hardware version the serial-number write carries, from the shown texts of its three parts:
// a part of one character gets a leading "0" (2, 3 and 0 give "020300").
QString Hardware_Version_Text(const QStringList &parts);

// The option widgets' values that go into every update order.
struct Update_Options
{
    bool Write_Option = false;
    bool Reboot = false;
    bool Version_Check = false;
    QString Hardware_Version;
};

// The arguments of one radio's update run.
struct Update_Order
{
    QString MCU_File_Name;
    QStringList Flash_File_List;
    bool Auto_Mode = false;
    QString Target_Firmware_Version;
    bool Write_Option = false;
    bool Reboot = false;
    bool MCU_Version_Check = false;
    QString Hardware_Version;
};

// Where each file of a drop goes, in the order of the drop: a firmware file to the firmware check
// (row 0), a flash-data file into the first flash row left empty.
struct Drop_Step
{
    int Row = 0;
    QString Path;
};

struct Drop_Plan
{
    QVector<Drop_Step> Steps;
    bool Overflow = false;   // a flash-data file found every row taken
};

class Update_Plan
{
public:
    static constexpr int Flash_Rows = 8;

    // custom: the last item's text, which selects manual mode; notice: what flash row 1 shows in
    // package mode.
    Update_Plan(const QString &custom, const QString &notice);

    // The version packages, newest first; the items are their versions, then the custom item.
    // Selects item 0.
    void Set_Packages(const QVector<Version_Package> &packages);
    const QVector<Version_Package> &Packages() const { return Package_List; }
    QStringList Items() const;
    // The item whose text equals the saved target version exactly, else item 0.
    int Item_Of(const QString &target) const;
    // The item the version selector shows (-1: none); the firmware row and flash row 1 follow.
    void Select(int index);
    // The firmware row and flash row 1 take the texts of the mode: in package mode the version and
    // the notice, the manual choice kept aside; back in manual mode that choice again.
    void Mode_Texts_Update();
    int Selected() const { return Selected_Item; }
    QString Selected_Text() const;
    bool Package_Mode() const;

    // What the firmware row and flash row n (1 to 8) show.
    QString Firmware_Text() const { return Firmware_Shown; }
    QString Flash_Text(int n) const { return Flash_Shown.value(n - 1); }
    // A checked firmware file; an empty path clears the row.
    void Firmware_Set(const QString &path);
    // False for a row number outside 1 to 8 (nothing changes); an empty path clears the row.
    bool Flash_Row_Set(int n, const QString &path);
    bool Flash_Row_Clear(int n);
    // Rows 1 to this are shown: one past the last filled row in manual mode, never beyond 8; in
    // package mode only row 1. A row emptied above a filled one stays in its place.
    int Rows_Shown() const;

    QString MCU_File_Name() const;
    QStringList Flash_File_List() const;
    // Something to write has been chosen.
    bool Start_Allowed() const;
    // A drop of these local files is taken: manual mode, no run going, and at least one firmware
    // or flash-data file.
    bool Drop_Acceptable(const QStringList &local_paths, bool running) const;
    Drop_Plan Plan_Drop(const QStringList &local_paths) const;
    Update_Order Order(const Update_Options &options) const;

private:
    QString Custom_Text;
    QString Notice_Text;
    QVector<Version_Package> Package_List;
    int Selected_Item = -1;
    QString Firmware_Shown;
    QStringList Flash_Shown;
    // The manual choice of the firmware row and row 1 while they show the package texts.
    QString Manual_Firmware_Path;
    QString Manual_Flash_Path;
    bool Package_Texts_Shown = false;
};

#endif

#ifndef VERSIONS_H
#define VERSIONS_H

#include <QByteArray>
#include <QFileInfoList>
#include <QString>
#include <QStringList>
#include <QVector>

// Version texts of the radio's software and the version packages: folders under "Firmware" named
// by a version, each holding one release (at most one ".Fir", flash-data files ".Dat"/".PF").

// "a.b.c" of three non-negative decimal integers without leading zeros, or empty. Surrounding
// white space (and the zero bytes that pad a fixed-width field) is trimmed; parts after the third
// are ignored.
QString Version_Text_Normalize(const QString &text);
// "%1.%2.%3" of the first three bytes; empty for fewer than three.
QString Version_Bytes_To_Text(const QByteArray &bytes);
// As above, normalised; erased flash (FF FF FF) reads as "1.0.0".
QString Version_Bytes_To_Text_Or_Default(const QByteArray &bytes);
// Firmware version text A.BB.CC (characters 0, 2-3 and 5-6, each read as hex, 0 when not):
// A x 65536 + BB x 256 + CC, for ordering firmware versions.
quint32 Firmware_Version_Value(const QString &text);

// Data kinds of flash-data files, named in the file name ("Radio Image 1.2.3.dat").
enum Package_Data_Kind { Data_Kind_None = 0, Data_Kind_Picture = 1, Data_Kind_Language = 2, Data_Kind_Font = 3 };

struct Package_Data_Target
{
    int Kind = Data_Kind_None;
    QString Version;   // normalised; empty for kind 0
};

// Kind and version from the file name: exactly one of "Image", "Language" and "Font" (any case,
// not after a letter) followed by white space and a version a.b.c.
Package_Data_Target Package_Target_Version_Get(const QString &path);

struct Version_Package
{
    QString Version;        // folder name, trimmed
    QString Firmware_Path;  // absolute, or empty
    QStringList Data_Paths; // absolute, in the order of Package_File_Less
};

// A folder name made of one or more "."-separated decimal parts (1.0.5, 2.1, 10).
bool Is_Package_Folder_Name(const QString &name);
// A release holds a firmware file and a few data files: a package folder of more entries (files
// and folders) than this is none, and the whole scan stops after the second bound.
constexpr int Package_Max_Entries = 1000;
constexpr int Package_Scan_Max_Entries = 10000;
// Readable regular files below folder (sub-folders included, linked and hidden ones left out; a
// link to a file counts as that file) whose suffix is one of suffixes (any case), sorted by
// Package_File_Less; none when the folder holds more than Package_Max_Entries entries.
QFileInfoList Package_Files_Collect(const QString &folder, const QStringList &suffixes);
// Relative paths compared without regard to case, then with it; numbers in them as numbers
// ("Flash 9" before "Flash 10").
bool Package_File_Less(const QString &folder, const QFileInfo &a, const QFileInfo &b);
// Greater version number first (1.2.0 above 1.2); for equal numbers (1.02, 1.2) the greater text.
bool Version_Package_Newer(const Version_Package &a, const Version_Package &b);

// The "Firmware" folders searched: beside the program, then in the current directory, once each.
QStringList Version_Package_Roots(const QString &program_dir, const QString &current_dir);
QStringList Version_Package_Roots();
// Every accepted package under the roots, newest first; a name found again in a later root is
// dropped, so a package beside the program wins. A package folder that leads out of its root (a
// link) is passed over, and so are the packages past the scan's bound.
QVector<Version_Package> Version_Packages_Scan(const QStringList &roots);

#endif

/*
 * Reads versions from text, bytes and file names, and finds the version packages below the
 * Firmware folders. A scan walks each package folder within a bound on entries, picks the files by
 * suffix, puts them in a fixed order and returns the packages newest first. Versions are compared
 * for equality as text elsewhere, so Version_Text_Normalize gives either three plain decimal
 * numbers joined by dots or an empty text.
 */
#include "update/versions.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QVersionNumber>

#include <algorithm>

namespace {

// Strips NUL characters at both ends as well as white space, which QString::trimmed() would not
// do: "1.2.3" followed by two NULs becomes "1.2.3".
QString Trimmed_Field(const QString &text)
{
    int from = 0;
    int to = text.size();
    while (from < to && (text.at(from).isSpace() || text.at(from).unicode() == 0))
        ++from;
    while (to > from && (text.at(to - 1).isSpace() || text.at(to - 1).unicode() == 0))
        --to;
    return text.mid(from, to - from);
}

bool Is_Ascii_Digit(QChar c)
{
    // QChar::isDigit() would also accept the digits of other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Runs of digits compare by their value, the text between them as text, so "Flash 9" comes
// before "Flash 10"; a run of digits goes before text at the same place.
int Compare_Numbers_As_Numbers(const QString &a, const QString &b, Qt::CaseSensitivity cs)
{
    // i and j stand at the start of a run in each text. For "a2" and "a10" the runs "a" are equal,
    // then "2" is shorter than "10" and goes first.
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        int a_end = i;
        int b_end = j;
        if (Is_Ascii_Digit(a.at(i)) && Is_Ascii_Digit(b.at(j))) {
            while (a_end < a.size() && Is_Ascii_Digit(a.at(a_end)))
                ++a_end;
            while (b_end < b.size() && Is_Ascii_Digit(b.at(b_end)))
                ++b_end;
            int a_from = i;
            int b_from = j;
            // The last digit stays even when it is a zero, so "000" is compared as "0". Working on
            // the text instead of converting it means that a long run of digits cannot overflow.
            while (a_from < a_end - 1 && a.at(a_from) == QLatin1Char('0'))
                ++a_from;
            while (b_from < b_end - 1 && b.at(b_from) == QLatin1Char('0'))
                ++b_from;
            // Without leading zeros the longer run is the greater number.
            if (a_end - a_from != b_end - b_from)
                return a_end - a_from < b_end - b_from ? -1 : 1;
            // Both runs have the same length here, so the order of the text is the order of the
            // numbers.
            const int order = a.midRef(a_from, a_end - a_from).compare(b.midRef(b_from, b_end - b_from));
            if (order != 0)
                return order;
        } else {
            while (a_end < a.size() && !Is_Ascii_Digit(a.at(a_end)))
                ++a_end;
            while (b_end < b.size() && !Is_Ascii_Digit(b.at(b_end)))
                ++b_end;
            const int order = a.midRef(i, a_end - i).compare(b.midRef(j, b_end - j), cs);
            if (order != 0)
                return order;
        }
        i = a_end;
        j = b_end;
    }
    // A text that ends first goes before the longer one; 0 means that both ended together.
    return (i < a.size() ? 1 : 0) - (j < b.size() ? 1 : 0);
}


// The result of one walk. When Complete is false, Files holds only a part of the folder, and both
// users discard it.
struct Package_Walk
{
    QFileInfoList Files;
    int Entries = 0;        // every entry looked at, folders included
    bool Complete = true;   // false when there were more than the bound
};

// The readable regular files below folder (a link counts as what it points at); hidden entries
// and linked folders are left out, and no more than max_entries entries are looked at.
Package_Walk Package_Walk_Files(const QString &folder, int max_entries)
{
    Package_Walk walk;
    // Folders still to visit, kept in a list instead of recursion, so deep nesting does not use up
    // the call stack.
    QStringList pending{folder};
    while (!pending.isEmpty()) {
        // Hidden entries are listed although they are skipped below, so that they count towards
        // the bound.
        QDirIterator it(pending.takeLast(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            // The entry that exceeds the bound is counted too: with a bound of 5 the walk ends
            // with Entries at 6.
            if (++walk.Entries > max_entries) {
                walk.Complete = false;
                return walk;
            }
            const QFileInfo info = it.fileInfo();
            if (info.isHidden())
                continue;
            if (info.isDir()) {
                // A linked folder may point back to one above it, and following it would go round
                // until the bound is reached.
                if (!info.isSymLink())
                    pending.append(info.filePath());
            } else if (info.isFile() && info.isReadable()) {
                walk.Files.append(info);
            }
        }
    }
    return walk;
}

// The files whose suffix (after the last ".") is one of suffixes, in any case, in package order.
QFileInfoList Package_Files_With_Suffix(const QString &folder, const QFileInfoList &files, const QStringList &suffixes)
{
    QFileInfoList found;
    for (const QFileInfo &info : files) {
        const QString name = info.fileName();
        // A name without a dot has no suffix and is passed over, while ".fir" counts as having the
        // suffix "fir".
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        const QString suffix = name.mid(dot + 1);
        if (std::any_of(suffixes.begin(), suffixes.end(),
                        [&suffix](const QString &s) { return suffix.compare(s, Qt::CaseInsensitive) == 0; }))
            found.append(info);
    }
    // The directory iterator promises no order, so the sort is what makes the file order
    // repeatable.
    std::sort(found.begin(), found.end(),
              [&folder](const QFileInfo &a, const QFileInfo &b) { return Package_File_Less(folder, a, b); });
    return found;
}

QVector<Version_Package> Packages_Sorted(QVector<Version_Package> packages)
{
    std::stable_sort(packages.begin(), packages.end(), Version_Package_Newer);
    return packages;
}

} // namespace

QString Version_Text_Normalize(const QString &text)
{
    const QStringList parts = Trimmed_Field(text).split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 3)
        return QString();
    QStringList numbers;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int value = parts.at(i).toInt(&ok, 10);
        // toInt also fails on a number too large for int, which makes the whole text no version.
        if (!ok || value < 0)
            return QString();
        numbers << QString::number(value);
    }
    return numbers.join(QLatin1Char('.'));
}

QString Version_Bytes_To_Text(const QByteArray &bytes)
{
    if (bytes.size() < 3)
        return QString();
    // Without quint8 a byte from 0x80 up could come out negative; 02 03 FF gives "2.3.255".
    return QStringLiteral("%1.%2.%3").arg(quint8(bytes.at(0))).arg(quint8(bytes.at(1))).arg(quint8(bytes.at(2)));
}

QString Version_Bytes_To_Text_Or_Default(const QByteArray &bytes)
{
    if (bytes.size() < 3)
        return QString();
    // Erased flash reads as 0xFF, so three such bytes mean that no version was ever written there.
    if (bytes.left(3) == QByteArray(3, char(0xFF)))
        return QStringLiteral("1.0.0");
    return Version_Text_Normalize(Version_Bytes_To_Text(bytes));
}

quint32 Firmware_Version_Value(const QString &text)
{
    // The fields sit at fixed places, characters 0, 2-3 and 5-6, and are read as hex: "2.01.30"
    // gives 2 x 65536 + 1 x 256 + 48 = 131376. A field that is missing or no hex number counts as
    // 0.
    auto field = [&text](int at, int length) {
        bool ok = false;
        const uint value = text.mid(at, length).toUInt(&ok, 16);
        return ok ? value : 0u;
    };
    return field(0, 1) * 65536u + field(2, 2) * 256u + field(5, 2);
}

Package_Data_Target Package_Target_Version_Get(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    static const struct { const char *Word; int Kind; } words[] = {
        {"Image", Data_Kind_Picture}, {"Language", Data_Kind_Language}, {"Font", Data_Kind_Font}};
    Package_Data_Target found;
    int hits = 0;
    for (const auto &w : words) {
        // The word must not follow a letter and needs white space before the version: "X_Font
        // 1.0.12" matches, "Bigfont 1.0.12" does not.
        const QRegularExpression pattern(
            QStringLiteral("(?:^|[^A-Za-z])%1\\s+([0-9]+\\.[0-9]+\\.[0-9]+)")
                .arg(QRegularExpression::escape(QLatin1String(w.Word))),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = pattern.match(name);
        const QString version = m.hasMatch() ? Version_Text_Normalize(m.captured(1)) : QString();
        if (!version.isEmpty()) {
            ++hits;
            found.Kind = w.Kind;
            found.Version = version;
        }
    }
    // A name with two hits, such as "Image 1.0.0 Font 1.0.1", is ambiguous and gets no kind.
    return hits == 1 ? found : Package_Data_Target();
}

bool Is_Package_Folder_Name(const QString &name)
{
    // The number of parts is free: "2" and "2.01.30" pass, while "2..1" and an empty name fail on
    // an empty part.
    const QStringList parts = name.trimmed().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        if (part.isEmpty())
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        // Digits alone are not enough: QVersionNumber, which orders the packages, holds its
        // segments as int, so each part must fit one.
        bool ok = false;
        part.toInt(&ok, 10);
        if (!ok)
            return false;
    }
    return true;
}

bool Package_File_Less(const QString &folder, const QFileInfo &a, const QFileInfo &b)
{
    const QDir root(folder);
    const QString ra = root.relativeFilePath(a.absoluteFilePath());
    const QString rb = root.relativeFilePath(b.absoluteFilePath());
    // Case decides only between paths that are equal without it, and the plain text comparison
    // only after that. Different paths therefore never tie, and the sorted order does not depend
    // on the order in which the files were found.
    const int folded = Compare_Numbers_As_Numbers(ra, rb, Qt::CaseInsensitive);
    if (folded != 0)
        return folded < 0;
    const int cased = Compare_Numbers_As_Numbers(ra, rb, Qt::CaseSensitive);
    if (cased != 0)
        return cased < 0;
    // "Flash 01" and "Flash 1": still one order.
    return ra.compare(rb, Qt::CaseSensitive) < 0;
}

QFileInfoList Package_Files_Collect(const QString &folder, const QStringList &suffixes)
{
    if (!QDir(folder).exists())
        return QFileInfoList();
    const Package_Walk walk = Package_Walk_Files(folder, Package_Max_Entries);
    // A folder over the bound gives an empty list, not a partial one.
    return walk.Complete ? Package_Files_With_Suffix(folder, walk.Files, suffixes) : QFileInfoList();
}

bool Version_Package_Newer(const Version_Package &a, const Version_Package &b)
{
    // Compared segment by segment as numbers, so "1.10.0" is newer than "1.9.0".
    const int order = QVersionNumber::compare(QVersionNumber::fromString(a.Version), QVersionNumber::fromString(b.Version));
    if (order != 0)
        return order > 0;
    // Equal numbers written differently still need one order: "1.1.0" goes before "1.01.0".
    return a.Version > b.Version;
}

QStringList Version_Package_Roots(const QString &program_dir, const QString &current_dir)
{
    QStringList roots;
    for (const QString &dir : {program_dir, current_dir}) {
        // Both paths are made absolute and cleaned, so a program started from its own folder gives
        // one root, not two. The program's folder stays first, which decides between equal
        // versions in the scan.
        const QString root = QDir::cleanPath(QDir(dir).absoluteFilePath(QStringLiteral("Firmware")));
        if (!roots.contains(root))
            roots << root;
    }
    return roots;
}

QStringList Version_Package_Roots()
{
    return Version_Package_Roots(QCoreApplication::applicationDirPath(), QDir::currentPath());
}

QVector<Version_Package> Version_Packages_Scan(const QStringList &roots)
{
    QVector<Version_Package> packages;
    // Shared by all roots and packages, so the total work is bounded and not only that of one
    // folder.
    int budget = Package_Scan_Max_Entries;
    for (const QString &root : roots) {
        const QDir dir(root);
        if (!dir.exists())
            continue;
        // The closing slash keeps a sibling such as "Firmware2" from passing as a folder inside
        // "Firmware".
        const QString inside = QFileInfo(root).canonicalFilePath() + QLatin1Char('/');
        // Sorting by name makes the order of the folders, and with it the use of the budget,
        // repeatable.
        const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &folder : folders) {
            if (!Is_Package_Folder_Name(folder.fileName()))
                continue;
            // A package linked from elsewhere would have the scan walk whatever it points at.
            if (!folder.canonicalFilePath().startsWith(inside))
                continue;
            if (budget <= 0) {
                qWarning("Version_Packages_Scan: %d entries looked at, the scan stops before %s",
                         Package_Scan_Max_Entries, qUtf8Printable(QDir::toNativeSeparators(folder.absoluteFilePath())));
                return Packages_Sorted(packages);
            }
            const QString path = folder.absoluteFilePath();
            // When the budget is the smaller bound, an overrun leaves it at -1: this package is
            // dropped, and the next package folder ends the scan with what was found so far.
            const Package_Walk walk = Package_Walk_Files(path, qMin(Package_Max_Entries, budget));
            budget -= walk.Entries;
            if (!walk.Complete) {
                qWarning("Version_Packages_Scan: %s holds more than %d entries and is no release",
                         qUtf8Printable(QDir::toNativeSeparators(path)), walk.Entries - 1);
                continue;
            }
            const QFileInfoList firmware = Package_Files_With_Suffix(path, walk.Files, {QStringLiteral("fir")});
            const QFileInfoList data =
                Package_Files_With_Suffix(path, walk.Files, {QStringLiteral("dat"), QStringLiteral("pf")});
            // Two firmware files would leave open which one to write, and a folder with neither
            // firmware nor data has nothing to write.
            if (firmware.size() > 1 || (firmware.isEmpty() && data.isEmpty()))
                continue;
            Version_Package package;
            package.Version = folder.fileName().trimmed();
            if (!firmware.isEmpty())
                package.Firmware_Path = firmware.first().absoluteFilePath();
            for (const QFileInfo &file : data)
                package.Data_Paths << file.absoluteFilePath();
            // The first package found with a version wins. Versions compare as text here, so
            // "1.01.0" and "1.1.0" both stay.
            const bool known = std::any_of(packages.begin(), packages.end(),
                                           [&package](const Version_Package &p) { return p.Version == package.Version; });
            if (!known)
                packages.append(package);
        }
    }
    return Packages_Sorted(packages);
}

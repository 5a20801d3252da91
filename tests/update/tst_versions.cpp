// Version texts, version packages (scan and order) and the comparison of a radio's versions with
// a package.

#include "update/version_compare.h"
#include "update/versions.h"
#include "update_fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace Update_Fixture;

namespace {

// Creates the files (relative paths) below root.
bool Make_Files(const QString &root, const QStringList &files)
{
    // Parent folders are made first because a relative path such as "sub/deeper/x.dat" names
    // folders that a fresh temporary folder does not have. The loop stops at the first failure and
    // leaves the files made so far. An empty list returns true without creating even root.
    for (const QString &file : files) {
        const QString path = QDir(root).filePath(file);
        // Each file gets the same content, so tests built on this helper can tell files apart by
        // path and name only.
        if (!QDir().mkpath(QFileInfo(path).path()) || !Write_File(path, QByteArrayLiteral("00000000000201FF\n")))
            return false;
    }
    return true;
}

// The simulated device flash of the comparison: reads answer from the map of address to bytes;
// an address not in the map fails the read.
struct Fake_Flash
{
    // The key is the start address alone. The requested end is not compared with the stored
    // length, so storing fewer bytes than asked for simulates a short read that still reports
    // success.
    QMap<quint32, QByteArray> Areas;
    // Requests in call order, as lower-case hex without a prefix. The end address is inclusive in
    // the expected rows: 740000-74002e covers 0x2f = 47 bytes, the size of a language header.
    QStringList Reads;
    // The returned function keeps a pointer to this object, so the Fake_Flash must stay alive, and
    // must not be moved, for as long as the reader is in use.
    Flash_Range_Reader Reader()
    {
        return [this](quint32 start, quint32 end, QByteArray *out) {
            // Logged before the lookup, so a failed read also shows up in Reads. On failure the
            // output bytes are left untouched.
            Reads << QStringLiteral("%1-%2").arg(start, 0, 16).arg(end, 0, 16);
            if (!Areas.contains(start))
                return false;
            *out = Areas.value(start);
            return true;
        };
    }
};

// Puts the magic at bytes 0-3 and the version at 44-46, the last three of 47. The arguments must
// be exactly 4 and 3 bytes long, because replace() would otherwise change the total length.
// Cutting the result to 46 bytes loses the last version part.
QByteArray Language_Header(const QByteArray &magic, const QByteArray &version)
{
    QByteArray header(47, '\0');
    header.replace(0, 4, magic);
    header.replace(44, 3, version);
    return header;
}

} // namespace

// Data-driven Qt tests: a slot ending in _data fills the rows, and the slot of the same name
// without the suffix runs once per row and fetches the columns by name. Column names and types
// must therefore agree between the two. File tests build their own temporary folders, which are
// removed when the test function ends, so no state passes from one test to the next.
class Tst_Versions : public QObject
{
    Q_OBJECT

private slots:
    // An empty "normal" column means the text is refused. At least three decimal parts are needed,
    // and one bad part refuses the whole text instead of counting as 0.
    void normalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normal");
        QTest::newRow("plain") << "1.2.3" << "1.2.3";
        QTest::newRow("leading zeros and spaces") << "  01.2.003 " << "1.2.3";
        QTest::newRow("fourth part ignored") << "1.2.3.4" << "1.2.3";
        QTest::newRow("device text A.BB.CC") << "1.00.05" << "1.0.5";
        // The explicit length 8 keeps the trailing NUL, which a plain literal would lose: seven
        // visible characters plus one padding byte. The padding must not spoil the last part.
        QTest::newRow("padded field") << QString::fromLatin1("1.00.05\0", 8) << "1.0.5";
        QTest::newRow("two parts") << "1.2" << "";
        QTest::newRow("letter prefix") << "V1.2.3" << "";
        QTest::newRow("empty part") << "1..2.3" << "";
        QTest::newRow("negative") << "1.-2.3" << "";
        QTest::newRow("hex digits") << "1.0A.3" << "";
        QTest::newRow("empty") << "" << "";
    }

    void normalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, normal);
        QCOMPARE(Version_Text_Normalize(text), normal);
    }

    void version_bytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("or_default");
        QTest::newRow("1.2.3") << QByteArray::fromHex("010203") << "1.2.3" << "1.2.3";
        // Three FF bytes are a valid text for the plain conversion. Only the "or default" variant
        // maps them to 1.0.0, and the comparison rows for erased areas rely on that.
        QTest::newRow("erased flash") << QByteArray::fromHex("FFFFFF") << "255.255.255" << "1.0.0";
        // Bytes are shown in decimal: 0A gives 10, 00 gives 0, 0B gives 11. The fourth byte is
        // ignored.
        QTest::newRow("more bytes") << QByteArray::fromHex("0A000BFF") << "10.0.11" << "10.0.11";
        // With fewer than three bytes both conversions return empty text. The default replaces
        // erased bytes, not missing ones.
        QTest::newRow("two bytes") << QByteArray::fromHex("0102") << "" << "";
    }

    void version_bytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, or_default);
        QCOMPARE(Version_Bytes_To_Text(bytes), text);
        QCOMPARE(Version_Bytes_To_Text_Or_Default(bytes), or_default);
    }

    // Fields are read as hexadecimal and packed one byte each, the first highest: "2.1A.FF"
    // becomes 0x021AFF. This differs from Version_Text_Normalize, which refuses hex digits.
    void firmware_version_value_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("value");
        QTest::newRow("1.00.05") << "1.00.05" << 0x010005u;
        QTest::newRow("hex fields") << "2.1A.FF" << 0x021AFFu;
        // The bad first field becomes 0 and the others keep their places: 0x00, 0x01, 0x02. A
        // missing field, as in "3.1", also counts 0.
        QTest::newRow("field that does not convert counts 0") << "V.01.02" << 0x000102u;
        QTest::newRow("short text") << "3.1" << 0x030100u;
        QTest::newRow("empty") << "" << 0u;
    }

    void firmware_version_value()
    {
        QFETCH(QString, text);
        QFETCH(quint32, value);
        QCOMPARE(Firmware_Version_Value(text), value);
        // This check does not depend on the row. "10" is 0x10 = 16 and "0A" is 10, so 0x010010 is
        // above 0x01000A; a decimal reading of the fields would not give this order.
        QVERIFY(Firmware_Version_Value(QStringLiteral("1.00.10")) > Firmware_Version_Value(QStringLiteral("1.00.0A")));
    }

    // Kinds in these rows: 1 picture, 2 language, 3 font, 0 none. Kind 0 goes with an empty
    // version, so a name gives both a kind and a version or neither.
    void kind_from_name_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("version");
        QTest::newRow("picture") << "/pkg/Radio Image 1.2.3.dat" << 1 << "1.2.3";
        // A hyphen before the word is accepted and case does not matter, while the letter before
        // "Font" in "MyFont" below rules the name out.
        QTest::newRow("font, other case, .pf") << "Pack-font 2.0.1.pf" << 3 << "2.0.1";
        QTest::newRow("language with leading zeros") << "sub/Language  01.02.03.DAT" << 2 << "1.2.3";
        QTest::newRow("no white space") << "Image_1.2.3.dat" << 0 << "";
        QTest::newRow("letter before the word") << "MyFont 1.0.0.dat" << 0 << "";
        // Two kinds in one name are ambiguous, so neither is chosen, although both versions are
        // well formed.
        QTest::newRow("two kinds") << "Image 1.0.0 Font 1.0.0.dat" << 0 << "";
        QTest::newRow("two parts only") << "Image 1.2.dat" << 0 << "";
        QTest::newRow("no kind") << "B.dat" << 0 << "";
    }

    void kind_from_name()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QFETCH(QString, version);
        const Package_Data_Target target = Package_Target_Version_Get(path);
        QCOMPARE(target.Kind, kind);
        QCOMPARE(target.Version, version);
    }

    // The expected lists run from highest to lowest. Parts compare as numbers, so 10 is above 5.
    // On equal numbers the longer version comes first, and then the spelling without a leading
    // zero.
    void package_order_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("1.0.10 above 1.0.5") << QStringList{"1.0.5", "1.0.10"} << QStringList{"1.0.10", "1.0.5"};
        QTest::newRow("1.2.0 above 1.2") << QStringList{"1.2", "1.2.0"} << QStringList{"1.2.0", "1.2"};
        QTest::newRow("1.2 above 1.02") << QStringList{"1.02", "1.2"} << QStringList{"1.2", "1.02"};
        // Folder names that are not purely dotted numbers drop out: a word, a suffix, a prefix, an
        // empty part and a hidden folder. A single number such as "7" is enough. 1.02 stands above
        // 1.0.10 because its second part is 2 against 0.
        QTest::newRow("mixed") << QStringList{"1.2.0", "1.2", "1.02", "1.0.10", "1.0.5", "7", "custom", "1.0.5-beta",
                                              "V1.0.5", "1..2", ".hidden"}
                               << QStringList{"7", "1.2.0", "1.2", "1.02", "1.0.10", "1.0.5"};
    }

    void package_order()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        // Each folder needs a firmware or data file, since a folder without either is not listed
        // as a package and the order could not be seen.
        for (const QString &folder : folders)
            QVERIFY(Make_Files(dir.filePath(folder), {QStringLiteral("a.Fir")}));
        QStringList versions;
        for (const Version_Package &p : Version_Packages_Scan({dir.path()}))
            versions << p.Version;
        QCOMPARE(versions, listed);
    }

    // Covers which folders count as packages. 1.0.2 drops out because it holds two firmware files,
    // even though it also has a data file; 1.0.4 has just a text file and 1.0.5 is empty. Data
    // alone is enough, as 1.0.3 shows.
    void package_contents()
    {
        QTemporaryDir dir;
        // Extensions are matched without regard to case and subfolders are searched at more than
        // one depth. Both dat and pf files count as flash data, while notes.txt is ignored.
        QVERIFY(Make_Files(dir.filePath(QStringLiteral("1.0.1")), {"B.dat", "a/Font 1.0.0.dat", "x.FIR", "notes.txt",
                                                                    "Image 1.0.0.PF", "sub/deeper/language 1.0.0.Dat"}));
        QVERIFY(Make_Files(dir.filePath(QStringLiteral("1.0.2")), {"one.fir", "sub/two.Fir", "c.dat"}));
        QVERIFY(Make_Files(dir.filePath(QStringLiteral("1.0.3")), {"DATA.DAT"}));
        QVERIFY(Make_Files(dir.filePath(QStringLiteral("1.0.4")), {"readme.txt"}));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("1.0.5"))));

        const QVector<Version_Package> packages = Version_Packages_Scan({dir.path()});
        // Checked before the at() calls below: QCOMPARE leaves the function on failure, so an
        // index outside the vector is not reached.
        QCOMPARE(packages.size(), 2);
        QCOMPARE(packages.at(0).Version, QStringLiteral("1.0.3"));
        QVERIFY(packages.at(0).Firmware_Path.isEmpty());
        QCOMPARE(packages.at(0).Data_Paths, QStringList{dir.filePath(QStringLiteral("1.0.3/DATA.DAT"))});

        const QString root = dir.filePath(QStringLiteral("1.0.1"));
        QCOMPARE(packages.at(1).Firmware_Path, QDir(root).filePath(QStringLiteral("x.FIR")));
        // The order runs over the whole path below the package with case ignored: a/, B, Image,
        // sub/. Files in subfolders mix with those at the top instead of following them.
        QCOMPARE(packages.at(1).Data_Paths,
                 (QStringList{root + "/a/Font 1.0.0.dat", root + "/B.dat", root + "/Image 1.0.0.PF",
                              root + "/sub/deeper/language 1.0.0.Dat"}));
    }

    // Needs a file system that distinguishes case, because b.dat and B.dat must be two files. With
    // case folded, a.DAT precedes A/c.dat since '.' sorts before '/'. Names equal apart from case
    // are ordered with the capital first, which keeps the result fixed.
    void file_order_case()
    {
        QTemporaryDir dir;
        QVERIFY(Make_Files(dir.path(), {"b.dat", "B.dat", "a.DAT", "A/c.dat"}));
        QStringList names;
        for (const QFileInfo &f : Package_Files_Collect(dir.path(), {QStringLiteral("dat")}))
            names << QDir(dir.path()).relativeFilePath(f.absoluteFilePath());
        QCOMPARE(names, (QStringList{"a.DAT", "A/c.dat", "B.dat", "b.dat"}));
        // A folder that does not exist gives an empty list, the same as one without matching
        // files.
        QVERIFY(Package_Files_Collect(dir.filePath(QStringLiteral("absent")), {QStringLiteral("dat")}).isEmpty());
    }

    void file_order_numbers_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("9 before 10") << QStringList{"Flash 10.dat", "Flash 9.dat", "Flash 1.dat"}
                                     << QStringList{"Flash 1.dat", "Flash 9.dat", "Flash 10.dat"};
        QTest::newRow("case folded, numbers too") << QStringList{"flash 10.dat", "Flash 2.dat", "FLASH 1.dat"}
                                                  << QStringList{"FLASH 1.dat", "Flash 2.dat", "flash 10.dat"};
        // 01 and 1 have the same value, so the spelling decides between them, with the leading
        // zero first. 010 counts as ten and therefore follows 9.
        QTest::newRow("leading zeros") << QStringList{"d010.dat", "d9.dat", "d01.dat", "d1.dat"}
                                       << QStringList{"d01.dat", "d1.dat", "d9.dat", "d010.dat"};
        // Numbers in folder names count too. 9/b.dat and 9a.dat share the number 9, and '/' sorts
        // before 'a'; both come before 10.
        QTest::newRow("folders by number") << QStringList{"10/a.dat", "9/b.dat", "9a.dat"}
                                           << QStringList{"9/b.dat", "9a.dat", "10/a.dat"};
        // The values have 21 and 20 digits, and both exceed the largest unsigned 64-bit number, so
        // converting them to an integer would overflow. Plain text order would put the one
        // starting with 1 first.
        QTest::newRow("numbers past 64 bits") << QStringList{"x100000000000000000000.dat", "x99999999999999999999.dat"}
                                              << QStringList{"x99999999999999999999.dat", "x100000000000000000000.dat"};
        QTest::newRow("digits before text") << QStringList{"ab.dat", "a1.dat"} << QStringList{"a1.dat", "ab.dat"};
    }

    // The run writes a package's flash-data files in this order, and its rows show them so.
    void file_order_numbers()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, ordered);
        QTemporaryDir dir;
        QVERIFY(Make_Files(dir.path(), files));
        QStringList names;
        for (const QFileInfo &f : Package_Files_Collect(dir.path(), {QStringLiteral("dat")}))
            names << QDir(dir.path()).relativeFilePath(f.absoluteFilePath());
        QCOMPARE(names, ordered);
    }

    // Version 1.0.5 lies under both roots, so three folders give two packages. The copy under the
    // first root is used, which makes the order of the roots significant. 2.0 exists only under
    // the second root and is still listed.
    void program_folder_wins()
    {
        QTemporaryDir program;
        QTemporaryDir current;
        QVERIFY(Make_Files(program.filePath(QStringLiteral("Firmware/1.0.5")), {"p.Fir"}));
        QVERIFY(Make_Files(current.filePath(QStringLiteral("Firmware/1.0.5")), {"c.Fir"}));
        QVERIFY(Make_Files(current.filePath(QStringLiteral("Firmware/2.0")), {"d.dat"}));

        const QStringList roots = Version_Package_Roots(program.path(), current.path());
        QCOMPARE(roots, (QStringList{program.filePath(QStringLiteral("Firmware")),
                                     current.filePath(QStringLiteral("Firmware"))}));
        const QVector<Version_Package> packages = Version_Packages_Scan(roots);
        QCOMPARE(packages.size(), 2);
        QCOMPARE(packages.at(0).Version, QStringLiteral("2.0"));
        QCOMPARE(packages.at(1).Firmware_Path, program.filePath(QStringLiteral("Firmware/1.0.5/p.Fir")));

        // The same folder twice counts once; by default the program's and the current folder.
        QCOMPARE(Version_Package_Roots(current.path(), current.path() + QStringLiteral("/.")).size(), 1);
        // The current folder belongs to the whole process. It is restored before the results are
        // compared, because a failing QCOMPARE returns at once and would leave later tests running
        // inside a temporary folder that is being deleted.
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        const QStringList defaults = Version_Package_Roots();
        QVERIFY(QDir::setCurrent(here));
        QCOMPARE(defaults.first(), QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/Firmware")));
        QCOMPARE(defaults.last(), current.filePath(QStringLiteral("Firmware")));
    }

    // Each row gives the package, the device's firmware text and the bytes found in flash, then
    // the expected result. "kept" is the file list after skipped files are removed, "reads" uses
    // the format of Fake_Flash, and "events" are messages in order with N for notices and E for
    // errors.
    void compare_data()
    {
        QTest::addColumn<QString>("firmware_file");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QByteArray>("picture");    // empty: the read fails
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("write_firmware");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QStringList>("events");

        const QByteArray lang_101 = Language_Header("LNGP", QByteArray::fromHex("010001"));
        // The line expected when the package has no language file: nothing is read, yet the read
        // counts as complete with 0 bytes. It thus differs from a failed read, which has
        // read_complete=0. The font line works the same way.
        const QString no_lang = QStringLiteral("N AUTO_COMPARE language: read_complete=1 bytes=0 raw= current= target= comparable=0");
        const QString no_font = QStringLiteral("N AUTO_COMPARE font: read_complete=1 bytes=0 raw= current= target= comparable=0");
        const QString fw_skip = QStringLiteral("N 当前固件版本已是目标版本，跳过固件写入。");

        // 1.0.5 and 1.00.05 are the same version in different spelling, so the firmware is not
        // written. B.dat names no kind, so it stays in the list and causes no flash read.
        QTest::newRow("firmware 1.0.5 against 1.00.05: skipped")
            << "fw.Fir" << "1.0.5" << "1.00.05" << QStringList{"B.dat"} << QByteArray() << QByteArray() << QByteArray()
            << true << false << QStringList{"B.dat"} << QStringList()
            << QStringList{fw_skip, "N AUTO_COMPARE targets: firmware=1.0.5 image= language= font= files=1", no_lang, no_font};
        QTest::newRow("older firmware is written, package version not a.b.c")
            << "fw.Fir" << "7" << "1.00.05" << QStringList() << QByteArray() << QByteArray() << QByteArray()
            << true << true << QStringList() << QStringList()
            << QStringList{"N AUTO_COMPARE targets: firmware=7 image= language= font= files=0", no_lang, no_font};
        // The target is newer than the device, but with no firmware file there is nothing to
        // write, and no skip message appears.
        QTest::newRow("no firmware file in the package")
            << "" << "1.0.6" << "1.00.05" << QStringList() << QByteArray() << QByteArray() << QByteArray()
            << true << false << QStringList() << QStringList()
            << QStringList{"N AUTO_COMPARE targets: firmware=1.0.6 image= language= font= files=0", no_lang, no_font};
        // FF FF FF reads as 1.0.0, which equals the file's version, so the picture file leaves the
        // list while other.dat stays. Pictures have no AUTO_COMPARE line of their own; only the
        // final skip message shows the comparison.
        QTest::newRow("erased picture reads 1.0.0: Image 1.0.0 skipped")
            << "fw.Fir" << "1.0.6" << "1.00.05" << QStringList{"Image 1.0.0.dat", "other.dat"}
            << QByteArray::fromHex("FFFFFF") << QByteArray() << QByteArray()
            << true << true << QStringList{"other.dat"} << QStringList{"170000-170002"}
            << QStringList{"N AUTO_COMPARE targets: firmware=1.0.6 image=1.0.0 language= font= files=2", no_lang,
                           no_font, "N 当前图片版本已是目标版本，跳过图片数据写入。"};
        // A failed picture read is tolerated: the call succeeds and the file is kept for writing.
        // Language and font are stricter, as rows below show, and stop the update.
        QTest::newRow("picture read fails: written without comparison")
            << "" << "1.0.6" << "" << QStringList{"Image 1.0.0.dat"} << QByteArray() << QByteArray() << QByteArray()
            << true << false << QStringList{"Image 1.0.0.dat"} << QStringList{"170000-170002"}
            << QStringList{"N AUTO_COMPARE targets: firmware=1.0.6 image=1.0.0 language= font= files=1", no_lang, no_font};
        QTest::newRow("short picture read: written")
            << "" << "1.0.6" << "" << QStringList{"Image 1.0.0.dat"} << QByteArray::fromHex("0100") << QByteArray()
            << QByteArray() << true << false << QStringList{"Image 1.0.0.dat"} << QStringList{"170000-170002"}
            << QStringList{"N AUTO_COMPARE targets: firmware=1.0.6 image=1.0.0 language= font= files=1", no_lang, no_font};
        // Two language files with the same version form one target, so there is one language read
        // and no conflict. Skip messages follow the order of the files, which is why the language
        // message appears on both sides of the font message.
        QTest::newRow("language and font current: both skipped")
            << "" << "2.0.0" << "" << QStringList{"Language 1.0.1.dat", "a/Font 1.2.3.dat", "Language 1.0.1 b.dat"}
            << QByteArray() << lang_101 << QByteArray::fromHex("010203")
            << true << false << QStringList() << QStringList{"740000-74002e", "454000-454002"}
            << QStringList{"N AUTO_COMPARE targets: firmware=2.0.0 image= language=1.0.1 font=1.2.3 files=3",
                           "N AUTO_COMPARE language: read_complete=1 bytes=47 raw=" + QString::fromLatin1(lang_101.toHex().toUpper())
                               + " current=1.0.1 target=1.0.1 comparable=1",
                           "N AUTO_COMPARE font: read_complete=1 bytes=3 raw=010203 current=1.2.3 target=1.2.3 comparable=1",
                           "N 当前语言版本已是目标版本，跳过语言数据写入。", "N 当前字体版本已是目标版本，跳过字体数据写入。",
                           "N 当前语言版本已是目标版本，跳过语言数据写入。"};
        // Only the fourth magic byte differs and the version bytes still say 1.0.1. Without the
        // right magic they are not used: the current version stays empty and the file is kept, but
        // the complete read lets the update go on.
        const QByteArray no_magic = Language_Header("LNGX", QByteArray::fromHex("010001"));
        QTest::newRow("language header without LNGP never skips")
            << "" << "2.0.0" << "" << QStringList{"Language 1.0.1.dat"} << QByteArray() << no_magic << QByteArray()
            << true << false << QStringList{"Language 1.0.1.dat"} << QStringList{"740000-74002e"}
            << QStringList{"N AUTO_COMPARE targets: firmware=2.0.0 image= language=1.0.1 font= files=1",
                           "N AUTO_COMPARE language: read_complete=1 bytes=47 raw=" + QString::fromLatin1(no_magic.toHex().toUpper())
                               + " current= target=1.0.1 comparable=0", no_font};
        // One byte short of the 47-byte header counts as incomplete. The call stops there, before
        // the font is read, so the font bytes in this row go unused and no font line is logged.
        // The file list stays as it was.
        QTest::newRow("language read of 46 bytes stops the update")
            << "" << "2.0.0" << "" << QStringList{"Language 1.0.1.dat", "Font 1.0.0.dat"} << QByteArray()
            << lang_101.left(46) << QByteArray::fromHex("010000")
            << false << false << QStringList{"Language 1.0.1.dat", "Font 1.0.0.dat"} << QStringList{"740000-74002e"}
            << QStringList{"N AUTO_COMPARE targets: firmware=2.0.0 image= language=1.0.1 font=1.0.0 files=2",
                           "N AUTO_COMPARE language: read_complete=0 bytes=46 raw=" + QString::fromLatin1(lang_101.left(46).toHex().toUpper())
                               + " current= target=1.0.1 comparable=0",
                           "E 读取当前语言版本失败，自动升级已在写入前停止！"};
        QTest::newRow("font read fails: stops")
            << "" << "2.0.0" << "" << QStringList{"Font 1.0.0.dat"} << QByteArray() << QByteArray() << QByteArray()
            << false << false << QStringList{"Font 1.0.0.dat"} << QStringList{"454000-454002"}
            << QStringList{"N AUTO_COMPARE targets: firmware=2.0.0 image= language= font=1.0.0 files=1", no_lang,
                           "N AUTO_COMPARE font: read_complete=0 bytes=0 raw= current= target=1.0.0 comparable=0",
                           "E 读取当前字体版本失败，自动升级已在写入前停止！"};
        // The log keeps the raw FFFFFF next to the substituted 1.0.0. Since 1.0.0 differs from the
        // target 1.0.1, the font file is written.
        QTest::newRow("erased font reads 1.0.0; other version written")
            << "" << "2.0.0" << "" << QStringList{"Font 1.0.1.dat"} << QByteArray() << QByteArray()
            << QByteArray::fromHex("FFFFFF") << true << false << QStringList{"Font 1.0.1.dat"}
            << QStringList{"454000-454002"}
            << QStringList{"N AUTO_COMPARE targets: firmware=2.0.0 image= language= font=1.0.1 files=1", no_lang,
                           "N AUTO_COMPARE font: read_complete=1 bytes=3 raw=FFFFFF current=1.0.0 target=1.0.1 comparable=1"};
        // The firmware is compared first, so its skip message comes before the conflict error. The
        // picture bytes in this row would answer a read; the empty "reads" column proves that none
        // was made.
        QTest::newRow("two picture versions: conflict before any read")
            << "fw.Fir" << "1.0.5" << "1.00.05" << QStringList{"Image 1.0.0.dat", "Image 1.0.1.dat"}
            << QByteArray::fromHex("010000") << QByteArray() << QByteArray()
            << false << false << QStringList{"Image 1.0.0.dat", "Image 1.0.1.dat"} << QStringList()
            << QStringList{fw_skip, "E 自动升级包中存在多个不同的图片、语言或字体目标版本，更新退出！"};
    }

    void compare()
    {
        QFETCH(QString, firmware_file);
        QFETCH(QString, target);
        QFETCH(QString, device);
        QFETCH(QStringList, files);
        QFETCH(QByteArray, picture);
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, font);
        QFETCH(bool, ok);
        QFETCH(bool, write_firmware);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, reads);
        QFETCH(QStringList, events);

        Fake_Flash flash;
        // An area left out of the map makes its read fail, so an empty column cannot stand for a
        // read that succeeds with no bytes. Rows use short data for incomplete reads.
        if (!picture.isEmpty())
            flash.Areas.insert(Device_Versions::Picture_Version_Addr, picture);
        if (!language.isEmpty())
            flash.Areas.insert(Device_Versions::Language_Header_Addr, language);
        if (!font.isEmpty())
            flash.Areas.insert(Device_Versions::Font_Version_Addr, font);
        QStringList seen;
        // Every level other than Error gets the prefix N, so a change between two non-error levels
        // would not be noticed here.
        const Update_Event_Sink sink = [&seen](Update_Event_Level level, const QString &text) {
            seen << (level == Update_Event_Level::Error ? QStringLiteral("E ") : QStringLiteral("N ")) + text;
        };
        // Starts as the opposite of the expected value, so a row passes only if the call really
        // sets the flag.
        bool write = !write_firmware;
        // The call edits the list in place, so it works on a copy of the row's files.
        QStringList list = files;
        QCOMPARE(Auto_Compare_Targets({firmware_file, target, device}, flash.Reader(), sink, &write, &list), ok);
        QCOMPARE(seen, events);
        QCOMPARE(flash.Reads, reads);
        QCOMPARE(list, kept);
        // After a failed call the flag is not checked, so the write_firmware column has no effect
        // in rows that expect ok to be false. The file list is checked in both cases.
        if (ok)
            QCOMPARE(write, write_firmware);
    }

    // Both output pointers are required, and a null one makes the call return false. The temporary
    // Fake_Flash lives until the end of the full expression, so the pointer held by its reader
    // stays valid during the call.
    void compare_without_outputs()
    {
        QStringList list;
        bool write = true;
        const Update_Event_Sink sink = [](Update_Event_Level, const QString &) {};
        QVERIFY(!Auto_Compare_Targets({}, Fake_Flash().Reader(), sink, nullptr, &list));
        QVERIFY(!Auto_Compare_Targets({}, Fake_Flash().Reader(), sink, &write, nullptr));
    }
};

// Creates a QCoreApplication without a GUI, which applicationDirPath() needs in
// program_folder_wins. The moc output is included below because the Q_OBJECT class is defined in
// this source file rather than in a header.
QTEST_GUILESS_MAIN(Tst_Versions)
#include "tst_versions.moc"

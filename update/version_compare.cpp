/*
 * Decides which parts of a version package the radio still needs. Auto_Compare_Targets checks the
 * firmware version, takes one target version for each kind of flash data from the file names,
 * reads the radio's versions of those kinds through read_flash and then filters the list.
 * *flash_files is replaced only on success, whereas *write_firmware may already have changed when
 * it returns false. An unreadable language or font version stops the run; an unreadable picture
 * version only means that the pictures are written.
 */
#include "update/version_compare.h"

#include "update/versions.h"

#include <QCoreApplication>

namespace {

// One kind of flash data during the comparison. Comparable turns true only once the radio's
// version has been read and made into text; until then the files of that kind are kept.
struct Kind_State
{
    QString Target;
    QString Current;
    bool Conflict = false;
    bool Comparable = false;
};

QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString Read_Line(const char *what, bool complete, const QByteArray &bytes, const Kind_State &kind)
{
    // Each arg() call fills the lowest markers left, first 1 and 2, then 3, then 4 to 7, so the
    // calls must stay in this order.
    return QStringLiteral("AUTO_COMPARE %1: read_complete=%2 bytes=%3 raw=%4 current=%5 target=%6 comparable=%7")
        .arg(QLatin1String(what), Flag(complete))
        .arg(bytes.size())
        .arg(QString::fromLatin1(bytes.toHex().toUpper()), kind.Current, kind.Target, Flag(kind.Comparable));
}

} // namespace

bool Auto_Compare_Targets(const Auto_Compare_Input &input, const Flash_Range_Reader &read_flash,
                          const Update_Event_Sink &report, bool *write_firmware, QStringList *flash_files)
{
    if (!write_firmware || !flash_files)
        return false;
    *write_firmware = !input.MCU_File_Name.isEmpty();
    const QStringList files = *flash_files;

    // A target that does not normalize, such as "2.1" with its two parts, stays as trimmed text.
    // It can never equal the normalized device version, so the firmware is not skipped.
    QString firmware_target = Version_Text_Normalize(input.Target_Firmware_Version);
    if (firmware_target.isEmpty())
        firmware_target = input.Target_Firmware_Version.trimmed();
    const QString firmware_current = Version_Text_Normalize(input.Device_Firmware_Version);
    if (!firmware_target.isEmpty() && firmware_target == firmware_current) {
        *write_firmware = false;
        report(Update_Event_Level::Normal,
               QCoreApplication::translate("Version_Compare", "当前固件版本已是目标版本，跳过固件写入。"));
    }

    Kind_State kinds[4];
    for (const QString &file : files) {
        const Package_Data_Target target = Package_Target_Version_Get(file);
        if (target.Kind == Data_Kind_None)
            continue;
        Kind_State &kind = kinds[target.Kind];
        // The first file of a kind sets its target and further files must agree: "Font 1.0.1"
        // beside "Font 1.0.2" is a conflict, since one radio version cannot be compared with two
        // targets.
        if (kind.Target.isEmpty())
            kind.Target = target.Version;
        else if (kind.Target != target.Version)
            kind.Conflict = true;
    }
    if (kinds[Data_Kind_Picture].Conflict || kinds[Data_Kind_Language].Conflict || kinds[Data_Kind_Font].Conflict) {
        report(Update_Event_Level::Error,
               QCoreApplication::translate("Version_Compare", "自动升级包中存在多个不同的图片、语言或字体目标版本，更新退出！"));
        return false;
    }
    report(Update_Event_Level::Normal,
           QStringLiteral("AUTO_COMPARE targets: firmware=%1 image=%2 language=%3 font=%4 files=%5")
               .arg(firmware_target, kinds[Data_Kind_Picture].Target, kinds[Data_Kind_Language].Target,
                    kinds[Data_Kind_Font].Target)
               .arg(files.size()));

    using namespace Device_Versions;
    Kind_State &picture = kinds[Data_Kind_Picture];
    if (!picture.Target.isEmpty()) {
        QByteArray bytes;
        // The end address is inclusive, hence the - 1: three bytes are 0x170000 to 0x170002. A
        // failed or short read leaves Comparable false.
        if (read_flash(Picture_Version_Addr, Picture_Version_Addr + Picture_Version_Len - 1, &bytes)
            && bytes.size() >= Picture_Version_Len) {
            picture.Current = Version_Bytes_To_Text_Or_Default(bytes);
            picture.Comparable = !picture.Current.isEmpty();
        }
    }

    Kind_State &language = kinds[Data_Kind_Language];
    // Starts true so that a package without language files does not count as a failed read.
    bool language_complete = true;
    QByteArray language_bytes;
    if (!language.Target.isEmpty()) {
        language_complete = read_flash(Language_Header_Addr, Language_Header_Addr + Language_Header_Len - 1,
                                       &language_bytes)
                            && language_bytes.size() >= Language_Header_Len;
        // A header read in full but without the magic is no error: no version is taken from it,
        // and the language files are written. The version is the last three of the 47 bytes, 44 to
        // 46.
        if (language_complete && language_bytes.startsWith(Language_Magic())) {
            language.Current = Version_Text_Normalize(
                Version_Bytes_To_Text(language_bytes.mid(Language_Version_Offset, 3)));
            language.Comparable = !language.Current.isEmpty();
        }
    }
    // Reported before the failure check, so the log also shows the bytes of a short read.
    report(Update_Event_Level::Normal, Read_Line("language", language_complete, language_bytes, language));
    if (!language.Target.isEmpty() && !language_complete) {
        report(Update_Event_Level::Error,
               QCoreApplication::translate("Version_Compare", "读取当前语言版本失败，自动升级已在写入前停止！"));
        return false;
    }

    Kind_State &font = kinds[Data_Kind_Font];
    bool font_complete = true;
    QByteArray font_bytes;
    if (!font.Target.isEmpty()) {
        font_complete = read_flash(Font_Version_Addr, Font_Version_Addr + Font_Version_Len - 1, &font_bytes)
                        && font_bytes.size() >= Font_Version_Len;
        if (font_complete) {
            // Three 0xFF bytes count as 1.0.0 here and for pictures; the language version above
            // has no such default.
            font.Current = Version_Bytes_To_Text_Or_Default(font_bytes);
            font.Comparable = !font.Current.isEmpty();
        }
    }
    report(Update_Event_Level::Normal, Read_Line("font", font_complete, font_bytes, font));
    if (!font.Target.isEmpty() && !font_complete) {
        report(Update_Event_Level::Error,
               QCoreApplication::translate("Version_Compare", "读取当前字体版本失败，自动升级已在写入前停止！"));
        return false;
    }

    QStringList kept;
    for (const QString &file : files) {
        const Package_Data_Target target = Package_Target_Version_Get(file);
        const Kind_State &kind = kinds[target.Kind];
        // Plain text equality is enough because both sides are normalized. A file whose name gives
        // no kind or version is kept.
        if (target.Kind != Data_Kind_None && kind.Comparable && target.Version == kind.Current) {
            // Indexed by data kind, so the order must stay picture, language, font. The macro only
            // marks the texts for translation; translate() looks them up when the event is sent.
            static const char *const skipped[] = {
                nullptr, QT_TRANSLATE_NOOP("Version_Compare", "当前图片版本已是目标版本，跳过图片数据写入。"),
                QT_TRANSLATE_NOOP("Version_Compare", "当前语言版本已是目标版本，跳过语言数据写入。"),
                QT_TRANSLATE_NOOP("Version_Compare", "当前字体版本已是目标版本，跳过字体数据写入。")};
            report(Update_Event_Level::Normal, QCoreApplication::translate("Version_Compare", skipped[target.Kind]));
            continue;
        }
        kept << file;
    }
    *flash_files = kept;
    // Also true when nothing is left to write; the caller sees that from the empty list and
    // *write_firmware.
    return true;
}

/*
 * Prepares a run folder for serial transfers and checks the record files they leave. The
 * constructor lays the caller's values over the quick defaults and writes the result to the
 * settings file that the base class has already copied. Sim_Record_Bytes turns such a file back
 * into a flat byte range.
 */
#include "sim_work_dir.h"

#include "image/record_line.h"
#include "shell/settings_keys.h"

#include <QDir>
#include <QFile>
#include <QSettings>

QMap<QString, QVariant> Sim_Work_Dir::Quick_Com_Settings()
{
    QMap<QString, QVariant> s;
    s.insert(QStringLiteral("PORT"), QString());
    s.insert(QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 250);
    s.insert(QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), 100);
    // The range 0x8000 to 0x8FFF is 4096 bytes, or four frames of 1024.
    s.insert(QStringLiteral("SP_READ_WRITE_ADDR_START"), 0x8000);
    s.insert(QStringLiteral("SP_READ_WRITE_ADDR_STOP"), 0x8FFF);
    s.insert(QStringLiteral("SP_READ_FRAME_DATA_LEN"), 1024);
    s.insert(QStringLiteral("SP_WRITE_FRAME_DATA_LEN"), 1024);
    s.insert(QStringLiteral("SP_SAVE_FRAME_DATA_LEN"), 32);
    s.insert(QStringLiteral("SP_READ_WIRTE_RETRY_MAX_TIMES"), 3);
    return s;
}

Sim_Work_Dir::Sim_Work_Dir(const QMap<QString, QVariant> &com_settings)
{
    QMap<QString, QVariant> values = Quick_Com_Settings();
    // Keys come without the COM_SETTING/ prefix and replace a default of the same name; an invalid
    // value removes the key from the file.
    for (auto it = com_settings.begin(); it != com_settings.end(); ++it)
        values.insert(it.key(), it.value());
    for (auto it = values.begin(); it != values.end(); ++it)
        Set_Setting(QStringLiteral("COM_SETTING/") + it.key(), it.value());
    Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
}

bool Sim_Record_Bytes(const QString &path, int start, int length, QByteArray *bytes, int *missing)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = QByteArray(length, char(0xFF));
    // Marks the bytes that were present, so a stored 0xFF is not counted as missing.
    QByteArray held(length, '\0');
    qint64 last_end = -1;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        qint64 addr = 0;
        qint64 count = 0;
        QByteArray data;
        if (!Record_Line::Read_Line(line, &addr, &count, &data))
            continue;
        // A line may start exactly where the last one ended, but not before.
        if (addr < last_end)
            return false;
        for (int i = 0; i < data.size(); ++i) {
            // With start 0x8000, a 32-byte line at 0x7FF0 loses its first 16 bytes and fills
            // offsets 0 to 15.
            const qint64 at = addr + i - start;
            if (at >= 0 && at < length) {
                (*bytes)[int(at)] = data.at(i);
                held[int(at)] = 1;
            }
        }
        last_end = addr + count;
    }
    *missing = int(held.count('\0'));
    return true;
}

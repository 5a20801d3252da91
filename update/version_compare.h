#ifndef VERSION_COMPARE_H
#define VERSION_COMPARE_H

#include "update/update_report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Where a radio keeps the versions of its flash data (device flash addresses).
namespace Device_Versions {
constexpr quint32 Picture_Version_Addr = 0x170000;
constexpr int Picture_Version_Len = 3;
constexpr quint32 Language_Header_Addr = 0x740000;
constexpr int Language_Header_Len = 47;
constexpr int Language_Version_Offset = 44;
inline QByteArray Language_Magic() { return QByteArrayLiteral("LNGP"); }
constexpr quint32 Font_Version_Addr = 0x454000;
constexpr int Font_Version_Len = 3;
} // namespace Device_Versions

struct Auto_Compare_Input
{
    QString MCU_File_Name;             // the package's firmware file, or empty
    QString Target_Firmware_Version;   // the package's version
    QString Device_Firmware_Version;   // from the radio's device information
};

// Reads device flash [start, end] (inclusive); the worker's flash-read exchange.
using Flash_Range_Reader = std::function<bool(quint32 start, quint32 end, QByteArray *out)>;

// The automatic comparison before an update from a version package: drops the firmware and the
// flash-data files whose version the radio already has. *flash_files is the run's list in and the
// files still to write out. False (with an error event) when the update must stop before writing.
bool Auto_Compare_Targets(const Auto_Compare_Input &input, const Flash_Range_Reader &read_flash,
                          const Update_Event_Sink &report, bool *write_firmware, QStringList *flash_files);

#endif

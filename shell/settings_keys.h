#ifndef SETTINGS_KEYS_H
#define SETTINGS_KEYS_H

#include <QString>
#include <QVector>

// The settings file that ships beside the program, relative to the working directory.
inline QString Settings_File_Path() { return QStringLiteral("./Config/SYS_CONFIG.ini"); }

// Every key of the settings file, named as the file writes it. Each subsystem reads its own keys;
// the names live here so that a key has one spelling (misspellings included: the file has them).
namespace Settings_Key {

// [SYSTEM_SETTING]: the channel store, the frequency limits, the optional functions and the shell.
inline QString CHANNEL_INFO_STORE_ADDR() { return QStringLiteral("/SYSTEM_SETTING/CHANNEL_INFO_STORE_ADDR"); }
inline QString CHANNEL_INFO_EACH_LEN() { return QStringLiteral("/SYSTEM_SETTING/CHANNEL_INFO_EACH_LEN"); }
inline QString CHANNEL_MEM_COUNT() { return QStringLiteral("/SYSTEM_SETTING/CHANNEL_MEM_COUNT"); }
inline QString CHANNEL_VFO_COUNT() { return QStringLiteral("/SYSTEM_SETTING/CHANNEL_VFO_COUNT"); }
inline QString CHANNEL_CALL_COUNT() { return QStringLiteral("/SYSTEM_SETTING/CHANNEL_CALL_COUNT"); }
inline QString FREQ_LIMIT_LEFT() { return QStringLiteral("/SYSTEM_SETTING/FREQ_LIMIT_LEFT"); }
inline QString FREQ_LIMIT_RIGHT() { return QStringLiteral("/SYSTEM_SETTING/FREQ_LIMIT_RIGHT"); }
inline QString OFFSET_FREQ_LIMIT_LEFT() { return QStringLiteral("/SYSTEM_SETTING/OFFSET_FREQ_LIMIT_LEFT"); }
inline QString OFFSET_FREQ_LIMIT_RIGHT() { return QStringLiteral("/SYSTEM_SETTING/OFFSET_FREQ_LIMIT_RIGHT"); }
inline QString FREQ_TX_LIMIT_LEFT_1() { return QStringLiteral("/SYSTEM_SETTING/FREQ_TX_LIMIT_LEFT_1"); }
inline QString FREQ_TX_LIMIT_RIGHT_1() { return QStringLiteral("/SYSTEM_SETTING/FREQ_TX_LIMIT_RIGHT_1"); }
inline QString FREQ_TX_LIMIT_LEFT_2() { return QStringLiteral("/SYSTEM_SETTING/FREQ_TX_LIMIT_LEFT_2"); }
inline QString FREQ_TX_LIMIT_RIGHT_2() { return QStringLiteral("/SYSTEM_SETTING/FREQ_TX_LIMIT_RIGHT_2"); }
inline QString FUNCTION_GPS() { return QStringLiteral("/SYSTEM_SETTING/FUNCTION_GPS"); }
inline QString FUNCTION_BT() { return QStringLiteral("/SYSTEM_SETTING/FUNCTION_BT"); }
inline QString FUNCTION_WX() { return QStringLiteral("/SYSTEM_SETTING/FUNCTION_WX"); }
inline QString FUNCTION_FM_RADIO() { return QStringLiteral("/SYSTEM_SETTING/FUNCTION_FM_RADIO"); }
inline QString FUNCTION_SCRAMBLE() { return QStringLiteral("/SYSTEM_SETTING/FUNCTION_SCRAMBLE"); }
inline QString FUNCTION_VFO() { return QStringLiteral("/SYSTEM_SETTING/FUNCTION_VFO"); }
inline QString FUNCTION_NOISE_CANCEL() { return QStringLiteral("/SYSTEM_SETTING/FUNCTION_NOISE_CANCEL"); }
inline QString OPTION_SELECT_DISPLAY() { return QStringLiteral("/SYSTEM_SETTING/OPTION_SELECT_DISPLAY"); }
inline QString FUNCTION_SUPPORT_LIGHTWEIGHT() { return QStringLiteral("/SYSTEM_SETTING/FUNCTION_SUPPORT_LIGHTWEIGHT"); }
inline QString LANGUAGE() { return QStringLiteral("/SYSTEM_SETTING/LANGUAGE"); }
inline QString MAKER_WEBSITE() { return QStringLiteral("/SYSTEM_SETTING/MAKER_WEBSITE"); }

// [COM_SETTING]: the port and the clone runs' timing, address range and frame lengths.
inline QString PORT() { return QStringLiteral("/COM_SETTING/PORT"); }
inline QString SERIAL_READ_WAIT_FRAME_MS() { return QStringLiteral("/COM_SETTING/SERIAL_READ_WAIT_FRAME_MS"); }
inline QString SERIAL_READ_WAIT_BYTES_MS() { return QStringLiteral("/COM_SETTING/SERIAL_READ_WAIT_BYTES_MS"); }
inline QString SP_READ_WRITE_ADDR_START() { return QStringLiteral("/COM_SETTING/SP_READ_WRITE_ADDR_START"); }
inline QString SP_READ_WRITE_ADDR_STOP() { return QStringLiteral("/COM_SETTING/SP_READ_WRITE_ADDR_STOP"); }
inline QString SP_READ_FRAME_DATA_LEN() { return QStringLiteral("/COM_SETTING/SP_READ_FRAME_DATA_LEN"); }
inline QString SP_WRITE_FRAME_DATA_LEN() { return QStringLiteral("/COM_SETTING/SP_WRITE_FRAME_DATA_LEN"); }
inline QString SP_SAVE_FRAME_DATA_LEN() { return QStringLiteral("/COM_SETTING/SP_SAVE_FRAME_DATA_LEN"); }
inline QString SP_READ_WIRTE_RETRY_MAX_TIMES() { return QStringLiteral("/COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES"); }

// [BATCH_UPDATE]: the update dialog's choices, the option-information tool's values and the
// maker's keys that firmware files and the bootloader are built with.
inline QString TARGET_VERSION() { return QStringLiteral("/BATCH_UPDATE/TARGET_VERSION"); }
inline QString HW_0() { return QStringLiteral("/BATCH_UPDATE/HW_0"); }
inline QString HW_1() { return QStringLiteral("/BATCH_UPDATE/HW_1"); }
inline QString HW_2() { return QStringLiteral("/BATCH_UPDATE/HW_2"); }
inline QString AUTO_ADD_1() { return QStringLiteral("/BATCH_UPDATE/AUTO_ADD_1"); }
inline QString SERIAL_NO_MODE() { return QStringLiteral("/BATCH_UPDATE/SERIAL_NO_MODE"); }
inline QString FIRMWARE_TAG_KEY() { return QStringLiteral("/BATCH_UPDATE/FIRMWARE_TAG_KEY"); }
inline QString CIPHER_ROUNDS() { return QStringLiteral("/BATCH_UPDATE/CIPHER_ROUNDS"); }
inline QString CIPHER_ROUND_CONSTANT() { return QStringLiteral("/BATCH_UPDATE/CIPHER_ROUND_CONSTANT"); }
inline QString PACKET_KEY_BYTE() { return QStringLiteral("/BATCH_UPDATE/PACKET_KEY_BYTE"); }
inline QString SERIAL_WRITE_PREFIX() { return QStringLiteral("/BATCH_UPDATE/SERIAL_WRITE_PREFIX"); }

using Name = QString (*)();

// Every key above: the shipped file holds each one, and a file that lacks one was not read whole.
inline const QVector<Name> &All()
{
    static const QVector<Name> all = {
        &CHANNEL_INFO_STORE_ADDR, &CHANNEL_INFO_EACH_LEN, &CHANNEL_MEM_COUNT, &CHANNEL_VFO_COUNT,
        &CHANNEL_CALL_COUNT, &FREQ_LIMIT_LEFT, &FREQ_LIMIT_RIGHT, &OFFSET_FREQ_LIMIT_LEFT,
        &OFFSET_FREQ_LIMIT_RIGHT, &FREQ_TX_LIMIT_LEFT_1, &FREQ_TX_LIMIT_RIGHT_1, &FREQ_TX_LIMIT_LEFT_2,
        &FREQ_TX_LIMIT_RIGHT_2, &FUNCTION_GPS, &FUNCTION_BT, &FUNCTION_WX, &FUNCTION_FM_RADIO,
        &FUNCTION_SCRAMBLE, &FUNCTION_VFO, &FUNCTION_NOISE_CANCEL, &OPTION_SELECT_DISPLAY,
        &FUNCTION_SUPPORT_LIGHTWEIGHT, &LANGUAGE, &MAKER_WEBSITE, &PORT, &SERIAL_READ_WAIT_FRAME_MS,
        &SERIAL_READ_WAIT_BYTES_MS, &SP_READ_WRITE_ADDR_START, &SP_READ_WRITE_ADDR_STOP, &SP_READ_FRAME_DATA_LEN,
        &SP_WRITE_FRAME_DATA_LEN, &SP_SAVE_FRAME_DATA_LEN, &SP_READ_WIRTE_RETRY_MAX_TIMES, &TARGET_VERSION,
        &HW_0, &HW_1, &HW_2, &AUTO_ADD_1, &SERIAL_NO_MODE, &FIRMWARE_TAG_KEY, &CIPHER_ROUNDS,
        &CIPHER_ROUND_CONSTANT, &PACKET_KEY_BYTE, &SERIAL_WRITE_PREFIX,
    };
    return all;
}

}  // namespace Settings_Key

#endif

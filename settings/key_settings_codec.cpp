/*
 * Holds the key function and key field tables and converts the key page's bytes of the settings
 * block to Values and back. Decode passes key codes on unchecked, and Encode does the range check
 * before writing one. Encode changes only touched fields in the caller's block, so the block
 * should be the current one: the band mode step merges its edits with what is stored there.
 */
#include "settings/key_settings_codec.h"

#include <QtGlobal>

namespace Key_Settings_Codec {

const std::array<Key_Function, 44> &Key_Functions()
{
    // The two code columns differ because one entry exists only for long presses and one only for
    // short presses. Code 2 is therefore the fourth row in the short list but the third in the
    // long list, and the columns meet again at 42. Each column uses 0 to 42 once. The macro only
    // marks the text for translation, so a lookup must use the same context.
    static const std::array<Key_Function, 44> Functions = {{
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "无"), 0, 0, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "声控"), 1, 1, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "TBST发送"), -1, 2, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "信标发送"), 2, 3, Needs::Gps},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "静噪关闭"), 3, 4, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扫描"), 4, 5, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扰频"), 5, 6, Needs::Scramble},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "脱网"), 6, 7, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "降噪"), 7, 8, Needs::Noise_Cancel},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "一键对频"), 8, 9, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "功率切换"), 9, 10, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "倒频"), 10, 11, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "收音机开关"), 11, 12, Needs::Fm_Radio},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "工作方式切换"), 12, 13, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "紧急报警"), 13, 14, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "APRS站点"), 14, 15, Needs::Gps},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "静噪等级"), 15, 16, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "亚音频扫描"), 16, 17, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "GPS开关"), 17, 18, Needs::Gps},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "GPS定位信息"), 18, 19, Needs::Gps},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "GPS卫星信息"), 19, 20, Needs::Gps},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "蓝牙开关"), 20, 21, Needs::Bt},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "区域选择"), 21, 22, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扫描列表选择"), 22, 23, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "频谱"), 23, 24, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "复制到MR"), 24, 25, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "监听"), 25, 26, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "主题切换"), 26, 27, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "自动中继"), 27, 28, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扫描边界选择"), 28, 29, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "收发模式切换"), 29, 30, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "天气模式"), 30, 31, Needs::Wx},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "信道模式切换"), 31, 32, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "频率步进"), 32, 33, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "蓝牙模式"), 33, 34, Needs::Bt},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "差频模式"), 34, 35, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扫描模式"), 35, 36, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "扫描驻留时间"), 36, 37, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "跨段中转模式"), 37, 38, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "液晶背光等级"), 38, 39, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "蓝牙喇叭音量"), 39, 40, Needs::Bt},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "调试信息"), 40, 41, Needs::Never},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "副频PTT"), 41, -1, Needs::Nothing},
        {QT_TRANSLATE_NOOP("SHORTCUTS_SETTING_FORM", "主频段切换"), 42, 42, Needs::Nothing},
    }};
    return Functions;
}

const std::array<Key_Field, 18> &Key_Fields()
{
    // Rows hold combo box, byte and whether the long-press codes apply. Boxes 1 to 6 alternate
    // short and long press, and those from 10 on are long press only. Boxes 7 and 8 are missing
    // because they carry the lock settings.
    static const std::array<Key_Field, 18> Fields = {{
        {1, 16, false}, {2, 17, true},  {3, 18, false}, {4, 19, true},  {5, 20, false}, {6, 21, true},
        {10, 80, true}, {11, 81, true}, {12, 82, true}, {13, 83, true}, {14, 84, true}, {15, 85, true},
        {16, 86, true}, {17, 87, true}, {18, 88, true}, {19, 89, true}, {20, 90, true}, {21, 91, true},
    }};
    return Fields;
}

Values Decode(const QString &block)
{
    Values values;
    for (const Key_Field &field : Key_Fields())
        values.Key[field.Combo] = Settings_Block::Byte(block, field.Byte);
    values.Auto_Lock = Settings_Block::Byte(block, Offset::Auto_Lock);
    values.Lock_Delay = Settings_Block::Byte(block, Offset::Lock_Delay);
    const int lock = Settings_Block::Byte(block, Offset::Lock_Type);
    // Byte alone would return 0 for an unreadable pair, which could not be told from a stored 0,
    // so the digits are tested too. Values from 64 up, such as 0xFF, also give the default.
    values.Lock_Type = Settings_Block::Byte_Is_Hex(block, Offset::Lock_Type) && lock < 64 ? lock : Lock_Type_Default;
    const int modes = Settings_Block::Byte(block, Offset::Band_Modes);
    // Only the low four bits count, so 0xF3 reads as 3.
    values.Band_Modes = modes == 0xFF ? 15 : modes & 0x0F;
    return values;
}

void Encode(const Values &values, const Settings_Block::Touched &touched, QString &block)
{
    for (const Key_Field &field : Key_Fields()) {
        const int code = values.Key[field.Combo];
        if (!touched.contains(field.Combo) || code < 0 || code >= Key_Code_Count)
            continue;
        // The long press of a side key whose short press is the sub-band PTT is not offered.
        if ((field.Combo == 2 || field.Combo == 4) && values.Key[field.Combo - 1] == Sub_Band_Ptt_Code)
            continue;
        // The short press is taken from the page's values whether or not it was touched. With box
        // 1 at code 41, an edit in box 2 is dropped and byte 17 keeps its stored code; box 3 does
        // the same for box 4 and byte 19.
        Settings_Block::Set_Byte(block, field.Byte, code);
    }
    // An index of -1 means no item is selected, and the stored byte then stays.
    if (touched.contains(7) && values.Auto_Lock >= 0)
        Settings_Block::Set_Byte(block, Offset::Auto_Lock, values.Auto_Lock);
    if (touched.contains(8) && values.Lock_Delay >= 0)
        Settings_Block::Set_Byte(block, Offset::Lock_Delay, values.Lock_Delay);
    if (touched.contains(Field_Lock_Type))
        Settings_Block::Set_Byte(block, Offset::Lock_Type, values.Lock_Type & 0x3F);
    bool modes_touched = false;
    // Starting from the stored bits keeps the modes whose boxes were not touched. With 15 stored,
    // touching bit 1 and clearing it gives 13, written as 0D. Decode has already dropped bits 4 to
    // 7, so a write sets them to 0.
    int modes = Decode(block).Band_Modes;
    for (int bit = 0; bit < Band_Mode_Count; ++bit) {
        if (!touched.contains(Field_Band_Mode + bit))
            continue;
        modes_touched = true;
        modes = (modes & ~(1 << bit)) | (values.Band_Modes & (1 << bit));
    }
    // Without this test, saving an unedited page would turn a stored FF into 0F.
    if (modes_touched)
        Settings_Block::Set_Byte(block, Offset::Band_Modes, modes);
}

}  // namespace Key_Settings_Codec

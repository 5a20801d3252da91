#include "options/radio_menu_entries.h"

#include <QtGlobal>

// The radio's on-screen menu in tree order: each entry is followed by its subtree, siblings in
// the order the radio lists them. The bit numbers are the radio's own and do not follow that
// order. Texts ending in blanks are distinct source texts (the 2-tone and 5-tone entries repeat
// words of the DTMF entries) and keep their blanks.
const Radio_Menu_Entry Radio_Menu_Entries[Radio_Menu_Entry_Count] = {
    // bit, parent bit, hidden, source text; the comment glosses the text, indented by depth
    {  0,  -1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "主菜单")},  // main menu (root)
    {  1,   0, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "信道设置")},  //   channel settings
    { 80,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "信道操作")},  //     channel operations
    { 81,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "收发频率")},  //     receive and transmit frequency
    { 82,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "发射功率")},  //     transmit power
    { 83,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "信道模式")},  //     channel mode
    { 84,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "信道名称")},  //     channel name
    { 85,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "脱网|倒频")},  //     talkaround or reverse frequency
    { 86,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "频率步进")},  //     frequency step
    { 87,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "仅接收")},  //     receive only
    { 88,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "遇忙禁发")},  //     busy channel lockout
    { 89,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "扫描标志")},  //     scan flag
    { 90,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "扰频")},  //     scrambler
    { 91,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "静噪控制")},  //     squelch control
    { 92,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "APRS接收")},  //     APRS receive
    { 93,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "区域")},  //     zone
    { 94,   1, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "扫描列表")},  //     scan list
    {  2,   0, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "对讲机设置")},  //   radio settings
    { 10,   2, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "功能设置")},  //     function settings
    {102,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "收发模式")},  //       receive/transmit mode
    {103,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "跨段中转模式")},  //       cross-band repeater mode
    {104,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "跨段中转监听")},  //       cross-band repeater monitor
    {105,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "静噪等级")},  //       squelch level
    {106,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "发射超时定时器")},  //       transmit time-out timer
    {107,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "发射信道")},  //       transmit channel
    {108,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "呼叫保持时间")},  //       call hold time
    {109,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "A段工作方式")},  //       band A work mode
    {110,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "B段工作方式")},  //       band B work mode
    {111,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "尾音消除")},  //       squelch tail elimination
    {112,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "单音发码")},  //       single-tone transmit
    {113,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "扫描")},  //       scan
    {114,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "省电模式")},  //       power save mode
    {115,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "天气信道")},  //       weather channel
    {116,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "区域")},  //       zone
    {170,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "自动中继")},  //       automatic repeater
    {171,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "CI-T")},  //       CI-T function
    {172,  10, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "自动AM模式")},  //       automatic AM mode
    { 11,   2, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "显示设置")},  //     display settings
    {165,  11, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "显示主题")},  //       display theme
    {117,  11, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "LCD背光")},  //       LCD backlight
    {160, 117, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "背光等级")},  //         backlight level
    {161, 117, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "自动调光")},  //         automatic dimming
    {162, 117, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "自动调光延时")},  //         automatic dimming delay
    {163, 117, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "接收退出调光")},  //         leave dimming on receive
    {164, 117, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "发射退出调光")},  //         leave dimming on transmit
    {118,  11, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "开机显示")},  //       power-on display
    {119,  11, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "系统语言")},  //       system language
    {120,  11, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "菜单自动退出")},  //       menu automatic exit
    {121,  11, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "存储信道显示")},  //       memory channel display
    {122,  11, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "电池显示样式")},  //       battery display style
    {123,  11, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "接收指示灯")},  //       receive indicator light
    {124,  11, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "息屏指示灯")},  //       screen-off indicator light
    {125,  11, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "接收信号强度")},  //       received signal strength
    {126,  11, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "单位")},  //       units
    { 12,   2, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "音频设置")},  //     audio settings
    {127,  12, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "提示音")},  //       prompt tone
    {174,  12, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "通话结束提示音")},  //       end-of-call tone
    {128,  12, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "AI降噪")},  //       AI noise reduction
    {129,  12, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "AI声控")},  //       AI voice control
    {130,  12, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "麦克风增益")},  //       microphone gain
    {168,  12, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "AM接收增益")},  //       AM receive gain
    {169,  12, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "AM-N接收增益")},  //       AM-N receive gain
    { 13,   2, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "按键设置")},  //     key settings
    {131,  13, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "键盘锁")},  //       keypad lock
    {139, 131, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "自动锁键")},  //         automatic key lock
    {140, 131, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "锁键类型")},  //         key lock type
    {141, 131, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "锁定延时")},  //         lock delay
    {132,  13, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "可编程按键")},  //       programmable keys
    {142, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "侧键1短按")},  //         side key 1 short press
    {143, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "侧键1长按")},  //         side key 1 long press
    {144, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "侧键2短按")},  //         side key 2 short press
    {145, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "侧键2长按")},  //         side key 2 long press
    {146, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "頂键短按")},  //         top key short press
    {147, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "頂键长按")},  //         top key long press
    {148, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "菜单键长按")},  //         menu key long press
    {149, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "返回键长按")},  //         back key long press
    {150, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "数字0长按")},  //         digit 0 long press
    {151, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "数字1长按")},  //         digit 1 long press
    {152, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "数字2长按")},  //         digit 2 long press
    {153, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "数字3长按")},  //         digit 3 long press
    {154, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "数字4长按")},  //         digit 4 long press
    {155, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "数字5长按")},  //         digit 5 long press
    {156, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "数字6长按")},  //         digit 6 long press
    {157, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "数字7长按")},  //         digit 7 long press
    {158, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "数字8长按")},  //         digit 8 long press
    {159, 132, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "数字9长按")},  //         digit 9 long press
    { 14,   2, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "其他设置")},  //     other settings
    {133,  14, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "设置项初始化")},  //       reset settings
    {134,  14, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "VFO信道初始化")},  //       reset VFO channels
    {135,  14, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "MR信道初始化")},  //       reset memory (MR) channels
    {136,  14, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "区域初始化")},  //       reset zones
    {137,  14, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "扫描列表初始化")},  //       reset scan lists
    {173,  14, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "扫描边界初始化")},  //       reset scan edges
    {138,  14, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "整机初始化")},  //       reset the whole radio
    {  3,   0, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "收音机")},  //   FM broadcast radio
    { 15,   3, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "收音机开关")},  //     FM radio on/off
    { 16,   3, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "收音机模式")},  //     FM radio mode
    { 17,   3, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "存储信道列表")},  //     memory channel list
    {  4,   0, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "APRS")},  //   APRS
    { 95,   4, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "本机呼号")},  //     own call sign
    { 96,   4, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "本机SSID")},  //     own SSID
    { 97,   4, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "本机符号")},  //     own symbol
    { 98,   4, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "发码设置")},  //     beacon transmit settings
    { 99,   4, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "解码设置")},  //     decoding settings
    {100,   4, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "站点列表")},  //     station list
    {101,   4, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "TNC")},  //     TNC
    {  5,   0, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "GPS")},  //   GPS
    { 18,   5, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "GPS开关")},  //     GPS on/off
    { 19,   5, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "GPS模式")},  //     GPS mode
    { 20,   5, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "时区设置")},  //     time zone
    { 21,   5, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "GPS定位信息")},  //     GPS position information
    { 22,   5, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "GPS卫星信息")},  //     GPS satellite information
    {  6,   0, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "蓝牙")},  //   Bluetooth
    { 23,   6, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "蓝牙开关")},  //     Bluetooth on/off
    { 24,   6, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "蓝牙模式")},  //     Bluetooth mode
    { 25,   6, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "蓝牙耳机配对")},  //     Bluetooth headset pairing
    { 26,   6, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "蓝牙PTT配对")},  //     Bluetooth PTT pairing
    { 27,   6, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "内置喇叭控制")},  //     built-in speaker control
    { 28,   6, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "内置麦克风控制")},  //     built-in microphone control
    { 29,   6, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "蓝牙喇叭增益")},  //     Bluetooth speaker gain
    { 30,   6, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "蓝牙麦克风增益")},  //     Bluetooth microphone gain
    { 31,   6, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "蓝牙设备列表")},  //     Bluetooth device list
    { 32,   6, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "蓝牙状态信息")},  //     Bluetooth status information
    {  7,   0, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "信令系统")},  //   signalling system
    { 33,   7, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "DTMF")},  //     DTMF
    { 36,  33, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "本机ID")},  //       own ID
    { 37,  33, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "分隔符")},  //       separator
    { 38,  33, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "组呼码")},  //       group call code
    { 39,  33, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "拨号器类型")},  //       dialler type
    { 40,  33, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "编码器设置")},  //       encoder settings
    { 41,  33, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "解码器设置")},  //       decoder settings
    { 42,  33, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "PTT ID列表")},  //       PTT ID list
    { 43,  33, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "编码列表")},  //       code list
    { 34,   7, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "2-TONE")},  //     2-tone
    { 44,  34, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "编解码设置  ")},  //       encode and decode settings
    { 45,  34, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "编码列表  ")},  //       encode list
    { 46,  34, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "解码列表  ")},  //       decode list
    { 35,   7, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "5-TONE")},  //     5-tone
    { 47,  35, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "本机ID   ")},  //       own ID
    { 48,  35, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "编码器设置   ")},  //       encoder settings
    { 49,  35, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "解码器设置   ")},  //       decoder settings
    { 50,  35, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "PTT ID列表   ")},  //       PTT ID list
    { 51,  35, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "编码列表   ")},  //       code list
    { 52,  35, true,  QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "信息码列表   ")},  //       information code list
    {  8,   0, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "信道信息")},  //   channel information
    { 53,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "接收频率")},  //     receive frequency
    { 54,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "发射频率")},  //     transmit frequency
    { 55,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "发射功率")},  //     transmit power
    { 56,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "信道模式")},  //     channel mode
    { 57,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "信道名称")},  //     channel name
    { 58,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "差频模式")},  //     offset direction
    { 59,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "差频频率")},  //     offset frequency
    { 60,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "脱网|倒频")},  //     talkaround or reverse frequency
    { 61,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "频率步进")},  //     frequency step
    { 62,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "仅接收")},  //     receive only
    { 63,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "遇忙禁发")},  //     busy channel lockout
    { 64,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "扫描标志")},  //     scan flag
    { 65,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "PTT ID")},  //     PTT ID
    { 66,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "扰频")},  //     scrambler
    { 67,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "静噪类型")},  //     squelch type
    { 68,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "亚音编码")},  //     sub-audio tone encode
    { 69,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "亚音解码")},  //     sub-audio tone decode
    { 70,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "数字亚音极性")},  //     digital sub-audio polarity
    { 71,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "可选信令")},  //     optional signalling
    { 72,   8, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "APRS接收")},  //     APRS receive
    {  9,   0, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "对讲机信息")},  //   radio information
    { 73,   9, true,  QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "本机型号")},  //     radio model
    { 74,   9, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "电池电压")},  //     battery voltage
    { 75,   9, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "本机识别码")},  //     radio identification code
    {166,   9, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "图片版本")},  //     picture version
    {167,   9, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "语言版本")},  //     language version
    { 76,   9, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "硬件版本")},  //     hardware version
    { 77,   9, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "固件版本")},  //     firmware version
    { 78,   9, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "固件生成日期")},  //     firmware build date
    { 79,   9, false, QT_TRANSLATE_NOOP("OPTION_MENU_FORM", "固件生成时间")},  //     firmware build time
};

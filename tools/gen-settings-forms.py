#!/usr/bin/env python3
"""Writes the designer forms of the radio settings pages (forms/basic_setting_form.ui, ...)
from the tables below, in the shared look of tools/settings_form_look.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from settings_form_look import *  # noqa: E402,F401,F403

FORMS = os.path.join(HERE, "..", "forms")
ME = "tools/gen-settings-forms.py"


def combo_rows(rows, label_size, combo_size):
    """rows: (row layout, label, text, combo, line); sizes: callables of the combo's name."""
    out = []
    for layout, label, text, combo, line in rows:
        out.append((Row(layout, Label_Cell(label, text, **label_size(combo)), Combo_Cell(combo, *combo_size(combo))),
                    line))
    return out


def columns(contents_layout, left, right, closing, align_top):
    props = [("alignment", p_set("Qt::AlignTop"))] if align_top else []
    return HBox(contents_layout, 0, (0, 0, 0, 0), [left, Column_Gap("horizontalSpacer"), right, closing], props)


# --- function settings ---

BASIC_SECTIONS = [
    ("left", "verticalLayout", "label", "▼『收发相关』", "line_6", [
        ("horizontalLayout", "label_5", "收发模式", "comboBox_1", "line_7"),
        ("horizontalLayout_2", "label_6", "跨段中转模式", "comboBox_2", "line_28"),
        ("horizontalLayout_6", "label_24", "跨段中转监听", "comboBox_5", "line_8"),
        ("horizontalLayout_4", "label_7", "静噪等级", "comboBox_3", "line_9"),
        ("horizontalLayout_5", "label_8", "发射超时定时器", "comboBox_4", "line_11"),
        ("horizontalLayout_7", "label_10", "发射信道", "comboBox_6", "line_12"),
        ("horizontalLayout_8", "label_11", "呼叫保持时间", "comboBox_7", "line_13"),
        ("horizontalLayout_9", "label_12", "A段工作方式", "comboBox_8", "line_14"),
        ("horizontalLayout_10", "label_13", "B段工作方式", "comboBox_9", "line_20"),
        ("horizontalLayout_autoRepeater", "label_autoRepeater", "自动中继", "comboBox_24", "line_before_ci_v_section"),
        ("horizontalLayout_autoAmMode", "label_autoAmMode", "自动AM模式", "comboBox_28", "line_auto_am_mode"),
    ]),
    ("left", "verticalLayout_ci_v", "label_section_ci_v", "▼『CI-T』", "line_ci_v_under_title", [
        ("horizontalLayout_ciTUsb", "label_ciTUsb", "USB虚拟串口", "comboBox_25", "line_ci_v_after_usb"),
        ("horizontalLayout_ciTBtSpp", "label_ciTBtSpp", "SPP经典蓝牙", "comboBox_26", "line_ci_v_after_spp"),
        ("horizontalLayout_ciTBtBle", "label_ciTBtBle", "BLE低功耗蓝牙", "comboBox_27", "line_autoRepeater"),
    ]),
    ("left", "verticalLayout_3", "label_2", "▼『尾音编码』", "line_15", [
        ("horizontalLayout_13", "label_16", "无信令尾音", "comboBox_12", "line_10"),
        ("horizontalLayout_11", "label_14", "模拟亚音尾音", "comboBox_10", "line_19"),
        ("horizontalLayout_12", "label_15", "数字亚音尾音", "comboBox_11", "line_16"),
        ("horizontalLayout_14", "label_17", "尾音信令持续时间", "comboBox_13", "line_18"),
    ]),
    ("right", "verticalLayout_5", "label_9", "▼『Tone Burst』", "line_21", [
        ("horizontalLayout_15", "label_18", "TBST频率", "comboBox_14", "line_22"),
        ("horizontalLayout_18", "label_21", "TBST持续时间", "comboBox_15", "line_26"),
        ("horizontalLayout_19", "label_22", "TBST侧音", "comboBox_16", "line_25"),
    ]),
    ("right", "verticalLayout_7", "label_19", "▼『扫描』", "line_23", [
        ("horizontalLayout_16", "label_20", "扫描模式", "comboBox_17", "line_27"),
        ("horizontalLayout_17", "label_23", "MR扫描类型", "comboBox_18", "line_scan_after_mr_type"),
        ("horizontalLayout_scanCo", "label_scanCoResume", "载波恢复延时", "comboBox_29", "line_scan_after_co"),
        ("horizontalLayout_scanTo", "label_scanToHold", "时间停台", "comboBox_30", "line_scan_after_to"),
        ("horizontalLayout_scanDwell", "label_scanDwell", "扫描驻留时间", "comboBox_31", "line_24"),
    ]),
    ("right", "verticalLayout_8", "label_25", "▼『省电』", "line_29", [
        ("horizontalLayout_20", "label_26", "省电开关", "comboBox_19", "line_30"),
        ("horizontalLayout_21", "label_27", "省电延时", "comboBox_20", "line_31"),
    ]),
    ("right", "verticalLayout_9", "label_28", "▼『天气信道』", "line_32", [
        ("horizontalLayout_22", "label_29", "静噪控制", "comboBox_21", "line_33"),
        ("horizontalLayout_23", "label_30", "接收模式", "comboBox_22", "line_34"),
        ("horizontalLayout_31", "label_32", "扫描信道选择", None, "line_36"),
        ("horizontalLayout_24", "label_31", "解码复位时间", "comboBox_23", "line_35"),
    ]),
]


def basic_combo_size(combo):
    if combo in ("comboBox_1", "comboBox_2", "comboBox_5", "comboBox_3", "comboBox_4", "comboBox_6", "comboBox_7"):
        return (120, 200)
    if combo == "comboBox_28":
        return (180, 260)
    return (120, 180)


def basic_form():
    cols = {"left": VBox("verticalLayout_4", 0), "right": VBox("verticalLayout_6", 0)}
    spacer = iter("verticalSpacer%s" % s for s in ["", "_2", "_3", "_4", "_5", "_6", "_7"])
    for side, layout, header, text, line, rows in BASIC_SECTIONS:
        built = []
        for row_layout, label, label_text, combo, row_line in rows:
            if combo is None:
                boxes = [Check_Cell("checkBox" + ("" if i == 1 else "_%d" % i), checked=True) for i in range(1, 11)]
                row = Row(row_layout, Label_Cell(label, label_text), *boxes)
            else:
                row = Row(row_layout, Label_Cell(label, label_text), Combo_Cell(combo, *basic_combo_size(combo)))
            built.append((row, row_line))
        col = cols[side]
        if col.items:
            col.add(Section_Gap(next(spacer)))
        col.add(Section(layout, Section_Header(header, text), line, built))
    cols["left"].add(Column_End(next(spacer)))
    cols["right"].add(Column_End(next(spacer)))
    body = columns("horizontalLayout_3", cols["left"], cols["right"], Closing("horizontalSpacer_2", 54, 20), True)
    top = Page_Layout("verticalLayout_10", [Title_Block("label_3", "|功能设置|", ("Expanding", "Preferred")),
                                            Scroll_Body(726, 660, body)])
    return Form("BASIC_SETTING_FORM", (1111, 817), top)


# --- display settings ---

def display_form():
    lcd = [
        ("horizontalLayout_4", "label_8", "显示背光等级", "comboBox_4", "line_10"),
        ("horizontalLayout_5", "label_9", "自动调光", "comboBox_5", "line_11"),
        ("horizontalLayout_6", "label_10", "自动调光延时", "comboBox_6", "line_6"),
        ("horizontalLayout_13", "label_17", "接收退出自动调光", "comboBox_7", "line_21"),
        ("horizontalLayout_14", "label_18", "发射退出自动调光", "comboBox_8", "line_22"),
    ]
    boot = [
        ("horizontalLayout_8", "label_12", "开机图片显示", "checkBox", "line_15"),
        ("horizontalLayout_9", "label_13", "开机消息显示", "checkBox_2", "line_18"),
        ("horizontalLayout_11", "label_15", "固件版本显示", "checkBox_3", "line_16"),
        ("horizontalLayout_12", "label_16", "电池电压显示", "checkBox_4", "line_19"),
    ]
    memory = [
        ("horizontalLayout_26", "label_32", "信道频率", "checkBox_5", "line_36"),
        ("horizontalLayout_27", "label_33", "信道名称", "checkBox_6", "line_37"),
        ("horizontalLayout_28", "label_34", "区域名称", "checkBox_7", "line_38"),
    ]
    units = [
        ("horizontalLayout_19", "label_24", "经纬度", "comboBox_13", "line_39"),
        ("horizontalLayout_29", "label_grid_prec", "网格精度", "comboBox_20", "line_28"),
        ("horizontalLayout_20", "label_25", "速度", "comboBox_14", "line_29"),
        ("horizontalLayout_21", "label_26", "海拔", "comboBox_15", "line_30"),
        ("horizontalLayout_22", "label_27", "距离", "comboBox_16", "line_31"),
        ("horizontalLayout_23", "label_28", "降雨量", "comboBox_17", "line_32"),
        ("horizontalLayout_24", "label_29", "风速", "comboBox_18", "line_33"),
        ("horizontalLayout_25", "label_30", "温度", "comboBox_19", "line_34"),
    ]
    other = [
        ("horizontalLayout_3", "label_6", "系统主题", "comboBox_2", "line_12"),
        ("horizontalLayout", "label_5", "系统语言", "comboBox_1", "line_9"),
        ("horizontalLayout_7", "label_7", "菜单自动退出", "comboBox_3", "line_14"),
        ("horizontalLayout_15", "label_19", "电池显示样式", "comboBox_9", "line_23"),
        ("horizontalLayout_16", "label_20", "接收指示灯", "comboBox_10", "line_24"),
        ("horizontalLayout_18", "label_22", "息屏指示灯", "comboBox_12", "line_26"),
        ("horizontalLayout_17", "label_21", "接收信号强度", "comboBox_11", "line_25"),
    ]

    def check(name):
        return Check_Cell(name, checked=True, props=[("sizePolicy", p_policy("Preferred", "Preferred"))]
                          + min_max(180, 0, 200, 22))

    def check_rows(rows):
        return [(Row(l, Label_Cell(lab, t, min_w=160, max_w=200), check(c)), line) for l, lab, t, c, line in rows]

    lcd_rows = combo_rows(lcd, lambda c: dict(min_w=160, max_w=200), lambda c: (180, 200))
    boot_rows = check_rows(boot)
    message = Widget("QLineEdit", "lineEdit", [("sizePolicy", p_policy("Preferred", "Preferred"))]
                     + min_max(180, 0, 200, 22) + [
        ("font", p_font(("Segoe UI", 12, 50))),
        ("styleSheet", p_string('font: 12pt "Segoe UI";', notr=True)),
        ("text", p_string("KVR-27P")),
        ("maxLength", p_number(16)),
        ("frame", p_bool(False)),
    ])
    boot_rows.append((Row("horizontalLayout_10", Label_Cell("label_14", "开机消息", min_w=160, max_w=200), message),
                      "line_20"))
    memory_rows = check_rows(memory)
    memory_rows[0][0].props.append(("sizeConstraint", p_enum("QLayout::SetMinAndMaxSize")))
    unit_rows = combo_rows(units, lambda c: dict(min_w=180, max_w=200), lambda c: (140, 200))
    other_rows = combo_rows(other, lambda c: dict(min_w=180, max_w=220), lambda c: (140, 200))

    left = VBox("verticalLayout_7", 0, (None, 0, None, 0), [
        Section("verticalLayout_8", Section_Header("label", "▼『LCD背光』"), "line_8", lcd_rows,
                margins=(None, 0, None, 0)),
        Section_Gap("verticalSpacer"),
        Section("verticalLayout_3", Section_Header("label_11", "▼『开机显示』"), "line_13", boot_rows),
        Section_Gap("verticalSpacer_2"),
        Section("verticalLayout", Section_Header("label_31", "▼『存储信道显示方式』", ("Preferred", "Preferred")),
                "line_35", memory_rows),
        Column_End("verticalSpacer_3"),
    ])
    units_section = Section("verticalLayout_5", Section_Header("label_23", "▼『单位』"), "line_27", unit_rows,
                            margins=(None, None, None, 0))
    right = VBox("verticalLayout_6", 0, None, [
        units_section,
        Section_Gap("verticalSpacer_4"),
        Section("verticalLayout_4", Section_Header("label_3", "▼『其它』"), "line_7", other_rows),
        Column_End("verticalSpacer_5"),
    ])
    body = columns("horizontalLayout_2", left, right, Closing("horizontalSpacer_2"), True)
    top = Page_Layout("verticalLayout_9", [
        Title_Block("label_2", "|显示设置|", ("Preferred", "Preferred"), title_policy=("Expanding", "Preferred")),
        Scroll_Body(1130, 607, body)])
    return Form("DISPLAY_SETTING_FORM", (1136, 643), top)


# --- audio settings ---

def sounds_form():
    def label(name, text):
        return Label_Cell(name, text, width=168)

    def combo(name):
        return Combo_Cell(name, 120, 180)

    def check(name):
        if name == "usbAudioTxCheckBox":
            return Check_Cell(name, props=min_max(120, 22, 180, 22))
        return Check_Cell(name, font_9=True)

    def rows(table):
        out = []
        for layout, lab, text, editor, line in table:
            cell = combo(editor) if "ombo" in editor else check(editor)
            out.append((Row(layout, label(lab, text), cell), line))
        return out

    announce = rows([
        ("horizontalLayout_3", "label_9", "报号音开关", "checkBox_2", "line_8"),
        ("horizontalLayout_7", "label_13", "报号音音量", "comboBox_5", "line_10"),
    ])
    prompts_table = [
        ("horizontalLayout", "label_8", "提示音总开关", "checkBox", "line_11"),
        ("horizontalLayout_4", "label_10", "按键提示音", "checkBox_3", "line_14"),
        ("horizontalLayout_5", "label_11", "低电提示音", "checkBox_4", "line_28"),
        ("horizontalLayout_15", "label_21", "开机提示音", "checkBox_5", "line_12"),
        ("horizontalLayout_16", "label_22", "发射超时提示音", "checkBox_8", "line_24"),
        ("horizontalLayout_6", "label_12", "提示音音量", "comboBox_4", "line_15"),
        ("horizontalLayout_13", "label_14", "通话开始提示音", "checkBox_9", "line_27"),
        ("horizontalLayout_17", "label_23", "通话结束提示音", "checkBox_10", "line_29"),
        ("callEndToneLayout", "callEndToneLabel", "通话结束提示音", "callEndToneCombo", "line_call_end_tone"),
        ("horizontalLayout_scan_start", "label_scan_start", "扫描开始提示音", "checkBox_12", "line_scan_start"),
        ("horizontalLayout_18", "label_24", "扫描暂停提示音", "checkBox_11", "line_scan_pause"),
        ("horizontalLayout_scan_stop", "label_scan_stop", "扫描停止提示音", "checkBox_13", "line_30"),
        ("horizontalLayout_2", "label_7", "语音播报类型", "comboBox_3", "line_16"),
    ]
    prompts = rows(prompts_table)
    for row, _ in prompts:
        if row.name == "callEndToneLayout":
            row.items[0].props.append(("buddy", p_cstring("callEndToneCombo")))
            row.items[1].props.append(("toolTip", p_string("选择音色；是否播放仍由通话结束提示音开关决定。")))
    gains = rows([
        ("horizontalLayout_rxAmAnalog", "label_26", "AM模拟增益", "comboBox_10", "line_32"),
        ("horizontalLayout_rxAmDigital", "label_27", "AM数字增益", "comboBox_11", "line_33"),
        ("horizontalLayout_rxAmnAnalog", "label_28", "AM-N模拟增益", "comboBox_12", "line_34"),
        ("horizontalLayout_rxAmnDigital", "label_29", "AM-N数字增益", "comboBox_13", "line_35"),
    ])
    vox = rows([
        ("horizontalLayout_10", "label_16", "AI声控开关", "checkBox_7", "line_21"),
        ("horizontalLayout_11", "label_17", "AI声控灵敏度", "comboBox_6", "line_22"),
        ("horizontalLayout_12", "label_18", "AI声控延时", "comboBox_7", "line_23"),
    ])
    noise = rows([("horizontalLayout_9", "label_15", "AI降噪开关", "checkBox_6", "line_19")])
    other = rows([
        ("horizontalLayout_14", "label_20", "麦克风增益", "comboBox_9", "line_26"),
        ("usbAudioTxLayout", "usbAudioTxLabel", "USB声卡声控", "usbAudioTxCheckBox", "usbAudioTxBottomLine"),
    ])
    noise_other = Section("verticalLayout_7", Section_Header("label_5", "▼『AI降噪』"), "line_18", noise)
    noise_other.add(Section_Gap("verticalSpacer_5"), Section_Header("label_19", "▼『其它设置』"), Line("line_25"))
    for row, line in other:
        noise_other.add(row, Line(line))

    left = VBox("verticalLayout", 0, (None, 0, None, None), [
        Section("verticalLayout_5", Section_Header("label_3", "▼『语音报号』"), "line_13", announce),
        Section_Gap("verticalSpacer"),
        Section("verticalLayout_6", Section_Header("label", "▼『提示音』"), "line_9", prompts),
        Section_Gap("verticalSpacer_2"),
        Section("verticalLayout_4", Section_Header("label_25", "▼『接收增益』"), "line_31", gains),
        Column_End("verticalSpacer_3"),
    ])
    right = VBox("verticalLayout_3", 0, None, [
        Section("verticalLayout_8", Section_Header("label_6", "▼『AI声控』"), "line_20", vox),
        Section_Gap("verticalSpacer_4"),
        noise_other,
        Column_End("verticalSpacer_6"),
    ])
    pair = HBox("horizontalLayout_8", 0, None, [left, Column_Gap("horizontalSpacer"), right])
    body = HBox("horizontalLayout_19", 0, (0, 0, 0, 0), [pair, Closing("horizontalSpacer_2")])
    top = Page_Layout("verticalLayout_9", [Title_Block("label_2", "|音频设置|", ("Preferred", "Preferred")),
                                           Scroll_Body(1164, 741, body)])
    return Form("SOUNDS_SETTING_FORM", (1170, 777), top)


# --- key settings ---

def shortcuts_form():
    keys = [
        ("horizontalLayout", "label_5", "侧键1短按", "comboBox_1", "line_5"),
        ("horizontalLayout_2", "label_6", "侧键1长按", "comboBox_2", "line_7"),
        ("horizontalLayout_3", "label_7", "侧键2短按", "comboBox_3", "line_9"),
        ("horizontalLayout_4", "label_8", "侧键2长按", "comboBox_4", "line_8"),
        ("horizontalLayout_5", "label_9", "顶键短按", "comboBox_5", "line_11"),
        ("horizontalLayout_6", "label_10", "顶键长按", "comboBox_6", "line_10"),
        ("horizontalLayout_21", "label_24", "菜单键长按", "comboBox_20", "line_27"),
        ("horizontalLayout_22", "label_25", "返回键长按", "comboBox_21", "line_28"),
    ]
    lines = ["line_16", "line_18", "line_19", "line_20", "line_21", "line_22", "line_23", "line_24", "line_25",
             "line_26"]
    for d in range(10):
        keys.append(("horizontalLayout_%d" % (11 + d), "label_%d" % (14 + d), "数字%d长按" % d,
                     "comboBox_%d" % (10 + d), lines[d]))
    key_rows = combo_rows(keys, lambda c: dict(width=136), lambda c: (160, 200))
    left = Section("verticalLayout", Section_Header("label", "▼『可编程按键』"), "line_6", key_rows,
                   margins=(None, None, None, 0))
    left.add(Column_End("verticalSpacer"))

    def check_row(key, text, line):
        return (Row("horizontalLayout_" + key, Label_Cell("label_" + key, text), Check_Cell("checkBox_" + key, font_9=True)),
                line)

    lock = combo_rows([
        ("horizontalLayout_8", "label_12", "自动锁定", "comboBox_7", "line_14"),
        ("horizontalLayout_9", "label_11", "锁定延时", "comboBox_8", "line_lock_ptt"),
    ], lambda c: dict(width=136), lambda c: (120, 180))
    right_inner = Section("verticalLayout_3", Section_Header("label_2", "▼『键盘锁』"), "line_12", lock,
                          margins=(None, None, None, 0))
    # The line under the lock delay row is named line_lock_ptt; the one under the PTT row
    # opens the work-mode section.
    right_inner.add(Sub_Section_Header("label_lock_type", "    ▼▼『锁定类型』"))
    lock_types = [("lock_pf1", "PF1", "line_lock_pf1"), ("lock_pf2", "PF2", "line_lock_pf2"),
                  ("lock_top", "顶键", "line_lock_top"), ("lock_dial", "编码开关", "line_lock_dial"),
                  ("lock_panel", "其他按键", "line_lock_panel"),
                  ("lock_ptt", "PTT", "line_band_mode_before_section")]
    for key, text, line in lock_types:
        row, line = check_row(key, text, line)
        right_inner.add(row, Line(line))
    right_inner.add(Section_Gap("verticalSpacer_3"), Section_Header("label_band_mode_section", "▼『#键工作方式』"),
                    Line("line_band_mode_section"))
    for key, text in [("band_mode_memory", "存储模式"), ("band_mode_vfo", "频率模式"),
                      ("band_mode_call", "呼叫模式"), ("band_mode_wx", "天气模式")]:
        row, line = check_row(key, text, "line_" + key)
        right_inner.add(row, Line(line))
    right = VBox("verticalLayout_4", 0, None, [right_inner, Column_End("verticalSpacer_2")])
    body = HBox("horizontalLayout_7", 0, (0, 0, 0, 0),
                [left, Column_Gap("horizontalSpacer"), right, Closing("horizontalSpacer_2", 40, 20, "MinimumExpanding")])
    top = Page_Layout("verticalLayout_5", [Title_Block("label_3", "|按键设置|", ("Expanding", "Preferred")),
                                           Scroll_Body(1131, 1090, body)])
    return Form("SHORTCUTS_SETTING_FORM", (1137, 934), top)


# --- radio information ---

def radio_info_form():
    rows = [
        ("horizontalLayout_16", "label_62", "机型信息", "lineEdit", 14, False, "line_26"),
        ("horizontalLayout_17", "label_63", "序列号", "lineEdit_2", 20, False, "line_27"),
        ("horizontalLayout_19", "label_65", "硬件版本", "lineEdit_3", 14, False, "line_28"),
        ("horizontalLayout_20", "label_66", "软件版本", "lineEdit_4", 14, False, "line_29"),
        ("horizontalLayout_22", "label_68", "图片版本", "lineEdit_6", 14, False, "line_32"),
        ("horizontalLayout_23", "label_69", "语言版本", "lineEdit_7", 14, False, "line_33"),
        ("horizontalLayout_24", "label_70", "字体版本", "lineEdit_8", 20, True, "line_34"),
    ]
    column = VBox("verticalLayout", 0, (None, None, None, 0), [Line("line_31")])
    for layout, label, text, edit, length, read_only, line in rows:
        column.add(Row(layout, Label_Cell(label, text, min_w=136, max_w=168), Value_Line_Edit(edit, length, read_only)),
                   Line(line))
    body = HBox("horizontalLayout", 0, None, [column, Closing("horizontalSpacer")])
    top = Page_Layout("verticalLayout_3", [Title_Block("label_3", "|对讲机基本信息|", ("Preferred", "Preferred")), body,
                                           Spacer("verticalSpacer", "Vertical", 20, 20, "Expanding")])
    return Form("RADIO_INFO_FORM", (1081, 484), top, style_sheet=WHITE_STYLE)


def main():
    for name, form in [("basic_setting_form.ui", basic_form()), ("display_setting_form.ui", display_form()),
                       ("sounds_setting_form.ui", sounds_form()), ("shortcuts_setting_form.ui", shortcuts_form()),
                       ("radio_info_form.ui", radio_info_form())]:
        form.write(os.path.join(FORMS, name), ME)


if __name__ == "__main__":
    main()

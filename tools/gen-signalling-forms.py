#!/usr/bin/env python3
"""Writes forms/dtmf_form.ui and forms/two_tone_form.ui from the tables below."""
import os

from ui_tree import *  # noqa: F401,F403 (the node kinds and property helpers)

HERE = os.path.dirname(os.path.abspath(__file__))
FORMS = os.path.join(HERE, "..", "forms")

PAGE_TITLE_SHEET = ("QLabel {color: rgb(255, 255, 255);background-color: qlineargradient(spread:pad, x1:0, y1:0.5, "
                    "x2:1, y2:0.5, stop:0.0113636 rgba(248, 255, 255, 255), stop:0.5 rgba(85, 0, 180, 255), "
                    "stop:1 rgba(255, 255, 255, 255));}")
SECTION_TITLE_SHEET = ("QLabel {padding: 2px;color: rgb(255, 255, 255);background-color: qlineargradient(spread:pad, "
                       "x1:0, y1:0.5, x2:1, y2:0.5, stop:0 rgba(85, 0, 180, 255), stop:1 rgba(255, 255, 255, 255));}")
ROW_LABEL_SHEET = "color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);"
TRANSPARENT_LABEL_SHEET = "color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 0);"
COMBO_SHEET = "background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);"
EDIT_SHEET = "background-color: rgb(255, 255, 255);"

SECTION_TITLE_FONT = {"pointsize": 12}
ROW_LABEL_FONT = {"family": "Microsoft YaHei", "pointsize": 11}
EDITOR_FONT = {"family": "Microsoft YaHei", "pointsize": 11, "weight": 50, "bold": False}
CODE_FONT = {"pointsize": 10, "weight": 75, "bold": True}

WHITE, BLACK = "255, 255, 255", "0, 0, 0"


def vbox(name, children, spacing=None, margins=None):
    return Layout("QVBoxLayout", name, children, spacing=spacing, margins=margins)


def hbox(name, children, spacing=None, margins=None):
    return Layout("QHBoxLayout", name, children, spacing=spacing, margins=margins)


def sizes(min_w, min_h, max_w, max_h):
    return [p_size("minimumSize", min_w, min_h), p_size("maximumSize", max_w, max_h)]


def label(name, text, font_spec, sheet, alignment, extra=(), indent=None):
    props = [p_font(font_spec)] + list(extra)
    if sheet is not None:
        props.append(p_sheet(sheet))
    props.append(p_string("text", text))
    if alignment:
        props.append(p_align(alignment))
    if indent is not None:
        props.append(p_number("indent", indent))
    return Widget("QLabel", name, props)


def page_title(name, text):
    return label(name, text, BANNER_FONT, PAGE_TITLE_SHEET, CENTER,
                 sizes(0, 26, MAX, 26) + [p_enum("frameShape", "QFrame::NoFrame"),
                                          p_enum("frameShadow", "QFrame::Plain")], indent=3)


def section_header(name, text):
    return label(name, text, SECTION_TITLE_FONT, SECTION_TITLE_SHEET, LEFT, sizes(0, 25, MAX, 25))


def gap_label(name):
    return label(name, "", ROW_LABEL_FONT, None, None, [p_policy("Expanding", "Preferred")] + sizes(0, 5, MAX, 5))


def combo(name, min_w, max_w, items=(), extra=()):
    props = [p_policy("Preferred", "Preferred")] + sizes(min_w, 22, max_w, 22) + [
        p_font(EDITOR_FONT), p_sheet(COMBO_SHEET), p_bool("editable", False), p_bool("frame", False)] + list(extra)
    return Widget("QComboBox", name, props, items=[(t, True) for t in items])


def line_edit(name, max_length, text, font_spec, sheet, alignment, min_w, max_w, pol=None):
    props = []
    if pol:
        props.append(p_policy(*pol))
    props += sizes(min_w, 22, max_w, 22) + [p_font(font_spec)]
    if sheet is not None:
        props.append(p_sheet(sheet))
    props += [p_string("text", text), p_number("maxLength", max_length), p_bool("frame", False)]
    if alignment:
        props.append(p_align(alignment))
    props += [p_bool("readOnly", False), p_bool("clearButtonEnabled", False)]
    return Widget("QLineEdit", name, props)


def page(cls, w, h, body):
    return ui(cls, Widget("QWidget", cls, [p_geometry(w, h), p_string("windowTitle", "Form")], layout=body))


# ---- DTMF form ---------------------------------------------------------------------------------------------------

# row layout, label, label text, input, kind (combo / edit), max length, text, separator below
DTMF_SECTIONS = [
    ("verticalLayout_9", "label_20", "▼『基本设置』", "line_6", True, [
        ("horizontalLayout_8", "label_59", "自身ID码", "lineEdit_3", "edit", 8, "888", "line_8"),
        ("horizontalLayout_2", "label_6", "分隔符", "comboBox_2", "form combo", 0, "", "line_9"),
        ("horizontalLayout_3", "label_7", "组呼码", "comboBox_3", "form combo", 0, "", "line_7"),
        ("horizontalLayout_20", "label_19", "拨号器类型", "comboBox_13", "combo", 0, "", "line_18"),
    ]),
    ("verticalLayout_10", "label_21", "▼『编码器设置』", "line_69", True, [
        ("horizontalLayout_7", "label_11", "发码侧音", "comboBox_7", "combo", 0, "", "line_70"),
        ("horizontalLayout", "label_5", "DTMF发送时间", "comboBox_1", "combo", 0, "", "line_11"),
        ("horizontalLayout_6", "label_10", "首位数码时间", "comboBox_6", "combo", 0, "", "line_13"),
        ("horizontalLayout_9", "label_12", "预载波时间", "comboBox_8", "combo", 0, "", "line_12"),
        ("horizontalLayout_10", "label_13", "发码后延迟时间", "comboBox_9", "combo", 0, "", "line_15"),
        ("horizontalLayout_12", "label_15", "D码停顿", "comboBox_11", "combo", 0, "", "line_16"),
        ("horizontalLayout_11", "label_14", "PTT ID暂停时间", "comboBox_10", "combo", 0, "", "line_20"),
    ]),
    ("verticalLayout", "label", "▼『解码器设置』", "line_42", False, [
        ("horizontalLayout_4", "label_8", "解码响应", "comboBox_4", "combo", 0, "", "line_10"),
        ("horizontalLayout_5", "label_9", "自动复位时间", "comboBox_5", "combo", 0, "", "line_19"),
        ("horizontalLayout_29", "label_16", "ANI显示", "comboBox_12", "combo", 0, "", "line_68"),
    ]),
    ("verticalLayout_3", "label_17", "▼『遥晕|遥毙|唤醒设置』", "line_25", False, [
        ("horizontalLayout_16", "label_62", "遥毙码", "lineEdit_6", "edit", 14, "", "line_23"),
        ("horizontalLayout_17", "label_63", "遥晕码", "lineEdit_7", "edit", 14, "", "line_26"),
        ("horizontalLayout_18", "label_64", "唤醒码", "lineEdit_8", "edit", 14, "", "line_27"),
    ]),
]
FORM_COMBO_ITEMS = ["A", "B", "C", "D", "*", "#"]

# code, row layout, number label, text, column line, separator below
DTMF_CODE_ROWS = [
    ("horizontalLayout_61", "label_76", "d0", "line_2", "line_77"),
    ("horizontalLayout_62", "label_77", "d1", "line_3", "line_78"),
    ("horizontalLayout_63", "label_78", "d2", "line_4", "line_79"),
    ("horizontalLayout_64", "label_79", "d3", "line_5", "line_80"),
    ("horizontalLayout_65", "label_80", "d4", "line_29", "line_81"),
    ("horizontalLayout_66", "label_81", "d5", "line_30", "line_82"),
    ("horizontalLayout_68", "label_83", "d6", "line_32", "line_84"),
    ("horizontalLayout_70", "label_85", "d7", "line_34", "line_87"),
    ("horizontalLayout_72", "label_87", "d8", "line_36", "line_86"),
    ("horizontalLayout_69", "label_84", "d9", "line_33", "line_88"),
    ("horizontalLayout_71", "label_86", "dA", "line_35", "line_85"),
    ("horizontalLayout_67", "label_82", "dB", "line_31", "line_83"),
    ("horizontalLayout_74", "label_89", "dC", "line_38", "line_89"),
    ("horizontalLayout_73", "label_88", "dD", "line_37", "line_90"),
    ("horizontalLayout_75", "label_90", "d*", "line_39", "line_92"),
    ("horizontalLayout_76", "label_91", "d#", "line_40", "line_91"),
]

# entry row layout, number label, white line, black line, separator below
DTMF_PTT_ROWS = [
    ("horizontalLayout_21", "label_95", "line_44", "line_59", "line_46"),
    ("horizontalLayout_22", "label_96", "line_45", "line_61", "line_47"),
    ("horizontalLayout_23", "label_97", "line_48", "line_62", "line_49"),
    ("horizontalLayout_24", "label_98", "line_50", "line_63", "line_51"),
    ("horizontalLayout_25", "label_99", "line_52", "line_64", "line_54"),
    ("horizontalLayout_26", "label_100", "line_53", "line_65", "line_56"),
    ("horizontalLayout_27", "label_101", "line_55", "line_66", "line_57"),
    ("horizontalLayout_28", "label_102", "line_58", "line_67", "line_22"),
]


def row_label(name, text, w, h=22, alignment=RIGHT):
    return label(name, text, ROW_LABEL_FONT, ROW_LABEL_SHEET, alignment,
                 [p_policy("Fixed", "Preferred")] + sizes(w, h, w, h), indent=3)


def dtmf_settings_section(section):
    layout_name, title, title_text, title_line, ends_with_spacer, rows = section
    children = [section_header(title, title_text), hline(title_line)]
    for row_layout, lab, lab_text, inp, kind, max_length, text, below in rows:
        if kind == "edit":
            field = line_edit(inp, max_length, text, EDITOR_FONT, EDIT_SHEET, LEFT, 120, 200,
                              ("Expanding", "Fixed") if inp == "lineEdit_3" else None)
        else:
            field = combo(inp, 120, 200, FORM_COMBO_ITEMS if kind == "form combo" else ())
        children.append(hbox(row_layout, [row_label(lab, lab_text, 136), field], spacing=2))
        children.append(hline(below))
    if ends_with_spacer:
        children.append(numbered_spacer("v", 20, 20, "Fixed"))
    return vbox(layout_name, children, spacing=0)


def transparent_label(name, w):
    return label(name, "", ROW_LABEL_FONT, TRANSPARENT_LABEL_SHEET, RIGHT,
                 [p_policy("Fixed", "Preferred")] + sizes(w, 22, w, 22), indent=3)


def head_label(name, text, min_w, max_w):
    return label(name, text, ROW_LABEL_FONT, ROW_LABEL_SHEET, CENTER,
                 [p_policy("Maximum", "Preferred")] + sizes(min_w, 22, max_w, 22))


def code_edit(name, min_w, max_w):
    return line_edit(name, 24, "0123456789ABCD*#01234567" if name == "lineEdit_40" else "", CODE_FONT, None, CENTER,
                     min_w, max_w, ("Maximum", "Fixed"))


def dtmf_code_section():
    children = [section_header("label_18", "▼『DTMF编码列表』"), hline("line_28"),
                hbox("horizontalLayout_60", [transparent_label("label_73", 28), vline("line_41", WHITE),
                                             head_label("label_75", "编码", 200, 288)], spacing=1),
                hline("line_76")]
    for n, (row_layout, lab, text, column_line, below) in enumerate(DTMF_CODE_ROWS):
        edit = "lineEdit_%d" % (40 + n)
        children.append(hbox(row_layout, [row_label(lab, text, 28), vline(column_line),
                                          code_edit(edit, 256, 288 if n == 0 else 256)], spacing=1))
        children.append(hline(below))
    children.append(numbered_spacer("v", 20, 40, "MinimumExpanding"))
    return vbox("verticalLayout_5", children, spacing=0)


# The type column holds its longest item ("Start & End") beside the arrow at any page width.
PTT_TYPE_WIDTH = 120


def dtmf_ptt_section():
    children = [section_header("label_3", "▼『PTT ID列表』"), hline("line_21"),
                hbox("horizontalLayout_77", [transparent_label("label_74", 25), vline("line_43", WHITE),
                                             head_label("label_92", "类型", PTT_TYPE_WIDTH, PTT_TYPE_WIDTH),
                                             head_label("label_93", "开始", 256, 300),
                                             vline("line_60", BLACK),
                                             head_label("label_94", "结束", 256, 300)], spacing=1),
                hline("line_24")]
    for k, (row_layout, lab, white, black, below) in enumerate(DTMF_PTT_ROWS):
        children.append(hbox(row_layout, [row_label(lab, str(k), 28), vline(white, WHITE),
                                          combo("comboBox_%d" % (14 + k), PTT_TYPE_WIDTH, PTT_TYPE_WIDTH),
                                          code_edit("lineEdit_%d" % (56 + 2 * k), 256, 300),
                                          vline(black, BLACK),
                                          code_edit("lineEdit_%d" % (57 + 2 * k), 256, 300)], spacing=1))
        children.append(hline(below))
    return vbox("verticalLayout_8", children, spacing=0, margins=(None, None, None, 0))


def dtmf_form():
    settings_column = vbox("verticalLayout_6", [
        vbox("verticalLayout_11", [dtmf_settings_section(s) for s in DTMF_SECTIONS[:3]], spacing=0),
        numbered_spacer("v", 20, 20, "Fixed"),
        dtmf_settings_section(DTMF_SECTIONS[3]),
        numbered_spacer("v", 20, 20, "Fixed"),
    ])
    upper = hbox("horizontalLayout_13", [settings_column, numbered_spacer("h", 40, 20, "Fixed"),
                                         hbox("horizontalLayout_14", [vbox("verticalLayout_7", [dtmf_code_section()]),
                                                                      numbered_spacer("h", 40, 20, "MinimumExpanding")])])
    lower = hbox("horizontalLayout_15", [dtmf_ptt_section(), numbered_spacer("h", 40, 20, "MinimumExpanding")])
    contents = Widget("QWidget", "scrollAreaWidgetContents", [p_geometry(977, 1094)],
                      layout=hbox("horizontalLayout_19", [vbox("verticalLayout_4", [upper, lower, numbered_spacer("v", 20, 40, "Expanding")]),
                                                   numbered_spacer("h", 192, 20, "Expanding")], spacing=0, margins=(0, 0, 0, 0)))
    scroll = Widget("QScrollArea", "scrollArea", [p_enum("frameShape", "QFrame::NoFrame"),
                                                  p_bool("widgetResizable", True)], children=[contents])
    body = vbox("verticalLayout_12", [
        vbox("verticalLayout_2", [page_title("label_2", "|DTMF设置|"), hline("line_17"), gap_label("label_4")], spacing=0),
        scroll,
    ], spacing=0, margins=(6, 0, 0, 0))
    return page("DTMF_FORM", 983, 1130, body)


# ---- 2-tone form -------------------------------------------------------------------------------------------------

# row layout, label, text, label width at most, combo box, line below
TWO_TONE_ROWS = [
    ("horizontalLayout", "label_5", "第一音持续时间", 236, "comboBox_1", "line_7"),
    ("horizontalLayout_2", "label_6", "第二音持续时间", 236, "comboBox_2", "line_8"),
    ("horizontalLayout_3", "label_7", "长音持续时间", 236, "comboBox_3", "line_9"),
    ("horizontalLayout_4", "label_8", "间隔时间", 236, "comboBox_4", "line_10"),
    ("horizontalLayout_7", "label_11", "发码侧音", 360, "comboBox_6", "line_14"),
    ("horizontalLayout_5", "label_9", "自动复位时间", 360, "comboBox_5", "line_12"),
]


def tone_table(name, columns, elide, grid):
    # As wide as its columns when the page has the room; narrower, it scrolls sideways.
    props = [p_policy("Preferred", "Expanding"), p_enum("frameShape", "QFrame::NoFrame"),
             p_enum("frameShadow", "QFrame::Plain"), p_enum("sizeAdjustPolicy", "QAbstractScrollArea::AdjustToContents")]
    if elide:
        props.append(p_enum("textElideMode", "Qt::ElideMiddle"))
    props += [p_enum("gridStyle", "Qt::" + grid), p_number("rowCount", 16), p_number("columnCount", columns)]
    return Widget("QTableWidget", name, props)


def two_tone_form():
    settings = [section_header("label", "▼『编码解码设置』"), hline("line_6")]
    rows = {}
    for row_layout, lab, text, max_w, box, below in TWO_TONE_ROWS:
        row_label_widget = label(lab, text, ROW_LABEL_FONT, ROW_LABEL_SHEET, RIGHT,
                        [p_policy("Fixed", "Preferred")] + sizes(180, 22, max_w, 22), indent=3)
        combo_widget = combo(box, 120, 200, extra=[p_bool("autoFillBackground", False),
                                              p_enum("insertPolicy", "QComboBox::InsertAtBottom"),
                                              p_enum("sizeAdjustPolicy", "QComboBox::AdjustToContentsOnFirstShow"),
                                              p_bool("duplicatesEnabled", False)])
        rows[row_layout] = (hbox(row_layout, [row_label_widget, combo_widget], spacing=2), hline(below))
    for row_layout in ("horizontalLayout", "horizontalLayout_2", "horizontalLayout_3", "horizontalLayout_4",
                       "horizontalLayout_7"):
        settings += list(rows[row_layout])
    settings_box = vbox("verticalLayout_4", [vbox("verticalLayout", settings, spacing=0),
                                            rows["horizontalLayout_5"][0], rows["horizontalLayout_5"][1]], spacing=0)
    encode = vbox("verticalLayout_7", [section_header("label_10", "▼『编码列表』"), hline("line_13"),
                                       tone_table("tableWidget", 3, True, "DashDotDotLine")], spacing=0)
    left = vbox("verticalLayout_8", [settings_box, numbered_spacer("v", 20, 20, "MinimumExpanding"), encode])
    decode = vbox("verticalLayout_5", [vbox("verticalLayout_3", [section_header("label_2", "▼『解码列表』"),
                                                                 hline("line_11")], spacing=0),
                                       tone_table("tableWidget_2", 4, False, "DashDotLine")], spacing=0)
    body = vbox("verticalLayout_6", [
        vbox("verticalLayout_2", [page_title("label_3", "|2-TONE设置|"), hline("line_17"), gap_label("label_4")],
             spacing=0),
        hbox("horizontalLayout_6", [left, numbered_spacer("h", 40, 20, "Fixed"), decode, numbered_spacer("h", 40, 20, "Expanding")]),
        numbered_spacer("v", 20, 40, "Expanding"),
    ], spacing=0, margins=(6, 0, 0, 0))
    return page("TWO_TONE_FORM", 1150, 1243, body)


def write(name, form):
    write_form(os.path.join(FORMS, name), form, TOP_LINES)


if __name__ == "__main__":
    write("dtmf_form.ui", dtmf_form())
    restart_spacer_numbers()
    write("two_tone_form.ui", two_tone_form())

#!/usr/bin/env python3
"""Writes forms/dtmf_form.ui and forms/two_tone_form.ui from the tables below."""
import os
from xml.sax.saxutils import escape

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
MAX = 16777215

PAGE_TITLE_FONT = ("微软雅黑", 14, True)
SECTION_TITLE_FONT = (None, 12, None)
ROW_LABEL_FONT = ("Microsoft YaHei", 11, None)
EDITOR_FONT = ("Microsoft YaHei", 11, False)
CODE_FONT = (None, 10, True)

CENTRE = "Qt::AlignCenter"
RIGHT = "Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter"
LEFT = "Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter"


def prop(name, value, stdset=True):
    extra = "" if stdset else ' stdset="0"'
    return '<property name="%s"%s>%s</property>' % (name, extra, value)


def string(text, translate=True):
    return "<string%s>%s</string>" % ("" if translate else ' notr="true"', escape(text))


def size(w, h):
    return "<size><width>%d</width><height>%d</height></size>" % (w, h)


def font(described):
    family, points, bold = described
    parts = []
    if family:
        parts.append("<family>%s</family>" % escape(family))
    parts.append("<pointsize>%d</pointsize>" % points)
    if bold is True:
        parts.append("<weight>75</weight><bold>true</bold>")
    elif bold is False:
        parts.append("<weight>50</weight><bold>false</bold>")
    return prop("font", "<font>%s</font>" % "".join(parts))


def policy(h, v):
    return prop("sizePolicy", '<sizepolicy hsizetype="%s" vsizetype="%s"><horstretch>0</horstretch>'
                '<verstretch>0</verstretch></sizepolicy>' % (h, v))


def widget(cls, name, props, children=""):
    return '<widget class="%s" name="%s">%s%s</widget>' % (cls, name, "".join(props), children)


def item(content):
    return "<item>%s</item>" % content


def layout(cls, name, children, spacing=None, margins=None):
    props = []
    if spacing is not None:
        props.append(prop("spacing", "<number>%d</number>" % spacing))
    if margins is not None:
        for side, value in zip(("left", "top", "right", "bottom"), margins):
            if value is not None:
                props.append(prop(side + "Margin", "<number>%d</number>" % value))
    return '<layout class="%s" name="%s">%s%s</layout>' % (cls, name, "".join(props), "".join(item(c) for c in children))


def vbox(name, children, spacing=None, margins=None):
    return layout("QVBoxLayout", name, children, spacing, margins)


def hbox(name, children, spacing=None, margins=None):
    return layout("QHBoxLayout", name, children, spacing, margins)


SPACER_COUNT = [0]


def spacer(orientation, w, h, size_type):
    SPACER_COUNT[0] += 1
    name = "%sSpacer_%d" % ("vertical" if orientation == "v" else "horizontal", SPACER_COUNT[0])
    return ('<spacer name="%s">%s%s%s</spacer>'
            % (name, prop("orientation", "<enum>Qt::%s</enum>" % ("Vertical" if orientation == "v" else "Horizontal")),
               prop("sizeType", "<enum>QSizePolicy::%s</enum>" % size_type),
               prop("sizeHint", size(w, h), stdset=False)))


def sizes(min_w, min_h, max_w, max_h):
    return [prop("minimumSize", size(min_w, min_h)), prop("maximumSize", size(max_w, max_h))]


def hline(name):
    return widget("QFrame", name, [prop("frameShape", "<enum>QFrame::HLine</enum>"),
                                   prop("frameShadow", "<enum>QFrame::Plain</enum>")])


def vline(name, colour=None, sunken=False):
    props = [prop("frameShape", "<enum>QFrame::VLine</enum>"),
             prop("frameShadow", "<enum>QFrame::%s</enum>" % ("Sunken" if sunken else "Plain"))]
    if colour:
        props.append(prop("styleSheet", string("color: %s;" % colour, False)))
    return widget("QFrame", name, props)


def label(name, text, font_spec, sheet, alignment, extra=(), indent=None):
    props = [font(font_spec)] + list(extra)
    if sheet is not None:
        props.append(prop("styleSheet", string(sheet, False)))
    props.append(prop("text", string(text)))
    if alignment:
        props.append(prop("alignment", "<set>%s</set>" % alignment))
    if indent is not None:
        props.append(prop("indent", "<number>%d</number>" % indent))
    return widget("QLabel", name, props)


def page_title(name, text):
    return label(name, text, PAGE_TITLE_FONT, PAGE_TITLE_SHEET, CENTRE,
                 sizes(0, 26, MAX, 26) + [prop("frameShape", "<enum>QFrame::NoFrame</enum>"),
                                          prop("frameShadow", "<enum>QFrame::Plain</enum>")], indent=3)


def section_title(name, text):
    return label(name, text, SECTION_TITLE_FONT, SECTION_TITLE_SHEET, LEFT, sizes(0, 25, MAX, 25))


def gap_label(name):
    return label(name, "", ROW_LABEL_FONT, None, None, [policy("Expanding", "Preferred")] + sizes(0, 5, MAX, 5))


def combo(name, min_w, max_w, items=(), extra=()):
    props = [policy("Preferred", "Preferred")] + sizes(min_w, 22, max_w, 22) + [font(EDITOR_FONT),
             prop("styleSheet", string(COMBO_SHEET, False)), prop("editable", "<bool>false</bool>"),
             prop("frame", "<bool>false</bool>")] + list(extra)
    children = "".join('<item>%s</item>' % prop("text", string(t)) for t in items)
    return widget("QComboBox", name, props, children)


def line_edit(name, max_length, text, font_spec, sheet, alignment, min_w, max_w, pol=None):
    props = []
    if pol:
        props.append(policy(*pol))
    props += sizes(min_w, 22, max_w, 22) + [font(font_spec)]
    if sheet is not None:
        props.append(prop("styleSheet", string(sheet, False)))
    props += [prop("text", string(text)), prop("maxLength", "<number>%d</number>" % max_length),
              prop("frame", "<bool>false</bool>")]
    if alignment:
        props.append(prop("alignment", "<set>%s</set>" % alignment))
    props += [prop("readOnly", "<bool>false</bool>"), prop("clearButtonEnabled", "<bool>false</bool>")]
    return widget("QLineEdit", name, props)


def ui_file(cls, w, h, body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0">\n <class>%s</class>\n %s\n'
            ' <resources/>\n <connections/>\n</ui>\n'
            % (cls, widget("QWidget", cls, [prop("geometry", "<rect><x>0</x><y>0</y><width>%d</width>"
                                                 "<height>%d</height></rect>" % (w, h)),
                                            prop("windowTitle", string("Form"))], body)))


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
                 [policy("Fixed", "Preferred")] + sizes(w, h, w, h), indent=3)


def dtmf_settings_section(section):
    layout_name, title, title_text, title_line, ends_with_spacer, rows = section
    children = [section_title(title, title_text), hline(title_line)]
    for row_layout, lab, lab_text, inp, kind, max_length, text, below in rows:
        if kind == "edit":
            field = line_edit(inp, max_length, text, EDITOR_FONT, EDIT_SHEET, LEFT, 120, 200,
                              ("Expanding", "Fixed") if inp == "lineEdit_3" else None)
        else:
            field = combo(inp, 120, 200, FORM_COMBO_ITEMS if kind == "form combo" else ())
        children.append(hbox(row_layout, [row_label(lab, lab_text, 136), field], spacing=2))
        children.append(hline(below))
    if ends_with_spacer:
        children.append(spacer("v", 20, 20, "Fixed"))
    return vbox(layout_name, children, spacing=0)


def transparent_label(name, w):
    return label(name, "", ROW_LABEL_FONT, TRANSPARENT_LABEL_SHEET, RIGHT,
                 [policy("Fixed", "Preferred")] + sizes(w, 22, w, 22), indent=3)


def head_label(name, text, min_w, max_w):
    return label(name, text, ROW_LABEL_FONT, ROW_LABEL_SHEET, CENTRE,
                 [policy("Maximum", "Preferred")] + sizes(min_w, 22, max_w, 22))


def code_edit(name, min_w, max_w):
    return line_edit(name, 24, "0123456789ABCD*#01234567" if name == "lineEdit_40" else "", CODE_FONT, None, CENTRE,
                     min_w, max_w, ("Maximum", "Fixed"))


def dtmf_code_section():
    children = [section_title("label_18", "▼『DTMF编码列表』"), hline("line_28"),
                hbox("horizontalLayout_60", [transparent_label("label_73", 28), vline("line_41", "rgb(255, 255, 255)"),
                                             head_label("label_75", "编码", 200, 288)], spacing=1),
                hline("line_76")]
    for n, (row_layout, lab, text, column_line, below) in enumerate(DTMF_CODE_ROWS):
        edit = "lineEdit_%d" % (40 + n)
        children.append(hbox(row_layout, [row_label(lab, text, 28), vline(column_line, sunken=True),
                                          code_edit(edit, 256, 288 if n == 0 else 256)], spacing=1))
        children.append(hline(below))
    children.append(spacer("v", 20, 40, "MinimumExpanding"))
    return vbox("verticalLayout_5", children, spacing=0)


def dtmf_ptt_section():
    children = [section_title("label_3", "▼『PTT ID列表』"), hline("line_21"),
                hbox("horizontalLayout_77", [transparent_label("label_74", 25), vline("line_43", "rgb(255, 255, 255)"),
                                             head_label("label_92", "类型", 110, 120),
                                             head_label("label_93", "开始", 256, 300),
                                             vline("line_60", "rgb(0, 0, 0)"),
                                             head_label("label_94", "结束", 256, 300)], spacing=1),
                hline("line_24")]
    for k, (row_layout, lab, white, black, below) in enumerate(DTMF_PTT_ROWS):
        children.append(hbox(row_layout, [row_label(lab, str(k), 28), vline(white, "rgb(255, 255, 255)"),
                                          combo("comboBox_%d" % (14 + k), 110, 120),
                                          code_edit("lineEdit_%d" % (56 + 2 * k), 256, 300),
                                          vline(black, "rgb(0, 0, 0)"),
                                          code_edit("lineEdit_%d" % (57 + 2 * k), 256, 300)], spacing=1))
        children.append(hline(below))
    return vbox("verticalLayout_8", children, spacing=0, margins=(None, None, None, 0))


def dtmf_form():
    settings_column = vbox("verticalLayout_6", [
        vbox("verticalLayout_11", [dtmf_settings_section(s) for s in DTMF_SECTIONS[:3]], spacing=0),
        spacer("v", 20, 20, "Fixed"),
        dtmf_settings_section(DTMF_SECTIONS[3]),
        spacer("v", 20, 20, "Fixed"),
    ])
    upper = hbox("horizontalLayout_13", [settings_column, spacer("h", 40, 20, "Fixed"),
                                         hbox("horizontalLayout_14", [vbox("verticalLayout_7", [dtmf_code_section()]),
                                                                      spacer("h", 40, 20, "MinimumExpanding")])])
    lower = hbox("horizontalLayout_15", [dtmf_ptt_section(), spacer("h", 40, 20, "MinimumExpanding")])
    contents = widget("QWidget", "scrollAreaWidgetContents",
                      [prop("geometry", "<rect><x>0</x><y>0</y><width>977</width><height>1094</height></rect>")],
                      hbox("horizontalLayout_19", [vbox("verticalLayout_4", [upper, lower, spacer("v", 20, 40, "Expanding")]),
                                                   spacer("h", 192, 20, "Expanding")], spacing=0, margins=(0, 0, 0, 0)))
    scroll = widget("QScrollArea", "scrollArea", [prop("frameShape", "<enum>QFrame::NoFrame</enum>"),
                                                  prop("widgetResizable", "<bool>true</bool>")], contents)
    body = vbox("verticalLayout_12", [
        vbox("verticalLayout_2", [page_title("label_2", "|DTMF设置|"), hline("line_17"), gap_label("label_4")], spacing=0),
        scroll,
    ], spacing=0, margins=(6, 0, 0, 0))
    return ui_file("DTMF_FORM", 983, 1130, body)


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
    props = [policy("Fixed", "Expanding"), prop("frameShape", "<enum>QFrame::NoFrame</enum>"),
             prop("frameShadow", "<enum>QFrame::Plain</enum>"),
             prop("sizeAdjustPolicy", "<enum>QAbstractScrollArea::AdjustToContents</enum>")]
    if elide:
        props.append(prop("textElideMode", "<enum>Qt::ElideMiddle</enum>"))
    props += [prop("gridStyle", "<enum>Qt::%s</enum>" % grid), prop("rowCount", "<number>16</number>"),
              prop("columnCount", "<number>%d</number>" % columns)]
    return widget("QTableWidget", name, props)


def two_tone_form():
    settings = [section_title("label", "▼『编码解码设置』"), hline("line_6")]
    rows = {}
    for row_layout, lab, text, max_w, box, below in TWO_TONE_ROWS:
        lab_xml = label(lab, text, ROW_LABEL_FONT, ROW_LABEL_SHEET, RIGHT,
                        [policy("Fixed", "Preferred")] + sizes(180, 22, max_w, 22), indent=3)
        box_xml = combo(box, 120, 200, extra=[prop("autoFillBackground", "<bool>false</bool>"),
                                              prop("insertPolicy", "<enum>QComboBox::InsertAtBottom</enum>"),
                                              prop("sizeAdjustPolicy",
                                                   "<enum>QComboBox::AdjustToContentsOnFirstShow</enum>"),
                                              prop("duplicatesEnabled", "<bool>false</bool>")])
        rows[row_layout] = (hbox(row_layout, [lab_xml, box_xml], spacing=2), hline(below))
    for row_layout in ("horizontalLayout", "horizontalLayout_2", "horizontalLayout_3", "horizontalLayout_4",
                       "horizontalLayout_7"):
        settings += list(rows[row_layout])
    settings_box = vbox("verticalLayout_4", [vbox("verticalLayout", settings, spacing=0),
                                            rows["horizontalLayout_5"][0], rows["horizontalLayout_5"][1]], spacing=0)
    encode = vbox("verticalLayout_7", [section_title("label_10", "▼『编码列表』"), hline("line_13"),
                                       tone_table("tableWidget", 3, True, "DashDotDotLine")], spacing=0)
    left = vbox("verticalLayout_8", [settings_box, spacer("v", 20, 20, "MinimumExpanding"), encode])
    decode = vbox("verticalLayout_5", [vbox("verticalLayout_3", [section_title("label_2", "▼『解码列表』"),
                                                                 hline("line_11")], spacing=0),
                                       tone_table("tableWidget_2", 4, False, "DashDotLine")], spacing=0)
    body = vbox("verticalLayout_6", [
        vbox("verticalLayout_2", [page_title("label_3", "|2-TONE设置|"), hline("line_17"), gap_label("label_4")],
             spacing=0),
        hbox("horizontalLayout_6", [left, spacer("h", 40, 20, "Fixed"), decode, spacer("h", 40, 20, "Expanding")]),
        spacer("v", 20, 40, "Expanding"),
    ], spacing=0, margins=(6, 0, 0, 0))
    return ui_file("TWO_TONE_FORM", 1150, 1243, body)


def write(name, text):
    with open(os.path.join(FORMS, name), "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    write("dtmf_form.ui", dtmf_form())
    SPACER_COUNT[0] = 0
    write("two_tone_form.ui", two_tone_form())

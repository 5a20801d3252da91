#!/usr/bin/env python3
"""Writes forms/fm_radio_form.ui, forms/bluetooth_form.ui and forms/spectrum_form.ui from the tables below."""
import os

from ui_tree import *  # noqa: F401,F403 (the node kinds and property helpers)

HERE = os.path.dirname(os.path.abspath(__file__))
FORMS = os.path.join(HERE, "..", "forms")

CAPTION_SHEET = "color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);"
COMBO_SHEET = "background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);\n"
EDIT_SHEET = "background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);"
CAPTION_FONT = {"family": "Microsoft YaHei", "pointsize": 11}
FIELD_FONT = {"family": "Microsoft YaHei", "pointsize": 11, "weight": 50, "bold": False}


def caption(name, text, width=136, notr=False):
    return Widget("QLabel", name, [p_policy("Fixed", "Preferred")] + p_fixed(width, 22) +
                  [p_font(CAPTION_FONT), p_sheet(CAPTION_SHEET), p_string("text", text, notr), p_align(RIGHT),
                   p_number("indent", 3)])


def combo(name, minw=120, maxw=180):
    return Widget("QComboBox", name, [p_policy("Preferred", "Preferred"), p_size("minimumSize", minw, 22),
                                      p_size("maximumSize", maxw, 22), p_font(FIELD_FONT), p_sheet(COMBO_SHEET),
                                      p_bool("editable", False), p_bool("frame", False)])


def edit(name, text, max_length, width, align=CENTER, clear=False, max_width=None):
    props = [p_policy("Preferred", "Fixed"), p_size("minimumSize", width, 22),
             p_size("maximumSize", max_width or width, 22),
             p_font(FIELD_FONT), p_sheet(EDIT_SHEET)]
    if text is not None:
        props.append(p_string("text", text))
    props += [p_number("maxLength", max_length), p_bool("frame", False), p_align(align)]
    if not clear:
        props.append(p_bool("clearButtonEnabled", False))
    return Widget("QLineEdit", name, props)


class Lines:
    """Separator lines named line_1, line_2, ... in creation order, skipping names a form fixes."""

    def __init__(self, taken):
        self.n, self.taken = 0, set(taken)

    def next(self):
        self.n += 1
        while "line_%d" % self.n in self.taken:
            self.n += 1
        return hline("line_%d" % self.n)


def page_frame(name, width, height, title_name, title, body):
    top = vbox("verticalLayout", [banner(title_name, title), hline("line_17"), gap("label_4")] + body)
    top.props += [p_number("leftMargin", 6), p_number("topMargin", 0), p_number("rightMargin", 0),
                  p_number("bottomMargin", 0)]
    return Widget("QWidget", name, [p_geometry(width, height), p_string("windowTitle", "Form")], layout=top)


def vbox(name, items, spacing=0):
    return Layout("QVBoxLayout", name, items, [p_number("spacing", spacing)])


def hbox(name, items, spacing=0):
    return Layout("QHBoxLayout", name, items, [p_number("spacing", spacing)])

# ---- FM radio page -------------------------------------------------------------------------------


def fm_name_edit(n):
    return "lineEdit" if n == 0 else "lineEdit_%d" % (2 * n + 1)


def fm_frequency_edit(n):
    return "lineEdit_%d" % (2 * n + 2)


FM_VALUE_MIN = 152


def fm_radio_form():
    lines = Lines(["line_17"])
    rows = [hbox("horizontalLayout_head", [caption("label_16", "", 28, notr=True),
                                            Widget("QLabel", "label_17", [p_font(CAPTION_FONT), p_sheet(CAPTION_SHEET),
                                                                          p_size("minimumSize", 120, 22),
                                                                          p_size("maximumSize", 120, 22),
                                                                          p_string("text", "信道名"), p_align(CENTER)]),
                                            Widget("QLabel", "label_18", [p_font(CAPTION_FONT), p_sheet(CAPTION_SHEET),
                                                                          p_size("minimumSize", 120, 22),
                                                                          p_size("maximumSize", 120, 22),
                                                                          p_string("text", "信道频率"), p_align(CENTER)])],
                 spacing=2), lines.next()]
    for n in range(32):
        rows += [hbox("horizontalLayout_row_%d" % n,
                      [caption("label_row_%d" % n, str(n), 28, notr=True),
                       edit(fm_name_edit(n), "FM" if n == 0 else None, 8, 120),
                       edit(fm_frequency_edit(n), None, 5, 120)], spacing=2), lines.next()]
    rows.append(numbered_spacer("v", 20, 40, "Expanding"))
    contents = Widget("QWidget", "scrollAreaWidgetContents",
                      [p_geometry(313, 900)],
                      layout=vbox("verticalLayout_memories", rows))
    scroll = Widget("QScrollArea", "scrollArea", [p_size("minimumSize", 325, 0), p_size("maximumSize", 325, MAX),
                                                  p_enum("frameShape", "QFrame::NoFrame"),
                                                  p_bool("widgetResizable", True)], children=[contents])
    memories = vbox("verticalLayout_memory_column", [section_title("label_3", "▼『收音机存储信道』"), lines.next(), scroll])

    # The value cells are wide enough for the longest mode ("Frequency Mode") beside the arrow, and
    # the frequency cell grows like the combo boxes above it, so the three rows keep their labels
    # and values in one line at any width of the column.
    settings_rows = []
    for label, text, editor in (("label_5", "收音机开关", combo("comboBox_1", FM_VALUE_MIN)),
                                ("label_6", "收音机模式", combo("comboBox_2", FM_VALUE_MIN)),
                                ("label_7", "VFO模式频率", edit("lineEdit_65", "90.4", 5, FM_VALUE_MIN, LEFT,
                                                               max_width=180))):
        settings_rows += [hbox("horizontalLayout_" + label, [caption(label, text), editor], spacing=2), lines.next()]
    settings = vbox("verticalLayout_settings_column", [section_title("label", "▼『收音机设置』"), lines.next()]
                    + settings_rows + [numbered_spacer("v", 20, 40, "Expanding")])
    body = hbox("horizontalLayout_body", [memories, numbered_spacer("h", 40, 20, "Fixed"), settings,
                                          numbered_spacer("h", 40, 20, "Expanding")])
    return page_frame("FM_RADIO_FORM", 923, 482, "label_2", "|收音机设置|", [body])

# ---- Bluetooth page ------------------------------------------------------------------------------


BLUETOOTH_ROWS = [  # caption label, text, combo box; in the order the form shows them
    ("label_18", "蓝牙开关", "comboBox_0"),
    ("label_19", "蓝牙模式", "comboBox_5"),
    ("label_16", "本机喇叭控制", "comboBox_1"),
    ("label_14", "本机麦克风控制", "comboBox_2"),
    ("label_15", "蓝牙喇叭增益", "comboBox_3"),
    ("label_17", "蓝牙麦克风增益", "comboBox_4"),
    ("label_20", "蓝牙保持时间", "comboBox_6"),
]


def bluetooth_form():
    lines = Lines(["line_17", "line_20"])
    items = [section_title("label_3", "▼『基本设置』"), hline("line_20")]
    for label, text, box in BLUETOOTH_ROWS:
        items += [hbox("horizontalLayout_" + label, [caption(label, text), combo(box)], spacing=2), lines.next()]
    body = hbox("horizontalLayout_body", [vbox("verticalLayout_rows", items), numbered_spacer("h", 40, 20, "Expanding")])
    return page_frame("BLUETOOTH_FORM", 850, 462, "label_2", "|蓝牙设置|", [body, numbered_spacer("v", 20, 40, "Expanding")])


# ---- spectrum page -------------------------------------------------------------------------------


def tool_button(name):
    return Widget("QToolButton", name, [p_policy("Preferred", "Fixed"), p_size("minimumSize", 180, 22),
                                        p_size("maximumSize", 260, 22), p_string("text", "", notr=True)])


def row_widget(name, layout_name, label, text, editor):
    """A row in a widget of its own, so that the page can show and hide it."""
    return Widget("QWidget", name, [], layout=Layout("QHBoxLayout", layout_name, [caption(label, text), editor],
                                                       [p_number("spacing", 2), p_number("leftMargin", 0),
                                                        p_number("topMargin", 0), p_number("rightMargin", 0),
                                                        p_number("bottomMargin", 0)]))


def spectrum_form():
    lines = Lines(["line_17", "line_20", "line_101"])
    items = [section_title("label_basic_hdr", "▼『基本设置』"), hline("line_20"),
             hbox("horizontalLayout_speed", [caption("label_speed", "扫描速度"), combo("comboBox_speed", 120, 260)],
                  spacing=2), lines.next(),
             hbox("horizontalLayout_mode", [caption("label_mode", "频谱模式"), combo("comboBox_mode", 120, 260)],
                  spacing=2), hline("line_101")]
    for widget, layout, label, text, button in (
            ("widget_edge_row", "horizontalLayout_edge", "label_edge", "扫描边界", "btn_edge"),
            ("widget_zone_row", "horizontalLayout_zone", "label_zone", "区域", "btn_zone"),
            ("widget_scanlist_row", "horizontalLayout_scanlist", "label_scanlist", "扫描列表", "btn_scanlist")):
        items.append(row_widget(widget, layout, label, text, tool_button(button)))
    custom_rows = [section_title("label_custom_hdr", "▼『自定义边界』"), lines.next()]
    for label, text, editor in (("label_clo", "下限(MHz)", edit("lineEdit_custom_lo", None, 32767, 120, LEFT, clear=True)),
                                ("label_chi", "上限(MHz)", edit("lineEdit_custom_hi", None, 32767, 120, LEFT, clear=True)),
                                ("label_cts", "步进", combo("comboBox_custom_ts", 120, 260)),
                                ("label_cmode", "调制模式", combo("comboBox_custom_mode", 120, 260))):
        custom_rows += [hbox("horizontalLayout_" + label, [caption(label, text), editor], spacing=2), lines.next()]
    custom = Layout("QVBoxLayout", "verticalLayout_custom", custom_rows,
                    [p_number("spacing", 0), p_number("leftMargin", 0), p_number("topMargin", 0),
                     p_number("rightMargin", 0), p_number("bottomMargin", 0)])
    items.append(Widget("QWidget", "widget_custom_group", [], layout=custom))
    body = hbox("horizontalLayout_body", [vbox("verticalLayout_rows", items), numbered_spacer("h", 40, 20, "Expanding")])
    return page_frame("SPECTRUM_FORM", 850, 720, "label_title", "|频谱设置|", [body, numbered_spacer("v", 20, 40, "Expanding")])


def main():
    write_ui(os.path.join(FORMS, "fm_radio_form.ui"), fm_radio_form(), "Generated by tools/gen-extras-forms.py; edit the script.")
    write_ui(os.path.join(FORMS, "bluetooth_form.ui"), bluetooth_form(), "Generated by tools/gen-extras-forms.py; edit the script.")
    write_ui(os.path.join(FORMS, "spectrum_form.ui"), spectrum_form(), "Generated by tools/gen-extras-forms.py; edit the script.")


if __name__ == "__main__":
    main()

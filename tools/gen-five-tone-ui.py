#!/usr/bin/env python3
"""Writes forms/five_tone_form.ui, the 5-tone page's form, from the tables below.

The object names are irregular (they do not follow row order) and other code looks widgets up by
them, so every name comes from a table here, never from a counter."""
import os

from ui_tree import *  # noqa: F401,F403 (the node kinds and property helpers)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "forms", "five_tone_form.ui")

# ---- styles -------------------------------------------------------------------------------------

ROW_LABEL_SHEET = "color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);"
CORNER_SHEET = "color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 0);"
COMBO_SHEET = "background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);"
LIST_COMBO_SHEET = "background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);\n"
CODE_EDIT_SHEET = 'font: 700 10pt "Segoe UI";'
CELL_SHEET = "background-color: rgb(225, 225, 225);"

LABEL_FONT = {"family": "Microsoft YaHei", "pointsize": 11}
FIELD_FONT = {"family": "Microsoft YaHei", "pointsize": 11, "weight": 50, "bold": False}
STANDARD_FONT = {"family": "Microsoft YaHei", "pointsize": 10, "weight": 50, "bold": False}
CODE_FONT = {"family": "Segoe UI", "pointsize": 10, "weight": 75, "italic": False, "bold": True}

# ---- widget kinds --------------------------------------------------------------------------------


WHITE, BLACK = "255, 255, 255", "0, 0, 0"


def row_label(name, text, w, h, font=LABEL_FONT, sheet=ROW_LABEL_SHEET, notr=False):
    return Widget("QLabel", name, [p_policy("Fixed", "Preferred")] + p_fixed(w, h) +
                  [p_font(font), p_sheet(sheet), p_string("text", text, notr), p_align(RIGHT), p_number("indent", 3)])


def head_label(name, text, minw, maxw, policy=("Preferred", "Preferred")):
    return Widget("QLabel", name, [p_policy(*policy), p_size("minimumSize", minw, 22), p_size("maximumSize", maxw, 22),
                                   p_font(LABEL_FONT), p_sheet(ROW_LABEL_SHEET), p_string("text", text),
                                   p_align(CENTER), p_number("indent", 3)])


def combo(name, minw, maxw, font, sheet, settings=False):
    props = [p_policy("Preferred", "Preferred"), p_size("minimumSize", minw, 22), p_size("maximumSize", maxw, 22),
             p_font(font), p_bool("autoFillBackground", False), p_sheet(sheet), p_bool("editable", False)]
    if settings:
        props += [p_enum("insertPolicy", "QComboBox::InsertAtBottom"),
                  p_enum("sizeAdjustPolicy", "QComboBox::AdjustToContentsOnFirstShow"),
                  p_bool("duplicatesEnabled", False)]
    props.append(p_bool("frame", False))
    return Widget("QComboBox", name, props)


def code_edit(name, minw, maxw, hpolicy):
    return Widget("QLineEdit", name, [p_policy(hpolicy, "Fixed"), p_size("minimumSize", minw, 0),
                                      p_size("maximumSize", maxw, MAX), p_font(CODE_FONT), p_sheet(CODE_EDIT_SHEET),
                                      p_set("inputMethodHints", "Qt::ImhNone"), p_number("maxLength", 24),
                                      p_bool("frame", False), p_align(CENTER), p_bool("clearButtonEnabled", False)])


def name_edit(name):
    return Widget("QLineEdit", name, [p_policy("Preferred", "Fixed"), p_size("minimumSize", 100, 0),
                                      p_size("maximumSize", 100, MAX), p_font(CODE_FONT), p_sheet(CODE_EDIT_SHEET),
                                      p_set("inputMethodHints", "Qt::ImhNone"), p_number("maxLength", 8),
                                      p_bool("frame", False), p_align(CENTER), p_bool("clearButtonEnabled", False)])


def display_cell(name):
    return Widget("QLineEdit", name, [p_policy("Expanding", "Fixed")] + p_fixed(88, 22) +
                  [p_font(FIELD_FONT), p_sheet(CELL_SHEET), p_number("maxLength", 8), p_bool("frame", False),
                   p_align(LEFT), p_bool("readOnly", True), p_bool("clearButtonEnabled", False)])


def vbox(name, items, spacing=0, bottom=None):
    props = [] if spacing is None else [p_number("spacing", spacing)]
    if bottom is not None:
        props.append(p_number("bottomMargin", bottom))
    return Layout("QVBoxLayout", name, items, props)


def hbox(name, items, spacing=None):
    props = [] if spacing is None else [p_number("spacing", spacing)]
    return Layout("QHBoxLayout", name, items, props)


def with_separators(rows):
    """Each row followed by its own row separator."""
    items = []
    for row, separator in rows:
        items += [row, hline(separator)]
    return items

# ---- settings column and code list ---------------------------------------------------------------

# A standard list is as wide as its longest name beside the arrow ("EURO SIGNAL").
STANDARD_WIDTH = 123


def standard_combo(name, settings=False):
    return combo(name, STANDARD_WIDTH, STANDARD_WIDTH, STANDARD_FONT, LIST_COMBO_SHEET, settings)


def settings_row(layout, label, text, editor):
    return hbox(layout, [row_label(label, text, 136, 22), editor], spacing=2)


def settings_combo(name):
    return combo(name, 150, 200, FIELD_FONT, COMBO_SHEET, settings=True)


ENCODER_ROWS = [
    ("horizontalLayout_13", "label_17", "侧音", "comboBox_12", "line_73"),
    ("horizontalLayout_9", "label_12", "预载波时间", "comboBox_9", "line_71"),
    ("horizontalLayout_10", "label_13", "结束延迟时间", "comboBox_8", "line_68"),
    ("horizontalLayout_6", "label_10", "首位数码时间", "comboBox_10", "line_76"),
    ("horizontalLayout_2", "label_6", "停顿码", "comboBox_1", "line_8"),
    ("horizontalLayout_3", "label_7", "停顿码时间长度", "comboBox_2", "line_7"),
    ("horizontalLayout_12", "label_15", "停顿码后首码时间", "comboBox_3", "line_75"),
    ("horizontalLayout_11", "label_14", "PTT ID暂停时间", "comboBox_11", "line_11"),
]

DECODER_ROWS = [
    ("horizontalLayout_4", "label_8", "解码标准", "comboBox_4", "line_9"),
    ("horizontalLayout_31", "label_18", "解码位数设定", None, "line_10"),
    ("horizontalLayout_5", "label_9", "解码响应", "comboBox_5", "line_69"),
    ("horizontalLayout_7", "label_11", "自动复位时间", "comboBox_6", "line_72"),
    ("horizontalLayout_29", "label_16", "ANI显示", "comboBox_7", "line_70"),
]

CHECK_BOXES = ["checkBox"] + ["checkBox_%d" % i for i in range(2, 9)]

# symbol, row layout, row label, sunken separator, standard combo, code edit, black separator, name edit, row separator
CODE_ROWS = [
    ("0", "horizontalLayout_61", "label_76", "line_2", "comboBox_30", "lineEdit_40", "line_112", "lineEdit_72", "line_95"),
    ("1", "horizontalLayout_62", "label_77", "line_3", "comboBox_31", "lineEdit_41", "line_115", "lineEdit_73", "line_96"),
    ("2", "horizontalLayout_63", "label_78", "line_4", "comboBox_32", "lineEdit_42", "line_117", "lineEdit_74", "line_97"),
    ("3", "horizontalLayout_64", "label_79", "line_5", "comboBox_33", "lineEdit_43", "line_119", "lineEdit_75", "line_98"),
    ("4", "horizontalLayout_65", "label_80", "line_29", "comboBox_34", "lineEdit_44", "line_120", "lineEdit_76", "line_99"),
    ("5", "horizontalLayout_66", "label_81", "line_30", "comboBox_35", "lineEdit_45", "line_131", "lineEdit_77", "line_100"),
    ("6", "horizontalLayout_68", "label_83", "line_32", "comboBox_36", "lineEdit_46", "line_136", "lineEdit_78", "line_101"),
    ("7", "horizontalLayout_70", "label_85", "line_34", "comboBox_37", "lineEdit_47", "line_138", "lineEdit_79", "line_102"),
    ("8", "horizontalLayout_72", "label_87", "line_36", "comboBox_38", "lineEdit_48", "line_137", "lineEdit_80", "line_103"),
    ("9", "horizontalLayout_69", "label_84", "line_33", "comboBox_39", "lineEdit_49", "line_135", "lineEdit_81", "line_104"),
    ("A", "horizontalLayout_71", "label_86", "line_35", "comboBox_40", "lineEdit_50", "line_139", "lineEdit_82", "line_105"),
    ("B", "horizontalLayout_67", "label_82", "line_31", "comboBox_41", "lineEdit_51", "line_140", "lineEdit_83", "line_106"),
    ("C", "horizontalLayout_74", "label_89", "line_38", "comboBox_42", "lineEdit_52", "line_141", "lineEdit_84", "line_107"),
    ("D", "horizontalLayout_73", "label_88", "line_37", "comboBox_43", "lineEdit_53", "line_142", "lineEdit_85", "line_108"),
    ("*", "horizontalLayout_75", "label_90", "line_39", "comboBox_44", "lineEdit_54", "line_143", "lineEdit_86", "line_109"),
    ("#", "horizontalLayout_76", "label_91", "line_40", "comboBox_45", "lineEdit_55", "line_144", "lineEdit_87", "line_110"),
]


def settings_column():
    own_id = Widget("QLineEdit", "lineEdit_3", [p_policy("Expanding", "Fixed"), p_size("minimumSize", 150, 22),
                                                 p_size("maximumSize", 200, 22), p_font(FIELD_FONT),
                                                 p_bool("autoFillBackground", False),
                                                 p_sheet("background-color: rgb(255, 255, 255);"),
                                                 p_string("text", "88888888"), p_number("maxLength", 8),
                                                 p_bool("frame", False), p_align(LEFT), p_bool("readOnly", False),
                                                 p_bool("clearButtonEnabled", False)])
    own = vbox("verticalLayout", [section_title("label", "▼『基本设置』"), hline("line_6"),
                                  settings_row("horizontalLayout_8", "label_59", "自身ID码", own_id), hline("line_12")])
    encoder_rows = [(settings_row(l, lab, text, settings_combo(c)), sep) for l, lab, text, c, sep in ENCODER_ROWS]
    pause_code = encoder_rows[4][0].items[1]
    pause_code.items = [("无", True), ("B", False), ("C", False), ("D", False), ("F", False)]
    encoder = vbox("verticalLayout_3", [section_title("label_2", "▼『编码器设置』"), hline("line_13")]
                   + with_separators(encoder_rows), bottom=0)
    decoder_rows = []
    for l, lab, text, c, sep in DECODER_ROWS:
        if c is None:
            boxes = [Widget("QCheckBox", b, [p_string("text", "", notr=True), p_bool("checked", True)]) for b in CHECK_BOXES]
            row = hbox(l, [row_label(lab, text, 136, 22)] + boxes, spacing=2)
        else:
            row = settings_row(l, lab, text, settings_combo(c))
        decoder_rows.append((row, sep))
    decoder = vbox("verticalLayout_4", [section_title("label_5", "▼『解码器设置』"), hline("line_14")]
                   + with_separators(decoder_rows))
    return vbox("verticalLayout_5", [own, numbered_spacer("v", 20, 20, "Fixed"), encoder, numbered_spacer("v", 20, 20, "Fixed"),
                                     decoder, numbered_spacer("v", 20, 20, "MinimumExpanding")])


def code_list():
    head = hbox("horizontalLayout_60", [
        row_label("label_73", "", 28, 22, sheet=CORNER_SHEET, notr=True), vline("line_41", WHITE),
        Widget("QLabel", "label_104", [p_policy("Preferred", "Preferred")] + p_fixed(STANDARD_WIDTH, 22) +
               [p_font(LABEL_FONT), p_sheet(ROW_LABEL_SHEET), p_string("text", "发码标准"), p_align(CENTER),
                p_number("indent", 3)]),
        head_label("label_75", "编码", 255, 300),
        Widget("QLabel", "label_105", [p_policy("Preferred", "Preferred")] + p_fixed(102, 22) +
               [p_font(LABEL_FONT), p_sheet(ROW_LABEL_SHEET), p_string("text", "名称"), p_align(CENTER),
                p_number("indent", 3)]),
    ], spacing=1)
    rows = []
    for symbol, layout, label, sunken, std, code, black, name, sep in CODE_ROWS:
        rows.append((hbox(layout, [row_label(label, symbol, 28, 22), vline(sunken),
                                   standard_combo(std, settings=True),
                                   code_edit(code, 256, 300, "Preferred"), vline(black, BLACK), name_edit(name)],
                          spacing=1), sep))
    return vbox("verticalLayout_6", [section_title("label_20", "▼『5-TONE编码列表』"), hline("line_28"), head,
                                     hline("line_94")] + with_separators(rows)
                + [numbered_spacer("v", 20, 20, "MinimumExpanding")])

# ---- PTT ID list, information-code list, standard-set area --------------------------------------


# entry label, row layout, row label, white separator, type combo, standard combo, start edit, black separator,
# end edit, row separator after
PTT_ROWS = [
    ("horizontalLayout_21", "label_95", "line_44", "comboBox_14", "comboBox_22", "lineEdit_56", "line_59", "lineEdit_57", "line_46"),
    ("horizontalLayout_22", "label_96", "line_45", "comboBox_15", "comboBox_23", "lineEdit_58", "line_61", "lineEdit_59", "line_47"),
    ("horizontalLayout_23", "label_97", "line_48", "comboBox_16", "comboBox_24", "lineEdit_60", "line_62", "lineEdit_61", "line_49"),
    ("horizontalLayout_24", "label_98", "line_50", "comboBox_17", "comboBox_25", "lineEdit_62", "line_63", "lineEdit_63", "line_51"),
    ("horizontalLayout_25", "label_99", "line_52", "comboBox_18", "comboBox_26", "lineEdit_64", "line_64", "lineEdit_65", "line_54"),
    ("horizontalLayout_26", "label_100", "line_53", "comboBox_19", "comboBox_27", "lineEdit_66", "line_65", "lineEdit_67", "line_56"),
    ("horizontalLayout_27", "label_101", "line_55", "comboBox_20", "comboBox_28", "lineEdit_68", "line_66", "lineEdit_69", "line_57"),
    ("horizontalLayout_28", "label_102", "line_58", "comboBox_21", "comboBox_29", "lineEdit_70", "line_67", "lineEdit_71", "line_22"),
]

INFO_ROWS = [
    ("horizontalLayout_79", "label_126", "line_20", "comboBox_46", "lineEdit_88", "line_151"),
    ("horizontalLayout_80", "label_127", "line_23", "comboBox_47", "lineEdit_90", "line_157"),
    ("horizontalLayout_81", "label_128", "line_25", "comboBox_48", "lineEdit_92", "line_154"),
    ("horizontalLayout_82", "label_129", "line_26", "comboBox_49", "lineEdit_94", "line_160"),
    ("horizontalLayout_83", "label_130", "line_27", "comboBox_50", "lineEdit_96", "line_196"),
    ("horizontalLayout_84", "label_131", "line_163", "comboBox_51", "lineEdit_98", "line_197"),
    ("horizontalLayout_85", "label_132", "line_166", "comboBox_52", "lineEdit_100", "line_198"),
    ("horizontalLayout_86", "label_133", "line_169", "comboBox_53", "lineEdit_102", "line_199"),
    ("horizontalLayout_87", "label_134", "line_172", "comboBox_54", "lineEdit_104", "line_200"),
    ("horizontalLayout_88", "label_135", "line_175", "comboBox_55", "lineEdit_106", "line_201"),
    ("horizontalLayout_89", "label_136", "line_178", "comboBox_56", "lineEdit_108", "line_202"),
    ("horizontalLayout_90", "label_137", "line_181", "comboBox_57", "lineEdit_110", "line_203"),
    ("horizontalLayout_91", "label_138", "line_184", "comboBox_58", "lineEdit_112", "line_204"),
    ("horizontalLayout_92", "label_139", "line_187", "comboBox_59", "lineEdit_114", "line_205"),
    ("horizontalLayout_93", "label_140", "line_190", "comboBox_60", "lineEdit_116", "line_206"),
    ("horizontalLayout_94", "label_141", "line_193", "comboBox_61", "lineEdit_118", "line_207"),
]

# column, row layout, row label, label text, display cell, row separator after (element order)
STANDARD_CELLS = [
    ("verticalLayout_10", "horizontalLayout", "label_106", "0", "lineEdit_4", "line_18"),
    ("verticalLayout_10", "horizontalLayout_14", "label_107", "1", "lineEdit_5", "line_87"),
    ("verticalLayout_10", "horizontalLayout_15", "label_108", "2", "lineEdit_6", "line_86"),
    ("verticalLayout_10", "horizontalLayout_16", "label_109", "3", "lineEdit_7", "line_84"),
    ("verticalLayout_10", "horizontalLayout_17", "label_110", "4", "lineEdit_8", "line_80"),
    ("verticalLayout_10", "horizontalLayout_18", "label_111", "5", "lineEdit_9", "line_83"),
    ("verticalLayout_10", "horizontalLayout_19", "label_112", "6", "lineEdit_10", "line_85"),
    ("verticalLayout_10", "horizontalLayout_20", "label_113", "7", "lineEdit_11", "line_88"),
    ("verticalLayout_15", "horizontalLayout_30", "label_114", "8", "lineEdit_12", "line_208"),
    ("verticalLayout_15", "horizontalLayout_36", "label_119", "9", "lineEdit_17", "line_16"),
    ("verticalLayout_15", "horizontalLayout_34", "label_117", "A", "lineEdit_15", "line_74"),
    ("verticalLayout_15", "horizontalLayout_33", "label_116", "B", "lineEdit_14", "line_77"),
    ("verticalLayout_15", "horizontalLayout_38", "label_121", "C", "lineEdit_19", "line_78"),
    ("verticalLayout_15", "horizontalLayout_39", "label_122", "D", "lineEdit_20", "line_82"),
    ("verticalLayout_15", "horizontalLayout_35", "label_118", "E", "lineEdit_16", "line_81"),
    ("verticalLayout_15", "horizontalLayout_37", "label_120", "F", "lineEdit_18", "line_79"),
    ("verticalLayout_16", "horizontalLayout_32", "label_21", "音长", "lineEdit_13", "line_209"),
    ("verticalLayout_16", "horizontalLayout_40", "label_22", "组呼码", "lineEdit_21", "line_19"),
    ("verticalLayout_16", "horizontalLayout_41", "label_23", "重复码", "lineEdit_22", "line_210"),
]


def ptt_list():
    head = hbox("horizontalLayout_77", [
        row_label("label_74", "", 28, 22, sheet=CORNER_SHEET, notr=True), vline("line_43", WHITE),
        head_label("label_92", "类型", 88, 120), head_label("label_103", "发码标准", 88, STANDARD_WIDTH),
        head_label("label_93", "开始", 256, 300, ("Maximum", "Preferred")),
        head_label("label_94", "结束", 256, 300, ("Maximum", "Preferred")),
    ], spacing=1)
    rows = []
    for n, (layout, label, white, kind, std, start, black, end, sep) in enumerate(PTT_ROWS):
        rows.append((hbox(layout, [row_label(label, str(n), 28, 22), vline(white, WHITE),
                                   combo(kind, 88, 120, FIELD_FONT, LIST_COMBO_SHEET),
                                   standard_combo(std),
                                   code_edit(start, 256, 300, "Maximum"), vline(black, BLACK),
                                   code_edit(end, 256, 300, "Maximum")], spacing=1), sep))
    return vbox("verticalLayout_8", [section_title("label_19", "▼『PTT ID列表』"), hline("line_21"), head,
                                     hline("line_24")] + with_separators(rows), bottom=0)


def standard_area():
    columns = []
    for column in ("verticalLayout_10", "verticalLayout_15", "verticalLayout_16"):
        width = 80 if column == "verticalLayout_16" else 28
        rows = [(hbox(layout, [row_label(label, text, width, 22), display_cell(cell)], spacing=0), sep)
                for col, layout, label, text, cell, sep in STANDARD_CELLS if col == column]
        items = with_separators(rows)
        if column == "verticalLayout_16":
            items.append(numbered_spacer("v", 20, 40, "MinimumExpanding"))
        columns.append(vbox(column, items))
    selector = hbox("horizontalLayout_42", [row_label("label_24", "标准", 116, 22),
                                            standard_combo("comboBox_13"),
                                            numbered_spacer("h", 10, 20, "MinimumExpanding")], spacing=2)
    return vbox("verticalLayout_7", [section_title("label_25", "▼『5-TONE标准对照表』"), hline("line_15"), selector,
                                     hline("line_89"), hbox("horizontalLayout_43", columns, spacing=0)])


# The function column is wide enough for its longest item beside its arrow: "信息码选呼" needs more
# than 100 pixels in the program's 11-point field font.
FUNCTION_MIN = 110


def info_list():
    head = hbox("horizontalLayout_78", [
        row_label("label_115", "", 28, 22, sheet=CORNER_SHEET, notr=True), vline("line_42", WHITE),
        head_label("label_123", "功能", FUNCTION_MIN, 160),
        Widget("QLabel", "label_124", [p_policy("Preferred", "Preferred")] + p_fixed(300, 22) +
               [p_font(LABEL_FONT), p_sheet(ROW_LABEL_SHEET), p_string("text", "信息码"), p_align(CENTER),
                p_number("indent", 3)]),
    ], spacing=1)
    rows = []
    for n, (layout, label, sunken, function, code, sep) in enumerate(INFO_ROWS):
        rows.append((hbox(layout, [row_label(label, str(n), 28, 22), vline(sunken),
                                   combo(function, FUNCTION_MIN, 160, FIELD_FONT, LIST_COMBO_SHEET),
                                   code_edit(code, 300, 300, "Preferred")], spacing=1), sep))
    return vbox("verticalLayout_9", [section_title("label_26", "▼『5-TONE信息码列表』"), hline("line_149"), head,
                                     hline("line_150")] + with_separators(rows)
                + [numbered_spacer("v", 20, 20, "MinimumExpanding"),
                   hbox("horizontalLayout_45", [standard_area(), numbered_spacer("h", 120, 20, "Expanding")])], bottom=0)

# ---- the frame -----------------------------------------------------------------------------------


def page():
    left = vbox("verticalLayout_12", [hbox("horizontalLayout_44", [settings_column(), numbered_spacer("h", 40, 20, "Fixed"),
                                                                   code_list()]), ptt_list()], spacing=None)
    right = vbox("verticalLayout_13", [info_list()], spacing=None)
    body = hbox("horizontalLayout_46", [
        vbox("verticalLayout_14", [hbox("horizontalLayout_49", [left, numbered_spacer("h", 40, 20, "Fixed"), right]),
                                   numbered_spacer("v", 20, 40, "Expanding")], spacing=None),
        numbered_spacer("h", 548, 20, "Expanding")], spacing=0)
    body.props += [p_number("leftMargin", 0), p_number("topMargin", 0), p_number("rightMargin", 0),
                   p_number("bottomMargin", 0)]
    contents = Widget("QWidget", "scrollAreaWidgetContents",
                      [p_geometry(1646, 1398)],
                      layout=body)
    scroll = Widget("QScrollArea", "scrollArea", [p_enum("frameShape", "QFrame::NoFrame"),
                                                  p_bool("widgetResizable", True)], children=[contents])
    title = banner("label_3", "|5-TONE设置|", shadow="QFrame::Plain")
    top = vbox("verticalLayout_11", [vbox("verticalLayout_2", [title, hline("line_17"), gap("label_27"), scroll,
                                                               gap("label_4")])])
    top.props += [p_number("leftMargin", 6), p_number("topMargin", 0), p_number("rightMargin", 0),
                  p_number("bottomMargin", 0)]
    return Widget("QWidget", "FIVE_TONE_FORM",
                  [p_geometry(1654, 1439),
                   p_string("windowTitle", "Form")], layout=top)


def main():
    write_ui(OUT, page(), "Generated by tools/gen-five-tone-ui.py; edit the script.")


if __name__ == "__main__":
    main()

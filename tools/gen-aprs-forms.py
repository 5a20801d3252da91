#!/usr/bin/env python3
"""Writes the designer forms of the APRS sub-pages and the GPS page (forms/aprs_*.ui, forms/gps_form.ui)
from the tables below, in the shared look of tools/settings_form_look.py. The combo-box items are
filled by the pages themselves (Fill_ComboBox_Lists), so the forms hold layout and labels only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from settings_form_look import *  # noqa: E402,F401,F403

FORMS = os.path.join(HERE, "..", "forms")
ME = "tools/gen-aprs-forms.py"


def header_block():
    """The sub-pages' title block: title, line, 5-pixel gap."""
    return lambda title: VBox("verticalLayout_header", 0, items=[
        Title_Label("label_title", title), Line("line_header"), Gap_Label("label_header_gap")])


def line_edit(name, max_length, min_w=120, max_w=204):
    return Value_Line_Edit(name, max_length, min_size=(min_w, 22), max_size=(max_w, 22))


def page_body(w, h, body_items, closing=True):
    body = VBox("verticalLayout_body", 0, (0, 0, 0, 0), body_items)
    items = [body] + ([Closing("horizontalSpacer_page")] if closing else [])
    return Scroll_Body(w, h, HBox("horizontalLayout_page", 0, (0, 0, 0, 0), items,
                                  [("alignment", p_set("Qt::AlignLeft|Qt::AlignTop"))]))


# --- basic page ---

def left_row(name, label, value, spacer):
    """A row narrower than the symbol row below it: the value cell grows to its maximum width and the
    rest of the row stays empty at the right, so label and value line up with the rows below."""
    row = Row(name, label, value, Closing(spacer, 0))
    row.stretch = "0,1,0"
    return row


# The symbol box is as wide as its longest name beside the arrow ("~:Q4:93 TNC Stream SW" of the
# alternate table), and the table box above it as wide, so the two line up.
SYMBOL_WIDTH = 189


def basic_form():
    symbol_column = VBox("verticalLayout_7", 1, items=[
        Combo_Cell("comboBox_3", SYMBOL_WIDTH, SYMBOL_WIDTH, 30), Line("line_22"),
        Combo_Cell("comboBox_4", SYMBOL_WIDTH, SYMBOL_WIDTH, 30, [("font", p_font(("Microsoft YaHei", 9, 50)))])])
    picture = Widget("QLabel", "label_11", min_max(64, 64, 64, 64) + [
        ("font", p_font(CELL_FONT)),
        ("styleSheet", p_string("color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 0);", notr=True)),
        ("text", p_string("")), ("alignment", p_set("Qt::AlignCenter"))])
    section = VBox("verticalLayout", 0, items=[
        Section_Header("label", "▼『基本设置』"), Line("line_6"),
        left_row("horizontalLayout", Label_Cell("label_5", "本机呼号", 156), line_edit("lineEdit_1", 6),
                 "horizontalSpacer_call_sign"), Line("line_7"),
        left_row("horizontalLayout_2", Label_Cell("label_6", "本机SSID", 156), Combo_Cell("comboBox_1", 120, 204),
                 "horizontalSpacer_ssid"),
        Line("line_8")])
    symbol_label = Label_Cell("label_10", "本机符号", 156)
    symbol_label.props = [(n, p_size(156, 64) if n in ("minimumSize", "maximumSize") else v)
                          for n, v in symbol_label.props]
    # Held at the left like the rows above it, however wide the page grows.
    symbol_row = Row("horizontalLayout_4", symbol_label, symbol_column, picture,
                     Closing("horizontalSpacer_symbol", 0))
    symbol_row.stretch = "0,0,0,1"
    top = Page_Layout("verticalLayout_2", [header_block()("|APRS基本设置|"), page_body(717, 621, [
        section, symbol_row, Line("line_9"), Spacer("verticalSpacer", "Vertical", 20, 40, "Expanding")])])
    return Form("APRS_BASIC_PAGE", (724, 658), top)


# --- encoder page ---

ENCODER_LEFT = [
    ("verticalLayout", "label_58", "▼『基本设置』", "line_1", [
        ("horizontalLayout", "label_59", "目标呼号", ("edit", "lineEdit_3", 6), "line_2"),
        ("horizontalLayout_2", "label_60", "目标SSID", "comboBox_5", "line_3"),
        ("horizontalLayout_3", "label_61", "发码信标类型", "comboBox_6", "line_4"),
        ("horizontalLayout_5", "label_63", "自动信标定时", "comboBox_8", "line_5"),
        ("horizontalLayout_6", "label_64", "发码预载波", "comboBox_9", "line_6"),
        ("horizontalLayout_7", "label_65", "发码结束延时", "comboBox_10", "line_7"),
        ("horizontalLayout_8", "label_67", "发码侧音", ("check", "checkBox_47"), "line_8"),
        ("horizontalLayout_9", "label_75", "射频发送信标", "comboBox_16", "line_9"),
        ("horizontalLayout_10", "label_74", "发码信道", ("channel", "comboBox_31"), "line_10"),
    ]),
    ("verticalLayout_3", "label_12", "▼『手动发码』", "line_11", [
        ("horizontalLayout_11", "label_62", "手动发码模式", "comboBox_7", "line_12"),
        ("horizontalLayout_12", "label_73", "手动发码频段", "comboBox_15", "line_13"),
        ("horizontalLayout_13", "label_66", "手动发码间隔", "comboBox_11", "line_14"),
    ]),
    ("verticalLayout_6", "label_68", "▼『固定信标』", "line_15", [
        ("horizontalLayout_14", "label_70", "纬度", ("position", "lineEdit_5", "comboBox_13", "24.00000"), "line_16"),
        ("horizontalLayout_15", "label_69", "经度", ("position", "lineEdit_4", "comboBox_12", "118.00000"), "line_17"),
        ("horizontalLayout_16", "label_71", "海拔", ("position", "lineEdit_6", "comboBox_14", "0"), "line_18"),
    ]),
]


def encoder_cells(field):
    if isinstance(field, str):
        return [Combo_Cell(field, 120, 220)]
    kind = field[0]
    if kind == "edit":
        return [line_edit(field[1], field[2], 120, 220)]
    if kind == "check":
        return [Check_Cell(field[1], font_9=True, props=min_max(120, 22, 220, 22))]
    if kind == "channel":
        hint = Widget("QLabel", "label_call_channel_hint", min_max(60, 22, 100, 22) + [
            ("font", p_font(CELL_FONT)),
            ("styleSheet", p_string("color: rgb(85, 0, 180);", notr=True)),
            ("toolTip", p_string("使用当前信道的发射参数，无需设置右侧频率。")),
            ("text", p_string("信道参数")), ("alignment", p_set("Qt::AlignCenter")), ("wordWrap", p_bool(True))])
        return [Combo_Cell(field[1], 120, 120), hint]
    if kind == "position":
        edit = line_edit(field[1], 16, 120, 140)
        edit.props = [(n, p_string(field[3]) if n == "text" else v) for n, v in edit.props]
        # Wide enough for the longest unit ("Meter") beside the arrow.
        return [edit, Combo_Cell(field[2], 74, 80)]
    raise ValueError(field)


def encoder_form():
    left = VBox("verticalLayout_left", 0)
    for i, (layout, header, text, line, rows) in enumerate(ENCODER_LEFT):
        if i:
            left.add(Section_Gap("verticalSpacer_left_%d" % i))
        built = [(Row(row, Label_Cell(label, label_text, 156), *encoder_cells(field)), row_line)
                 for row, label, label_text, field, row_line in rows]
        left.add(Section(layout, Section_Header(header, text), line, built))
    left.add(Column_End("verticalSpacer_left_end"))

    table = Widget("QTableWidget", "tableWidget", [
        ("sizePolicy", p_policy("Fixed", "MinimumExpanding")), ("minimumSize", p_size(0, 0)),
        ("font", p_font((None, 10, None))), ("frameShape", p_enum("QFrame::NoFrame")),
        ("sizeAdjustPolicy", p_enum("QAbstractScrollArea::AdjustToContentsOnFirstShow")),
        ("textElideMode", p_enum("Qt::ElideMiddle")), ("gridStyle", p_enum("Qt::DashDotDotLine"))])
    comment = line_edit("lineEdit_24", 64, 300, 520)
    path = line_edit("lineEdit_23", 64, 300, 520)
    right = VBox("verticalLayout_right", 0, items=[
        Section_Header("label_72", "▼『自定义发码信道』"), Line("line_19"), table, Line("line_20"),
        Section_Gap("verticalSpacer_right_1"),
        Section_Header("label_93", "▼『数字中继路径』"), Line("line_21"), path, Line("line_22"),
        Section_Gap("verticalSpacer_right_2"),
        Section_Header("label_94", "▼『描述文本内容』"), Line("line_23"), comment, Line("line_24"),
        Column_End("verticalSpacer_right_end")])
    columns = HBox("horizontalLayout_columns", 0, (0, 0, 0, 0), [left, Column_Gap("horizontalSpacer_gap"), right])
    top = Page_Layout("verticalLayout_root", [header_block()("|APRS发码设置|"), page_body(1078, 724, [columns])])
    return Form("APRS_ENCODER_PAGE", (1085, 761), top)


# --- decoder page ---

REPORTS = ["MIC-E", "Position", "Weather", "Object", "Item", "Status", "Other"]


def decoder_form():
    def row(layout, label, text, cell):
        return Row(layout, Label_Cell(label, text, 166), cell)

    def check(name):
        return Check_Cell(name, font_9=True, props=min_max(120, 22, 200, 22))

    decode = VBox("verticalLayout", 0, items=[
        Section_Header("label_3", "▼『解码设置』"), Line("line_11"),
        row("horizontalLayout_10", "label_16", "A段解码", check("checkBox_7")), Line("line_10"),
        row("horizontalLayout_11", "label_17", "B段解码", check("checkBox_8")), Line("line_61"),
        row("horizontalLayout_49", "label_57", "解码CRC校验", check("checkBox_46")), Line("line_20")])

    def report_section(layout, header, text, header_line, first_row, first_label, cells, suffix, lines):
        rows = []
        for i, report in enumerate(REPORTS):
            rows.append((row("horizontalLayout_%d" % (first_row + i), "label_%d" % (first_label + i),
                             report + suffix, cells(i)), lines[i]))
        s = Section(layout, Section_Header(header, text), header_line, rows)
        return s

    filt = report_section("verticalLayout_3", "label_8", "▼『报告过滤』", "line_12", 12, 18,
                          lambda i: check("checkBox_%d" % (9 + i)), "解码",
                          ["line_13", "line_14", "line_15", "line_16", "line_18", "line_19", "line_21"])
    popup = report_section("verticalLayout_6", "label_9", "▼『报告弹窗』", "line_23", 19, 25,
                           lambda i: Combo_Cell("comboBox_%d" % (32 + i), 120, 200), "弹窗",
                           ["line_%d" % n for n in range(24, 31)])
    ring = report_section("verticalLayout_8", "label_49", "▼『报告响铃』", "line_53", 42, 50,
                          lambda i: check("checkBox_%d" % (39 + i)), "响铃",
                          ["line_%d" % n for n in range(54, 61)])
    col1 = VBox("verticalLayout_2", 0, items=[decode, Section_Gap("verticalSpacer"), filt,
                                              Section_Gap("verticalSpacer_2"), popup, Column_End("verticalSpacer_3")])
    col2 = VBox("verticalLayout_4", 0, items=[ring, Column_End("verticalSpacer_4")])
    body = HBox("horizontalLayout", 0, (0, 0, 0, 0), [col1, Column_Gap("horizontalSpacer"), col2,
                                                     Closing("horizontalSpacer_2")])
    area = Scroll_Body(1248, 752, body)
    top = Page_Layout("verticalLayout_5", [header_block()("|APRS解码设置|"), area])
    return Form("APRS_DECODER_PAGE", (1254, 788), top)


# --- TNC page ---

TNC_SECTIONS = [
    ("verticalLayout_5", "label_77", "▼『USB虚拟串口』", "line_80",
     [("horizontalLayout_62", "label_78", "数据输出", "comboBox_17", "line_81"),
      ("horizontalLayout_63", "label_79", "数据格式", "comboBox_18", "line_109"),
      ("horizontalLayout_130", "label_170", "数据输入", "comboBox_23", "line_82")]),
    ("verticalLayout_13", "label_80", "▼『SPP经典蓝牙』", "line_84",
     [("horizontalLayout_64", "label_81", "数据输出", "comboBox_19", "line_85"),
      ("horizontalLayout_65", "label_82", "数据格式", "comboBox_20", "line_110"),
      ("horizontalLayout_131", "label_171", "数据输入", "comboBox_24", "line_86")]),
    ("verticalLayout_16", "label_83", "▼『BLE低功耗蓝牙』", "line_87",
     [("horizontalLayout_66", "label_84", "数据输出", "comboBox_21", "line_88"),
      ("horizontalLayout_67", "label_85", "数据格式", "comboBox_22", "line_111"),
      ("horizontalLayout_132", "label_172", "数据输入", "comboBox_25", "line_89")]),
]


def tnc_form():
    sections = VBox("verticalLayout_17", 0)
    for i, (layout, header, text, line, rows) in enumerate(TNC_SECTIONS):
        if i:
            sections.add(Section_Gap("verticalSpacer_%d" % i))
        built = [(Row(r, Label_Cell(label, t, 156), Combo_Cell(combo, 120, 240)), l) for r, label, t, combo, l in rows]
        sections.add(Section(layout, Sub_Section_Header(header, text), line, built))
    top = Page_Layout("verticalLayout_root", [header_block()("|APRS TNC|"), page_body(527, 605, [
        sections, Spacer("verticalSpacer", "Vertical", 20, 10, "Expanding")])])
    return Form("APRS_TNC_PAGE", (534, 642), top)


# --- GPS page ---

def gps_form():
    def check(name):
        return Check_Cell(name, font_9=True, props=min_max(120, 22, 200, 22))

    basic = Section("verticalLayout", Section_Header("label", "▼『基本设置』"), "line_6", [
        (Row("horizontalLayout", Label_Cell("label_5", "GPS开关"), Combo_Cell("comboBox_1")), "line_7"),
        (Row("horizontalLayout_3", Label_Cell("label_7", "GPS时区设置"), Combo_Cell("comboBox_3")), "line_9")])
    mode = Section("verticalLayout_3", Sub_Section_Header("label_8", "    ▼▼『GPS模式』"), "line_12", [
        (Row("horizontalLayout_12", Label_Cell("label_18", "GPS"), check("checkBox")), "line_13"),
        (Row("horizontalLayout_13", Label_Cell("label_19", "北斗"), check("checkBox_2")), "line_14"),
        (Row("horizontalLayout_14", Label_Cell("label_20", "格洛纳斯"), check("checkBox_3")), "line_15")])
    column = VBox("verticalLayout_4", 0, items=[basic, mode])
    row = HBox("horizontalLayout_4", 0, items=[column, Closing("horizontalSpacer")])
    title = VBox("verticalLayout_2", 0, items=[Title_Label("label_2", "|GPS设置|"), Line("line_17"),
                                                Gap_Label("label_4")])
    top = Page_Layout("verticalLayout_5", [title, row, Spacer("verticalSpacer", "Vertical", 20, 382, "Expanding")])
    return Form("GPS_FORM", (971, 769), top)


def main():
    for name, form in [("aprs_basic_page.ui", basic_form()), ("aprs_encoder_page.ui", encoder_form()),
                       ("aprs_decoder_page.ui", decoder_form()), ("aprs_tnc_page.ui", tnc_form()),
                       ("gps_form.ui", gps_form())]:
        form.write(os.path.join(FORMS, name), ME)


if __name__ == "__main__":
    main()

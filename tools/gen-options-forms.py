#!/usr/bin/env python3
"""Writes the designer forms of the menu options, other settings, optional functions and
programming protection pages into forms/, in the shared look of the settings pages.

    python3 tools/gen-options-forms.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import form_xml as fx  # noqa: E402
from settings_form_look import *  # noqa: E402,F401,F403

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
GENERATOR = "tools/gen-options-forms.py"


def V_Spacer(name, w, h, size_type):
    return Spacer(name, "Vertical", w, h, size_type)


def option_menu_form():
    tree = Widget("QTreeWidget", "treeWidget", [
        ("font", fx.font("Segoe UI", 12, 50, bold=False, underline=False)),
        ("frameShape", p_enum("QFrame::NoFrame")),
        ("alternatingRowColors", p_bool(True)),
        ("indentation", p_number(20)),
        ("animated", p_bool(True)),
    ], children=[
        fx.attribute("headerVisible", p_bool(False)),
        fx.Element("column", content=[fx.prop("text", p_string("1", notr=True))]),
    ])
    layout = Page_Layout("verticalLayout", [
        Title_Block("label_2", "|菜单设置|", ("Expanding", "Preferred")),
        tree,
    ])
    return Form("OPTION_MENU_FORM", (908, 532), layout, window_title="|菜单设置|")


def other_setting_form():
    layout = Page_Layout("verticalLayout", [
        Title_Block("label_3", "|其它设置|", ("Expanding", "Preferred")),
        V_Spacer("verticalSpacer", 20, 261, "Expanding"),
    ])
    return Form("OTHER_SETTING_FORM", (1095, 300), layout)


OPTION_ROWS = [  # row layout, label, text, check box, line under the row
    ("horizontalLayout_26", "label_32", "降噪", "checkBox_5", "line_36"),
    ("horizontalLayout_27", "label_33", "GPS", "checkBox_6", "line_37"),
    ("horizontalLayout_28", "label_34", "蓝牙", "checkBox_7", "line_38"),
    ("horizontalLayout_29", "label_35", "收音机", "checkBox_8", "line_39"),
    ("horizontalLayout_30", "label_36", "扰频", "checkBox_9", "line_40"),
    ("horizontalLayout_31", "label_37", "VFO", "checkBox_10", "line_41"),
    ("horizontalLayout_32", "label_38", "天气信道", "checkBox_11", "line_42"),
]


def option_select_dialog():
    items = [Title_Label("label_4", "|可选功能设置|"), Line("line_43")]
    for row, label, text, box, line in OPTION_ROWS:
        check = Check_Cell(box, checked=True, props=[("sizePolicy", p_policy("Preferred", "Preferred"))]
                           + min_max(100, 0, 200, MAX))
        items += [Row(row, Label_Cell(label, text, min_w=120, max_w=200), check), Line(line)]
    items += [V_Spacer("verticalSpacer", 20, 5, "Expanding"),
              Button_Row("horizontalLayout_4", "pushButton_3", "pushButton_4", "horizontalSpacer")]
    contents = Widget("QWidget", "scrollAreaWidgetContents", [
        ("geometry", p_rect(0, 0, 244, 254)),
        ("styleSheet", p_string("#scrollAreaWidgetContents {\n  background-color: white;\n}", notr=True)),
    ], layout=VBox("verticalLayout", 0, (2, 2, 2, 2), items))
    area = Widget("QScrollArea", "scrollArea", [
        ("styleSheet", p_string("", notr=True)),
        ("frameShape", p_enum("QFrame::NoFrame")),
        ("frameShadow", p_enum("QFrame::Plain")),
        ("verticalScrollBarPolicy", p_enum("Qt::ScrollBarAlwaysOff")),
        ("horizontalScrollBarPolicy", p_enum("Qt::ScrollBarAlwaysOff")),
        ("widgetResizable", p_bool(True)),
    ], children=[contents])
    return Form("Option_Select_Dialog", (248, 258), VBox("verticalLayout_2", 0, (2, 2, 2, 2), [area]),
                base="QDialog")


def protection_row(row, label, text, value):
    return Row(row, Label_Cell(label, text, width=110), *value)


def password_edit(name):
    return Widget("QLineEdit", name, [("sizePolicy", p_policy("Preferred", "Preferred"))]
                  + min_max(80, 0, 180, MAX) + [
        ("text", p_string("")),
        ("maxLength", p_number(8)),
        ("frame", p_bool(False)),
        ("echoMode", p_enum("QLineEdit::PasswordEchoOnEdit")),
        ("clearButtonEnabled", p_bool(False)),
    ])


def eye_button(name):
    return Widget("QPushButton", name, [("maximumSize", p_size(MAX, 22)), ("text", p_string("")),
                                        ("flat", p_bool(True))])


def protection_check(name):
    return Check_Cell(name, checked=False, props=[("sizePolicy", p_policy("Preferred", "Preferred"))]
                      + min_max(110, 0, 180, MAX))


def password_manage_dialog():
    items = [
        Title_Label("label_3", "|编程保护|"),
        Line("line_22"),
        V_Spacer("verticalSpacer_2", 20, 5, "Fixed"),
        protection_row("horizontalLayout_8", "label_12", "读频保护", [protection_check("checkBox")]),
        Line("line_25"),
        protection_row("horizontalLayout_10", "label_14", "读频密码", [password_edit("lineEdit_3"),
                                                                      eye_button("pushButton_6")]),
        Line("line_26"),
        protection_row("horizontalLayout_9", "label_13", "写频保护", [protection_check("checkBox_2")]),
        Line("line_20"),
        protection_row("horizontalLayout_11", "label_15", "写频密码", [password_edit("lineEdit_4"),
                                                                      eye_button("pushButton_5")]),
        Line("line_21"),
        V_Spacer("verticalSpacer", 20, 10, "MinimumExpanding"),
        Button_Row("horizontalLayout_3", "pushButton", "pushButton_2", "horizontalSpacer"),
    ]
    page = Widget("QWidget", "widget", [("styleSheet", p_string("", notr=True))],
                  layout=VBox("verticalLayout_2", 0, (4, 4, 4, 4), items))
    stack = Widget("QStackedWidget", "stackedWidget", [
        ("styleSheet", p_string("QStackedWidget{\nbackground-color: rgb(255, 255, 255);\n}", notr=True)),
    ], children=[page])
    return Form("PASSWORD_MANAGE_DIALOG", (251, 196), VBox("verticalLayout", 0, (2, 2, 3, 3), [stack]),
                base="QDialog", extra_props=[("sizeGripEnabled", p_bool(False))])


def main():
    forms = {
        "option_menu_form.ui": option_menu_form(),
        "other_setting_form.ui": other_setting_form(),
        "option_select_dialog.ui": option_select_dialog(),
        "password_manage_dialog.ui": password_manage_dialog(),
    }
    for name, form in forms.items():
        form.write(os.path.join(ROOT, "forms", name), GENERATOR)


if __name__ == "__main__":
    main()

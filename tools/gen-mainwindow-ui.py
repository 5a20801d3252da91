#!/usr/bin/env python3
"""Writes forms/mainwindow.ui from the tables below (actions, menus, tool bars, page tree)."""
import os

import form_xml as fx
from ui_tree import *  # noqa: F401,F403 (the node kinds and property helpers)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "forms", "mainwindow.ui")

# object name, icon, text, tool tip shown, shortcut
ACTIONS = [
    ("action_12", "open-folder-with-document.png", "打开[F2]", True, "F2"),
    ("action", "save.png", "保存[F3]", True, "F3"),
    ("action_2", "save-data.png", "另存为[F4]", False, "F4"),
    ("action_4", "crose.png", "退出", False, None),
    ("action_5", "file (1).png", "读频[F5]", False, "F5"),
    ("action_6", "about.png", "关于", False, None),
    ("action_7", "help.png", "帮助文档", False, None),
    ("action_8", "file.png", "写频[F6]", False, "F6"),
    ("action_9", "china (1).png", "中文", False, None),
    ("action_10", "united-states-of-america.png", "英文", False, None),
    ("action_11", "new-document (1).png", "新建[F1]", True, "F1"),
    ("action_13", "Locker.png", "编程保护[F7]", True, "F7"),
    ("action_15", "regression-testing.png", "写入可选信息", False, None),
    ("action_16", "drivers (1).png", "固件升级", True, None),
    ("action_17", "qt.png", "关于QT", True, None),
    ("action_CHIRP_CSV", "check-list.png", "导入CHIRP CSV数据", False, None),
    ("action_CHIRP_CSV_Export", None, "导出CHIRP CSV数据", False, None),
    ("action_Option", "option.png", "可选功能", False, None),
    ("action12", "gallery.png", "开机图片设置", True, None),
]

# menu name, title, entries ("-" is a separator, "menu_x" a submenu); submenus first
SUBMENUS = {"menu_7": ("语言", "language.png", ["action_9", "action_10"])}
MENUS = [
    ("menu", "文件", ["action_11", "action_12", "action", "action_2", "-", "action_4"]),
    ("menu_2", "端口设置", ["-"]),
    ("menu_5", "高级设置", ["menu_7", "action_Option"]),
    ("menu_3", "读写频", ["action_5", "action_8", "-", "action_13"]),
    ("menu_6", "工具", ["action_15", "action_16", "action12", "action_CHIRP_CSV", "action_CHIRP_CSV_Export"]),
    ("menu_4", "帮助", ["action_6", "action_17"]),
]

N = ["Number1_8/number-%d.png" % i for i in range(1, 9)]
TABLE_ICONS = (["number-3/zero-15497807.png"]
               + ["number-3/number-%d-%d.png" % (n, 15497807 + 8 * n) for n in range(1, 31)]
               + ["number-3/31-15498065.png"])
TABLE_ITEMS = [("", icon) for icon in TABLE_ICONS]

TREE = [
    ("对讲机基本信息", "radio.png", []),
    ("对讲机基本设置", "control.png", [("功能设置", N[0]), ("显示设置", N[1]), ("音频设置", N[2]),
                                   ("按键设置", N[3]), ("其它设置", N[4]), ("菜单设置", N[4])]),
    ("信道列表", "settings.png", [("存储信道", N[0]), ("VFO信道", N[1]), ("CALL信道", N[2])]),
    ("区域", "project.png", [("区域设置", "correct.png")] + TABLE_ITEMS),
    ("扫描列表", "data-processing.png", [("扫描列表设置", "correct.png")] + TABLE_ITEMS),
    ("编程扫描边界", "correct.png", []),
    ("信令系统", "radio-waves.png", [("DTMF", N[0]), ("2-TONE", N[1]), ("5-TONE", N[2])]),
    ("收音机", "radio (2).png", []),
    ("APRS", "locations.png", [("基本设置", N[0]), ("发码设置", N[1]), ("解码设置", N[2]), ("TNC", N[3])]),
    ("GPS", "location-on-map.png", []),
    ("蓝牙", "bluetooth.png", []),
    ("频谱", "music (3).png", []),
]

WHITE_SHEET = "background-color: rgb(255, 255, 255);"


def icon(name):
    return p_icon(":/ICON/ICON/" + name)


def tree_item(text, icon_name, children):
    return fx.Element("item", content=[fx.prop(*p_string("text", text, notr=(text == ""))), fx.prop(*icon(icon_name))]
                      + [tree_item(child_text, child_icon, []) for child_text, child_icon in children])


def add_action(name):
    return fx.Element("addaction", [("name", name)])


def menu(name, title, entries, icon_name=None):
    props = [p_string("title", title)] + ([icon(icon_name)] if icon_name else [])
    submenus = []
    for entry in entries:
        if entry in SUBMENUS:
            sub_title, sub_icon, sub_entries = SUBMENUS[entry]
            submenus.append(menu(entry, sub_title, sub_entries, sub_icon))
    return Widget("QMenu", name, props, children=submenus
                  + [add_action("separator" if entry == "-" else entry) for entry in entries])


def toolbar(name, actions, floatable):
    return Widget("QToolBar", name, [
        p_string("windowTitle", name, notr=True),
        p_sheet("background-color: rgb(255, 255, 255);\ncolor: rgb(85, 0, 255);"),
        p_bool("floatable", floatable), p_enum("toolButtonStyle", "Qt::ToolButtonTextUnderIcon"),
        fx.attribute("toolBarArea", fx.enum("TopToolBarArea")), fx.attribute("toolBarBreak", fx.boolean(False)),
    ], children=[add_action(a) for a in actions])


def action(name, icon_name, text, tip, shortcut):
    props = [icon(icon_name)] if icon_name else []
    props.append(p_string("text", text))
    if tip:
        props.append(p_string("toolTip", text))
    if shortcut:
        props.append(p_string("shortcut", shortcut, notr=True))
    return fx.Element("action", [("name", name)], [fx.prop(*p) for p in props])


def page_tree():
    return Widget("QTreeWidget", "treeWidget", [
        p_policy("Fixed", "Expanding", 0, 1), p_size("minimumSize", 208, 0), p_size("maximumSize", 208, MAX),
        p_sheet('font: 12pt "Microsoft YaHei UI";'), p_enum("frameShape", "QFrame::NoFrame"),
        p_enum("verticalScrollBarPolicy", "Qt::ScrollBarAsNeeded"),
        p_enum("horizontalScrollBarPolicy", "Qt::ScrollBarAlwaysOff"), p_bool("autoScroll", True),
        fx.prop("showDropIndicator", fx.boolean(False), stdset=False), p_bool("animated", True),
        p_bool("expandsOnDoubleClick", True), fx.attribute("headerVisible", fx.boolean(False)),
    ], children=[fx.Element("column", content=[fx.prop(*p_string("text", "1", notr=True))])]
        + [tree_item(text, icon_name, children) for text, icon_name, children in TREE])


def central_widget():
    divider = Widget("Line", "line", [p_sheet("color: rgb(195, 195, 195);"), p_enum("frameShadow", "QFrame::Plain"),
                                      p_number("lineWidth", 1), p_enum("orientation", "Qt::Vertical")])
    stack = Widget("CurrentOnlyStackedWidget", "stackedWidget", [p_policy("Expanding", "Expanding", 1, 1),
                                                                 p_number("currentIndex", -1)])
    # The pages sit in a scroll area: a page wider than the room scrolls sideways, the window keeps its size.
    pages = Widget("Page_Scroll_Area", "scrollArea_pages", [p_policy("Expanding", "Expanding", 1, 1)], children=[stack])
    body = Layout("QHBoxLayout", "horizontalLayout", [page_tree(), divider, pages], margins=(6, 6, None, 6))
    under = Widget("Line", "line_2", [p_enum("frameShadow", "QFrame::Sunken"), p_enum("orientation", "Qt::Horizontal")])
    return Widget("QWidget", "centralwidget", [p_sheet(WHITE_SHEET)],
                  layout=Layout("QVBoxLayout", "verticalLayout", [body, under], margins=(0, 0, 0, 0)))


def main_window():
    menubar = Widget("QMenuBar", "menubar", [("geometry", fx.rect(0, 0, 919, 20))],
                     children=[menu(name, title, entries) for name, title, entries in MENUS]
                     + [add_action(name) for name, _, _ in MENUS])
    statusbar = Widget("QStatusBar", "statusbar", [p_sheet(WHITE_SHEET + "\ncolor: rgb(0, 0, 0);")])
    window = Widget("QMainWindow", "MainWindow", [p_geometry(920, 600), p_string("windowTitle", "KVR-27P写频软件 [版本:1.0]")],
                    children=[central_widget(), menubar, statusbar,
                              toolbar("toolBar", ["action_11", "action_12", "action", "action_2"], False),
                              toolbar("toolBar_2", ["action_5", "action_8"], True)]
                    + [action(*a) for a in ACTIONS])
    stack_class = fx.Element("customwidget", content=[
        fx.Element("class", content=["CurrentOnlyStackedWidget"]), fx.Element("extends", content=["QStackedWidget"]),
        fx.Element("header", content=["shell/current_only_stacked_widget.h"]), fx.Element("container", content=["1"])])
    area_class = fx.Element("customwidget", content=[
        fx.Element("class", content=["Page_Scroll_Area"]), fx.Element("extends", content=["QScrollArea"]),
        fx.Element("header", content=["shell/page_scroll_area.h"]), fx.Element("container", content=["1"])])
    return ui("MainWindow", window, extra=[fx.Element("customwidgets", content=[stack_class, area_class])],
              resources=[fx.Element("include", [("location", RESOURCES)])])


def main():
    write_form(OUT, main_window(), VALUE_LINES, "Generated by tools/gen-mainwindow-ui.py; edit the script, not this file.")


if __name__ == "__main__":
    main()

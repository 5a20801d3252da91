#!/usr/bin/env python3
"""Writes forms/mainwindow.ui from the tables below (actions, menus, tool bars, page tree)."""
import os
from xml.sax.saxutils import escape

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

QRC = "../resources/resources.qrc"


def icon(name, indent):
    path = escape(":/ICON/ICON/" + name)
    return ('%s<property name="icon">\n%s <iconset resource="%s">\n%s  <normaloff>%s</normaloff>%s</iconset>\n%s</property>\n'
            % (indent, indent, QRC, indent, path, path, indent))


def string_prop(name, value, indent, notr=False):
    attr = ' notr="true"' if notr else ''
    return '%s<property name="%s">\n%s <string%s>%s</string>\n%s</property>\n' % (
        indent, name, indent, attr, escape(value), indent)


def prop(name, body, indent):
    return '%s<property name="%s">\n%s %s\n%s</property>\n' % (indent, name, indent, body, indent)


def tree_item(text, icon_name, children, indent):
    out = indent + "<item>\n"
    out += string_prop("text", text, indent + " ", notr=(text == ""))
    out += icon(icon_name, indent + " ")
    for child_text, child_icon in children:
        out += tree_item(child_text, child_icon, [], indent + " ")
    out += indent + "</item>\n"
    return out


def menu(name, title, entries, indent, icon_name=None):
    out = '%s<widget class="QMenu" name="%s">\n' % (indent, name)
    out += string_prop("title", title, indent + " ")
    if icon_name:
        out += icon(icon_name, indent + " ")
    for entry in entries:
        if entry in SUBMENUS:
            sub_title, sub_icon, sub_entries = SUBMENUS[entry]
            out += menu(entry, sub_title, sub_entries, indent + " ", sub_icon)
    for entry in entries:
        out += '%s <addaction name="%s"/>\n' % (indent, "separator" if entry == "-" else entry)
    out += indent + "</widget>\n"
    return out


def margins(left, top, right, bottom, indent):
    out = ""
    for side, value in (("left", left), ("top", top), ("right", right), ("bottom", bottom)):
        if value is not None:
            out += prop(side + "Margin", "<number>%d</number>" % value, indent)
    return out


def toolbar(name, actions, floatable, indent):
    out = '%s<widget class="QToolBar" name="%s">\n' % (indent, name)
    out += string_prop("windowTitle", name, indent + " ", notr=True)
    out += string_prop("styleSheet", "background-color: rgb(255, 255, 255);\ncolor: rgb(85, 0, 255);",
                       indent + " ", notr=True)
    out += prop("floatable", "<bool>%s</bool>" % ("true" if floatable else "false"), indent + " ")
    out += prop("toolButtonStyle", "<enum>Qt::ToolButtonTextUnderIcon</enum>", indent + " ")
    out += '%s <attribute name="toolBarArea">\n%s  <enum>TopToolBarArea</enum>\n%s </attribute>\n' % (indent, indent, indent)
    out += '%s <attribute name="toolBarBreak">\n%s  <bool>false</bool>\n%s </attribute>\n' % (indent, indent, indent)
    for action in actions:
        out += '%s <addaction name="%s"/>\n' % (indent, action)
    out += indent + "</widget>\n"
    return out


def main():
    i1, i2, i3, i4, i5, i6 = (" " * n for n in (1, 2, 3, 4, 5, 6))
    out = '<?xml version="1.0" encoding="UTF-8"?>\n<!-- Generated by tools/gen-mainwindow-ui.py; edit the script, not this file. -->\n'
    out += '<ui version="4.0">\n <class>MainWindow</class>\n <widget class="QMainWindow" name="MainWindow">\n'
    out += prop("geometry", "<rect><x>0</x><y>0</y><width>920</width><height>600</height></rect>", i2)
    out += string_prop("windowTitle", "KVR-27P写频软件 [版本:1.0]", i2)
    out += i2 + '<widget class="QWidget" name="centralwidget">\n'
    out += string_prop("styleSheet", "background-color: rgb(255, 255, 255);", i3, notr=True)
    out += i3 + '<layout class="QVBoxLayout" name="verticalLayout">\n'
    out += margins(0, 0, 0, 0, i4)
    out += i4 + "<item>\n" + i5 + '<layout class="QHBoxLayout" name="horizontalLayout">\n'
    out += margins(6, 6, None, 6, i6)
    out += i6 + "<item>\n"
    t = " " * 7
    out += t + '<widget class="QTreeWidget" name="treeWidget">\n'
    out += prop("sizePolicy", '<sizepolicy hsizetype="Fixed" vsizetype="Expanding"><horstretch>0</horstretch>'
                '<verstretch>1</verstretch></sizepolicy>', t + " ")
    out += prop("minimumSize", "<size><width>208</width><height>0</height></size>", t + " ")
    out += prop("maximumSize", "<size><width>208</width><height>16777215</height></size>", t + " ")
    out += string_prop("styleSheet", 'font: 12pt "Microsoft YaHei UI";', t + " ", notr=True)
    out += prop("frameShape", "<enum>QFrame::NoFrame</enum>", t + " ")
    out += prop("verticalScrollBarPolicy", "<enum>Qt::ScrollBarAsNeeded</enum>", t + " ")
    out += prop("horizontalScrollBarPolicy", "<enum>Qt::ScrollBarAlwaysOff</enum>", t + " ")
    out += prop("autoScroll", "<bool>true</bool>", t + " ")
    out += t + ' <property name="showDropIndicator" stdset="0">\n' + t + '  <bool>false</bool>\n' + t + ' </property>\n'
    out += prop("animated", "<bool>true</bool>", t + " ")
    out += prop("expandsOnDoubleClick", "<bool>true</bool>", t + " ")
    out += t + ' <attribute name="headerVisible">\n' + t + '  <bool>false</bool>\n' + t + ' </attribute>\n'
    out += t + " <column>\n" + string_prop("text", "1", t + "  ", notr=True) + t + " </column>\n"
    for text, icon_name, children in TREE:
        out += tree_item(text, icon_name, children, t + " ")
    out += t + "</widget>\n" + i6 + "</item>\n"
    out += i6 + "<item>\n" + t + '<widget class="Line" name="line">\n'
    out += string_prop("styleSheet", "color: rgb(195, 195, 195);", t + " ", notr=True)
    out += prop("frameShadow", "<enum>QFrame::Plain</enum>", t + " ")
    out += prop("lineWidth", "<number>1</number>", t + " ")
    out += prop("orientation", "<enum>Qt::Vertical</enum>", t + " ")
    out += t + "</widget>\n" + i6 + "</item>\n"
    out += i6 + "<item>\n" + t + '<widget class="CurrentOnlyStackedWidget" name="stackedWidget">\n'
    out += prop("sizePolicy", '<sizepolicy hsizetype="Expanding" vsizetype="Expanding"><horstretch>1</horstretch>'
                '<verstretch>1</verstretch></sizepolicy>', t + " ")
    out += prop("currentIndex", "<number>-1</number>", t + " ")
    out += t + "</widget>\n" + i6 + "</item>\n"
    out += i5 + "</layout>\n" + i4 + "</item>\n"
    out += i4 + "<item>\n" + i5 + '<widget class="Line" name="line_2">\n'
    out += prop("frameShadow", "<enum>QFrame::Sunken</enum>", i6)
    out += prop("orientation", "<enum>Qt::Horizontal</enum>", i6)
    out += i5 + "</widget>\n" + i4 + "</item>\n"
    out += i3 + "</layout>\n" + i2 + "</widget>\n"

    out += i2 + '<widget class="QMenuBar" name="menubar">\n'
    out += prop("geometry", "<rect><x>0</x><y>0</y><width>919</width><height>20</height></rect>", i3)
    for name, title, entries in MENUS:
        out += menu(name, title, entries, i3)
    for name, _, _ in MENUS:
        out += '%s<addaction name="%s"/>\n' % (i3, name)
    out += i2 + "</widget>\n"
    out += i2 + '<widget class="QStatusBar" name="statusbar">\n'
    out += string_prop("styleSheet", "background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);", i3, notr=True)
    out += i2 + "</widget>\n"
    out += toolbar("toolBar", ["action_11", "action_12", "action", "action_2"], False, i2)
    out += toolbar("toolBar_2", ["action_5", "action_8"], True, i2)

    for name, icon_name, text, tip, shortcut in ACTIONS:
        out += '%s<action name="%s">\n' % (i2, name)
        if icon_name:
            out += icon(icon_name, i3)
        out += string_prop("text", text, i3)
        if tip:
            out += string_prop("toolTip", text, i3)
        if shortcut:
            out += string_prop("shortcut", shortcut, i3, notr=True)
        out += i2 + "</action>\n"
    out += " </widget>\n"
    out += (" <customwidgets>\n  <customwidget>\n   <class>CurrentOnlyStackedWidget</class>\n"
            "   <extends>QStackedWidget</extends>\n   <header>shell/current_only_stacked_widget.h</header>\n"
            "   <container>1</container>\n  </customwidget>\n </customwidgets>\n")
    out += ' <resources>\n  <include location="%s"/>\n </resources>\n <connections/>\n</ui>\n' % QRC
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(out)


if __name__ == "__main__":
    main()

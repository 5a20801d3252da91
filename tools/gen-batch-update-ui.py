#!/usr/bin/env python3
"""Writes forms/batch_update_dialog.ui, the batch update dialog's form."""
import os

from ui_tree import *  # noqa: F401,F403 (the node kinds and property helpers)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "forms", "batch_update_dialog.ui")

YAHEI_11 = {"family": "Microsoft YaHei", "pointsize": 11}
CAPTION_SHEET = "color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);"
PATH_SHEET = "color: rgb(85, 0, 180);\nbackground-color: rgba(184, 184, 184, 150);"
INTRO_HTML = ("<html><head/><body>"
              "<p><span style=\" font-weight:600;\">1.选择目标固件。</span></p>"
              "<p><span style=\" font-weight:600;\">2.按下启动按键等待设备自动连接。</span></p>"
              "<p><span style=\" font-weight:600;\">3.按住设备的PTT+顶键开机，自动开始升级。</span></p>"
              "<p><span style=\" font-weight:600;\">4.等待升级完成。</span></p></body></html>")


def caption(name, text):
    return Widget("QLabel", name, [p_size("minimumSize", 136, 28), p_size("maximumSize", 136, 32), p_font(YAHEI_11),
                                   p_sheet(CAPTION_SHEET), p_string("text", text), p_align(RIGHT),
                                   p_number("indent", 3)])


def path_edit(name):
    return Widget("QLineEdit", name, [p_size("minimumSize", 120, 28), p_size("maximumSize", MAX, 32),
                                      p_font(YAHEI_11), p_sheet(PATH_SHEET), p_bool("frame", False),
                                      p_align(LEFT), p_bool("readOnly", True), p_bool("clearButtonEnabled", False)])


def button(name, text):
    return Widget("QPushButton", name, [p_size("minimumSize", 0, 28), p_size("maximumSize", MAX, 32),
                                        p_string("text", text)])


def icon_button(name, icon, tip):
    return Widget("QPushButton", name, [p_size("minimumSize", 32, 32), p_size("maximumSize", 96, 96),
                                        p_string("toolTip", tip), p_string("text", "", notr=True),
                                        p_icon(icon),
                                        p_size("iconSize", 96, 96), p_bool("flat", True)])


def file_row(layout, label, edit, browse, clear):
    return Layout("QHBoxLayout", layout, [caption(label[0], label[1]), path_edit(edit), button(browse, "选择"),
                                          button(clear, "清空")], [p_number("spacing", 4)])


def spin(name, value):
    return Widget("QSpinBox", name, [p_bool("enabled", False), p_number("maximum", 99), p_number("value", value)])


def options():
    serial = Layout("QHBoxLayout", "horizontalLayout_7", [
        Widget("QLabel", "label_7", [p_string("text", "序列号")]),
        Widget("QLineEdit", "lineEdit_3", [p_bool("enabled", False), p_number("maxLength", 99), p_align(CENTER),
                                           p_bool("readOnly", True)])])
    hardware = Layout("QHBoxLayout", "horizontalLayout_8", [
        Widget("QLabel", "label_8", [p_string("text", "硬件版本")]), spin("spinBox", 2),
        Widget("QLabel", "label_3", [p_string("text", ".", notr=True)]), spin("spinBox_2", 3),
        Widget("QLabel", "label_4", [p_string("text", ".", notr=True)]), spin("spinBox_3", 0)])
    return Layout("QVBoxLayout", "verticalLayout_3", [
        serial, hardware, hline("line"),
        Widget("QCheckBox", "checkBox_2", [p_string("text", "写入序列号版本")]),
        Widget("QCheckBox", "checkBox", [p_string("text", "更新后重启"), p_bool("checked", True)]),
        hline("line_2"),
        Widget("QCheckBox", "checkBox_3", [p_string("text", "版本比较提醒")])], [p_number("spacing", 4)])


def dialog():
    intro = Widget("QTextBrowser", "textBrowser", [p_size("maximumSize", MAX, 130),
        p_font({"pointsize": 9}), p_sheet("color: rgb(85, 0, 180);\nbackground-color: transparent;"),
        p_enum("frameShape", "QFrame::NoFrame"), p_enum("verticalScrollBarPolicy", "Qt::ScrollBarAlwaysOff"),
        p_string("html", INTRO_HTML)])
    top = Layout("QHBoxLayout", "horizontalLayout_10", [
        intro, options(), icon_button("pushButton_3", ":/ICON/ICON/Play.png", "启动"),
        icon_button("pushButton_4", ":/ICON/ICON/Stop.png", "停止")])
    files = Layout("QVBoxLayout", "verticalLayout_files", [
        file_row("horizontalLayout_5", ("label_5", "MCU固件"), "lineEdit_1", "pushButton_5", "pushButton_6"),
        hline("line_25"),
        file_row("horizontalLayout_6", ("label_6", "FLASH数据"), "lineEdit_2", "pushButton_7", "pushButton_8")],
        [p_number("spacing", 2)])
    status_font = {"pointsize": 10, "weight": 75, "bold": True}
    # One status line under the other, each wrapping its text inside the window's width.
    status_props = [p_font(status_font), p_policy("Ignored", "Preferred"), p_bool("wordWrap", True),
                    p_string("text", "", notr=True)]
    status = Layout("QVBoxLayout", "verticalLayout_status", [
        Widget("QLabel", "label", list(status_props)), Widget("QLabel", "label_2", list(status_props))],
        [p_number("spacing", 2)])
    body = Layout("QVBoxLayout", "verticalLayout", [top, files, Widget("QTableWidget", "tableWidget", []), status],
                  [p_number("spacing", 6)])
    return Widget("QDialog", "Batch_Update_Dialog", [
        p_geometry(958, 560),
        p_string("windowTitle", "设备批量升级")], layout=body)


def main():
    write_ui(OUT, dialog(), "Generated by tools/gen-batch-update-ui.py; edit the script.")


if __name__ == "__main__":
    main()

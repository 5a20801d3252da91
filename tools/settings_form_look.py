"""The one look of the settings pages and dialogs, as building blocks of designer forms.

A form is a tree of form_xml's Widget, Layout and Spacer nodes; Form(...).write(path) writes it
as a .ui file in designer's own layout (form_xml.VALUE_LINES). The helpers below (title block,
section header, separator line, label and value cells, rows, spacers, scroll body, page and
dialog frames) carry the shared fonts, style sheets, sizes and policies, so a form script only
lists object names, texts and the sizes that differ per form. Used by tools/gen-settings-forms.py,
gen-options-forms.py and gen-aprs-forms.py:

    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from settings_form_look import *
"""
import form_xml as fx
from form_xml import MAX, Layout, Spacer, Widget  # noqa: F401

TITLE_STYLE = ("color: rgb(255, 255, 255);\n"
               "background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, "
               "stop:0.0113636 rgba(248, 255, 255, 255), stop:0.5 rgba(85, 0, 180, 255), "
               "stop:1 rgba(255, 255, 255, 255));")
SECTION_STYLE = ("QLabel {\n  padding: 2px;\n  color: rgb(255, 255, 255);\n"
                 "  background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, "
                 "stop:0 rgba(85, 0, 180, 255), stop:1 rgba(255, 255, 255, 255));\n}")
SUBSECTION_STYLE = ("QLabel {\n  padding: 2px;\n  color: rgb(255, 255, 255);\n"
                    "  background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, "
                    "stop:0 rgba(85, 0, 180, 180), stop:1 rgba(255, 255, 255, 180));\n}")
LABEL_CELL_STYLE = "color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);"
VALUE_CELL_STYLE = "background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);"
DIALOG_STYLE = "QDialog {\n  background-color: rgba(85, 0, 180, 128);\n  border-radius: 4px;\n}"
WHITE_STYLE = "background-color: rgb(255, 255, 255);"

TITLE_FONT = ("微软雅黑", 14, 75)
HEADER_FONT = (None, 12, None)
CELL_FONT = ("Microsoft YaHei", 11, None)
VALUE_FONT = ("Microsoft YaHei", 11, 50)


# --- property values; a form pairs each with its name: ("text", p_string(...)) ---

def p_string(value, notr=False):
    return fx.string(value, notr) if value != "" else fx.empty_string()


p_number, p_bool, p_enum, p_set = fx.number, fx.boolean, fx.enum, fx.flags
p_size, p_rect, p_policy, p_cstring = fx.size, fx.rect, fx.size_policy, fx.cstring


def p_font(font):
    """font: (family or None, point size, weight or None); a weight of 75 or more is bold."""
    family, size, weight = font
    return fx.font(family, size or None, weight, bold=None if weight is None else weight >= 75)


# --- tree ---

def VBox(name, spacing=0, margins=None, items=None, props=None):
    return Layout("QVBoxLayout", name, items, props, spacing, margins)


def HBox(name, spacing=0, margins=None, items=None, props=None):
    return Layout("QHBoxLayout", name, items, props, spacing, margins)


# --- elements ---

def fixed_height(h):
    return [("minimumSize", p_size(0, h)), ("maximumSize", p_size(MAX, h))]


def min_max(min_w, min_h, max_w, max_h):
    return [("minimumSize", p_size(min_w, min_h)), ("maximumSize", p_size(max_w, max_h))]


def Title_Label(name, text, policy=None):
    props = []
    if policy:
        props.append(("sizePolicy", p_policy(*policy)))
    props += fixed_height(26) + [
        ("font", p_font(TITLE_FONT)),
        ("styleSheet", p_string(TITLE_STYLE, notr=True)),
        ("frameShape", p_enum("QFrame::NoFrame")),
        ("frameShadow", p_enum("QFrame::Plain")),
        ("text", p_string(text)),
        ("alignment", p_set("Qt::AlignCenter")),
        ("indent", p_number(3)),
    ]
    return Widget("QLabel", name, props)


Line = fx.hline


def Gap_Label(name="label_4", policy=("Expanding", "Preferred")):
    return Widget("QLabel", name, [("sizePolicy", p_policy(*policy))] + fixed_height(5)
                  + [("text", p_string(""))])


def Section_Header(name, text, policy=None):
    props = []
    if policy:
        props.append(("sizePolicy", p_policy(*policy)))
    props += fixed_height(25) + [
        ("font", p_font(HEADER_FONT)),
        ("styleSheet", p_string(SECTION_STYLE, notr=True)),
        ("text", p_string(text)),
        ("alignment", p_set("Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter")),
    ]
    return Widget("QLabel", name, props)


def Sub_Section_Header(name, text):
    return Widget("QLabel", name, fixed_height(25) + [
        ("font", p_font((None, 11, None))),
        ("styleSheet", p_string(SUBSECTION_STYLE, notr=True)),
        ("text", p_string(text)),
        ("alignment", p_set("Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter")),
    ])


def Label_Cell(name, text, width=136, min_w=None, max_w=None):
    """A fixed width, or a minimum and maximum width; always 22 high."""
    lo = min_w if min_w is not None else width
    hi = max_w if max_w is not None else width
    return Widget("QLabel", name, [("sizePolicy", p_policy("Fixed", "Preferred"))]
                  + min_max(lo, 22, hi, 22) + [
        ("font", p_font(CELL_FONT)),
        ("styleSheet", p_string(LABEL_CELL_STYLE, notr=True)),
        ("text", p_string(text)),
        ("alignment", p_set("Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter")),
        ("indent", p_number(3)),
    ])


def Combo_Cell(name, min_w=120, max_w=180, height=22, extra=None):
    return Widget("QComboBox", name, [("sizePolicy", p_policy("Preferred", "Preferred"))]
                  + min_max(min_w, height, max_w, height) + [
        ("font", p_font(VALUE_FONT)),
        ("autoFillBackground", p_bool(False)),
        ("styleSheet", p_string(VALUE_CELL_STYLE, notr=True)),
        ("editable", p_bool(False)),
        ("insertPolicy", p_enum("QComboBox::InsertAtBottom")),
        ("sizeAdjustPolicy", p_enum("QComboBox::AdjustToContentsOnFirstShow")),
        ("duplicatesEnabled", p_bool(False)),
        ("frame", p_bool(False)),
    ] + list(extra or []))


def Check_Cell(name, checked=False, font_9=False, props=None):
    out = []
    if font_9:
        out.append(("font", p_font((None, 9, None))))
    out += list(props or [])
    out += [("text", p_string("")), ("checked", p_bool(checked))]
    return Widget("QCheckBox", name, out)


def Value_Line_Edit(name, max_length, read_only=False, min_size=(120, 22), max_size=(200, 24)):
    """A line edit in the value look (radio information page)."""
    return Widget("QLineEdit", name, min_max(min_size[0], min_size[1], max_size[0], max_size[1]) + [
        ("font", p_font(VALUE_FONT)),
        ("autoFillBackground", p_bool(False)),
        ("styleSheet", p_string(WHITE_STYLE, notr=True)),
        ("text", p_string("")),
        ("maxLength", p_number(max_length)),
        ("frame", p_bool(False)),
        ("alignment", p_set("Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter")),
        ("readOnly", p_bool(read_only)),
        ("clearButtonEnabled", p_bool(False)),
    ])


def Row(layout_name, *cells, spacing=2):
    return HBox(layout_name, spacing=spacing, items=cells)


# Spacers of the look.
def Section_Gap(name):
    return Spacer(name, "Vertical", 20, 20, "Fixed")


def Column_End(name):
    return Spacer(name, "Vertical", 20, 10, "MinimumExpanding")


def Column_Gap(name):
    return Spacer(name, "Horizontal", 40, 20, "Fixed")


def Closing(name, w=40, h=20, size_type="Expanding"):
    return Spacer(name, "Horizontal", w, h, size_type)


def Section(layout_name, header, header_line, rows, spacing=0, margins=None):
    """rows: (row layout, line) pairs; a section's header, its line, then each row and its line."""
    items = [header, Line(header_line)]
    for row, line in rows:
        items += [row, Line(line)]
    return VBox(layout_name, spacing=spacing, margins=margins, items=items)


def Title_Block(title_name, title_text, gap_policy, title_policy=None, name="verticalLayout_2"):
    return VBox(name, 0, items=[Title_Label(title_name, title_text, title_policy), Line("line_17"),
                                Gap_Label("label_4", gap_policy)])


def Scroll_Body(contents_w, contents_h, contents_layout, name="scrollArea", contents="scrollAreaWidgetContents"):
    area = Widget("QScrollArea", name, [
        ("sizePolicy", p_policy("Expanding", "Expanding", 1, 1)),
        ("frameShape", p_enum("QFrame::NoFrame")),
        ("verticalScrollBarPolicy", p_enum("Qt::ScrollBarAsNeeded")),
        ("horizontalScrollBarPolicy", p_enum("Qt::ScrollBarAsNeeded")),
        ("widgetResizable", p_bool(True)),
    ])
    area.children.append(Widget("QWidget", contents, [("geometry", p_rect(0, 0, contents_w, contents_h))],
                                layout=contents_layout))
    return area


def Page_Layout(name, items):
    """The top layout of a page: spacing 0, margins 6, 0, 0, 0."""
    return VBox(name, 0, (6, 0, 0, 0), items)


def Button_Row(layout_name, ok_name, cancel_name, spacer_name):
    """The dialog's closing row: OK, a stretch, Cancel."""
    ok = Widget("QPushButton", ok_name, [("text", p_string("确定")), ("flat", p_bool(False))])
    cancel = Widget("QPushButton", cancel_name, [("text", p_string("取消")), ("flat", p_bool(False))])
    return HBox(layout_name, spacing=None, items=[ok, Closing(spacer_name), cancel])


class Form:
    """A page (window title "Form") or a dialog (base QDialog, title "Dialog", dialog style sheet)."""

    def __init__(self, class_name, size, layout, base="QWidget", window_title=None, style_sheet=None,
                 extra_props=None):
        self.class_name, self.size, self.layout, self.base = class_name, size, layout, base
        self.window_title = window_title if window_title is not None else (
            "Dialog" if base == "QDialog" else "Form")
        if style_sheet is None and base == "QDialog":
            style_sheet = DIALOG_STYLE
        self.style_sheet = style_sheet
        self.extra_props = list(extra_props or [])

    def ui(self):
        props = [("geometry", p_rect(0, 0, self.size[0], self.size[1])),
                 ("windowTitle", p_string(self.window_title))]
        if self.style_sheet:
            props.append(("styleSheet", p_string(self.style_sheet, notr=True)))
        props += self.extra_props
        return fx.ui(self.class_name, Widget(self.base, self.class_name, props, layout=self.layout))

    def write(self, path, generator):
        fx.write_form(path, self.ui(), fx.VALUE_LINES, "Generated by %s; edit the script, not this file." % generator)

"""Property pairs and common widgets for the form scripts that spell out each widget's properties.

The node kinds and the writer are form_xml's; a p_ helper gives a (name, value) pair for a
Widget's or Layout's props; banner, section_title, gap and the lines are the pieces several of
these forms share; write_ui() writes a form an element to a line."""
import form_xml as fx
from form_xml import (MAX, ONE_LINE, PROPERTY_LINES, TOP_LINES, VALUE_LINES, Layout, Spacer, Widget,  # noqa: F401
                      hline, numbered_spacer, restart_spacer_numbers, ui, write_form)

RESOURCES = "../resources/resources.qrc"

RIGHT = "Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter"
LEFT = "Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter"
CENTER = "Qt::AlignCenter"

BANNER_SHEET = ("QLabel{\n\tcolor: rgb(255, 255, 255);\n\tbackground-color: qlineargradient(spread:pad, x1:0, y1:0.5, "
                "x2:1, y2:0.5, stop:0.0113636 rgba(248, 255, 255, 255), stop:0.5 rgba(85, 0, 180, 255), "
                "stop:1 rgba(255, 255, 255, 255));\n}")
BANNER_FONT = {"family": "微软雅黑", "pointsize": 14, "weight": 75, "bold": True}
SECTION_SHEET = ("QLabel{\n    padding: 2px;\n\tcolor: rgb(255, 255, 255);\n\tbackground-color: qlineargradient("
                 "spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, stop:0 rgba(85, 0, 180, 255), stop:1 rgba(255, 255, 255, 255));\n}")


def p_string(name, value, notr=False):
    return name, fx.string(value, notr)


def p_number(name, value):
    return name, fx.number(value)


def p_bool(name, value):
    return name, fx.boolean(value)


def p_enum(name, value):
    return name, fx.enum(value)


def p_set(name, value):
    return name, fx.flags(value)


def p_size(name, w, h):
    return name, fx.size(w, h)


def p_geometry(w, h):
    return "geometry", fx.rect(0, 0, w, h)


def p_policy(h, v, h_stretch=0, v_stretch=0):
    return "sizePolicy", fx.size_policy(h, v, h_stretch, v_stretch)


def p_font(fields):
    """fields: a dict of font()'s arguments."""
    return "font", fx.font(**fields)


def p_icon(path, name="icon"):
    return name, fx.iconset(RESOURCES, path)


def p_fixed(w, h):
    return [p_size("minimumSize", w, h), p_size("maximumSize", w, h)]


def p_sheet(text):
    return p_string("styleSheet", text, notr=True)


def p_align(value):
    return p_set("alignment", value)


def banner(name, text, sheet=BANNER_SHEET, shadow=None):
    """A page's or dialog's title banner: 26 pixels high, 14-point bold, centred; shadow, a frame
    shadow ("QFrame::Plain") where a form names one."""
    props = [p_size("minimumSize", 0, 26), p_size("maximumSize", MAX, 26), p_font(BANNER_FONT), p_sheet(sheet),
             p_enum("frameShape", "QFrame::NoFrame")]
    if shadow:
        props.append(p_enum("frameShadow", shadow))
    return Widget("QLabel", name, props + [p_string("text", text), p_align(CENTER), p_number("indent", 3)])


def section_title(name, text):
    """A section's header: 25 pixels high, 12-point, left."""
    return Widget("QLabel", name, [p_size("minimumSize", 0, 25), p_size("maximumSize", MAX, 25),
                                   p_font({"pointsize": 12}), p_sheet(SECTION_SHEET), p_string("text", text),
                                   p_align(LEFT)])


def gap(name):
    """The 5-pixel gap under a title banner."""
    return Widget("QLabel", name, [p_policy("Expanding", "Preferred"), p_size("minimumSize", 0, 5),
                                   p_size("maximumSize", MAX, 5), p_string("text", "", notr=True)])


def vline(name, colour=None):
    """Sunken, or plain in colour ("255, 255, 255")."""
    props = [p_enum("frameShape", "QFrame::VLine")]
    if colour is None:
        props.append(p_enum("frameShadow", "QFrame::Sunken"))
    else:
        props.append(p_enum("frameShadow", "QFrame::Plain"))
        props.append(p_sheet("color: rgb(%s);" % colour))
    return Widget("QFrame", name, props)


def write_ui(path, top, comment):
    write_form(path, ui(top.name, top), PROPERTY_LINES, comment)

"""Property pairs and plain lines for the form scripts that spell out each widget's properties.

The node kinds and the writer are form_xml's; a p_ helper gives a (name, value) pair for a
Widget's or Layout's props, and write_ui() writes a form an element to a line."""
import form_xml as fx
from form_xml import (MAX, ONE_LINE, PROPERTY_LINES, TOP_LINES, VALUE_LINES, Layout, Spacer, Widget,  # noqa: F401
                      hline, numbered_spacer, restart_spacer_numbers, ui, write_form)

RESOURCES = "../resources/resources.qrc"

RIGHT = "Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter"
LEFT = "Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter"
CENTER = "Qt::AlignCenter"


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

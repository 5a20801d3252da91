"""Designer form XML: the one writer of the .ui files the form scripts in this folder generate.

A script builds its form as a tree of Widget, Layout and Spacer nodes (plain Element objects for
what has no node kind: actions, menus' entries, tree items, table rows and columns, attributes),
takes property values from the constructors below and passes the form's <ui> element to
write_form() with a wrap. The wrap only decides where lines break; the committed forms keep the
layout they were first written in, so that running a script again changes no byte:

    ONE_LINE        no breaks at all; a script adds the few it keeps as text of its own
    TOP_LINES       the parts of <ui> on lines of their own, the widget tree on one line
    PROPERTY_LINES  an element to a line, a property with its value on one line
    VALUE_LINES     designer's own: a property's value on a line of its own
"""
from xml.sax.saxutils import escape

MAX = 16777215  # the largest size a widget may have


# ---- elements and their writer -------------------------------------------------------------------


class Element:
    """An element: its tag, its attributes as (name, value) pairs in order, and its content,
    elements (or nodes) and text. An empty one is written <tag/> unless it is a container
    (a widget), which keeps its closing tag."""

    def __init__(self, tag, attrs=(), content=(), container=False):
        self.tag, self.attrs, self.content = tag, list(attrs), list(content)
        self.container = container

    def element(self):
        return self


class Wrap:
    """Where a form breaks its lines: an element that holds an element breaks when breaks(tag)
    says so; its children then stand on lines of their own, one space deeper. An element that
    does not break keeps all it holds on its line."""

    def __init__(self, breaks):
        self.breaks = breaks


ONE_LINE = Wrap(lambda tag: False)
TOP_LINES = Wrap(lambda tag: tag == "ui")
PROPERTY_LINES = Wrap(lambda tag: tag != "property")
VALUE_LINES = Wrap(lambda tag: tag not in ("rect", "size", "sizepolicy", "font"))


def _write(element, wrap, depth, out):
    head = "<" + element.tag + "".join(' %s="%s"' % (name, escape(value, {'"': "&quot;"}))
                                       for name, value in element.attrs)
    if not element.content and not element.container:
        out.append(head + "/>")
        return
    out.append(head + ">")
    content = [c if isinstance(c, str) else c.element() for c in element.content]
    spread = wrap.breaks(element.tag) and (not content or any(not isinstance(c, str) for c in content))
    after_text = False
    for c in content:
        if isinstance(c, str):
            out.append(escape(c))
            after_text = True
            continue
        # Text runs on into the next element and the closing tag, as designer writes an icon set.
        if spread and not after_text:
            out.append("\n" + " " * (depth + 1))
        _write(c, wrap if spread else ONE_LINE, depth + 1, out)
        after_text = False
    if spread and not after_text:
        out.append("\n" + " " * depth)
    out.append("</%s>" % element.tag)


def form_text(ui_element, wrap, comment=None):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n']
    if comment:
        out.append("<!-- %s -->\n" % comment)
    _write(ui_element.element(), wrap, 0, out)
    out.append("\n")
    return "".join(out)


def write_form(path, ui_element, wrap, comment=None):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(form_text(ui_element, wrap, comment))


def ui(class_name, top, extra=(), resources=()):
    """The <ui> element of a form: its class, its top widget, then extra (custom widgets, tab
    stops), the resource files and no connections."""
    return Element("ui", [("version", "4.0")],
                   [Element("class", content=[class_name]), top] + list(extra)
                   + [Element("resources", content=resources), Element("connections")])


# ---- property values -----------------------------------------------------------------------------


def string(text, notr=False):
    return Element("string", [("notr", "true")] if notr else [], [text])


def empty_string():
    """<string/>, as designer writes an empty text."""
    return Element("string")


def cstring(text):
    return Element("cstring", content=[text])


def number(n):
    return Element("number", content=["%d" % n])


def boolean(value):
    return Element("bool", content=["true" if value else "false"])


def enum(value):
    return Element("enum", content=[value])


def flags(value):
    """A set of flags such as an alignment: "Qt::AlignLeft|Qt::AlignVCenter"."""
    return Element("set", content=[value])


def _numbers(tag, names, values):
    return Element(tag, content=[Element(n, content=["%d" % v]) for n, v in zip(names, values)])


def size(w, h):
    return _numbers("size", ("width", "height"), (w, h))


def rect(x, y, w, h):
    return _numbers("rect", ("x", "y", "width", "height"), (x, y, w, h))


def size_policy(h, v, h_stretch=0, v_stretch=0):
    return Element("sizepolicy", [("hsizetype", h), ("vsizetype", v)],
                   [Element("horstretch", content=["%d" % h_stretch]),
                    Element("verstretch", content=["%d" % v_stretch])])


def font(family=None, pointsize=None, weight=None, italic=None, bold=None, underline=None):
    """The fields given, in designer's order."""
    fields = []
    if family is not None:
        fields.append(Element("family", content=[family]))
    for tag, value in (("pointsize", pointsize), ("weight", weight)):
        if value is not None:
            fields.append(Element(tag, content=["%d" % value]))
    for tag, value in (("italic", italic), ("bold", bold), ("underline", underline)):
        if value is not None:
            fields.append(Element(tag, content=["true" if value else "false"]))
    return Element("font", content=fields)


def iconset(resource, path):
    return Element("iconset", [("resource", resource)], [Element("normaloff", content=[path]), path])


def prop(name, value, stdset=True):
    """A <property>; stdset=False marks one that is no Q_PROPERTY of the class (a dynamic one)."""
    return Element("property", [("name", name)] + ([] if stdset else [("stdset", "0")]), [value])


def attribute(name, value, stdset=True):
    return Element("attribute", [("name", name)] + ([] if stdset else [("stdset", "0")]), [value])


# ---- nodes ---------------------------------------------------------------------------------------


def _property(p):
    return prop(*p) if isinstance(p, tuple) else p


class Widget:
    """props: (name, value) pairs, or ready elements (a property with its stdset mark, an
    attribute); items: a combo box's (text, translatable) items; layout: its layout; children:
    the widgets and elements it holds (pages, actions, menus, rows and columns)."""

    def __init__(self, cls, name, props=None, layout=None, children=None, items=None):
        self.cls, self.name = cls, name
        self.props = list(props or [])
        self.layout = layout
        self.children = list(children or [])
        self.items = list(items or [])

    def element(self):
        content = [_property(p) for p in self.props]
        content += [Element("item", content=[prop("text", string(text, notr=not translatable))])
                    for text, translatable in self.items]
        if self.layout is not None:
            content.append(self.layout)
        content += self.children
        return Element("widget", [("class", self.cls), ("name", self.name)], content, container=True)


class Layout:
    """A layout: its spacing and (left, top, right, bottom) margins (None leaves one out), other
    properties as pairs, and its items, each put in an <item>."""

    def __init__(self, cls, name, items=None, props=None, spacing=None, margins=None, stretch=None):
        self.cls, self.name = cls, name
        self.items = list(items or [])
        self.props = list(props or [])
        self.spacing, self.margins, self.stretch = spacing, margins, stretch

    def add(self, *items):
        self.items.extend(items)
        return self

    def element(self):
        content = []
        if self.spacing is not None:
            content.append(prop("spacing", number(self.spacing)))
        for side, margin in zip(("left", "top", "right", "bottom"), self.margins or ()):
            if margin is not None:
                content.append(prop(side + "Margin", number(margin)))
        content += [_property(p) for p in self.props]
        content += [Element("item", content=[i]) for i in self.items]
        attrs = [("class", self.cls), ("name", self.name)]
        if self.stretch:
            attrs.append(("stretch", self.stretch))
        return Element("layout", attrs, content)


class Spacer:
    """orientation: "Horizontal" or "Vertical"; size_type: a QSizePolicy name such as "Fixed"."""

    def __init__(self, name, orientation, w, h, size_type):
        self.name, self.orientation, self.w, self.h, self.size_type = name, orientation, w, h, size_type

    def element(self):
        return Element("spacer", [("name", self.name)], [
            prop("orientation", enum("Qt::" + self.orientation)),
            prop("sizeType", enum("QSizePolicy::" + self.size_type)),
            prop("sizeHint", size(self.w, self.h), stdset=False)])


def hline(name):
    """A plain horizontal line, the separator every form uses."""
    return Widget("QFrame", name, [("frameShape", enum("QFrame::HLine")), ("frameShadow", enum("QFrame::Plain"))])


_spacers_made = [0]


def numbered_spacer(orientation, w, h, size_type):
    """A spacer named as designer names new ones, horizontalSpacer_N or verticalSpacer_N, N counting
    the spacers made since restart_spacer_numbers(); orientation "h" or "v"."""
    _spacers_made[0] += 1
    word = "horizontal" if orientation == "h" else "vertical"
    return Spacer("%sSpacer_%d" % (word, _spacers_made[0]), word.capitalize(), w, h, size_type)


def restart_spacer_numbers():
    _spacers_made[0] = 0

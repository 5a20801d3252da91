"""A small tree of designer nodes (widgets, layouts, spacers) written out as a .ui file.

The form generators in this folder describe their forms with these nodes."""
from xml.sax.saxutils import escape

MAX = 16777215

# ---- a small tree of designer nodes ------------------------------------------------------------


class Widget:
    def __init__(self, cls, name, props=None, child=None, layout=None, items=None):
        self.cls, self.name, self.props, self.child, self.layout = cls, name, props or [], child, layout
        self.items = items or []  # combo box items: (text, translatable)


class Layout:
    def __init__(self, cls, name, items, props=None):
        self.cls, self.name, self.items, self.props = cls, name, items, props or []


class Spacer:
    count = 0

    def __init__(self, orientation, width, height, size_type):
        Spacer.count += 1
        self.name = "%sSpacer_%d" % ("horizontal" if orientation == "h" else "vertical", Spacer.count)
        self.orientation, self.width, self.height, self.size_type = orientation, width, height, size_type


def p_string(name, value, notr=False):
    attr = ' notr="true"' if notr else ''
    return name, '<string%s>%s</string>' % (attr, escape(value))


def p_number(name, value):
    return name, '<number>%d</number>' % value


def p_bool(name, value):
    return name, '<bool>%s</bool>' % ("true" if value else "false")


def p_enum(name, value):
    return name, '<enum>%s</enum>' % value


def p_set(name, value):
    return name, '<set>%s</set>' % value


def p_size(name, w, h):
    return name, '<size><width>%d</width><height>%d</height></size>' % (w, h)


def p_policy(h, v):
    return "sizePolicy", '<sizepolicy hsizetype="%s" vsizetype="%s"><horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy>' % (h, v)


def p_font(font):
    body = ""
    if "family" in font:
        body += "<family>%s</family>" % escape(font["family"])
    body += "<pointsize>%d</pointsize>" % font["pointsize"]
    if "weight" in font:
        body += "<weight>%d</weight>" % font["weight"]
    if "italic" in font:
        body += "<italic>%s</italic>" % ("true" if font["italic"] else "false")
    if "bold" in font:
        body += "<bold>%s</bold>" % ("true" if font["bold"] else "false")
    return "font", "<font>%s</font>" % body


def p_fixed(w, h):
    return [p_size("minimumSize", w, h), p_size("maximumSize", w, h)]


def p_sheet(text):
    return p_string("styleSheet", text, notr=True)


def p_align(value):
    return p_set("alignment", value)


RIGHT = "Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter"
LEFT = "Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter"
CENTER = "Qt::AlignCenter"

def hline(name):
    return Widget("QFrame", name, [p_enum("frameShape", "QFrame::HLine"), p_enum("frameShadow", "QFrame::Plain")])


def vline(name, colour=None):
    props = [p_enum("frameShape", "QFrame::VLine")]
    if colour is None:
        props.append(p_enum("frameShadow", "QFrame::Sunken"))
    else:
        props.append(p_enum("frameShadow", "QFrame::Plain"))
        props.append(p_sheet("color: rgb(%s);" % colour))
    return Widget("QFrame", name, props)


# ---- writing -------------------------------------------------------------------------------------


def write_props(out, props, indent):
    for name, body in props:
        stdset = ' stdset="0"' if name == "sizeHint" else ''
        out.append('%s<property name="%s"%s>%s</property>' % (indent, name, stdset, body))


def write_widget(out, w, indent):
    out.append('%s<widget class="%s" name="%s">' % (indent, w.cls, w.name))
    write_props(out, w.props, indent + " ")
    for text, translatable in w.items:
        out.append('%s <item>' % indent)
        write_props(out, [p_string("text", text, notr=not translatable)], indent + "  ")
        out.append('%s </item>' % indent)
    if w.child:
        write_widget(out, w.child, indent + " ")
    if w.layout:
        write_layout(out, w.layout, indent + " ")
    out.append('%s</widget>' % indent)


def write_layout(out, l, indent):
    out.append('%s<layout class="%s" name="%s">' % (indent, l.cls, l.name))
    write_props(out, l.props, indent + " ")
    for item in l.items:
        out.append('%s <item>' % indent)
        if isinstance(item, Layout):
            write_layout(out, item, indent + "  ")
        elif isinstance(item, Spacer):
            orient = "Qt::Horizontal" if item.orientation == "h" else "Qt::Vertical"
            out.append('%s  <spacer name="%s">' % (indent, item.name))
            write_props(out, [p_enum("orientation", orient), p_enum("sizeType", "QSizePolicy::" + item.size_type),
                              p_size("sizeHint", item.width, item.height)], indent + "   ")
            out.append('%s  </spacer>' % indent)
        else:
            write_widget(out, item, indent + "  ")
        out.append('%s </item>' % indent)
    out.append('%s</layout>' % indent)



def write_ui(path, top, comment):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<!-- %s -->' % comment, '<ui version="4.0">',
           ' <class>%s</class>' % top.name]
    write_widget(out, top, " ")
    out += [' <resources/>', ' <connections/>', '</ui>', '']
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))

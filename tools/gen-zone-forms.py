#!/usr/bin/env python3
"""Writes the designer forms of the zone, scan-list and scan-edge pages into forms/:

  zone_set_form.ui, scanlist_set_form.ui      the name pages with their band rows
  zone_table_form.ui, scanlist_table_form.ui  the member tables
  scan_edge_set_form.ui                       the scan-edge page

The twins differ only in names and texts, so one description serves both. Run it again after
changing it and commit its output."""
import os
from xml.sax.saxutils import escape

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

TITLE_STYLE = ("color: rgb(255, 255, 255);\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
               "stop:0.0113636 rgba(248, 255, 255, 255), stop:0.5 rgba(85, 0, 180, 255), "
               "stop:1 rgba(255, 255, 255, 255));")
SECTION_STYLE = ("color: rgb(255, 255, 255);\npadding: 2px;\nbackground-color: qlineargradient(spread:pad, x1:0, "
                 "y1:0, x2:1, y2:0, stop:0 rgba(85, 0, 180, %d), stop:1 rgba(255, 255, 255, 255));")
BAND_LABEL_STYLE = "color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);"


class W:
    """A piece of form XML."""

    def __init__(self, text):
        self.text = text


def prop(name, inner):
    return '<property name="%s">%s</property>' % (name, inner)


def string(text, notr=False):
    return '<string%s>%s</string>' % (' notr="true"' if notr else '', escape(text))


def num(n):
    return '<number>%d</number>' % n


def font(family=None, size=None, bold=False, weight=None):
    parts = []
    if family:
        parts.append('<family>%s</family>' % escape(family))
    if size:
        parts.append('<pointsize>%d</pointsize>' % size)
    if weight is not None:
        parts.append('<weight>%d</weight>' % weight)
    if bold:
        parts.append('<bold>true</bold>')
    elif weight is not None:
        parts.append('<bold>false</bold>')
    return prop('font', '<font>%s</font>' % ''.join(parts))


def size(name, w, h):
    return prop(name, '<size><width>%d</width><height>%d</height></size>' % (w, h))


def policy(h, v, vstretch=0):
    return prop('sizePolicy', '<sizepolicy hsizetype="%s" vsizetype="%s"><horstretch>0</horstretch>'
                '<verstretch>%d</verstretch></sizepolicy>' % (h, v, vstretch))


def enum(name, value):
    return prop(name, '<enum>%s</enum>' % value)


def setset(name, value):
    return prop(name, '<set>%s</set>' % value)


def widget(cls, name, *props, children=''):
    return W('<widget class="%s" name="%s">%s%s</widget>' % (cls, name, ''.join(props), children))


def item(w):
    return '<item>%s</item>' % w.text


def layout(cls, name, items, spacing=None, margins=None, stretch=None):
    props = []
    if spacing is not None:
        props.append(prop('spacing', num(spacing)))
    if margins is not None:
        for side, m in zip(('leftMargin', 'topMargin', 'rightMargin', 'bottomMargin'), margins):
            props.append(prop(side, num(m)))
    extra = ' stretch="%s"' % stretch if stretch is not None else ''
    return W('<layout class="%s" name="%s"%s>%s%s</layout>' % (cls, name, extra, ''.join(props),
                                                               ''.join(item(i) for i in items)))


def spacer(name, orientation, w, h, policy_name):
    return W('<spacer name="%s">%s%s%s</spacer>' % (
        name, enum('orientation', 'Qt::' + orientation), enum('sizeType', 'QSizePolicy::' + policy_name),
        size('sizeHint', w, h)))


def line(name):
    return widget('QFrame', name, enum('frameShadow', 'QFrame::Plain'), enum('frameShape', 'QFrame::HLine'))


def title_label(name, text):
    return widget('QLabel', name, size('minimumSize', 0, 26), size('maximumSize', 16777215, 26),
                  font('微软雅黑', 14, bold=True, weight=75), prop('styleSheet', string(TITLE_STYLE, notr=True)),
                  enum('frameShape', 'QFrame::NoFrame'), prop('text', string(text)),
                  setset('alignment', 'Qt::AlignCenter'), prop('indent', num(3)))


def gap_label(name, fixed=True):
    props = [policy('Expanding', 'Preferred')]
    if fixed:
        props += [size('minimumSize', 0, 5), size('maximumSize', 16777215, 5)]
    else:
        props += [size('minimumSize', 0, 5), size('maximumSize', 16777215, 5)]
    return widget('QLabel', name, *props, prop('text', string('')))


def section_label(name, text, alpha=255, min_width=200):
    return widget('QLabel', name, size('minimumSize', min_width, 25), size('maximumSize', 16777215, 25),
                  font(size=12), prop('styleSheet', string(SECTION_STYLE % alpha, notr=True)),
                  prop('text', string(text)), setset('alignment', 'Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter'))


def band_label(name, text, min_h, max_h, align):
    return widget('QLabel', name, size('minimumSize', 140, min_h), size('maximumSize', 140, max_h),
                  font('Microsoft YaHei', 11), prop('styleSheet', string(BAND_LABEL_STYLE, notr=True)),
                  prop('text', string(text)), setset('alignment', align), prop('indent', num(3)))


def band_button(name):
    return widget('QToolButton', name, policy('Preferred', 'Fixed'), size('minimumSize', 260, 24),
                  font('Microsoft YaHei', 11, weight=50), prop('text', string('')),
                  enum('toolButtonStyle', 'Qt::ToolButtonTextOnly'))


def form(cls, base, w, h, top):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0">\n <class>%s</class>\n'
            '<widget class="%s" name="%s">%s%s%s</widget>\n<resources/>\n<connections/>\n</ui>\n' % (
                cls, base, cls,
                prop('geometry', '<rect><x>0</x><y>0</y><width>%d</width><height>%d</height></rect>' % (w, h)),
                prop('windowTitle', string('Form')), top.text))


def header_block(layout_name, title_name, title_text, line_name, gap_name):
    return layout('QVBoxLayout', layout_name, [title_label(title_name, title_text), line(line_name),
                                               gap_label(gap_name)], spacing=0)


# --- name pages ---------------------------------------------------------------------------------------------------

def name_page(zone):
    cls = 'ZONE_SET_FORM' if zone else 'SCANLIST_SET_FORM'
    what = '区域' if zone else '扫描列表'
    if zone:
        row_a = [band_label('label_18', 'A段区域', 24, 24, 'Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter'),
                 widget('QComboBox', 'comboBox_1', size('minimumSize', 260, 24), size('maximumSize', 16777215, 24))]
        row_b = [band_label('label_31', 'B段区域', 22, 22, 'Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter'),
                 widget('QComboBox', 'comboBox_2', size('minimumSize', 260, 24), size('maximumSize', 16777215, 24))]
    else:
        row_a = [band_label('label_18', 'A段扫描列表', 22, 24, 'Qt::AlignRight|Qt::AlignTrailing|Qt::AlignTop'),
                 band_button('toolButton_band_A')]
        row_b = [band_label('label_31', 'B段扫描列表', 22, 24, 'Qt::AlignRight|Qt::AlignTrailing|Qt::AlignTop'),
                 band_button('toolButton_band_B')]
    band_items = [section_label('label_5', '▼『基本设置』'), line('line_16'),
                  layout('QHBoxLayout', 'horizontalLayout_2', row_a, spacing=2), line('line_15'),
                  layout('QHBoxLayout', 'horizontalLayout_3', row_b, spacing=2)]
    if not zone:
        band_items += [line('line_scanList_mask_top'),
                       widget('QLabel', 'label_scanList_mask_hint', font('Microsoft YaHei', 9),
                              prop('styleSheet', string('color: rgb(160, 160, 160);', notr=True)),
                              prop('text', string('')), prop('wordWrap', '<bool>true</bool>'))]
    band_items.append(line('line_19'))
    table = widget('QTableWidget', 'tableWidget', policy('Preferred', 'Expanding', 1), size('minimumSize', 0, 0),
                   font(size=10), enum('frameShape', 'QFrame::NoFrame'),
                   enum('selectionMode', 'QAbstractItemView::SingleSelection'),
                   enum('selectionBehavior', 'QAbstractItemView::SelectRows'),
                   prop('showGrid', '<bool>true</bool>'), prop('wordWrap', '<bool>false</bool>'),
                   prop('cornerButtonEnabled', '<bool>false</bool>'),
                   prop('rowCount', num(16)), prop('columnCount', num(1)),
                   '<property name="nameListColumnWidths" stdset="0">%s</property>' % string('400', notr=True),
                   '<attribute name="horizontalHeaderStretchLastSection"><bool>false</bool></attribute>',
                   '<attribute name="verticalHeaderVisible"><bool>true</bool></attribute>',
                   '<attribute name="verticalHeaderDefaultSectionSize"><number>22</number></attribute>',
                   children=''.join('<row><property name="text"><string/></property></row>' for _ in range(16))
                   + '<column><property name="text"><string/></property></column>')
    names = layout('QVBoxLayout', 'verticalLayout_4', [section_label('label_3', '▼『%s名称』' % what), line('line_10'),
                                                       table], spacing=0, margins=(0, 0, 0, 0), stretch='0,0,1')
    left = layout('QVBoxLayout', 'verticalLayout_3',
                  [layout('QVBoxLayout', 'verticalLayout', band_items, spacing=0),
                   spacer('verticalSpacer', 'Vertical', 20, 20, 'Fixed'), names], spacing=0)
    body = layout('QHBoxLayout', 'horizontalLayout', [left, spacer('horizontalSpacer', 'Horizontal', 40, 20,
                                                                   'Expanding')])
    top = layout('QVBoxLayout', 'verticalLayout_6',
                 [header_block('verticalLayout_2', 'label_2', '|%s设置|' % what, 'line_17', 'label_4'), body],
                 spacing=0, margins=(6, 0, 0, 0))
    return form(cls, 'QWidget', 1042 if zone else 921, 819 if zone else 679, top)


# --- table pages --------------------------------------------------------------------------------------------------

def table_page(zone):
    cls = 'ZONE_TABLE_FORM' if zone else 'SCANLIST_TABLE_FORM'
    table = widget('QTableWidget', 'tableWidget', font(size=10), prop('autoFillBackground', '<bool>false</bool>'),
                   prop('styleSheet', string('', notr=True)), enum('frameShape', 'QFrame::Panel'),
                   enum('frameShadow', 'QFrame::Plain'), prop('lineWidth', num(0)), prop('midLineWidth', num(0)),
                   prop('autoScrollMargin', num(16)), prop('dragEnabled', '<bool>false</bool>'),
                   enum('defaultDropAction', 'Qt::IgnoreAction'),
                   enum('selectionMode', 'QAbstractItemView::ExtendedSelection'),
                   prop('showGrid', '<bool>true</bool>'), enum('gridStyle', 'Qt::DashDotDotLine'),
                   prop('wordWrap', '<bool>true</bool>'), prop('cornerButtonEnabled', '<bool>false</bool>'),
                   prop('rowCount', num(10)), prop('columnCount', num(23)),
                   '<attribute name="horizontalHeaderCascadingSectionResizes"><bool>false</bool></attribute>',
                   '<attribute name="horizontalHeaderShowSortIndicator" stdset="0"><bool>false</bool></attribute>',
                   '<attribute name="horizontalHeaderStretchLastSection"><bool>false</bool></attribute>',
                   '<attribute name="verticalHeaderCascadingSectionResizes"><bool>false</bool></attribute>',
                   '<attribute name="verticalHeaderShowSortIndicator" stdset="0"><bool>false</bool></attribute>',
                   '<attribute name="verticalHeaderStretchLastSection"><bool>false</bool></attribute>',
                   children=''.join('<row><property name="text"><string/></property></row>' for _ in range(10))
                   + ''.join('<column><property name="text"><string/></property></column>' for _ in range(23)))
    top = layout('QVBoxLayout', 'verticalLayout',
                 [header_block('verticalLayout_2', 'label_2', '|区域X|' if zone else '|扫描列表X|', 'line_17',
                               'label_4'), table],
                 spacing=0, margins=(6, 0, 0, 0))
    return form(cls, 'QWidget', 1055, 817, top)


# --- scan-edge page -----------------------------------------------------------------------------------------------

def scan_edge_page():
    cls = 'SCAN_EDGE_SET_FORM'
    align = 'Qt::AlignRight|Qt::AlignTrailing|Qt::AlignTop'
    picker = layout('QVBoxLayout', 'verticalLayout_vfo_band_picker', [
        section_label('label_vfo_basic_set', '▼『基本设置』'), line('line_below_vfo_basic_title'),
        layout('QHBoxLayout', 'horizontalLayout_band_a_row',
               [band_label('label_band_a', 'A段VFO扫描边界', 22, 22, align), band_button('comboBandA')], spacing=2),
        line('line_between_vfo_band_rows'),
        layout('QHBoxLayout', 'horizontalLayout_band_b_row',
               [band_label('label_band_b', 'B段VFO扫描边界', 22, 22, align), band_button('comboBandB')], spacing=2),
        line('line_below_vfo_band_b_row')], spacing=0, margins=(0, 0, 0, 0))
    table = widget('QTableWidget', 'tableWidget', policy('Preferred', 'Expanding', 1), font(size=10),
                   prop('autoFillBackground', '<bool>false</bool>'), enum('frameShape', 'QFrame::NoFrame'),
                   prop('lineWidth', num(0)), prop('midLineWidth', num(0)),
                   enum('sizeAdjustPolicy', 'QAbstractScrollArea::AdjustToContentsOnFirstShow'),
                   prop('autoScrollMargin', num(16)), prop('dragEnabled', '<bool>false</bool>'),
                   enum('selectionMode', 'QAbstractItemView::SingleSelection'),
                   enum('selectionBehavior', 'QAbstractItemView::SelectRows'),
                   enum('textElideMode', 'Qt::ElideMiddle'), prop('showGrid', '<bool>true</bool>'),
                   enum('gridStyle', 'Qt::DashDotDotLine'), prop('wordWrap', '<bool>true</bool>'),
                   prop('cornerButtonEnabled', '<bool>false</bool>'), prop('rowCount', num(16)),
                   prop('columnCount', num(5)),
                   '<property name="scanEdgeColumnWidths" stdset="0">%s</property>' % string('128,168,168,88,82', notr=True),
                   '<attribute name="horizontalHeaderStretchLastSection"><bool>false</bool></attribute>',
                   '<attribute name="verticalHeaderVisible"><bool>true</bool></attribute>',
                   '<attribute name="verticalHeaderDefaultSectionSize"><number>28</number></attribute>',
                   children=''.join('<row><property name="text"><string/></property></row>' for _ in range(16))
                   + ''.join('<column><property name="text"><string/></property></column>' for _ in range(5)))
    section = layout('QVBoxLayout', 'verticalLayout_tableSection', [
        widget('QLabel', 'label_scan_edge_table', size('minimumSize', 0, 25), size('maximumSize', 16777215, 25),
               font(size=12), prop('styleSheet', string(SECTION_STYLE % 180, notr=True)),
               prop('text', string('▼『扫描边界列表』')),
               setset('alignment', 'Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter')),
        line('line_scan_edge_table'), table], spacing=0)
    column = layout('QVBoxLayout', 'verticalLayout', [
        layout('QHBoxLayout', 'horizontalLayout_2',
               [picker, spacer('horizontalSpacer_2', 'Horizontal', 40, 20, 'Expanding')]),
        spacer('verticalSpacer', 'Vertical', 20, 20, 'Fixed'), section])
    body = layout('QHBoxLayout', 'horizontalLayout', [column, spacer('horizontalSpacer', 'Horizontal', 40, 20,
                                                                     'Preferred')], spacing=0)
    top = layout('QVBoxLayout', 'verticalLayout_2',
                 [header_block('verticalLayout_header', 'label_title', '|VFO 扫描边界|', 'line_under_title',
                               'label_top_gap'), body], spacing=0, margins=(6, 0, 0, 0))
    text = form(cls, 'QWidget', 641, 661, top)
    return text.replace('<resources/>', '<tabstops><tabstop>comboBandA</tabstop><tabstop>comboBandB</tabstop>'
                        '<tabstop>tableWidget</tabstop></tabstops>\n<resources/>')


def main():
    out = {
        'zone_set_form.ui': name_page(True),
        'scanlist_set_form.ui': name_page(False),
        'zone_table_form.ui': table_page(True),
        'scanlist_table_form.ui': table_page(False),
        'scan_edge_set_form.ui': scan_edge_page(),
    }
    for name, text in out.items():
        with open(os.path.join(ROOT, 'forms', name), 'w', encoding='utf-8') as f:
            f.write(text)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Writes the designer forms of the zone, scan-list and scan-edge pages into forms/:

  zone_set_form.ui, scanlist_set_form.ui      the name pages with their band rows
  zone_table_form.ui, scanlist_table_form.ui  the member tables
  scan_edge_set_form.ui                       the scan-edge page

The twins differ only in names and texts, so one description serves both. Run it again after
changing it and commit its output."""
import os

import form_xml as fx
from ui_tree import *  # noqa: F401,F403 (the node kinds and property helpers)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

TITLE_STYLE = ("color: rgb(255, 255, 255);\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
               "stop:0.0113636 rgba(248, 255, 255, 255), stop:0.5 rgba(85, 0, 180, 255), "
               "stop:1 rgba(255, 255, 255, 255));")
SECTION_STYLE = ("color: rgb(255, 255, 255);\npadding: 2px;\nbackground-color: qlineargradient(spread:pad, x1:0, "
                 "y1:0, x2:1, y2:0, stop:0 rgba(85, 0, 180, %d), stop:1 rgba(255, 255, 255, 255));")
BAND_LABEL_STYLE = "color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);"
TOP_RIGHT = 'Qt::AlignRight|Qt::AlignTrailing|Qt::AlignTop'
BAND_FONT = {'family': 'Microsoft YaHei', 'pointsize': 11}


def spacer(name, orientation, w, h, size_type):
    # These forms' spacers carry their size hint without designer's stdset mark.
    return fx.Element('spacer', [('name', name)], [
        fx.prop('orientation', fx.enum('Qt::' + orientation)),
        fx.prop('sizeType', fx.enum('QSizePolicy::' + size_type)),
        fx.prop('sizeHint', fx.size(w, h))])


def line(name):
    return Widget('QFrame', name, [p_enum('frameShadow', 'QFrame::Plain'), p_enum('frameShape', 'QFrame::HLine')])


def vbox(name, items, spacing=None, margins=None, stretch=None):
    return Layout('QVBoxLayout', name, items, spacing=spacing, margins=margins, stretch=stretch)


def hbox(name, items, spacing=None):
    return Layout('QHBoxLayout', name, items, spacing=spacing)


def gap_label(name):
    return Widget('QLabel', name, [p_policy('Expanding', 'Preferred'), p_size('minimumSize', 0, 5),
                                   p_size('maximumSize', MAX, 5), p_string('text', '')])


def section_label(name, text, alpha=255, min_width=200):
    return Widget('QLabel', name, [p_size('minimumSize', min_width, 25), p_size('maximumSize', MAX, 25),
                                   p_font({'pointsize': 12}), p_sheet(SECTION_STYLE % alpha), p_string('text', text),
                                   p_align(LEFT)])


def band_label(name, text, min_h, max_h, align):
    return Widget('QLabel', name, [p_size('minimumSize', 140, min_h), p_size('maximumSize', 140, max_h),
                                   p_font(BAND_FONT), p_sheet(BAND_LABEL_STYLE), p_string('text', text),
                                   p_set('alignment', align), p_number('indent', 3)])


def band_button(name):
    return Widget('QToolButton', name, [p_policy('Preferred', 'Fixed'), p_size('minimumSize', 260, 24),
                                        p_font(dict(BAND_FONT, weight=50, bold=False)), p_string('text', ''),
                                        p_enum('toolButtonStyle', 'Qt::ToolButtonTextOnly')])


def header_cells(rows, columns):
    """The table's empty header cells, rows then columns."""
    def cell(tag):
        return fx.Element(tag, content=[fx.prop('text', fx.empty_string())])
    return [cell('row') for _ in range(rows)] + [cell('column') for _ in range(columns)]


def column_widths(name, widths):
    return fx.prop(name, fx.string(widths, notr=True), stdset=False)


def header_attributes(*pairs, dynamic=()):
    """The header views' attributes: (name, bool or number) pairs; those named in dynamic are
    marked stdset="0"."""
    return [fx.attribute(name, fx.boolean(value) if isinstance(value, bool) else fx.number(value),
                         stdset=name not in dynamic) for name, value in pairs]


def form(cls, w, h, top, tab_stops=()):
    extra = [fx.Element('tabstops', content=[fx.Element('tabstop', content=[t]) for t in tab_stops])] if tab_stops else []
    doc = ui(cls, Widget('QWidget', cls, [p_geometry(w, h), p_string('windowTitle', 'Form')], layout=top), extra)
    # These forms were first written with the class indented and the rest flush left, the widget
    # tree on one line; they keep that.
    parts = doc.content
    doc.content = ['\n ', parts[0]] + [x for part in parts[1:] for x in ('\n', part)] + ['\n']
    return doc


def header_block(layout_name, title_name, title_text, line_name, gap_name):
    return vbox(layout_name, [banner(title_name, title_text, TITLE_STYLE), line(line_name), gap_label(gap_name)], spacing=0)


# --- name pages ---------------------------------------------------------------------------------------------------

def name_page(zone):
    cls = 'ZONE_SET_FORM' if zone else 'SCANLIST_SET_FORM'
    what = '区域' if zone else '扫描列表'
    if zone:
        row_a = [band_label('label_18', 'A段区域', 24, 24, RIGHT),
                 Widget('QComboBox', 'comboBox_1', [p_size('minimumSize', 260, 24), p_size('maximumSize', MAX, 24)])]
        row_b = [band_label('label_31', 'B段区域', 22, 22, RIGHT),
                 Widget('QComboBox', 'comboBox_2', [p_size('minimumSize', 260, 24), p_size('maximumSize', MAX, 24)])]
    else:
        row_a = [band_label('label_18', 'A段扫描列表', 22, 24, TOP_RIGHT), band_button('toolButton_band_A')]
        row_b = [band_label('label_31', 'B段扫描列表', 22, 24, TOP_RIGHT), band_button('toolButton_band_B')]
    band_items = [section_label('label_5', '▼『基本设置』'), line('line_16'),
                  hbox('horizontalLayout_2', row_a, spacing=2), line('line_15'),
                  hbox('horizontalLayout_3', row_b, spacing=2)]
    if not zone:
        band_items += [line('line_scanList_mask_top'),
                       Widget('QLabel', 'label_scanList_mask_hint', [
                           p_font({'family': 'Microsoft YaHei', 'pointsize': 9}),
                           p_sheet('color: rgb(160, 160, 160);'), p_string('text', ''), p_bool('wordWrap', True)])]
    band_items.append(line('line_19'))
    table = Widget('QTableWidget', 'tableWidget', [
        p_policy('Preferred', 'Expanding', 0, 1), p_size('minimumSize', 0, 0), p_font({'pointsize': 10}),
        p_enum('frameShape', 'QFrame::NoFrame'), p_enum('selectionMode', 'QAbstractItemView::SingleSelection'),
        p_enum('selectionBehavior', 'QAbstractItemView::SelectRows'), p_bool('showGrid', True),
        p_bool('wordWrap', False), p_bool('cornerButtonEnabled', False), p_number('rowCount', 16),
        p_number('columnCount', 1), column_widths('nameListColumnWidths', '400')]
        + header_attributes(('horizontalHeaderStretchLastSection', False), ('verticalHeaderVisible', True),
                            ('verticalHeaderDefaultSectionSize', 22)),
        children=header_cells(16, 1))
    names = vbox('verticalLayout_4', [section_label('label_3', '▼『%s名称』' % what), line('line_10'), table],
                 spacing=0, margins=(0, 0, 0, 0), stretch='0,0,1')
    left = vbox('verticalLayout_3', [vbox('verticalLayout', band_items, spacing=0),
                                     spacer('verticalSpacer', 'Vertical', 20, 20, 'Fixed'), names], spacing=0)
    body = hbox('horizontalLayout', [left, spacer('horizontalSpacer', 'Horizontal', 40, 20, 'Expanding')])
    top = vbox('verticalLayout_6', [header_block('verticalLayout_2', 'label_2', '|%s设置|' % what, 'line_17', 'label_4'),
                                    body], spacing=0, margins=(6, 0, 0, 0))
    return form(cls, 1042 if zone else 921, 819 if zone else 679, top)


# --- table pages --------------------------------------------------------------------------------------------------

def table_page(zone):
    cls = 'ZONE_TABLE_FORM' if zone else 'SCANLIST_TABLE_FORM'
    table = Widget('QTableWidget', 'tableWidget', [
        p_font({'pointsize': 10}), p_bool('autoFillBackground', False), p_sheet(''),
        p_enum('frameShape', 'QFrame::Panel'), p_enum('frameShadow', 'QFrame::Plain'), p_number('lineWidth', 0),
        p_number('midLineWidth', 0), p_number('autoScrollMargin', 16), p_bool('dragEnabled', False),
        p_enum('defaultDropAction', 'Qt::IgnoreAction'), p_enum('selectionMode', 'QAbstractItemView::ExtendedSelection'),
        p_bool('showGrid', True), p_enum('gridStyle', 'Qt::DashDotDotLine'), p_bool('wordWrap', True),
        p_bool('cornerButtonEnabled', False), p_number('rowCount', 10), p_number('columnCount', 23)]
        + header_attributes(('horizontalHeaderCascadingSectionResizes', False),
                            ('horizontalHeaderShowSortIndicator', False), ('horizontalHeaderStretchLastSection', False),
                            ('verticalHeaderCascadingSectionResizes', False), ('verticalHeaderShowSortIndicator', False),
                            ('verticalHeaderStretchLastSection', False),
                            dynamic=('horizontalHeaderShowSortIndicator', 'verticalHeaderShowSortIndicator')),
        children=header_cells(10, 23))
    top = vbox('verticalLayout', [header_block('verticalLayout_2', 'label_2', '|区域X|' if zone else '|扫描列表X|',
                                               'line_17', 'label_4'), table], spacing=0, margins=(6, 0, 0, 0))
    return form(cls, 1055, 817, top)


# --- scan-edge page -----------------------------------------------------------------------------------------------

def scan_edge_page():
    picker = vbox('verticalLayout_vfo_band_picker', [
        section_label('label_vfo_basic_set', '▼『基本设置』'), line('line_below_vfo_basic_title'),
        hbox('horizontalLayout_band_a_row',
             [band_label('label_band_a', 'A段VFO扫描边界', 22, 22, TOP_RIGHT), band_button('comboBandA')], spacing=2),
        line('line_between_vfo_band_rows'),
        hbox('horizontalLayout_band_b_row',
             [band_label('label_band_b', 'B段VFO扫描边界', 22, 22, TOP_RIGHT), band_button('comboBandB')], spacing=2),
        line('line_below_vfo_band_b_row')], spacing=0, margins=(0, 0, 0, 0))
    table = Widget('QTableWidget', 'tableWidget', [
        p_policy('Preferred', 'Expanding', 0, 1), p_font({'pointsize': 10}), p_bool('autoFillBackground', False),
        p_enum('frameShape', 'QFrame::NoFrame'), p_number('lineWidth', 0), p_number('midLineWidth', 0),
        p_enum('sizeAdjustPolicy', 'QAbstractScrollArea::AdjustToContentsOnFirstShow'),
        p_number('autoScrollMargin', 16), p_bool('dragEnabled', False),
        p_enum('selectionMode', 'QAbstractItemView::SingleSelection'),
        p_enum('selectionBehavior', 'QAbstractItemView::SelectRows'), p_enum('textElideMode', 'Qt::ElideMiddle'),
        p_bool('showGrid', True), p_enum('gridStyle', 'Qt::DashDotDotLine'), p_bool('wordWrap', True),
        p_bool('cornerButtonEnabled', False), p_number('rowCount', 16), p_number('columnCount', 5),
        column_widths('scanEdgeColumnWidths', '128,168,168,88,82')]
        + header_attributes(('horizontalHeaderStretchLastSection', False), ('verticalHeaderVisible', True),
                            ('verticalHeaderDefaultSectionSize', 28)),
        children=header_cells(16, 5))
    section = vbox('verticalLayout_tableSection', [
        section_label('label_scan_edge_table', '▼『扫描边界列表』', alpha=180, min_width=0),
        line('line_scan_edge_table'), table], spacing=0)
    column = vbox('verticalLayout', [
        hbox('horizontalLayout_2', [picker, spacer('horizontalSpacer_2', 'Horizontal', 40, 20, 'Expanding')]),
        spacer('verticalSpacer', 'Vertical', 20, 20, 'Fixed'), section])
    body = hbox('horizontalLayout', [column, spacer('horizontalSpacer', 'Horizontal', 40, 20, 'Preferred')], spacing=0)
    top = vbox('verticalLayout_2', [header_block('verticalLayout_header', 'label_title', '|VFO 扫描边界|',
                                                 'line_under_title', 'label_top_gap'), body],
               spacing=0, margins=(6, 0, 0, 0))
    return form('SCAN_EDGE_SET_FORM', 641, 661, top, tab_stops=('comboBandA', 'comboBandB', 'tableWidget'))


def main():
    out = {
        'zone_set_form.ui': name_page(True),
        'scanlist_set_form.ui': name_page(False),
        'zone_table_form.ui': table_page(True),
        'scanlist_table_form.ui': table_page(False),
        'scan_edge_set_form.ui': scan_edge_page(),
    }
    for name, doc in out.items():
        write_form(os.path.join(ROOT, 'forms', name), doc, ONE_LINE)


if __name__ == '__main__':
    main()

"""Prints a workbook as xlrd, an independent reader, sees it: a line for each cell, merge and break."""
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1], formatting_info=True, logfile=sys.stderr)
for sheet in book.sheets():
    print("sheet", ascii(sheet.name))
    for row in range(sheet.nrows):
        for column, cell in enumerate(sheet.row(row)):
            if cell.ctype != xlrd.XL_CELL_EMPTY:
                number_format = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
                print("cell", xlrd.cellname(row, column), ascii(cell.value), ascii(number_format), cell.xf_index,
                      sheet.rich_text_runlist_map.get((row, column), ""))
    for top, below, left, right in sorted(sheet.merged_cells):
        print("merge", xlrd.cellname(top, left), xlrd.cellname(below - 1, right - 1))
    for row, *_ in sheet.horizontal_page_breaks:
        print("break", row + 1)
    for column, info in sorted(sheet.colinfo_map.items()):
        if column < 256:
            print("width", xlrd.colname(column), info.width // 256)
for name in book.name_obj_list:
    print("name", name.name, name.scope, name.result and ascii(name.result.text))

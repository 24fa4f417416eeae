#!/usr/bin/python3
"""Writes the binary package list fixtures of the batch tests into tests/batch/fixtures/.

The .xls workbooks, and the CSV files in encodings that text editors tend to rewrite (UTF-16 with
a byte-order mark, Windows-1252 without one). Only needed to regenerate them: the build and the
tests read the committed files. Needs xlwt (Debian: apt-get install python3-xlwt), which installs
for the system Python: run by its name, the script runs on /usr/bin/python3 whatever python3 comes
first on PATH.

Usage: scripts/make-xls-fixtures.py [output folder]
       scripts/make-xls-fixtures.py examples [LIST ...]
The second form writes examples/xls/LIST.xls from examples/csv/LIST.csv for each LIST named (every
list when none is): the same package lists as workbooks, numbers as numeric cells, so that both
give the same libraries. examples/xls/ holds `scripts/make-xls-fixtures.py examples soic sop`.
"""

import csv
import datetime
import os
import sys

try:
    import xlwt
except ModuleNotFoundError:
    sys.exit(f"{sys.argv[0]}: {sys.executable} has no xlwt (Debian: apt-get install python3-xlwt, "
             "then run the script by its name)")

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "tests", "batch", "fixtures")

# The same list as soic_list.csv, with numbers as numeric cells: the reader must give the same texts.
SOIC_TYPE = "SOIC"
SOIC_NAMES = ["FootprintName", "PinCount", "Pitch", "Emin", "Emax", "Hmax", "Description"]
SOIC_ROWS = [
    ["SOIC127P600X175-8N", 8, 1.27, 5.8, 6.2, 1.75, 'Small outline, 8 "gull" leads'],
    ["SOIC127P600X175-14N", 14, 1.27, 5.8, 6.2, 1.75, "Pitch 1.27, body 3.9 mm"],
    ["SOIC65P490X110-10L", 10, 0.65, 4.75, 5.05, 0.1, "Ø 0.3 µm coating"],
]


def write_rows(sheet, rows, start_row=0):
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            if value is not None:
                sheet.write(start_row + r, c, value)


def save(book, out, name):
    path = os.path.join(out, name)
    book.save(path)
    print("wrote", path)


def soic_list(out):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Packages")
    write_rows(sheet, [[SOIC_TYPE], SOIC_NAMES] + SOIC_ROWS)
    save(book, out, "soic_list.xls")


def edge_cases(out):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("First")
    date_style = xlwt.easyxf(num_format_str="YYYY-MM-DD")
    # Column C has no field name: its cells are ignored. Row 5 is empty: skipped, leaving a gap.
    write_rows(sheet, [
        ["QFN", None, None, "ignored on line 1"],
        ["Name", "Count", None, "Size", "Flag"],
        ["A", 3, "not stored", 2.5, True],
        ["B", -7, "x", 0.1, False],
    ])
    # Row 6 (package 4): an empty cell under "Count" is stored as an empty text.
    write_rows(sheet, [["C", None, None, 1e-05, "True"]], start_row=5)
    sheet.write(6, 0, "D")
    sheet.write(6, 1, 123456789012)
    sheet.write(6, 3, datetime.date(2024, 3, 14), date_style)
    sheet.write(6, 4, "")
    # A second sheet the reader must not look at.
    other = book.add_sheet("Second")
    write_rows(other, [["BGA"], ["X"], ["1"]])
    save(book, out, "edge_cases.xls")


def failures(out):
    book = xlwt.Workbook(encoding="utf-8")
    write_rows(book.add_sheet("S"), [["SOIC"], ["FootprintName", "Pitch"]])
    save(book, out, "no_packages.xls")

    book = xlwt.Workbook(encoding="utf-8")
    write_rows(book.add_sheet("S"), [[None, "B1"], ["FootprintName", "Pitch"], ["X", 1.27]])
    save(book, out, "no_type.xls")

    book = xlwt.Workbook(encoding="utf-8")
    write_rows(book.add_sheet("S"), [["SOIC"], ["Pitch", "pitch", "Name", "Pitch"], [1, 2, "X", 4]])
    save(book, out, "duplicate_name.xls")


def oversized(out):
    # A valid list whose sheet claims every row and column of a sheet (one cell at IV65536): the
    # workbook library allocates a slot for each of those 16.7 million cells when it opens it.
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("S")
    write_rows(sheet, [[SOIC_TYPE], SOIC_NAMES] + SOIC_ROWS[:1])
    sheet.write(65535, 255, "far away")
    save(book, out, "oversized.xls")


def control_characters(out):
    # Control characters in values that become file names and console text, in an otherwise
    # complete SOIC-8 row (the columns of the batch manager's tests).
    names = ["FootprintName", "FootprintDescription", "Manufacturer", "ManufPkgCode", "QuenrowCode",
             "PCBLibrary", "DensityLevel", "PinCount", "Pitch", "Hmin", "Hmax", "Lmin", "Lmax", "Bmin",
             "Bmax", "Emin", "Emax", "Dmin", "Dmax", "Amax", "A1min", "AbsentPins"]
    row = ["ev\nil", "", "Acme", "MPC", "QC", "\x1b[31mred\tlib", "N", 8, 1.27, 5.8, 6.2, 0.4, 0.9, 0.31,
           0.51, 3.0, 3.2, 4.8, 5.0, 1.75, 0.1, ""]
    book = xlwt.Workbook(encoding="utf-8")
    write_rows(book.add_sheet("S"), [[SOIC_TYPE], names, row])
    save(book, out, "control_characters.xls")


def damaged(out):
    # A cell record whose length runs far past its end: the workbook library reads out of bounds
    # on it, and the reader must survive that with a message.
    with open(os.path.join(out, "soic_list.xls"), "rb") as f:
        data = bytearray(f.read())
    # The second cell record that refers to a shared string (cell A2).
    at = data.find(b"\xfd\x00\x0a\x00", data.find(b"\xfd\x00\x0a\x00") + 1)
    assert at >= 0, "no second shared-string cell record found"
    data[at + 2] = 0xAB
    path = os.path.join(out, "damaged.xls")
    with open(path, "wb") as f:
        f.write(bytes(data))
    print("wrote", path)


def encoded_csv(out):
    text = 'SOIC,,,\r\nFootprintName,Description\r\nA,"Ø 0.3 µm, coated – 2 €"\r\nB,plain\r\n'
    for name, data in [
        ("utf16le_bom.csv", b"\xff\xfe" + text.encode("utf-16-le")),
        ("utf16be_bom.csv", b"\xfe\xff" + text.encode("utf-16-be")),
        ("cp1252.csv", text.encode("cp1252")),
    ]:
        path = os.path.join(out, name)
        with open(path, "wb") as f:
            f.write(data)
        print("wrote", path)


def numeric_or_text(text):
    """A number cell for a plain decimal number, else the text as it is."""
    try:
        value = float(text)
    except ValueError:
        return text
    if text.strip() != text or text.lower() in ("nan", "inf", "-inf", "infinity"):
        return text
    return int(value) if value.is_integer() and "." not in text else value


def examples(lists):
    source = os.path.join(HERE, "..", "examples", "csv")
    out = os.path.join(HERE, "..", "examples", "xls")
    os.makedirs(out, exist_ok=True)
    names = [name + ".csv" for name in lists] if lists else sorted(os.listdir(source))
    for name in names:
        if not name.lower().endswith(".csv"):
            continue
        with open(os.path.join(source, name), newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        book = xlwt.Workbook(encoding="utf-8")
        sheet = book.add_sheet("Packages")
        for r, row in enumerate(rows):
            for c, text in enumerate(row):
                if text != "":
                    # The type cell and the field names stay texts.
                    sheet.write(r, c, text if r < 2 else numeric_or_text(text))
        save(book, out, os.path.splitext(name)[0] + ".xls")


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "examples":
        examples(sys.argv[2:])
        return
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out, exist_ok=True)
    soic_list(out)
    edge_cases(out)
    failures(out)
    oversized(out)
    control_characters(out)
    damaged(out)
    encoded_csv(out)


if __name__ == "__main__":
    main()

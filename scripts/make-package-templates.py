#!/usr/bin/env python3
"""Writes the package list templates that the batch dialog opens, into resources/templates/.

One workbook per package family the batch generates: its 'Data' sheet is a package list ready to
fill in (the package type in the first cell, the field names in the second row, example rows from
examples/csv/ below), its 'Legend' sheet explains every field the family reads. Also writes
"Batch Reference.html", the page the dialog's 'Help On...' opens, with one section per family.
The build copies the folder to "Templates" beside the plug-in library. Only needed when a family
or its columns change: the build reads the committed files. Needs xlwt (Debian: apt-get install
python3-xlwt; run it with the system Python, /usr/bin/python3, where that package installs).

Usage: scripts/make-package-templates.py [output folder]
"""

import csv
import html
import os
import sys

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
DEFAULT_OUT = os.path.join(ROOT, "resources", "templates")

REQUIRED = "required"
OPTIONAL = "optional"

# ---- Fields every family shares ----

NAMING = [
    ("FootprintName", OPTIONAL,
     "Footprint name when footprints are named by footprint name; empty: the calculated IPC-7351 name"),
    ("FootprintDescription", REQUIRED,
     "Footprint description (the column is required, a cell may be empty: then the calculated one)"),
    ("Manufacturer", OPTIONAL,
     "Manufacturer: names the folder and library when libraries are made per manufacturer; \"IPC Code\" "
     "puts the library of a PCBLibrary row into the IPC-7350 series folders"),
    ("ManufPkgCode", OPTIONAL,
     "Footprint name when footprints are named by manufacturer package code; empty: the calculated name"),
    ("QuenrowCode", OPTIONAL,
     "Footprint name when footprints are named by Quenrow code; empty: the calculated name"),
    ("PCBLibrary", OPTIONAL,
     "Library name (sub-folders allowed) when libraries are made per PCBLibrary field"),
    ("DensityLevel", REQUIRED, "Density level: M (most), N (nominal) or L (least material)"),
    ("DrawingNote", OPTIONAL, "Note shown with the footprint"),
]

BODY = [
    ("Amax", REQUIRED, "Maximum package height (A), mm"),
    ("A1min", REQUIRED, "Minimum standoff height (A1), mm"),
]

FILLETS = [
    ("JTmin", OPTIONAL, "Toe solder fillet goal, mm; give all three goals (or the land values they "
                        "replace) or none"),
    ("JHmin", OPTIONAL, "Heel solder fillet goal, mm"),
    ("JSmin", OPTIONAL, "Side solder fillet goal, mm"),
]

LANDS = [
    ("Z", OPTIONAL, "Outer land span (Z), mm: given with G and Y, the three replace the calculated lands"),
    ("G", OPTIONAL, "Inner land span (G), mm"),
    ("Y", OPTIONAL, "Pad length (Y), mm"),
    ("C", OPTIONAL, "Pad centre distance between the rows (C), mm"),
    ("X", OPTIONAL, "Pad width (X), mm"),
    ("CYExcess", OPTIONAL, "Courtyard excess, mm"),
    ("F", OPTIONAL, "Fabrication tolerance, mm (given with P)"),
    ("P", OPTIONAL, "Placement tolerance, mm (given with F)"),
    ("V1", OPTIONAL, "Courtyard width, mm (given with V2)"),
    ("V2", OPTIONAL, "Courtyard length, mm"),
    ("R1", OPTIONAL, "Silkscreen outline width, mm (given with R2)"),
    ("R2", OPTIONAL, "Silkscreen outline length, mm"),
    ("A", OPTIONAL, "Assembly outline width, mm (given with B)"),
    ("B", OPTIONAL, "Assembly outline length, mm"),
]

# ---- The families ----

SMALL_OUTLINE = NAMING + [
    ("PinCount", REQUIRED, "Number of leads, the thermal pad not counted"),
    ("Pitch", REQUIRED, "Lead pitch (e), mm"),
    ("Hmin", REQUIRED, "Overall width across the leads, tip to tip (H), minimum, mm"),
    ("Hmax", REQUIRED, "Overall width across the leads (H), maximum, mm"),
    ("Lmin", REQUIRED, "Lead foot length (L), minimum, mm"),
    ("Lmax", REQUIRED, "Lead foot length (L), maximum, mm"),
    ("Bmin", REQUIRED, "Lead width (B), minimum, mm"),
    ("Bmax", REQUIRED, "Lead width (B), maximum, mm"),
    ("Emin", REQUIRED, "Body width across the lead rows (E), minimum, mm"),
    ("Emax", REQUIRED, "Body width (E), maximum, mm"),
    ("Dmin", REQUIRED, "Body length along the lead rows (D), minimum, mm"),
    ("Dmax", REQUIRED, "Body length (D), maximum, mm"),
] + BODY + [
    ("E2min", OPTIONAL, "Exposed thermal pad width (E2), minimum, mm; give all four E2/D2 values or none"),
    ("E2max", OPTIONAL, "Exposed thermal pad width (E2), maximum, mm"),
    ("D2min", OPTIONAL, "Exposed thermal pad length (D2), minimum, mm"),
    ("D2max", OPTIONAL, "Exposed thermal pad length (D2), maximum, mm"),
    ("AbsentPins", REQUIRED, "Pin numbers without a lead, comma-separated (the column is required, the cell "
                             "may be empty)"),
    ("PinOrder", OPTIONAL, "Pad names in pin order, comma-separated, one per pin"),
] + FILLETS + LANDS + [
    ("E2t", OPTIONAL, "Thermal pad land width, mm (given with D2t)"),
    ("D2t", OPTIONAL, "Thermal pad land length, mm"),
]

SOT23 = NAMING + [
    ("PinCount", REQUIRED, "Number of leads: 3, 4, 5, 6 or 8"),
    ("Pitch", REQUIRED, "Lead pitch (e), mm"),
    ("Pitch1", REQUIRED, "Overall pitch between the outer leads of a row (e1), mm"),
    ("Emin", REQUIRED, "Lead span, toe to toe (E), minimum, mm"),
    ("Emax", REQUIRED, "Lead span (E), maximum, mm"),
    ("Lmin", REQUIRED, "Lead foot length (L), minimum, mm"),
    ("Lmax", REQUIRED, "Lead foot length (L), maximum, mm"),
    ("Bmin", REQUIRED, "Lead width (b), minimum, mm"),
    ("Bmax", REQUIRED, "Lead width (b), maximum, mm"),
    ("E1min", REQUIRED, "Body width (E1), minimum, mm"),
    ("E1max", REQUIRED, "Body width (E1), maximum, mm"),
    ("Dmin", REQUIRED, "Body length (D), minimum, mm"),
    ("Dmax", REQUIRED, "Body length (D), maximum, mm"),
] + BODY + [
    ("PinOrder", REQUIRED, "3 leads: the pad names at top left, bottom left and right, comma-separated"),
    ("RoundOff", OPTIONAL, "Grid the pitch is rounded to, mm (more than 0)"),
] + FILLETS + LANDS

SOT223 = NAMING + [
    ("PinCount", REQUIRED, "Number of leads including the tab (the tab is the last pin)"),
    ("Pitch", REQUIRED, "Pitch of the thin leads (e), mm"),
    ("Pitch1", REQUIRED, "Distance between the first and the last thin lead (e1), mm"),
    ("Emin", REQUIRED, "Lead span, thin lead toe to tab toe (E), minimum, mm"),
    ("Emax", REQUIRED, "Lead span (E), maximum, mm"),
    ("Lmin", REQUIRED, "Lead foot length (L), minimum, mm"),
    ("Lmax", REQUIRED, "Lead foot length (L), maximum, mm"),
    ("Bmin", REQUIRED, "Thin lead width (b), minimum, mm"),
    ("Bmax", REQUIRED, "Thin lead width (b), maximum, mm"),
    ("B2min", REQUIRED, "Tab width (b2), minimum, mm"),
    ("B2max", REQUIRED, "Tab width (b2), maximum, mm"),
    ("E1min", REQUIRED, "Body width (E1), minimum, mm"),
    ("E1max", REQUIRED, "Body width (E1), maximum, mm"),
    ("Dmin", REQUIRED, "Body length (D), minimum, mm"),
    ("Dmax", REQUIRED, "Body length (D), maximum, mm"),
] + BODY + [
    ("PinOrder", OPTIONAL, "Pad names in pin order, comma-separated, one per pin"),
] + FILLETS + [
    ("JS2min", OPTIONAL, "Side solder fillet goal of the tab, mm"),
] + LANDS + [
    ("X2", OPTIONAL, "Tab pad width (X2), mm"),
]

SOT143_343 = NAMING + [
    ("PackageType", REQUIRED, "Variant: 143 or 343"),
    ("Pitch", REQUIRED, "Pitch of two thin leads of a column (e), mm"),
    ("Pitch1", REQUIRED, "Pitch between the large lead and the thin lead of its column (e1), mm; "
                         "may be left out when PitchOffset is given"),
    ("PitchOffset", OPTIONAL, "How much closer the large lead sits to its neighbour than the pitch (e2), mm"),
    ("PinOrder", REQUIRED, "Pin numbers at the lead positions A, B, C, D, comma-separated"),
    ("LargePinLocation", OPTIONAL, "Pin numbers of the large leads, comma-separated; empty: position A"),
    ("Bmin", REQUIRED, "Thin lead width (b), minimum, mm"),
    ("Bmax", REQUIRED, "Thin lead width (b), maximum, mm"),
    ("B2min", REQUIRED, "Large lead width (b2), minimum, mm"),
    ("B2max", REQUIRED, "Large lead width (b2), maximum, mm"),
    ("Lmin", REQUIRED, "Lead foot length (L), minimum, mm"),
    ("Lmax", REQUIRED, "Lead foot length (L), maximum, mm"),
    ("Emin", REQUIRED, "Lead span, toe to toe (E), minimum, mm"),
    ("Emax", REQUIRED, "Lead span (E), maximum, mm"),
    ("Dmin", REQUIRED, "Body length (D), minimum, mm"),
    ("Dmax", REQUIRED, "Body length (D), maximum, mm"),
    ("E1min", REQUIRED, "Body width (E1), minimum, mm"),
    ("E1max", REQUIRED, "Body width (E1), maximum, mm"),
] + BODY + [
    ("JTmin", OPTIONAL, "Toe solder fillet goal, mm"),
    ("JHmin", OPTIONAL, "Heel solder fillet goal, mm"),
    ("JS1min", OPTIONAL, "Side solder fillet goal of the thin leads, mm"),
    ("JS2min", OPTIONAL, "Side solder fillet goal of the large leads, mm"),
] + LANDS + [
    ("X2", OPTIONAL, "Large lead pad width (X2), mm"),
]

SOTFL = NAMING + [
    ("PinCount", REQUIRED, "Number of leads: 3, 4, 5, 6 or 8"),
    ("Pitch", REQUIRED, "Lead pitch (e), mm"),
    ("Emin", REQUIRED, "Lead span, toe to toe (E), minimum, mm"),
    ("Emax", REQUIRED, "Lead span (E), maximum, mm"),
    ("LPmin", REQUIRED, "Flat lead length outside the body (Lp), minimum, mm"),
    ("LPmax", REQUIRED, "Flat lead length (Lp), maximum, mm"),
    ("Bmin", REQUIRED, "Lead width (b), minimum, mm"),
    ("Bmax", REQUIRED, "Lead width (b), maximum, mm"),
    ("Dmin", REQUIRED, "Body length (D), minimum, mm"),
    ("Dmax", REQUIRED, "Body length (D), maximum, mm"),
    ("E1min", REQUIRED, "Body width (E1), minimum, mm"),
    ("E1max", REQUIRED, "Body width (E1), maximum, mm"),
    ("Amin", REQUIRED, "Minimum package height, mm"),
    ("Amax", REQUIRED, "Maximum package height (A), mm"),
    ("PinOrder", OPTIONAL, "3 leads: the pad names at top left, bottom left and right, comma-separated"),
] + FILLETS + LANDS

# (package type, help topic, template file name, example list, legend)
FAMILIES = [
    ("SOIC", "SOIC", "SOIC (Small Outline Integrated Package).xls", "soic.csv", SMALL_OUTLINE),
    ("SOP", "SOP", "SOP (Small outline Package) - Gullwing Leads.xls", "sop.csv", SMALL_OUTLINE),
    ("SOT23", "SOT23", "SOT23 (Small Outline Transistor).xls", "sot23.csv", SOT23),
    ("SOT143_343", "SOT143/343", "SOT143_343 (Small Outline Transistor).xls", "sot143_343.csv", SOT143_343),
    ("SOT223", "SOT223", "SOT223 (Small Outline Transistor).xls", "sot223.csv", SOT223),
    ("SOTFL", "SOTFL", "SOTFL (Small Outline Transistor Flat-Lead).xls", "sotfl.csv", SOTFL),
]


def cell_value(text):
    """Numbers as numeric cells, as a spreadsheet user would enter them."""
    try:
        return float(text) if text.strip() else None
    except ValueError:
        return text


def read_example(name):
    with open(os.path.join(ROOT, "examples", "csv", name), newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    return rows[0][0], rows[1], rows[2:]


def legend_names(legend):
    return [field for field, _, _ in legend]


def write_template(out, family):
    package_type, _, file_name, example, legend = family
    example_type, names, rows = read_example(example)
    assert example_type == package_type, (example, example_type)
    unknown = [n for n in names if n not in legend_names(legend)]
    assert not unknown, (file_name, unknown)

    book = xlwt.Workbook(encoding="utf-8")
    bold = xlwt.easyxf("font: bold on")
    data = book.add_sheet("Data")
    data.write(0, 0, package_type, bold)
    for c, name in enumerate(names):
        data.write(1, c, name, bold)
        data.col(c).width = 256 * max(10, len(name) + 2)
    for r, row in enumerate(rows):
        for c, text in enumerate(row):
            # Pin lists stay texts: "1,2,3" is not a number.
            value = text if names[c] in ("PinOrder", "AbsentPins", "LargePinLocation", "PackageType") \
                else cell_value(text)
            if value not in (None, ""):
                data.write(2 + r, c, value)

    sheet = book.add_sheet("Legend")
    for c, caption in enumerate(("Field", "Column", "Meaning")):
        sheet.write(0, c, caption, bold)
    for r, (field, need, meaning) in enumerate(legend):
        sheet.write(1 + r, 0, field)
        sheet.write(1 + r, 1, need)
        sheet.write(1 + r, 2, meaning)
    sheet.col(0).width = 256 * 22
    sheet.col(1).width = 256 * 10
    sheet.col(2).width = 256 * 100

    path = os.path.join(out, file_name)
    book.save(path)
    print("wrote", path)


def write_reference(out):
    parts = [
        "<!DOCTYPE html>",
        '<html lang="en"><head><meta charset="utf-8"><title>Tessaly batch reference</title>',
        "<style>body{font-family:sans-serif;margin:2em;max-width:60em}"
        "table{border-collapse:collapse}td,th{border:1px solid #bbb;padding:2px 6px;text-align:left}"
        "th{background:#eee}</style></head><body>",
        "<h1>Package lists</h1>",
        "<p>A package list is a .csv or .xls file (first sheet) of one package family: its first cell names "
        "the package type, its second row the field names, and every following row is one package. Lengths "
        "are in millimetres, with \".\" as the decimal separator. A template per family is in this folder; "
        "its 'Data' sheet is a list ready to fill in, its 'Legend' sheet explains the fields.</p>",
        "<p>Families: " + ", ".join(
            '<a href="#%s">%s</a>' % (html.escape(topic), html.escape(topic)) for _, topic, _, _, _ in FAMILIES)
        + ". Lists of other families are reported as unsupported.</p>",
    ]
    for package_type, topic, file_name, _, legend in FAMILIES:
        parts.append('<h2 id="%s">%s</h2>' % (html.escape(topic), html.escape(topic)))
        parts.append("<p>Package type (first cell): <b>%s</b>. Template: %s.</p>"
                     % (html.escape(package_type), html.escape(file_name)))
        parts.append("<table><tr><th>Field</th><th>Column</th><th>Meaning</th></tr>")
        for field, need, meaning in legend:
            parts.append("<tr><td>%s</td><td>%s</td><td>%s</td></tr>"
                         % (html.escape(field), need, html.escape(meaning)))
        parts.append("</table>")
    parts.append("</body></html>")
    path = os.path.join(out, "Batch Reference.html")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(parts) + "\n")
    print("wrote", path)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out, exist_ok=True)
    for family in FAMILIES:
        write_template(out, family)
    write_reference(out)


if __name__ == "__main__":
    main()

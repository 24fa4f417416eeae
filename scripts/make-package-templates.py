#!/usr/bin/env python3
"""Writes the package list templates that the batch dialog opens, into resources/templates/.

One workbook per template the dialog offers (the file names of PackageListTemplates in
batch/dialog/BatchDialogTables.h): its 'Data' sheet is a package list ready to fill in (the
family's first cell, the field names in the second row, the rows of the family's list in
examples/csv/ below), its 'Legend' sheet explains every field. Also writes "Batch Reference.html",
the page the dialog's 'Help On...' opens, with a section per family whose anchor is its help topic.

The fields, their meanings, units and whether a row needs them come from what each registered
family reads: the JSON of `tessaly-package-lists --json` (built into build-test/, or
$TESSALY_BUILD_DIR, when no --reference file is given). A test compares every template's legend
with the families, so run this after adding or changing a family. The build copies the folder to
"Templates" beside the plug-in library and reads the committed files, never this script.

Needs xlwt (Debian: apt-get install python3-xlwt; run it with the system Python, /usr/bin/python3,
where that package installs).

Usage: scripts/make-package-templates.py [--reference REFERENCE.json] [OUTPUT_FOLDER]
"""

import argparse
import csv
import html
import json
import os
import re
import subprocess
import sys
import urllib.parse

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
DEFAULT_OUT = os.path.join(ROOT, "resources", "templates")
EXAMPLES = os.path.join(ROOT, "examples", "csv")
TABLES = os.path.join(ROOT, "batch", "dialog", "BatchDialogTables.h")
REFERENCE_PAGE = "Batch Reference.html"

# Template captions and help topics whose family's first cell is not the caption in capitals.
FAMILY_OF_NAME = {
    "CHIP": "CHIP2PINSM",
    "PQFP": "QFP",
    "MELF DIODE/RESISTOR": "MELF",
    "MOLDED CAP/IND/DIODE": "MOLDED",
    "SOT143/343": "SOT143_343",
    "WIRE WOUND": "PRECISIONWIREWOUND",
}


def family_of(name):
    return FAMILY_OF_NAME.get(name, name.upper())


def dialog_tables():
    """The dialog's templates [(file name, caption)] and help topics, as the dialog has them."""
    with open(TABLES, encoding="utf-8") as f:
        text = f.read()

    def array(name):
        found = re.search(r"std::array<[^,]+,\s*(\d+)>\s+" + name + r"\{\{(.*?)\}\};", text, re.S)
        if not found:
            sys.exit("make-package-templates: no table %s in %s" % (name, TABLES))
        return int(found.group(1)), found.group(2)

    size, body = array("PackageListTemplates")
    templates = re.findall(r'\{"([^"]+)",\s*"([^"]+)"\}', body)
    topic_count, body = array("HelpTopics")
    topics = re.findall(r'"([^"]+)"', body)
    if len(templates) != size or len(topics) != topic_count:
        sys.exit("make-package-templates: could not read the tables of " + TABLES)
    return templates, topics


def build_reference():
    """The JSON of tessaly-package-lists, built as scripts/make-package-lists.sh builds it."""
    build = os.environ.get("TESSALY_BUILD_DIR", os.path.join(ROOT, "build-test"))
    if not os.path.isfile(os.path.join(build, "CMakeCache.txt")):
        env = dict(os.environ, TESSALY_BUILD_DIR=build, TESSALY_BUILD_TYPE="Debug")
        subprocess.run([os.path.join(ROOT, "scripts", "build.sh")], env=env, check=True,
                       stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "--target", "tessaly-package-lists"], check=True,
                   stdout=subprocess.DEVNULL)
    run = subprocess.run([os.path.join(build, "bin", "tessaly-package-lists"), "--json", EXAMPLES],
                         check=True, stdout=subprocess.PIPE)
    return json.loads(run.stdout.decode("utf-8"))


def example_lists():
    """Every example list by its first cell in capitals: (first cell, field names, rows)."""
    lists = {}
    for name in sorted(os.listdir(EXAMPLES)):
        if not name.endswith(".csv"):
            continue
        with open(os.path.join(EXAMPLES, name), newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        key = rows[0][0].strip().upper()
        if key in lists:
            sys.exit("make-package-templates: two example lists of %s in %s" % (key, EXAMPLES))
        lists[key] = (rows[0][0].strip(), rows[1], rows[2:])
    return lists


def cell_value(text, unit):
    """Numbers as numeric cells, as a spreadsheet user would enter them; texts ("1,2,3") as texts."""
    if unit == "text":
        return text
    try:
        return float(text)
    except ValueError:
        return text


def template_fields(family, every_family, names):
    """The Data sheet's fields: the example's, then every other one the family reads."""
    known = {c["column"]: c for c in every_family + family["columns"]}
    unknown = [n for n in names if n not in known]
    if unknown:
        sys.exit("make-package-templates: the %s example gives fields its family does not read: %s"
                 % (family["packageType"], ", ".join(unknown)))
    fields = [known[n] for n in names]
    fields += [c for c in every_family + family["columns"] if c["column"] not in names]
    return fields


def write_template(out, file_name, family, every_family, example):
    first_cell, names, rows = example
    fields = template_fields(family, every_family, names)

    book = xlwt.Workbook(encoding="utf-8")
    bold = xlwt.easyxf("font: bold on")
    data = book.add_sheet("Data")
    data.write(0, 0, first_cell, bold)
    for c, field in enumerate(fields):
        data.write(1, c, field["column"], bold)
        data.col(c).width = 256 * max(10, len(field["column"]) + 2)
    for r, row in enumerate(rows):
        for c, text in enumerate(row):
            if text.strip():
                data.write(2 + r, c, cell_value(text, fields[c]["unit"]))

    legend = book.add_sheet("Legend")
    for c, caption in enumerate(("Field", "Meaning", "Unit", "Required")):
        legend.write(0, c, caption, bold)
    for r, field in enumerate(fields):
        for c, key in enumerate(("column", "meaning", "unit", "required")):
            legend.write(1 + r, c, field[key])
    for c, width in enumerate((22, 100, 14, 26)):
        legend.col(c).width = 256 * width

    path = os.path.join(out, file_name)
    book.save(path)
    print("wrote", path)


def column_table(columns):
    parts = ["<table><tr><th>Field</th><th>Meaning</th><th>Unit</th><th>Required</th></tr>"]
    for c in columns:
        parts.append("<tr><td><code>%s</code></td><td>%s</td><td>%s</td><td>%s</td></tr>"
                     % tuple(html.escape(c[key]) for key in ("column", "meaning", "unit", "required")))
    parts.append("</table>")
    return parts


def write_reference(out, sections, every_family):
    """sections: (anchor, heading, family, template file name or None), in the page's order."""
    parts = [
        "<!DOCTYPE html>",
        '<html lang="en"><head><meta charset="utf-8"><title>Tessaly batch reference</title>',
        "<style>body{font-family:sans-serif;margin:2em;max-width:70em}"
        "table{border-collapse:collapse}td,th{border:1px solid #bbb;padding:2px 6px;text-align:left;"
        "vertical-align:top}th{background:#eee}</style></head><body>",
        "<!-- Generated by scripts/make-package-templates.py from the registered families: "
        "do not edit. -->",
        "<h1>Package lists</h1>",
        "<p>A package list is a .csv file, or the first sheet of an .xls workbook, of one package "
        "family: its first cell names the family, its second row the field names (in any order, "
        "letter case ignored), and every following row is one package. Lengths are in millimetres, "
        "written with \".\" as the decimal separator. An empty cell is a value the row does not "
        "give. A row that lacks a required field, or holds a value that does not read as its unit, "
        "is reported with its file, row and field and makes no footprint; the other rows still make "
        "theirs.</p>",
        "<p>This folder holds a template for each family whose section names one: its 'Data' "
        "sheet is a list ready to fill in, with example packages, its 'Legend' sheet explains the "
        "fields.</p>",
        "<p>Families: " + ", ".join(
            '<a href="#%s">%s</a>' % (html.escape(urllib.parse.quote(anchor, safe="/-_")), html.escape(heading))
            for anchor, heading, _, _ in sections) + ".</p>",
        '<h2 id="columns">Fields of every family</h2>',
        "<p>The naming method of the batch picks the field that names each footprint and the "
        "library it goes into; the fields it needs are required in every row. An empty name gives "
        "the calculated IPC-7351 name.</p>",
    ]
    parts += column_table(every_family)
    for anchor, heading, family, file_name in sections:
        parts.append('<h2 id="%s">%s</h2>' % (html.escape(anchor), html.escape(heading)))
        if family["name"] or family["description"]:
            parts.append("<p>%s: %s. Packages: %s.</p>" % tuple(
                html.escape(family[key]) for key in ("name", "description", "packages")))
        parts.append("<p>First cell: <code>%s</code>. %s</p>" % (
            html.escape(family["packageType"]),
            "Template: %s." % html.escape(file_name) if file_name else "No template."))
        parts += column_table(family["columns"])
    parts.append("</body></html>")
    path = os.path.join(out, REFERENCE_PAGE)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(parts) + "\n")
    print("wrote", path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--reference", help="the JSON of tessaly-package-lists --json")
    parser.add_argument("out", nargs="?", default=DEFAULT_OUT, help="output folder")
    args = parser.parse_args()

    if args.reference:
        with open(args.reference, encoding="utf-8") as f:
            reference = json.load(f)
    else:
        reference = build_reference()
    families = {f["packageType"]: f for f in reference["families"]}
    every_family = reference["everyFamilyColumns"]
    templates, topics = dialog_tables()
    examples = example_lists()

    topic_of = {}
    for topic in topics:
        if family_of(topic) not in families:
            sys.exit("make-package-templates: help topic %s names no registered family" % topic)
        topic_of[family_of(topic)] = topic

    os.makedirs(args.out, exist_ok=True)
    sections = []
    for file_name, caption in templates:
        key = family_of(caption)
        if key not in families:
            sys.exit("make-package-templates: template %s names no registered family" % caption)
        if key not in examples:
            sys.exit("make-package-templates: no example list in %s starts with %s" % (EXAMPLES, key))
        write_template(args.out, file_name, families[key], every_family, examples[key])
        sections.append((topic_of.get(key, caption), caption, families[key], file_name))
    # Families the batch reads that have no template.
    covered = {family_of(caption) for _, caption in templates}
    for family in reference["families"]:
        if family["packageType"] not in covered:
            sections.append((family["packageType"], family["packageType"], family, None))
    write_reference(args.out, sections, every_family)


if __name__ == "__main__":
    main()

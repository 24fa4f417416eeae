#!/usr/bin/python3
"""Writes the package list templates that the batch dialog opens, into resources/templates/.

One workbook per template the dialog offers (the file names of PackageListTemplates in
batch/dialog/BatchDialogTables.h): its 'Data' sheet is a package list ready to fill in (the
family's first cell, the field names in the second row, the rows of the family's list in
examples/csv/ below), its 'Legend' sheet explains every field. (The page the dialog's 'Help On...'
opens, "Batch Reference.html", is the build's: tessaly-package-lists --html.)

The fields, their meanings, units and whether a row needs them come from what each registered
family reads: the JSON of `tessaly-package-lists --json` (built into build-test/, or
$TESSALY_BUILD_DIR, when no --reference file is given). A test compares every template's legend
with the families, so run this after adding or changing a family. The build copies the folder to
"Templates" beside the plug-in library and reads the committed files, never this script.

Needs xlwt (Debian: apt-get install python3-xlwt), which installs for the system Python: run by its
name, the script runs on /usr/bin/python3 whatever python3 comes first on PATH.

Usage: scripts/make-package-templates.py [--reference REFERENCE.json] [OUTPUT_FOLDER]
"""

import argparse
import csv
import json
import os
import re
import subprocess
import sys

try:
    import xlwt
except ModuleNotFoundError:
    sys.exit(f"{sys.argv[0]}: {sys.executable} has no xlwt (Debian: apt-get install python3-xlwt, "
             "then run the script by its name)")

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
DEFAULT_OUT = os.path.join(ROOT, "resources", "templates")
EXAMPLES = os.path.join(ROOT, "examples", "csv")
TABLES = os.path.join(ROOT, "batch", "dialog", "BatchDialogTables.h")


def dialog_templates():
    """The dialog's templates [(file name, caption, package type)], as the dialog has them."""
    with open(TABLES, encoding="utf-8") as f:
        text = f.read()

    def array(name):
        found = re.search(r"std::array<[^,]+,\s*(\d+)>\s+" + name + r"\{\{(.*?)\}\};", text, re.S)
        if not found:
            sys.exit("make-package-templates: no table %s in %s" % (name, TABLES))
        return int(found.group(1)), found.group(2)

    size, body = array("PackageListTemplates")
    templates = re.findall(r'\{"([^"]+)",\s*"([^"]+)",\s*"([^"]+)"\}', body)
    if len(templates) != size:
        sys.exit("make-package-templates: could not read the tables of " + TABLES)
    return templates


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
    examples = example_lists()

    os.makedirs(args.out, exist_ok=True)
    for file_name, caption, key in dialog_templates():
        if key not in families:
            sys.exit("make-package-templates: template %s names no registered family" % caption)
        if key not in examples:
            sys.exit("make-package-templates: no example list in %s starts with %s" % (EXAMPLES, key))
        write_template(args.out, file_name, families[key], every_family, examples[key])


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Sweeps the example package lists through the batch with one value changed at a time.

Every example row of every list in examples/csv (or the lists named) is written again once for
each column it gives a number in, with that number replaced by 0, -1, 0.005 and -0.005; once for
each column of its list but the free texts that name the footprint (FootprintName, PCBLibrary ...)
with "abc" in it, and once with its cell emptied where the row fills it; once for each pair <X>min,
<X>max it gives with the two turned round; and once for each pair it gives one bound of, with the
empty cell of the other filled with the same value (a range of no width). Each family's rows go
through one batch run of tessaly-host, its example rows alone through another, and what they wrote
is read back. Faults:

  - a 3D body written upside down, with no area, or a cylinder with no radius, and a land written
    with no size;
  - a 3D body written as high as its standoff (both 0 too), unless the row gives its height as 0
    or gives none (HEIGHT_RULES): a flat body is then what the row says;
  - a pair turned round that is written otherwise than its example row: the footprints are held
    line by line, byte for byte, but for the footprint's own name (rows are named R<n>-...). A pair
    turned round may be refused, which is for the family's tests to judge; the summary lists per
    family the pairs written alike turned round and those refused, to hold against the families'
    sections of docs/package-lists.md ("compared" or "either way round"), whose word is shown;
  - a footprint written beside an "Error" or "Fatal Error" of its row in the report: an error means
    no footprint, and a column the row's form does not read is not read, whatever it holds;
  - a batch run whose exit status says otherwise than its report: non-zero where a row got an
    error or nothing was written, zero where neither;
  - a message that names a column the row did not give (not in the list, or its cell empty),
    but where it, or another message of the row, says that the column is missing ("not found",
    "... are needed", a value quoted as "");
  - the refusal of a changed row, whose example row is written without an error, that names
    columns but none of those the sweep changed: it blames a column that is not at fault. A cell
    the sweep emptied is a column the row does not give, which no message names.

A footprint written with fewer lands than its example row's and no warning, where the value
changed is no count, is listed to review: a value that means "none" (a mounting hole's diameter of
0) leaves its land out as the row says, but a thermal pad left out must be warned. Every refusal
is listed too, grouped by its message (numbers masked), for a reader to hold against what the
family's calculation makes of the value.

    scripts/sweep-values.py [--host build/bin/tessaly-host] [--lists FOLDER] [--out FOLDER] [soic qfn ...]

The lists and libraries go to a temporary folder, removed at the end; with --out they go to FOLDER
(one sub-folder per list, emptied first) and stay there to read. It runs tens of thousands of rows
and is no part of the test command. The last lines count the faults, and of them the footprints
written beside an error and the exit statuses that say otherwise than their report. Exit status 1
when it found a fault.
"""

import argparse
import csv
import html
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NAME_COLUMNS = {"FootprintName", "FootprintDescription", "Manufacturer", "ManufPkgCode", "QuenrowCode",
                "PCBLibrary", "DrawingNote", "AbsentPins", "PinOrder", "DensityLevel"}
VALUES = ["0", "-1", "0.005", "-0.005"]
# Free texts that name the footprint or its library: any text reads there, and the sweep names its
# rows by FootprintName and finds them in one library.
FREE_TEXT_COLUMNS = {"FootprintName", "FootprintDescription", "Manufacturer", "ManufPkgCode", "QuenrowCode",
                     "PCBLibrary", "DrawingNote"}
TEXT = "abc"

# Pairs (family's first cell, minimum's column) whose turned-round reading is taken on purpose.
TURNED_ROUND_TAKEN = {
    # TWmin above TWmax is a termination tolerance below 0, which the side goal's table reads.
    ("PRECISIONWIREWOUND", "TWmin"),
}

LAYER_NAMES = {1: "top", 32: "bottom", 33: "silkscreen", 35: "paste", 37: "solder mask", 69: "assembly",
               71: "courtyard", 74: "multi-layer"}


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def is_number(text):
    return number(text) is not None


def read_list(path):
    with open(path, newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    family = rows[0][0].strip()
    header = rows[1]
    body = [r + [""] * (len(header) - len(r)) for r in rows[2:] if any(c.strip() for c in r)]
    return family, header, body


def read_reference(path):
    """Family's first cell (upper case) -> (its columns, {(min, max): how it reads the pair})."""
    families = {}
    if not os.path.exists(path):
        return families
    common, columns, pairs = set(), None, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                columns = common if line.strip() == "## Columns of every family" else None
            m = re.search(r"First cell: `([^`]+)`", line)
            if m:
                columns, pairs = set(common), {}
                families[m.group(1).upper()] = (columns, pairs)
                continue
            m = re.match(r"\| `([A-Za-z0-9_]+)`/`([A-Za-z0-9_]+)` \| ([^|]+?) \|", line)
            if m and pairs is not None:
                pairs[(m.group(1), m.group(2))] = m.group(3)
                continue
            m = re.match(r"\| `([A-Za-z0-9_]+)` \|", line)
            if m and columns is not None:
                columns.add(m.group(1))
    return families


def given_values(header, row):
    """Column (lower case) -> its cell, of the cells the row fills."""
    return {c.lower(): v.strip() for c, v in zip(header, row) if v.strip()}


def height_rule_sip(v):
    if (v("Amax") or 0) > 0:
        return v("Amax")
    if v("L1max") is not None and (v("Dmax") or 0) > 0:
        return v("Dmax") + v("L1max")
    return None


def height_rule_zip(v):
    if (v("Amax") or 0) > 0:
        return v("Amax")
    if (v("S1max") or 0) > 0 and int(v("PinCount") or 0) % 2 == 1:
        return v("S1max")
    return height_rule_sip(v)


def height_rule_fm(v):
    if any((v(c) or 0) > 0 for c in ("DrillSizeP", "Q1min", "Q1max", "Q2min", "Q2max")):
        return v("Hmax")  # lying flat
    if (v("O2max") or 0) > 0 and (v("Qmax") or 0) > 0:
        return v("Qmax") + v("O2max")
    if v("L1max") is not None:
        if (v("Dmax") or 0) > 0:
            return v("Dmax") + v("L1max")
        if (v("Qmax") or 0) > 0 and (v("Omax") or 0) > 0:
            return v("Omax") + v("L1max") + v("Qmax")
        if (v("D1max") or 0) > 0 and (v("L2max") or 0) > 0:
            return v("D1max") + v("L1max") + v("L2max")
    return None


# The height a row gives its part (None: none), where it is not Amax: a MELF's body is as high as it
# is round, and the through-hole families fall back on other columns (docs/package-lists.md).
HEIGHT_RULES = {
    "MELF": lambda v: v("Wmax"),
    "SIP": height_rule_sip,
    "ZIP": height_rule_zip,
    "FM": height_rule_fm,
}


def given_height(family, values):
    def v(column):
        return number(values.get(column.lower(), ""))
    return HEIGHT_RULES.get(family.upper(), lambda v: v("Amax"))(v)


class Variant:
    def __init__(self, label, row, changed, pair=None, emptied=False):
        self.label, self.row, self.changed, self.pair, self.emptied = label, row, changed, pair, emptied


def variants(header, row):
    """Each change of the sweep to the row."""
    numbers = [i for i, c in enumerate(header) if c not in NAME_COLUMNS and is_number(row[i].strip())]
    for i in numbers:
        for value in VALUES:
            changed = list(row)
            changed[i] = value
            yield Variant(f"{header[i]}={value}", changed, {header[i]})
    for i, column in enumerate(header):
        if column in FREE_TEXT_COLUMNS:
            continue
        for value in (TEXT, ""):
            if row[i].strip() != value:
                changed = list(row)
                changed[i] = value
                yield Variant(f"{column}={value or '(empty)'}", changed, {column}, emptied=not value)
    for i, column in enumerate(header):
        partner = column[:-3] + "max"
        if column in NAME_COLUMNS or not column.endswith("min") or partner not in header:
            continue
        j = header.index(partner)
        low, high = row[i].strip(), row[j].strip()
        if is_number(low) and is_number(high) and low != high:
            changed = list(row)
            changed[i], changed[j] = row[j], row[i]
            yield Variant(f"{column}<->{partner}", changed, {column, partner}, (column, partner))
        elif bool(low) != bool(high) and is_number(low or high):
            empty, full = (i, j) if not low else (j, i)
            changed = list(row)
            changed[empty] = row[full].strip()
            yield Variant(f"{header[empty]}={changed[empty]} (empty, filled as {header[full]})", changed,
                          {header[empty]})


def read_library(path):
    """Footprint name -> its lines, the FOOTPRINT line first."""
    footprints = {}
    current = None
    if not os.path.exists(path):
        return footprints
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("FOOTPRINT "):
                m = re.search(r'pattern="((?:[^"\\]|\\.)*)"', line)
                current = m.group(1) if m else None
                footprints[current] = [line]
            elif line == "END":
                current = None
            elif current is not None:
                footprints[current].append(line)
    return footprints


def fields(line):
    return dict(re.findall(r'(\S+?)=("(?:[^"\\]|\\.)*"|\S*)', line))


def drawing_faults(lines, flat_allowed):
    """flat_allowed: the row gives its height as 0, or none."""
    faults = []
    for line in lines:
        f = fields(line)
        if line.startswith("BODY "):
            standoff, overall = int(f.get("standoff", 0)), int(f.get("overall", 0))
            if overall < standoff:
                faults.append(f"body from {standoff} up to {overall}")
            elif overall == standoff and not flat_allowed:
                faults.append(f"body of no height, from {standoff} up to {overall}, where the row gives a height")
            points = [tuple(map(int, p.split(","))) for p in f.get("outline", "").split(";") if p]
            if points:
                area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))
                if area == 0:
                    faults.append("body outline of no area")
            if f.get("model.type") == "2" and int(f.get("model.radius", 1)) <= 0:
                faults.append("cylinder of no radius")
        elif line.startswith("PAD "):
            if int(f.get("topx", 1)) <= 0 or int(f.get("topy", 1)) <= 0:
                faults.append(f"land {f.get('name')} of no size")
    return faults


def land_count(lines):
    return sum(1 for line in lines if line.startswith("PAD "))


def masked(lines, name):
    """The lines with the footprint's own name taken out."""
    own = re.compile(r"(?<![\w-])" + re.escape(name) + r"(?![\w-])")
    return [own.sub("<name>", line) for line in lines]


def differences(lines, others):
    """What differs between two footprints' masked lines, briefly."""
    if len(lines) != len(others):
        def count(ls):
            kinds = defaultdict(int)
            for line in ls:
                kinds[line.split(" ", 1)[0]] += 1
            return kinds
        a, b = count(lines), count(others)
        return "primitives: " + ", ".join(f"{a[k]} {k} (the example row {b[k]})" for k in sorted(set(a) | set(b))
                                          if a[k] != b[k]) if a != b else "primitives in another order"
    groups = defaultdict(lambda: [0, set()])
    for line, other in zip(lines, others):
        if line == other:
            continue
        f, g = fields(line), fields(other)
        kind, other_kind = line.split(" ", 1)[0], other.split(" ", 1)[0]
        if other_kind != kind:
            kind += " in place of " + other_kind
        if kind != "FOOTPRINT":
            layer = int(f.get("layer", 0))
            kind += f"({LAYER_NAMES.get(layer, f'layer {layer}')})"
        group = groups[kind]
        group[0] += 1
        group[1] |= {k for k in set(f) | set(g) if f.get(k) != g.get(k)}
    return "; ".join(f"{count} {kind}: {', '.join(sorted(names))}" for kind, (count, names) in groups.items())


def read_report(folder):
    """(footprint name -> list of (kind, text) the report gives its row, texts of no row, whether
    there is a report)."""
    messages, loose, found = defaultdict(list), [], False
    for name in os.listdir(folder):
        if not name.endswith(".html"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            text = f.read()
        found = True
        for row in re.findall(r"<tr[^>]*>(.*?)</tr>", text, re.S):
            names = re.findall(r"Package #\s*\d+ \((.*?)\)</span>", row)
            cells = re.findall(r'<td class="" style="width:60%[^>]*>(.*?)</td>', row, re.S)
            if not cells:
                continue
            message = html.unescape(re.sub(r"<[^>]+>", "", cells[0])).strip()
            kind = message.split(":", 1)[0]
            if not names:
                loose.append((kind, message))
            for footprint in names:
                messages[html.unescape(footprint)].append((kind, message))
    return messages, loose, found


def is_error(kind):
    return kind in ("Error", "Fatal Error")


NAME = r'"[^"]*"|[A-Za-z][A-Za-z0-9_]*'
VALUE = r"[-+]?(?:[\d.][^,\s)]*|inf|nan)"
# Where a message's point is that the columns are missing.
MISSING = re.compile(r" (?:not found|not given|is blank|must be given|(?:is|are) needed)")
# A message that quotes a column's value as "": its cell is empty.
EMPTY_CELL = re.compile(r'"" in (?:[A-Za-z]+ )?field "([^"]*)"|[Ff]ield "([^"]*)" is ""')


def named_columns(message, known):
    """(columns the message names, columns it says are missing), as the messages write them: after
    "field", "fields", "Field", "columns"; "X is given, so A and B are needed"; a name with its value
    in "(Emax 1.2, Dmax 3)", "comes from X 1.2" and "the pad X 1.2"."""
    named, missing = set(), set()

    def column(token, first):
        if token.startswith('"'):
            return token[1:-1]
        # After the first, a list goes on only by what reads as a column, not by words.
        if first or token.lower() in known or re.search(r"[A-Z0-9]", token):
            return token
        return None

    for m in re.finditer(r"\b(?:[Ff]ields?|columns) (" + NAME + ")", message):
        names, end = [column(m.group(1), True)], m.end()
        while True:
            more = re.compile(r"(, | and | or )(" + NAME + ")").match(message, end)
            if not more or (more.group(1) == " or " and not more.group(2).startswith('"')):
                break
            name = column(more.group(2), False)
            if name is None:
                break
            names.append(name)
            end = more.end()
        (missing if MISSING.match(message, end) else named).update(names)
    m = re.search(r"\b(" + NAME + r") is given, so (.*?) (?:is|are) needed", message)
    if m:
        named.add(m.group(1).strip('"'))
        missing.update(n.strip('"') for n in re.findall(NAME, m.group(2)) if n != "and")
    pairs = "(?:" + NAME + ") " + VALUE
    for group in re.findall(r"\((" + pairs + r"(?:, " + pairs + r")*)\)", message):
        if not group.startswith(("columns ", "fields ", "field ")):
            named.update(item.split(" ", 1)[0].strip('"') for item in group.split(", "))
    for group in re.findall(r"comes from (" + pairs + r"(?:, " + pairs + r")*)", message):
        named.update(item.split(" ", 1)[0].strip('"') for item in group.split(", "))
    for m in re.finditer(r"smaller than the pad (" + NAME + ") " + VALUE, message):
        named.add(m.group(1).strip('"'))
    for m in EMPTY_CELL.finditer(message):
        empty = m.group(1) if m.group(1) is not None else m.group(2)
        named.discard(empty)
        missing.add(empty)
    return named, missing - named


def run_batch(host, folder, stem, family, header, lines):
    """Writes the rows as a list into folder and puts it through the batch: its exit status and the
    last line it wrote on stderr."""
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    listing = io.StringIO()
    writer = csv.writer(listing, lineterminator="\n")
    writer.writerow([family])
    writer.writerow(header)
    writer.writerows(lines)
    path = os.path.join(folder, f"{stem}.csv")
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(listing.getvalue())
    run = subprocess.run([host, "BatchPCBLibCreate",
                          f"FileName={path}|OutputFolder={folder}|NamingMethod=eNamingMethod_InputFile_FootprintName"
                          "|OpenReport=False"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)
    said = run.stderr.decode("utf-8", "replace").strip().splitlines()
    return run.returncode, said[-1] if said else ""


def exit_status_fault(what, status, last, library, report, loose, found):
    if status < 0:
        return f"{what}: the host died of signal {-status}: {last}"
    if not found:
        return f"{what}: no report was written (exit status {status}): {last}"
    failed = any(is_error(k) for said in list(report.values()) + [loose] for k, _ in said) or not library
    if failed and status == 0:
        return f"{what}: exit status 0, though the report has errors or nothing was written"
    if not failed and status != 0:
        return f"{what}: exit status {status}, though the report has no error and footprints were written: {last}"
    return None


def rows_text(rows):
    """"1-3, 5" of row numbers."""
    rows, spans = sorted(set(rows)), []
    for r in rows:
        if spans and spans[-1][1] == r - 1:
            spans[-1][1] = r
        else:
            spans.append([r, r])
    return ", ".join(f"{a}-{b}" if b > a + 1 else f"{a}, {b}" if b > a else f"{a}" for a, b in spans)


class Result:
    def __init__(self, family, stem):
        self.family, self.stem = family, stem
        self.count = 0
        self.faults, self.review = [], []
        self.beside_error = self.exit_disagreements = 0  # of the faults
        self.refusals = defaultdict(list)
        self.readings = {}
        self.turned = {}  # (min, max) -> what became of it turned round ("alike", "refused" ...) -> rows


def sweep(host, path, out, reference):
    family, header, rows = read_list(path)
    if "FootprintName" not in header:
        header = header + ["FootprintName"]
        rows = [r + [""] for r in rows]
    name_at = header.index("FootprintName")
    stem = os.path.splitext(os.path.basename(path))[0]
    result = Result(family, stem)
    known, readings = reference.get(family.upper(), (set(header), {}))
    known = {c.lower() for c in known | set(header)}

    cases = []  # (row index, variant, name)
    for r, row in enumerate(rows):
        base = list(row)
        base[name_at] = f"R{r + 1}-example"
        cases.append((r, Variant("example", base, set()), base[name_at]))
        for variant in variants(header, row):
            variant.row[name_at] = f"R{r + 1}-{len(cases)}"
            cases.append((r, variant, variant.row[name_at]))
    result.count = len(cases)

    examples = [v.row for _, v, _ in cases if v.label == "example"]
    folder = os.path.join(out, stem)
    status, last = run_batch(host, folder, stem, family, header, [v.row for _, v, _ in cases])
    library = read_library(os.path.join(folder, f"{stem}.PcbLib"))
    report, loose, found = read_report(folder)
    fault = exit_status_fault("the sweep's batch", status, last, library, report, loose, found)
    if fault:
        result.faults.append(f"{family}: {fault}")
        result.exit_disagreements += fault.startswith("the sweep's batch: exit status")
    alone = folder + "-examples"
    status, last = run_batch(host, alone, stem, family, header, examples)
    fault = exit_status_fault("the batch of the example rows alone", status, last,
                              read_library(os.path.join(alone, f"{stem}.PcbLib")), *read_report(alone))
    if fault:
        result.faults.append(f"{family}: {fault}")
        result.exit_disagreements += fault.startswith("the batch of the example rows alone: exit status")

    example_lines, example_clean = {}, set()
    for r, variant, name in cases:
        if variant.label == "example" and name in library:
            example_lines[r] = masked(library[name], name)
            if not any(is_error(k) for k, _ in report.get(name, [])):
                example_clean.add(r)
    for column in header:
        if column.endswith("min") and column[:-3] + "max" in header and column not in NAME_COLUMNS:
            result.turned[(column, column[:-3] + "max")] = defaultdict(list)

    for r, variant, name in cases:
        said = report.get(name, [])
        error_texts = [m for k, m in said if is_error(k)]
        # The batch's own line on the footprint not written follows the row's errors; alone, it says why.
        errors = [m for m in error_texts if "was not generated" not in m] or [m.rsplit(": ", 1)[-1] for m in error_texts]
        warnings = [m for k, m in said if k == "Warning"]
        where = f"{family} row {r + 1} {variant.label}"
        values = given_values(header, variant.row)
        written = name in library

        # A column that one of the row's messages says is missing or empty may be named by the others.
        said_missing = {c.lower() for _, message in said for c in named_columns(message, known)[1]}
        for _, message in said:
            columns, _ = named_columns(message, known)
            absent = sorted(c for c in columns if c.lower() not in values and c.lower() not in said_missing)
            if absent:
                result.faults.append(f"{where}: names {', '.join(absent)}, which the row does not give: {message}")
        if written and error_texts:
            result.faults.append(f"{where}: written beside an error: {error_texts[0]}")
            result.beside_error += 1

        if not written:
            if variant.label == "example":
                result.faults.append(f"{where}: the example row itself is refused: {errors[:1]}")
            key = re.sub(r"(?<![A-Za-z\d])-?\d+(\.\d+)?(e-?\d+)?(?![A-Za-z\d])", "#",
                         errors[0].split("Error: ", 1)[-1].strip())[:100] if errors else "(no message)"
            result.refusals[key].append(f"row {r + 1} {variant.label}")
            # A cell emptied is a column the row does not give, which no message may name.
            if variant.label != "example" and r in example_clean and not variant.emptied:
                blamed = set()
                for message in error_texts:
                    blamed |= {c.lower() for c in named_columns(message, known)[0]}
                if blamed and not blamed & {c.lower() for c in variant.changed}:
                    result.faults.append(f"{where}: refused, naming none of the columns changed: "
                                         + " / ".join(errors))
            if variant.pair:
                result.turned[variant.pair]["refused"].append(r + 1)
            continue

        height = given_height(family, values)
        for fault in drawing_faults(library[name], height is None or height == 0):
            result.faults.append(f"{where}: written with a {fault}")
        column = variant.label.split("=")[0].split("<->")[0]
        counted = "Count" in column or column in ("Rows", "Columns")
        if r in example_lines and land_count(library[name]) < land_count(example_lines[r]) and not warnings \
                and not counted:
            result.review.append(f"{where}: written with {land_count(library[name])} lands, the example row "
                                 f"{land_count(example_lines[r])}, and no warning")
        if variant.pair:
            turned = result.turned[variant.pair]
            if r not in example_lines:
                turned["no example"].append(r + 1)
                continue
            lines = masked(library[name], name)
            if lines == example_lines[r]:
                turned["alike"].append(r + 1)
                continue
            what = differences(lines, example_lines[r])
            if (family.upper(), variant.pair[0]) in TURNED_ROUND_TAKEN:
                turned["taken"].append(r + 1)
                continue
            turned["otherwise"].append(r + 1)
            result.faults.append(f"{where}: written otherwise turned round ({what})")

    for (low, high), turned in result.turned.items():
        seen = set().union(*turned.values())
        for r, row in enumerate(rows):
            if r + 1 not in seen:
                a, b = row[header.index(low)].strip(), row[header.index(high)].strip()
                turned["equal" if a and a == b else "not given"].append(r + 1)
    result.readings = readings
    return result


def print_result(result, out):
    refused = sum(len(v) for v in result.refusals.values())
    print(f"== {result.family} ({result.stem}.csv): {result.count} rows, {refused} refused, "
          f"{len(result.faults)} faults, {len(result.review)} to review", file=out)
    for fault in result.faults:
        print(f"  FAULT {fault}", file=out)
    for item in result.review:
        print(f"  REVIEW {item}", file=out)
    print("  pairs turned round:", file=out)
    words = [("alike", "written alike"), ("taken", "written otherwise, taken on purpose"),
             ("otherwise", "WRITTEN OTHERWISE"), ("refused", "refused"),
             ("no example", "not compared, the example row not written"),
             ("equal", "not turned, its bounds equal"), ("not given", "not turned, not both given")]
    for pair, turned in result.turned.items():
        reading = result.readings.get(pair, "not in the reference")
        told = "; ".join(f"{word} on row{'s' if len(turned[key]) > 1 else ''} {rows_text(turned[key])}"
                         for key, word in words if turned[key])
        print(f"    {pair[0]}/{pair[1]} ({reading}): {told}", file=out)
    for key, where in sorted(result.refusals.items(), key=lambda kv: -len(kv[1])):
        shown = ", ".join(where[:6]) + (f" and {len(where) - 6} more" if len(where) > 6 else "")
        print(f"  refused {len(where):4d}: {key} ({shown})", file=out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--host", default=os.path.join(ROOT, "build", "bin", "tessaly-host"))
    parser.add_argument("--lists", default=os.path.join(ROOT, "examples", "csv"))
    parser.add_argument("--out", help="folder to keep the lists, libraries and reports in")
    parser.add_argument("families", nargs="*", help="list file names without .csv (soic, qfn ...)")
    args = parser.parse_args()
    host = os.path.abspath(args.host)
    if not os.access(host, os.X_OK):
        sys.exit(f"sweep-values: no host program at {host}; build it first (scripts/build.sh)")
    names = args.families or sorted(n[:-4] for n in os.listdir(args.lists) if n.endswith(".csv"))
    paths = [os.path.join(args.lists, stem + ".csv") for stem in names]
    for path in paths:
        if not os.path.exists(path):
            sys.exit(f"sweep-values: no list {path}")
    reference = read_reference(os.path.join(ROOT, "docs", "package-lists.md"))
    out = os.path.abspath(args.out) if args.out else tempfile.mkdtemp(prefix="sweep-values-")
    try:
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
            results = list(pool.map(lambda path: sweep(host, path, out, reference), paths))
    finally:
        if not args.out:
            shutil.rmtree(out, ignore_errors=True)
    for result in results:
        print_result(result, sys.stdout)
    all_faults = sum(len(r.faults) for r in results)
    print(f"sweep-values: {all_faults} fault(s)")
    print(f"sweep-values: {sum(r.beside_error for r in results)} footprint(s) written beside an error, "
          f"{sum(r.exit_disagreements for r in results)} exit status(es) that say otherwise than the report")
    return 1 if all_faults else 0


if __name__ == "__main__":
    sys.exit(main())

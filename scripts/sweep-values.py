#!/usr/bin/env python3
"""Sweeps the example package lists through the batch with one value changed at a time.

Every example row of every list in examples/csv (or the lists named) is written again once for
each column it gives a number in, with that number replaced by 0, -1, 0.005 and -0.005, and once
for each pair <X>min, <X>max it gives with the two turned round. Each family's rows go through one
batch run of tessaly-host, and what it wrote is read back:

  - a 3D body written upside down, with no height or no area, or a cylinder with no radius, and a
    land written with no size, are faults;
  - a footprint written with fewer lands than its example row's and no warning, where the value
    changed is no count, is listed to review: a value that means "none" (a mounting hole's
    diameter of 0) leaves its land out as the row says, but a thermal pad left out must be warned.

Each is listed with the row, column and value that made it. Every refusal is listed too, grouped
by its message (numbers masked), for a reader to hold against what the family's calculation makes
of the value.

    scripts/sweep-values.py [--host build/bin/tessaly-host] [--out sweep-out] [soic qfn ...]

It runs thousands of rows and is no part of the test command. Exit status 1 when it found a fault.
"""

import argparse
import csv
import html
import io
import os
import re
import subprocess
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NAME_COLUMNS = {"FootprintName", "FootprintDescription", "Manufacturer", "ManufPkgCode", "QuenrowCode",
                "PCBLibrary", "DrawingNote", "AbsentPins", "PinOrder", "DensityLevel"}
VALUES = ["0", "-1", "0.005", "-0.005"]


def is_number(text):
    try:
        float(text)
        return True
    except ValueError:
        return False


def read_list(path):
    with open(path, newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    family = rows[0][0].strip()
    header = rows[1]
    body = [r + [""] * (len(header) - len(r)) for r in rows[2:] if any(c.strip() for c in r)]
    return family, header, body


def variants(header, row):
    """(label, changed row) for each change of the sweep."""
    numbers = [i for i, c in enumerate(header) if c not in NAME_COLUMNS and is_number(row[i].strip())]
    for i in numbers:
        for value in VALUES:
            changed = list(row)
            changed[i] = value
            yield f"{header[i]}={value}", changed
    for i in numbers:
        column = header[i]
        if not column.endswith("min"):
            continue
        partner = column[:-3] + "max"
        if partner not in header:
            continue
        j = header.index(partner)
        if j not in numbers or row[i].strip() == row[j].strip():
            continue
        changed = list(row)
        changed[i], changed[j] = row[j], row[i]
        yield f"{column}<->{partner}", changed


def read_library(path):
    """Footprint name -> list of its lines."""
    footprints = {}
    current = None
    if not os.path.exists(path):
        return footprints
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("FOOTPRINT "):
                m = re.search(r'pattern="((?:[^"\\]|\\.)*)"', line)
                current = m.group(1) if m else None
                footprints[current] = []
            elif current is not None:
                footprints[current].append(line.rstrip("\n"))
    return footprints


def fields(line):
    return dict(re.findall(r'(\S+?)=("(?:[^"\\]|\\.)*"|\S*)', line))


def drawing_faults(lines):
    faults = []
    for line in lines:
        f = fields(line)
        if line.startswith("BODY "):
            standoff, overall = int(f.get("standoff", 0)), int(f.get("overall", 0))
            if (standoff or overall) and overall <= standoff:
                faults.append(f"body from {standoff} up to {overall}")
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


def read_report(folder):
    """Footprint name -> list of (kind, text) the report gives its row."""
    messages = defaultdict(list)
    for name in os.listdir(folder):
        if not name.endswith(".html"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            text = f.read()
        for row in re.findall(r"<tr[^>]*>(.*?)</tr>", text, re.S):
            names = re.findall(r"Package #\s*\d+ \((.*?)\)</span>", row)
            cells = re.findall(r'<td class="" style="width:60%[^>]*>(.*?)</td>', row, re.S)
            if not names or not cells:
                continue
            message = html.unescape(re.sub(r"<[^>]+>", "", cells[0])).strip()
            kind = message.split(":", 1)[0]
            for footprint in names:
                messages[html.unescape(footprint)].append((kind, message))
    return messages


def sweep(host, path, out):
    family, header, rows = read_list(path)
    if "FootprintName" not in header:
        header = header + ["FootprintName"]
        rows = [r + [""] for r in rows]
    name_at = header.index("FootprintName")
    cases = []  # (row index, label, name)
    lines = []
    for r, row in enumerate(rows):
        base = list(row)
        base[name_at] = f"R{r + 1}-example"
        cases.append((r, "example", base[name_at]))
        lines.append(base)
        for label, changed in variants(header, row):
            changed[name_at] = f"R{r + 1}-{len(cases)}"
            cases.append((r, label, changed[name_at]))
            lines.append(changed)
    stem = os.path.splitext(os.path.basename(path))[0]
    folder = os.path.join(out, stem)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    listing = io.StringIO()
    writer = csv.writer(listing, lineterminator="\n")
    writer.writerow([family])
    writer.writerow(header)
    writer.writerows(lines)
    sweep_list = os.path.join(folder, f"{stem}.csv")
    with open(sweep_list, "w", encoding="utf-8", newline="") as f:
        f.write(listing.getvalue())
    subprocess.run([host, "BatchPCBLibCreate",
                    f"FileName={sweep_list}|OutputFolder={folder}|NamingMethod=eNamingMethod_InputFile_FootprintName"
                    "|OpenReport=False"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    library = read_library(os.path.join(folder, f"{stem}.PcbLib"))
    report = read_report(folder)
    example_lands = {}
    for r, label, name in cases:
        if label == "example" and name in library:
            example_lands[r] = land_count(library[name])
    faults, review, refusals = [], [], defaultdict(list)
    for r, label, name in cases:
        said = report.get(name, [])
        errors = [m for k, m in said if k in ("Error", "Fatal Error")]
        # The batch's own line on the footprint not written follows the row's errors; alone, it says why.
        errors = [m for m in errors if "was not generated" not in m] or [m.rsplit(": ", 1)[-1] for m in errors]
        warnings = [m for k, m in said if k == "Warning"]
        where = f"{family} row {r + 1} {label}"
        if name not in library:
            if label == "example":
                faults.append(f"{where}: the example row itself is refused: {errors[:1]}")
            key = re.sub(r"(?<![A-Za-z\d])-?\d+(\.\d+)?(e-?\d+)?(?![A-Za-z\d])", "#", errors[0].split("Error: ", 1)[-1].strip())[:100] if errors else "(no message)"
            refusals[key].append(f"row {r + 1} {label}")
            continue
        for fault in drawing_faults(library[name]):
            faults.append(f"{where}: written with a {fault}")
        column = label.split("=")[0].split("<->")[0]
        counted = "Count" in column or column in ("Rows", "Columns")
        if r in example_lands and land_count(library[name]) < example_lands[r] and not warnings and not counted:
            review.append(f"{where}: written with {land_count(library[name])} lands, the example row "
                          f"{example_lands[r]}, and no warning")
    return family, len(cases), faults, review, refusals


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--host", default=os.path.join(ROOT, "build", "bin", "tessaly-host"))
    parser.add_argument("--lists", default=os.path.join(ROOT, "examples", "csv"))
    parser.add_argument("--out", default=os.path.join(ROOT, "sweep-out"))
    parser.add_argument("families", nargs="*", help="list file names without .csv (soic, qfn ...)")
    args = parser.parse_args()
    if not os.access(args.host, os.X_OK):
        sys.exit(f"sweep-values: no host program at {args.host}; build it first (scripts/build.sh)")
    names = args.families or sorted(n[:-4] for n in os.listdir(args.lists) if n.endswith(".csv"))
    all_faults = 0
    for stem in names:
        path = os.path.join(args.lists, stem + ".csv")
        if not os.path.exists(path):
            sys.exit(f"sweep-values: no list {path}")
        family, count, faults, review, refusals = sweep(args.host, path, args.out)
        refused = sum(len(v) for v in refusals.values())
        print(f"== {family} ({stem}.csv): {count} rows, {refused} refused, {len(faults)} faults, "
              f"{len(review)} to review")
        for fault in faults:
            print(f"  FAULT {fault}")
        for item in review:
            print(f"  REVIEW {item}")
        for key, where in sorted(refusals.items(), key=lambda kv: -len(kv[1])):
            shown = ", ".join(where[:6]) + (f" and {len(where) - 6} more" if len(where) > 6 else "")
            print(f"  refused {len(where):4d}: {key} ({shown})")
        all_faults += len(faults)
    print(f"sweep-values: {all_faults} fault(s)")
    return 1 if all_faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Sweeps the example package lists through the batch with one value changed at a time.

Every row of every list in examples/csv and in tests/families/fixtures/pair-paths (the forms of
package no example shows), or of the lists named, is written again once for each column it gives a
number in, with that number replaced by 0, -1, 0.005, -0.005, 1e-9, 1000000, " 1.0 " and "1,5";
once for each column of its list but the free texts that name the footprint (FootprintName,
PCBLibrary ...) with "abc" in it, once with its cell emptied where the row fills it, once with its
density letter in lower case, once with a pin list ("AbsentPins", "TrimmedPins") naming pin 0 and
once with "AbsentPins" naming every pin of its "PinCount"; once for each pair <X>min, <X>max it
gives with the two turned round; and once for each pair it gives one bound of, with the empty cell
of the other filled with the same value (a range of no width); and once with a FootprintName of
20,000 characters (LONG_TEXT). The first row of each list is also given, once each, such a text in
each other free text its list has, and a pin list naming pins 1 to 2,000 in each pin list its list
has. Each list's rows go through one batch run of tessaly-host, its example rows alone through
another, and the rows once more without their names through a third, for the names the family
calculates; what they wrote is read back, each row's messages found by its package number. Faults:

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
  - an error refusing a changed row, whose example row is written without an error, that gives no
    reason: it says only that the value is bad in its field ("Invalid quantity 0 in field Pitch");
  - such an error that names none of the columns the sweep changed, nor the other bound of their
    pairs: it blames another column of the list, or no column of it (one the list lacks). A cell
    the sweep emptied is named as missing ("Field "Amax" or "A2max" must be given");
  - a calculated name whose pad count (after "BGA" or "LGA", after "Q", or after the last "-":
    SOIC127P600X175-8N) is not the count of pads drawn (a pad number once, or every pad, with the
    pins its "AbsentPins" leaves out), and no warning of the
    row says so (naming both counts, or the name and its pads); a changed row is held to this
    where its counts differ from its example row's;
  - a pin list's entry that names no pin of its example row's footprint (drawn, or listed by its
    own pin lists), and no warning of the row names the list;
  - a calculated name without a density letter M, N or L at its end, where its example row's ends
    with its own;
  - a footprint that cannot be made: a lead's drill as wide as its land's narrow side or wider (a
    mounting hole, numbered after the row's PinCount, may have less copper), drills of different
    pads that touch or overlap (within REACH units, the rounding of coordinates), or no pad at all;
  - a primitive of no length on any layer: a track from a point to itself, an arc of no radius or
    of no sweep (shorter than a host unit: equal angles are a full circle, as the host draws them);
  - a refused row with a warning beside its refusal: a refusal says why, and nothing of the
    footprint not made;
  - lands of different pins with no copper between them (within TOUCH, a host unit, of each other,
    or overlapping), on a side they share, and no warning of the row that names both (or counts
    those it does not name); an octagonal land is taken as its rectangle;
  - a land past the courtyard's outline by more than COURTYARD_SLACK units, and no warning of the
    row that says so naming it (or counting those it does not name). The outline is the closed
    one drawn on the courtyard layer: a full circle, or lines and arcs joined end to end all round;
    the cross at the origin on the same layer is open, and no outline;
  - a refusal (of any row) that names a field that is no column of its list: a value the family
    derived ("C1", "X") in place of the list's columns it came from;
  - a line the batch writes on the console (stdout or stderr) longer than CONSOLE_BOUND (600)
    characters: every value a message quotes is cut.

Lands and courtyards are read from the library written, independently of the batch's own checks.

A footprint written with fewer lands than its example row's and no warning, where the value
changed is no count, is listed to review: a value that means "none" (a mounting hole's diameter of
0) leaves its land out as the row says, but a thermal pad left out must be warned. Every refusal
is listed too, grouped by its message (numbers masked), for a reader to hold against what the
family's calculation makes of the value.

    scripts/sweep-values.py [--host build/bin/tessaly-host] [--lists FOLDER...] [--out FOLDER] [soic qfn ...]

The lists and libraries go to a temporary folder, removed at the end; with --out they go to FOLDER
(one sub-folder per list, emptied first) and stay there to read. It runs tens of thousands of rows
and is no part of the test command. The last lines count the faults, and of them the footprints
written beside an error, the exit statuses that say otherwise than their report, the refusals
without a reason, naming another column of the list or none of it, the names counting other pads
than drawn, the pin lists naming no pin, the density letters other than M, N or L, the footprints
with a drill as wide as its land, with drills of different pads that meet, without a pad or with a
primitive of no length, the refused rows with a warning, the footprints with lands that touch or
overlap and with lands past the courtyard's outline (unwarned), the refusals naming a field that is
no column of the list, and the console lines longer than the bound. Exit status 1 when it found a
fault.
"""

import argparse
import csv
import functools
import html
import io
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Lists of the forms of package the example lists do not show.
FIXTURES = os.path.join(ROOT, "tests", "families", "fixtures", "pair-paths")
NAME_COLUMNS = {"FootprintName", "FootprintDescription", "Manufacturer", "ManufPkgCode", "QuenrowCode",
                "PCBLibrary", "DrawingNote", "AbsentPins", "PinOrder", "DensityLevel"}
VALUES = ["0", "-1", "0.005", "-0.005", "1e-9", "1000000", " 1.0 ", "1,5"]
# Free texts that name the footprint or its library: any text reads there, and the sweep names its
# rows by FootprintName and finds them in one library.
FREE_TEXT_COLUMNS = {"FootprintName", "FootprintDescription", "Manufacturer", "ManufPkgCode", "QuenrowCode",
                     "PCBLibrary", "DrawingNote"}
TEXT = "abc"
# The length of a free text the first row of each list is given, and the pins its pin lists name.
LONG_TEXT = 20000
LONG_PIN_LIST = 2000
# Console lines longer than this (characters) are faults: every quoted value is cut. A warning names
# the list's path, the row, the footprint, its lands and its columns, a few hundred characters with
# two long values cut (the row's label and the footprint's name); one quoted whole is thousands.
# The batch's own test holds its lines to the same bound.
CONSOLE_BOUND = 600
# Pin lists, whose entries name pins by their numbers.
PIN_LISTS = {"AbsentPins", "TrimmedPins"}
# Further texts a column is given, from its own: a density letter in lower case; a pin that is none.
OTHER_TEXTS = {
    "DensityLevel": lambda text: (text.lower(),) if text.upper() in ("M", "N", "L") else (),
    "AbsentPins": lambda text: ("0",),
    "TrimmedPins": lambda text: ("0",),
}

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
    def __init__(self, label, row, changed, pair=None, emptied=False, long_name=False):
        self.label, self.row, self.changed, self.pair, self.emptied = label, row, changed, pair, emptied
        self.long_name = long_name  # named by a text of LONG_TEXT characters


def variants(header, row, first):
    """Each change of the sweep to the row; first: the list's first row, which the long texts but
    the name are given (a long name goes to every row, so that rows warned of quote it)."""
    numbers = [i for i, c in enumerate(header) if c not in NAME_COLUMNS and is_number(row[i].strip())]
    for i in numbers:
        for value in VALUES:
            changed = list(row)
            changed[i] = value
            yield Variant(f"{header[i]}={value}", changed, {header[i]})
    for i, column in enumerate(header):
        if column in FREE_TEXT_COLUMNS:
            continue
        for value in (TEXT, "") + OTHER_TEXTS.get(column, lambda text: ())(row[i].strip()):
            if row[i].strip() != value:
                changed = list(row)
                changed[i] = value
                yield Variant(f"{column}={value or '(empty)'}", changed, {column}, emptied=not value)
    # Every pin of the row's PinCount left out: a footprint with no lead.
    if "AbsentPins" in header and "PinCount" in header:
        count = row[header.index("PinCount")].strip()
        if count.isdigit() and 0 < int(count) <= 1000:
            changed = list(row)
            changed[header.index("AbsentPins")] = ",".join(str(n) for n in range(1, int(count) + 1))
            yield Variant(f"AbsentPins=1-{count} (every pin)", changed, {"AbsentPins"})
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
    for i, column in enumerate(header):
        if column == "FootprintName" or (first and column in FREE_TEXT_COLUMNS):
            changed = list(row)
            changed[i] = "L" * LONG_TEXT
            yield Variant(f"{column}=({LONG_TEXT} characters)", changed, {column},
                          long_name=column == "FootprintName")
        elif first and column in PIN_LISTS:
            changed = list(row)
            changed[i] = ",".join(str(n) for n in range(1, LONG_PIN_LIST + 1))
            yield Variant(f"{column}=1-{LONG_PIN_LIST}", changed, {column})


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


# The fields a primitive line leaves out hold the values of a new primitive (docs/pcblib-format.md).
NEW_PRIMITIVE = {
    "PAD": {"name": '""', "x": "0", "y": "0", "rotation": "0", "hole": "0", "topshape": "1", "topx": "600000",
            "topy": "600000", "midshape": "1", "midx": "600000", "midy": "600000", "botshape": "1", "botx": "600000",
            "boty": "600000"},
    "TRACK": {"x1": "0", "y1": "0", "x2": "0", "y2": "0"},
    "ARC": {"cx": "0", "cy": "0", "radius": "0", "start": "0", "end": "360"},
}
# Host units by which a drill may miss a land's side or another drill and still be taken to reach
# it: each coordinate is rounded to a whole unit on its own.
REACH = 2


@functools.lru_cache(maxsize=1 << 16)
def primitive(line):
    """(keyword, its fields with those left out filled in); each footprint's lines are read by
    several checks."""
    kind = line.split(" ", 1)[0]
    return kind, {**NEW_PRIMITIVE.get(kind, {}), **fields(line)}


def mm(units):
    return f"{units / 393700.7874:.3f} mm"


def layer_name(f):
    layer = int(f.get("layer", 0))
    return LAYER_NAMES.get(layer, f"layer {layer}")


def arc_length(f):
    """In host units, as the host draws an arc: counter-clockwise from its start to its end, equal
    angles a full circle."""
    sweep = math.fmod(float(f["end"]) - float(f["start"]), 360)
    if not sweep > 0:
        sweep += 360
    if not math.isfinite(sweep):
        sweep = 360
    return max(int(f["radius"]), 0) * math.radians(sweep)


def made_faults(lines, pin_count=None):
    """What cannot be made or is drawn of nothing, as (kind, what): "drill", a lead's drill as wide
    as its land's narrow side; "drills meet", drills of different pads that touch or overlap; "no
    pads", a footprint without a pad; "no length", a track from a point to itself or an arc of no
    radius or no sweep, on any layer. pin_count: the row's leads; a pad numbered above them is a
    mounting hole, whose copper may be smaller than its hole (a flange's tab)."""
    faults, drills, empty = [], [], defaultdict(int)
    for line in lines:
        kind, f = primitive(line)
        if kind == "PAD":
            hole = int(f["hole"])
            if hole <= 0:
                continue
            narrow = min(int(f[k]) for k in ("topx", "topy", "midx", "midy", "botx", "boty"))
            name = f["name"].strip('"')
            lead = pin_count is None or not name.isdigit() or int(name) <= pin_count
            if lead and hole + REACH >= narrow:
                faults.append(("drill", f"a drill of {mm(hole)} in pad {name}'s land of {mm(narrow)} across"))
            drills.append((int(f["x"]), int(f["y"]), hole, name))
        elif kind == "TRACK" and (f["x1"], f["y1"]) == (f["x2"], f["y2"]):
            empty[("track", layer_name(f))] += 1
        elif kind == "ARC" and arc_length(f) < 1:
            empty[("arc", layer_name(f))] += 1
    # Sorted along x, a drill is held only against those whose x it can reach.
    drills.sort()
    widest = max((d[2] for d in drills), default=0)
    for i, (x, y, hole, name) in enumerate(drills):
        for other_x, other_y, other_hole, other_name in drills[i + 1:]:
            if other_x - x > widest + REACH:
                break
            reach = (hole + other_hole) / 2 + REACH
            if other_name != name and (other_x - x) ** 2 + (other_y - y) ** 2 <= reach * reach:
                apart = ((other_x - x) ** 2 + (other_y - y) ** 2) ** 0.5
                faults.append(("drills meet", f"a drill of pad {name} ({mm(hole)}) meeting that of pad {other_name} "
                               f"({mm(other_hole)}), their centres {mm(apart)} apart"))
    if not any(line.startswith("PAD ") for line in lines):
        faults.append(("no pads", "no pad"))
    for (what, layer), count in empty.items():
        faults.append(("no length", f"a {what} of no length on {layer}" if count == 1
                       else f"{count} {what}s of no length on {layer}"))
    return faults


# Lands of different pins this close or closer (host units) touch: one unit, the rounding of a
# coordinate, leaves no copper between them.
TOUCH = 1
# Host units by which a land may pass its courtyard's line and still lie on it: a length holds five
# decimals of a millimetre.
COURTYARD_SLACK = 4
# The courtyard layer.
COURTYARD_LAYER = 71
# The sides a pad has a land on, with the prefix of its fields there: a surface pad on its layer, a
# multi-layer pad on each.
LAND_SIDES = {1: (("top", "top"),), 32: (("bottom", "bot"),),
              74: (("top", "top"), ("inner", "mid"), ("bottom", "bot"))}


def land_shape(f, prefix):
    """A pad's land on one side as (its core, a convex polygon of 1, 2 or 4 points, and the radius
    round it): a rectangle of no radius (an octagon is taken as its rectangle, which holds it), or
    a rounded land's straight middle with half its narrow side round it. None for a land of no size."""
    half_x, half_y = int(f[prefix + "x"]) / 2, int(f[prefix + "y"]) / 2
    if half_x <= 0 or half_y <= 0:
        return None
    radius = min(half_x, half_y) if f[prefix + "shape"] == "1" else 0.0
    a, b = half_x - radius, half_y - radius
    core = [(-a, -b), (a, -b), (a, b), (-a, b)] if a and b else [(-a, -b), (a, b)] if a or b else [(0.0, 0.0)]
    turn = math.radians(float(f["rotation"]))
    c, s = math.cos(turn), math.sin(turn)
    x, y = int(f["x"]), int(f["y"])
    return [(x + px * c - py * s, y + px * s + py * c) for px, py in core], radius


def point_segment(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def segments_meet(a, b, c, d):
    d1, d2, d3, d4 = cross(c, d, a), cross(c, d, b), cross(a, b, c), cross(a, b, d)
    return (d1 * d2 < 0 and d3 * d4 < 0) or any(
        v == 0 and point_segment(p, *s) == 0 for v, p, s in ((d1, a, (c, d)), (d2, b, (c, d)), (d3, c, (a, b)),
                                                                (d4, d, (a, b))))


def segment_distance(a, b, c, d):
    if segments_meet(a, b, c, d):
        return 0.0
    return min(point_segment(a, c, d), point_segment(b, c, d), point_segment(c, a, b), point_segment(d, a, b))


def edges(points):
    if len(points) < 3:
        return [(points[0], points[-1])]
    return list(zip(points, points[1:] + points[:1]))


def inside_convex(p, points):
    if len(points) < 3:
        return False
    sides = [cross(a, b, p) for a, b in edges(points)]
    return all(s >= 0 for s in sides) or all(s <= 0 for s in sides)


def land_gap(one, other):
    """Host units of board between two lands (0 or less: they touch or overlap)."""
    (p, r), (q, s) = one, other
    if inside_convex(p[0], q) or inside_convex(q[0], p):
        return -(r + s)
    return min(segment_distance(a, b, c, d) for a, b in edges(p) for c, d in edges(q)) - r - s


def lands(lines):
    """Each land of the footprint's pads: (its pad's name, its side, its shape), a land of no size
    left out."""
    for line in lines:
        kind, f = primitive(line)
        if kind == "PAD":
            for side, prefix in LAND_SIDES.get(int(f.get("layer", 0)), ()):
                shape = land_shape(f, prefix)
                if shape:
                    yield f["name"].strip('"'), side, shape


def touching_lands(lines):
    """Pairs of lands of different pins, on a side they share, with no copper between them: (the two
    names, sorted) -> the least gap (0 or less: they overlap)."""
    sides = defaultdict(list)
    for name, side, shape in lands(lines):
        xs, ys, r = [p[0] for p in shape[0]], [p[1] for p in shape[0]], shape[1]
        sides[side].append((min(xs) - r, max(xs) + r, min(ys) - r, max(ys) + r, name, shape))
    pairs = {}
    for side in sides.values():
        # Sorted along x, a land is held only against those whose x it can reach.
        side.sort(key=lambda land: land[0])
        for i, (left, right, bottom, top, name, shape) in enumerate(side):
            for other in side[i + 1:]:
                if other[0] > right + TOUCH:
                    break
                if other[4] == name or other[2] > top + TOUCH or other[3] < bottom - TOUCH:
                    continue
                gap = land_gap(shape, other[5])
                if gap <= TOUCH:
                    key = tuple(sorted((name, other[4])))
                    pairs[key] = min(gap, pairs.get(key, gap))
    return pairs


def arc_point(arc, degrees):
    cx, cy, r = arc[1:4]
    return cx + r * math.cos(math.radians(degrees)), cy + r * math.sin(math.radians(degrees))


def on_arc(arc, degrees):
    """The direction lies within the arc's sweep, counter-clockwise from its start."""
    start, sweep = arc[4], arc[5]
    return math.fmod(degrees - start + 720, 360) <= sweep + 1e-9


def point_piece(p, piece):
    """The distance of a point from a line or an arc of an outline."""
    if piece[0] == "line":
        return point_segment(p, piece[1], piece[2])
    cx, cy, r = piece[1:4]
    if on_arc(piece, math.degrees(math.atan2(p[1] - cy, p[0] - cx))):
        return abs(math.hypot(p[0] - cx, p[1] - cy) - r)
    return min(math.dist(p, arc_point(piece, piece[4])), math.dist(p, arc_point(piece, piece[4] + piece[5])))


def segment_piece(a, b, piece):
    """The distance of a segment from a line or an arc of an outline."""
    if piece[0] == "line":
        return segment_distance(a, b, piece[1], piece[2])
    cx, cy, r = piece[1:4]
    ends = arc_point(piece, piece[4]), arc_point(piece, piece[4] + piece[5])
    best = min(point_piece(a, piece), point_piece(b, piece), point_segment(ends[0], a, b), point_segment(ends[1], a, b))
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = dx * dx + dy * dy
    if length:
        # Where the segment crosses the arc's circle, and its point nearest the centre.
        t0 = ((cx - a[0]) * dx + (cy - a[1]) * dy) / length
        near = (a[0] + t0 * dx, a[1] + t0 * dy)
        apart = math.hypot(near[0] - cx, near[1] - cy)
        if apart < r:
            half = math.sqrt((r * r - apart * apart) / length)
            for t in (t0 - half, t0 + half):
                if 0 <= t <= 1 and on_arc(piece, math.degrees(math.atan2(a[1] + t * dy - cy, a[0] + t * dx - cx))):
                    return 0.0
        elif 0 <= t0 <= 1 and on_arc(piece, math.degrees(math.atan2(near[1] - cy, near[0] - cx))):
            best = min(best, apart - r)
    return best


def courtyard_outlines(lines):
    """The closed outlines of lines and arcs on the courtyard layer, each a list of pieces ("line", a, b)
    and ("arc", cx, cy, radius, start, sweep): a full circle alone, or pieces joined end to end all
    round. What is not closed (the cross at the origin) is none."""
    pieces, ends = [], []
    for line in lines:
        kind, f = primitive(line)
        if kind not in ("TRACK", "ARC") or int(f.get("layer", 0)) != COURTYARD_LAYER:
            continue
        if kind == "TRACK":
            a, b = (int(f["x1"]), int(f["y1"])), (int(f["x2"]), int(f["y2"]))
            if a != b:
                pieces.append(("line", a, b))
                ends.append((a, b))
        elif int(f["radius"]) > 0 and arc_length(f) >= 1:
            sweep = math.fmod(float(f["end"]) - float(f["start"]), 360)
            sweep = sweep + 360 if not sweep > 0 else sweep
            piece = ("arc", int(f["cx"]), int(f["cy"]), int(f["radius"]), float(f["start"]), sweep)
            pieces.append(piece)
            ends.append(None if sweep >= 360 else (arc_point(piece, piece[4]), arc_point(piece, piece[4] + sweep)))
    # Ends within a few units are one point: an arc's ends are computed, a line's rounded. Pieces
    # that share a point are of one outline, closed where each of its points ends two pieces.
    points, degree, owner = [], [], list(range(len(pieces)))

    def find(i):
        while owner[i] != i:
            owner[i] = owner[owner[i]]
            i = owner[i]
        return i

    at = []  # each piece's points
    for i, pair in enumerate(ends):
        at.append([])
        for p in pair or ():
            k = next((k for k, (q, _) in enumerate(points) if math.dist(p, q) <= COURTYARD_SLACK), len(points))
            if k == len(points):
                points.append((p, i))
                degree.append(0)
            degree[k] += 1
            at[i].append(k)
            owner[find(i)] = find(points[k][1])
    outlines = defaultdict(list)
    for i in range(len(pieces)):
        outlines[find(i)].append(i)
    return [[pieces[i] for i in members] for members in outlines.values()
            if all(degree[k] == 2 for i in members for k in at[i])]


def crossings(p, outline):
    """How often a ray from p along +x crosses the outline (odd: p is inside)."""
    x, y = p[0], p[1] + 0.123456789  # off any vertex's y
    count = 0
    for piece in outline:
        if piece[0] == "line":
            (x1, y1), (x2, y2) = piece[1], piece[2]
            if (y1 > y) != (y2 > y) and x1 + (y - y1) * (x2 - x1) / (y2 - y1) > x:
                count += 1
        else:
            cx, cy, r = piece[1:4]
            if abs(y - cy) < r:
                half = math.sqrt(r * r - (y - cy) ** 2)
                for at in (cx - half, cx + half):
                    if at > x and on_arc(piece, math.degrees(math.atan2(y - cy, at - cx))):
                        count += 1
    return count


def lands_past_courtyard(lines, outlines):
    """The lands of the footprint that reach past its courtyard's outlines by more than their
    line: name -> how far (host units, at least)."""
    past = {}
    for name, _, (core, radius) in lands(lines):
        # A land far from every line is inside or outside whole: its first point tells.
        apart = min(point_piece(core[0], piece) for o in outlines for piece in o)
        if apart > max(math.dist(core[0], p) for p in core) + radius + COURTYARD_SLACK:
            if not any(crossings(core[0], outline) % 2 for outline in outlines):
                past[name] = max(apart, past.get(name, 0.0))
            continue
        depth = 0.0
        for p in core:
            if not any(crossings(p, outline) % 2 for outline in outlines):
                depth = max(depth, min(point_piece(p, piece) for o in outlines for piece in o) + radius)
        if not depth and radius:
            # Inside, but the round ends reach over the line.
            near = min(segment_piece(a, b, piece) for a, b in edges(core) for o in outlines for piece in o)
            depth = radius - near
        if depth > COURTYARD_SLACK:
            past[name] = max(depth, past.get(name, 0.0))
    return past


def land_count(lines):
    return sum(1 for line in lines if line.startswith("PAD "))


def pad_names(lines):
    """The pads' numbers, each once: a pad of several lands (a thermal pad's fill) is one."""
    return {fields(line).get("name", "").strip('"') for line in lines if line.startswith("PAD ")}


# Where a calculated name counts its pads: after "BGA", "BGAS" or "LGA" in front of the pitch, after
# "Q" in a through-hole name, or after the last "-" before the density letter (SOIC127P600X175-8N).
NAMED_COUNT = re.compile(r"^(?:BGA|BGAS|LGA)(\d+)C|Q(\d+)(?:_|$)|-(\d+)[A-Z]?$")


def named_pad_count(name):
    m = NAMED_COUNT.search(name)
    return int(next(g for g in m.groups() if g)) if m else None


def count_warned(warnings, named, drawn):
    """A warning that says the name counts other pads than are drawn: it names both counts, or the
    name and its pads."""
    for warning in warnings:
        numbers = set(re.findall(r"\d+", warning))
        if {str(named), str(drawn)} <= numbers or (re.search(r"\bname", warning, re.I)
                                                  and re.search(r"pad|pin|lead", warning, re.I)):
            return True
    return False


def list_entries(text):
    """The entries of a pin list: separated by commas, and by blanks outside double quotes."""
    return [e.strip('"') for e in re.findall(r'"[^"]*"|[^,\s]+', text)]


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


def report_lines(folder):
    """(each message of the report as (its packages as (number, name), kind, text), whether there is a
    report)."""
    lines, found = [], False
    for name in os.listdir(folder):
        if not name.endswith(".html"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            text = f.read()
        found = True
        for row in re.findall(r"<tr[^>]*>(.*?)</tr>", text, re.S):
            packages = [(int(n), html.unescape(p)) for n, p in
                        re.findall(r"Package #\s*(\d+) \((.*?)\)</span>", row)]
            cells = re.findall(r'<td class="" style="width:60%[^>]*>(.*?)</td>', row, re.S)
            if not cells:
                continue
            message = html.unescape(re.sub(r"<[^>]+>", "", cells[0])).strip()
            lines.append((packages, message.split(":", 1)[0], message))
    return lines, found


def read_report(folder):
    """(package number (from 1) -> list of (kind, text) the report gives its row, texts of no row,
    whether there is a report). A row is found by its number: its label may quote its name in part."""
    messages, loose = defaultdict(list), []
    lines, found = report_lines(folder)
    for packages, kind, message in lines:
        if not packages:
            loose.append((kind, message))
        for number, _ in packages:
            messages[number].append((kind, message))
    return messages, loose, found


MAPPED = re.compile(r'Mapped to an existing footprint name "(.*)" so not added')


def calculated_names(folder, stem, count):
    """Package number (from 1) -> the name the family calculated for the row, of the rows a batch
    without their names made or mapped to a footprint made before; library -> its footprints."""
    lines, _ = report_lines(folder)
    refused, mapped = set(), {}
    for packages, kind, message in lines:
        for number, _ in packages:
            if is_error(kind):
                refused.add(number)
            elif MAPPED.search(message):
                mapped[number] = MAPPED.search(message).group(1)
    library = read_library(os.path.join(folder, f"{stem}.PcbLib"))
    # A library lists its footprints in the order the rows made them.
    written, names = iter(library), {}
    for number in range(1, count + 1):
        if number in refused:
            continue
        names[number] = mapped[number] if number in mapped else next(written, None)
    return names, library


def is_error(kind):
    return kind in ("Error", "Fatal Error")


NAME = r'"[^"]*"|[A-Za-z][A-Za-z0-9_]*'
VALUE = r"[-+]?(?:[\d.][^,\s)]*|inf|nan)"
# Where a message's point is that the columns are missing.
MISSING = re.compile(r" (?:not found|not given|is blank|is empty|must be given|(?:is|are) needed)")
# A message that quotes a column's value as "": its cell is empty.
EMPTY_CELL = re.compile(r'"" in (?:[A-Za-z]+ )?field "([^"]*)"|[Ff]ield "([^"]*)" is ""')


def named_columns(message, known):
    """(columns the message names, columns it says are missing), as the messages write them: after
    "field", "fields", "Field", "columns" ("Field "A" or fields "B" and "C" must be given"); "X is
    given, so A and B are needed", "X and Y are given, so ..."; a name with its value in "(Emax 1.2,
    Dmax 3)", "comes from X 1.2" and "the pad X 1.2"."""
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
            more = re.compile(r"(, | and | or (?:fields? )?)(" + NAME + ")").match(message, end)
            if not more or (more.group(1).startswith(" or ") and not more.group(2).startswith('"')):
                break
            name = column(more.group(2), False)
            if name is None:
                break
            names.append(name)
            end = more.end()
        (missing if MISSING.match(message, end) else named).update(names)
    m = re.search(r"\b(" + NAME + r")(?: and (" + NAME + r"))? (?:is|are) given, so (.*?) (?:is|are) needed", message)
    if m:
        named.update(n.strip('"') for n in m.group(1, 2) if n)
        missing.update(n.strip('"') for n in re.findall(NAME, m.group(3)) if n != "and")
    # A value is quoted as the row wrote it, blanks and all.
    pairs = "(?:" + NAME + ") +" + VALUE + " *"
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


# A refusal that says only that a value is bad in its field, not why nor what the field takes:
# "Invalid quantity 0 in field Pitch", "Illegal value "x" in field "Pin1"", "Field "X" contains
# invalid range "abc"".
NO_REASON = re.compile(r'(?:Invalid|Illegal|Unknown)[\w ]* (?:"[^"]*"|\S+) in (?:[A-Za-z]+ )?[Ff]ield (?:' + NAME
                       + r')\.?|Field (?:' + NAME + r') contains invalid [\w ]+ "[^"]*"\.?')


def has_reason(message):
    return NO_REASON.fullmatch(message.split("Error: ", 1)[-1].strip()) is None


def partners(columns, header):
    """The columns with the other bound of each pair <X>min, <X>max of the list they belong to."""
    given = {c.lower() for c in header}
    result = {c.lower() for c in columns}
    for column in columns:
        for own, other in (("min", "max"), ("max", "min")):
            if column.lower().endswith(own) and column[:-3].lower() + other in given:
                result.add(column[:-3].lower() + other)
    return result


def run_batch(host, folder, stem, family, header, lines):
    """Writes the rows as a list into folder and puts it through the batch: its exit status, the
    last line it wrote on stderr and the lines it wrote on the console (stdout and stderr) longer
    than CONSOLE_BOUND."""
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
                          "|OpenReport=False"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    said = run.stderr.decode("utf-8", "replace").strip().splitlines()
    console = run.stdout.decode("utf-8", "replace").splitlines() + said
    return run.returncode, said[-1] if said else "", [line for line in console if len(line) > CONSOLE_BOUND]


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


def lands_warned(warnings, lands, words):
    """A warning of one of the words names the lands (quoted), or counts those it leaves unnamed."""
    return any(any(word in w for word in words) and (all(f'"{land}"' in w for land in lands)
                                                      or re.search(r"\b\d+ more\b", w)) for w in warnings)


def few(items, shown=6):
    """The first items, and how many more."""
    items = list(items)
    return ", ".join(items[:shown]) + (f" and {len(items) - shown} more" if len(items) > shown else "")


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
        # Of the faults: refusals of a changed row that give no reason, and those that name another
        # column of the list than the one changed (or its pair partner), or none of the list.
        self.no_reason = self.other_column = self.no_list_column = 0
        # Of the faults: a calculated name whose pad count is not the pads drawn, unwarned; a pin
        # list's entry that names no pin, unwarned; a density letter other than M, N or L in a name.
        self.pad_counts = self.unwarned_entries = self.density_letters = 0
        # Of the faults: footprints written with what cannot be made or is drawn of nothing, by its
        # kind (made_faults), each footprint once a kind; refused rows that have a warning too.
        self.made = defaultdict(int)
        self.warned_refusals = 0
        # Of the faults: footprints with lands of different pins that touch or overlap, unwarned, and
        # with lands past the courtyard's outline, unwarned; refusals naming a field that is no column
        # of the list; console lines longer than CONSOLE_BOUND.
        self.touching = self.past_courtyard = self.foreign_fields = self.long_lines = 0
        self.refusals = defaultdict(list)
        self.readings = {}
        self.turned = {}  # (min, max) -> what became of it turned round ("alike", "refused" ...) -> rows


def sweep(host, path, out, reference, place):
    """place: the sub-folder of out for the list's files."""
    family, header, rows = read_list(path)
    if "FootprintName" not in header:
        header = header + ["FootprintName"]
        rows = [r + [""] for r in rows]
    name_at = header.index("FootprintName")
    stem = os.path.splitext(os.path.basename(path))[0]
    result = Result(family, os.path.relpath(path, ROOT))
    known, readings = reference.get(family.upper(), (set(header), {}))
    known = {c.lower() for c in known | set(header)}

    cases = []  # (row index, variant, name)
    for r, row in enumerate(rows):
        base = list(row)
        base[name_at] = f"R{r + 1}-example"
        cases.append((r, Variant("example", base, set()), base[name_at]))
        for variant in variants(header, row, r == 0):
            variant.row[name_at] = f"R{r + 1}-{len(cases)}"
            if variant.long_name:
                variant.row[name_at] += "-" + "N" * (LONG_TEXT - len(variant.row[name_at]) - 1)
            cases.append((r, variant, variant.row[name_at]))
    result.count = len(cases)

    examples = [v.row for _, v, _ in cases if v.label == "example"]
    folder = os.path.join(out, place)

    def console_fault(what, long_lines):
        if long_lines:
            longest = max(long_lines, key=len)
            result.faults.append(f"{family}: {what}: {len(long_lines)} console line(s) longer than {CONSOLE_BOUND} "
                                 f"characters, the longest {len(longest)}: {longest[:160]}...")
            result.long_lines += len(long_lines)

    status, last, long_lines = run_batch(host, folder, stem, family, header, [v.row for _, v, _ in cases])
    console_fault("the sweep's batch", long_lines)
    library = read_library(os.path.join(folder, f"{stem}.PcbLib"))
    report, loose, found = read_report(folder)
    fault = exit_status_fault("the sweep's batch", status, last, library, report, loose, found)
    if fault:
        result.faults.append(f"{family}: {fault}")
        result.exit_disagreements += fault.startswith("the sweep's batch: exit status")
    alone = folder + "-examples"
    status, last, long_lines = run_batch(host, alone, stem, family, header, examples)
    console_fault("the batch of the example rows alone", long_lines)
    fault = exit_status_fault("the batch of the example rows alone", status, last,
                              read_library(os.path.join(alone, f"{stem}.PcbLib")), *read_report(alone))
    if fault:
        result.faults.append(f"{family}: {fault}")
        result.exit_disagreements += fault.startswith("the batch of the example rows alone: exit status")

    # The rows once more, without their names: the names the family calculates.
    unnamed = []
    for _, variant, _ in cases:
        unnamed.append(list(variant.row))
        unnamed[-1][name_at] = ""
    _, _, long_lines = run_batch(host, folder + "-names", stem, family, header, unnamed)
    console_fault("the batch of the rows without their names", long_lines)
    calculated, _ = calculated_names(folder + "-names", stem, len(cases))
    level_at = header.index("DensityLevel") if "DensityLevel" in header else None
    # The example rows whose calculated names end with their density letter.
    lettered = {r for i, (r, variant, _) in enumerate(cases) if variant.label == "example" and level_at is not None
                and calculated.get(i + 1) and calculated[i + 1][-1:] == variant.row[level_at].strip().upper() != ""}
    pins = {}  # of each example row: its pads drawn and the numbers its pin lists give
    example_counts = {}  # of each example row: the pads its name counts and those drawn

    example_lines, example_clean = {}, set()
    for number, (r, variant, name) in enumerate(cases, 1):
        if variant.label == "example" and name in library:
            example_lines[r] = masked(library[name], name)
            pins[r] = pad_names(library[name]) | {e for c in PIN_LISTS if c in header
                                                  for e in list_entries(variant.row[header.index(c)])
                                                  if e.isdigit()}
            if not any(is_error(k) for k, _ in report.get(number, [])):
                example_clean.add(r)
    for column in header:
        if column.endswith("min") and column[:-3] + "max" in header and column not in NAME_COLUMNS:
            result.turned[(column, column[:-3] + "max")] = defaultdict(list)

    for number, (r, variant, name) in enumerate(cases, 1):
        said = report.get(number, [])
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
            # A refusal says why, and nothing of a footprint not made.
            if error_texts and warnings:
                shown = " | ".join(warnings[:3]) + (f" and {len(warnings) - 3} more" if len(warnings) > 3 else "")
                result.faults.append(f"{where}: refused, with {len(warnings)} warning(s) beside it: {shown}")
                result.warned_refusals += 1
            key = re.sub(r"(?<![A-Za-z\d])-?\d+(\.\d+)?(e-?\d+)?(?![A-Za-z\d])", "#",
                         errors[0].split("Error: ", 1)[-1].strip())[:100] if errors else "(no message)"
            result.refusals[key].append(f"row {r + 1} {variant.label}")
            # A refusal names the list's own columns, not a value the family derived from them.
            listed = {c.lower() for c in header}
            foreign = sorted({c for message in errors for c in named_columns(message, known)[0]
                              if c.lower() not in listed})
            if foreign:
                result.faults.append(f"{where}: refused, naming {', '.join(foreign)}, no column of the list: "
                                     f"{errors[0]}")
                result.foreign_fields += 1
            # Each refusal of a changed row says why, and names the column changed (or its pair
            # partner): given or, emptied, as missing.
            if variant.label != "example" and r in example_clean:
                at_fault = partners(variant.changed, header)
                for message in errors:
                    if not has_reason(message):
                        result.faults.append(f"{where}: refused without a reason: {message}")
                        result.no_reason += 1
                    columns = {c.lower() for part in named_columns(message, known) for c in part}
                    if columns & at_fault:
                        continue
                    if columns & listed:
                        result.faults.append(f"{where}: refused, naming another column than the one changed: "
                                             + message)
                        result.other_column += 1
                    else:
                        result.faults.append(f"{where}: refused, naming no column of the list: {message}")
                        result.no_list_column += 1
            if variant.pair:
                result.turned[variant.pair]["refused"].append(r + 1)
            continue

        own = calculated.get(number)
        if own:
            # A variant is held to its name where it differs from its example row's (whose own is told).
            named, drawn = named_pad_count(own), len(pad_names(library[name]))
            if variant.label == "example":
                example_counts[r] = (named, drawn)
            # The name counts the pins left out by "AbsentPins" among its pads, and a tab that takes a
            # lead's number as a pad of its own.
            absent = [e for e in list_entries(variant.row[header.index("AbsentPins")])
                      if e in pins.get(r, ())] if "AbsentPins" in header else []
            counted = {drawn, drawn + len(absent), land_count(library[name])}
            if named is not None and named not in counted and (variant.label == "example" or example_counts.get(r) != (named, drawn)) \
                    and not count_warned(warnings, named, drawn):
                result.faults.append(f"{where}: named {own}, {named} pads, with {drawn} drawn and no warning")
                result.pad_counts += 1
            if r in lettered and own[-1] not in "MNL":
                result.faults.append(f"{where}: named {own}, whose density letter is none of M, N and L")
                result.density_letters += 1
        if r in pins and (variant.label == "example" or variant.changed & PIN_LISTS):
            for column in sorted(PIN_LISTS & set(header)):
                strays = [e for e in list_entries(variant.row[header.index(column)]) if e not in pins[r]]
                if strays and not any(column in w for w in warnings):
                    result.faults.append(f"{where}: {column} names {few(strays)}, no pin, and no warning says so")
                    result.unwarned_entries += 1
        height = given_height(family, values)
        for fault in drawing_faults(library[name], height is None or height == 0):
            result.faults.append(f"{where}: written with a {fault}")
        kinds = set()
        pins_given = values.get("pincount", "")
        for kind, fault in made_faults(library[name], int(pins_given) if pins_given.isdigit() else None):
            result.faults.append(f"{where}: written with {fault}")
            kinds.add(kind)
        for kind in kinds:
            result.made[kind] += 1
        # Lands of different pins with no copper between them, and lands past the courtyard's own
        # outline, are warned naming them (or counting those not named).
        touching = [f'"{a}" and "{b}" ' + ("touch" if gap >= -TOUCH else f"overlap by {mm(-gap)}")
                    for (a, b), gap in sorted(touching_lands(library[name]).items())
                    if not lands_warned(warnings, (a, b), ("touch", "overlap", "graz"))]
        if touching:
            result.faults.append(f"{where}: written with lands {few(touching)}, and no warning names them")
            result.touching += 1
        outlines = courtyard_outlines(library[name])
        past = [f'"{land}" by {mm(depth)}'
                for land, depth in (lands_past_courtyard(library[name], outlines) if outlines else {}).items()
                if not lands_warned(warnings, (land,), ("courtyard",))]
        if past:
            result.faults.append(f"{where}: written with lands past the courtyard's outline, {few(past)}, "
                                 "and no warning names them")
            result.past_courtyard += 1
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
    print(f"== {result.family} ({result.stem}): {result.count} rows, {refused} refused, "
          f"{len(result.faults)} faults, {len(result.review)} to review", file=out)
    for fault in result.faults:
        # A fault quoting a long value is shown in part.
        print(f"  FAULT {fault if len(fault) <= 1000 else fault[:1000] + f'... ({len(fault)} characters)'}",
              file=out)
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
    parser.add_argument("--lists", nargs="+", default=[os.path.join(ROOT, "examples", "csv"), FIXTURES],
                        help="folders of lists (the example lists and the fixtures of the forms they do not show)")
    parser.add_argument("--out", help="folder to keep the lists, libraries and reports in")
    parser.add_argument("families", nargs="*", help="list file names without .csv (soic, qfn ...)")
    args = parser.parse_args()
    host = os.path.abspath(args.host)
    if not os.access(host, os.X_OK):
        sys.exit(f"sweep-values: no host program at {host}; build it first (scripts/build.sh)")
    # (list, its sub-folder of the output): a folder's lists after the first's are told by its name.
    paths = []
    for number, folder in enumerate(args.lists):
        stems = sorted(n[:-4] for n in os.listdir(folder) if n.endswith(".csv"))
        for stem in stems if not args.families else [s for s in args.families if s in stems]:
            paths.append((os.path.join(folder, stem + ".csv"),
                          stem if number == 0 else f"{os.path.basename(os.path.normpath(folder))}-{stem}"))
    for stem in args.families:
        if not any(os.path.basename(path) == stem + ".csv" for path, _ in paths):
            sys.exit(f"sweep-values: no list {stem}.csv in {', '.join(args.lists)}")
    reference = read_reference(os.path.join(ROOT, "docs", "package-lists.md"))
    out = os.path.abspath(args.out) if args.out else tempfile.mkdtemp(prefix="sweep-values-")
    try:
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
            results = list(pool.map(lambda path: sweep(host, *path[:1], out, reference, path[1]), paths))
    finally:
        if not args.out:
            shutil.rmtree(out, ignore_errors=True)
    for result in results:
        print_result(result, sys.stdout)
    all_faults = sum(len(r.faults) for r in results)
    print(f"sweep-values: {all_faults} fault(s)")
    print(f"sweep-values: {sum(r.beside_error for r in results)} footprint(s) written beside an error, "
          f"{sum(r.exit_disagreements for r in results)} exit status(es) that say otherwise than the report")
    print(f"sweep-values: {sum(r.no_reason for r in results)} refusal(s) without a reason, "
          f"{sum(r.other_column for r in results)} naming another column of the list than the one changed, "
          f"{sum(r.no_list_column for r in results)} naming no column of the list")
    print(f"sweep-values: {sum(r.pad_counts for r in results)} name(s) counting other pads than drawn, unwarned; "
          f"{sum(r.unwarned_entries for r in results)} pin list(s) naming no pin, unwarned; "
          f"{sum(r.density_letters for r in results)} density letter(s) other than M, N or L in a name")

    def made(kind):
        return sum(r.made[kind] for r in results)
    print(f"sweep-values: {made('drill')} footprint(s) with a drill as wide as its land, "
          f"{made('drills meet')} with drills of different pads that meet, {made('no pads')} without a pad, "
          f"{made('no length')} with a primitive of no length; "
          f"{sum(r.warned_refusals for r in results)} refused row(s) with a warning beside the refusal")
    print(f"sweep-values: {sum(r.touching for r in results)} footprint(s) with lands of different pins that touch "
          f"or overlap, unwarned; {sum(r.past_courtyard for r in results)} with lands past the courtyard's "
          f"outline, unwarned; {sum(r.foreign_fields for r in results)} refusal(s) naming a field that is no "
          f"column of the list; {sum(r.long_lines for r in results)} console line(s) longer than {CONSOLE_BOUND} "
          "characters")
    return 1 if all_faults else 0


if __name__ == "__main__":
    sys.exit(main())

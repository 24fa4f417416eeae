#!/usr/bin/env python3
"""Draws the pictures of the wizard pages of the gull-wing families (SOIC, SOP, SOT223, SOT23,
SOT143/343, SOTFL), the grid arrays (BGA, LGA), the quad, flat-pack, J-lead, castellated and tab
families (QFP, BQFP, CQFP, CFP, SOJ, PLCC, LCC, DPAK, SOT89) and the two-terminal and array families
(chip, chip array, molded, MELF, precision wire-wound, electrolytic, flat-lead diode): package
outlines, land patterns and solder fillets with their dimension symbols; and the wizard's own side
picture (TESSALY_LEFT_X2) and caption picture (TESSALY_TOP_X2), which the host's wizard-images
folder supplies. Standard library only; run from anywhere:

    python3 scripts/make-wizard-pictures.py [OUTPUT_FOLDER]

The default folder is resources/wizard-images beside this script. File names are the picture's
resource name without its kind suffix, with the extension ".PNG" in capitals; the pages' pictures
are listed under their resource names in core/resources/pictures.qrc.
"""

import math
import os
import struct
import sys
import zlib

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
BODY = (70, 70, 70)
LEAD = (190, 190, 190)
PAD = (200, 60, 60)
THERMAL = (230, 150, 60)
SILK = (230, 200, 40)
DIM = (20, 60, 190)
SOLDER = (150, 150, 160)

# 5 x 7 glyphs, one string of five bits per row.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "e": ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    "b": ["10000", "10000", "10110", "11001", "10001", "10001", "11110"],
    "p": ["00000", "00000", "11110", "10001", "11110", "10000", "10000"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "f": ["00110", "01001", "01000", "11100", "01000", "01000", "01000"],
}


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[WHITE] * width for _ in range(height)]

    def dot(self, x, y, colour):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(int(min(y0, y1)), int(max(y0, y1)) + 1):
            for x in range(int(min(x0, x1)), int(max(x0, x1)) + 1):
                self.dot(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1, dash=0):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) or 1
        for i in range(steps + 1):
            if dash and (i // dash) % 2 == 1:
                continue
            x = x0 + (x1 - x0) * i / steps
            y = y0 + (y1 - y0) * i / steps
            for w in range(width):
                off = w - width // 2
                if abs(x1 - x0) >= abs(y1 - y0):
                    self.dot(x, y + off, colour)
                else:
                    self.dot(x + off, y, colour)

    def rect(self, x0, y0, x1, y1, colour, width=1, dash=0):
        self.line(x0, y0, x1, y0, colour, width, dash)
        self.line(x1, y0, x1, y1, colour, width, dash)
        self.line(x1, y1, x0, y1, colour, width, dash)
        self.line(x0, y1, x0, y0, colour, width, dash)

    def box(self, x0, y0, x1, y1, colour, edge=BLACK):
        self.fill(x0, y0, x1, y1, colour)
        self.rect(x0, y0, x1, y1, edge)

    def disc(self, cx, cy, r, colour, edge=BLACK):
        """A filled circle with its edge."""
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if d <= r:
                    self.dot(x, y, edge if d > r - 1 else colour)

    def text(self, x, y, s, colour=DIM, scale=2):
        """Draws s with its top left corner at (x, y)."""
        for ch in s:
            glyph = GLYPHS[ch]
            for row, bits in enumerate(glyph):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.fill(x + col * scale, y + row * scale, x + col * scale + scale - 1,
                                  y + row * scale + scale - 1, colour)
            x += 6 * scale

    def text_centred(self, cx, cy, s, colour=DIM, scale=2):
        w = len(s) * 6 * scale - scale
        self.text(cx - w // 2, cy - 7 * scale // 2, s, colour, scale)

    def arrow_head(self, x, y, dx, dy, colour):
        # A small filled triangle pointing along (dx, dy).
        for i in range(7):
            half = i // 2
            px, py = x - dx * i, y - dy * i
            if dx:
                self.line(px, py - half, px, py + half, colour)
            else:
                self.line(px - half, py, px + half, py, colour)

    def hdim(self, x0, x1, y, label, above=True):
        """A horizontal dimension from x0 to x1 at height y, its label above or below."""
        self.line(x0, y, x1, y, DIM)
        self.arrow_head(x0, y, -1, 0, DIM)
        self.arrow_head(x1, y, 1, 0, DIM)
        self.text_centred((x0 + x1) // 2, y - 11 if above else y + 11, label)

    def vdim(self, y0, y1, x, label, left=True):
        self.line(x, y0, x, y1, DIM)
        self.arrow_head(x, y0, 0, -1, DIM)
        self.arrow_head(x, y1, 0, 1, DIM)
        w = len(label) * 12
        self.text_centred(x - w // 2 - 6 if left else x + w // 2 + 6, (y0 + y1) // 2, label)

    def png(self):
        raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def package_top(pads=4, thermal=False):
    """Top view: body, two rows of leads, spans H and E, length D, pitch e, lead width B."""
    c = Canvas(340, 340)
    bx0, bx1, by0, by1 = 110, 230, 70, 270
    pitch = (by1 - by0 - 40) / (pads - 1)
    ys = [by0 + 20 + i * pitch for i in range(pads)]
    for y in ys:
        c.box(70, y - 8, bx0, y + 8, LEAD)
        c.box(bx1, y - 8, 270, y + 8, LEAD)
    c.box(bx0, by0, bx1, by1, BODY)
    if thermal:
        c.box(140, 110, 200, 230, THERMAL)
        c.hdim(140, 200, 100, "E2")
        c.vdim(110, 230, 215, "D2", left=False)
    else:
        c.fill(bx0 + 10, by0 + 10, bx0 + 18, by0 + 18, WHITE)  # pin 1 mark
    c.line(70, 280, 70, 320, DIM, dash=3)
    c.line(270, 280, 270, 320, DIM, dash=3)
    c.hdim(70, 270, 312, "H", above=False)
    c.hdim(bx0, bx1, 45, "E")
    c.line(bx0, 50, bx0, by0, DIM, dash=3)
    c.line(bx1, 50, bx1, by0, DIM, dash=3)
    c.vdim(by0, by1, 30, "D")
    c.line(36, by0, bx0, by0, DIM, dash=3)
    c.line(36, by1, bx0, by1, DIM, dash=3)
    c.vdim(ys[0], ys[1], 300, "e", left=False)
    c.line(270, ys[0], 304, ys[0], DIM, dash=3)
    c.line(270, ys[1], 304, ys[1], DIM, dash=3)
    c.vdim(ys[-1] - 8, ys[-1] + 8, 60, "B")
    return c


def package_side():
    """Side view: height A, standoff A1, lead length L."""
    c = Canvas(340, 340)
    board = 240
    c.line(20, board, 320, board, BLACK, 2)
    c.box(110, 130, 230, 225, BODY)
    for side in (-1, 1):
        x_body = 110 if side < 0 else 230
        x_knee = x_body + side * 25
        x_tip = x_body + side * 70
        c.line(x_body, 170, x_knee, 170, LEAD, 6)
        c.line(x_knee, 170, x_knee, board - 3, LEAD, 6)
        c.line(x_knee, board - 3, x_tip, board - 3, LEAD, 6)
    c.vdim(130, board, 300, "A", left=False)
    c.line(230, 130, 304, 130, DIM, dash=3)
    c.vdim(225, board, 80, "A1")
    c.line(84, 225, 110, 225, DIM, dash=3)
    c.hdim(255, 300, 280, "L", above=False)
    c.line(255, board, 255, 288, DIM, dash=3)
    c.line(300, board, 300, 288, DIM, dash=3)
    return c


def fillet(kind):
    """A gull-wing foot on its land with the toe, heel or side fillet goal."""
    c = Canvas(230, 170)
    c.box(20, 120, 210, 135, PAD)  # the land
    if kind == "side":
        c.box(80, 80, 150, 118, LEAD)
        c.fill(60, 100, 79, 119, SOLDER)
        c.fill(151, 100, 170, 119, SOLDER)
        c.hdim(60, 80, 70, "JS")
        return c
    c.line(40, 40, 80, 40, LEAD, 8)
    c.line(80, 40, 80, 112, LEAD, 8)
    c.line(80, 112, 160, 112, LEAD, 8)
    c.fill(160, 100, 185, 119, SOLDER)  # toe fillet
    c.fill(60, 95, 75, 119, SOLDER)  # heel fillet
    if kind == "toe":
        c.hdim(164, 185, 80, "JT")
    else:
        c.hdim(60, 76, 80, "JH")
    return c


def land_pattern(thermal):
    """The land pattern: pad width X, length Y, row distance C; the thermal land X2 by Y2."""
    c = Canvas(300, 300)
    ys = [70, 120, 170, 220]
    for y in ys:
        c.box(55, y - 10, 110, y + 10, PAD)
        c.box(190, y - 10, 245, y + 10, PAD)
    suffix = "1" if thermal else ""
    c.hdim(55, 110, 35, "Y" + suffix)
    c.vdim(ys[0] - 10, ys[0] + 10, 44, "X" + suffix)
    c.line(82, 245, 82, 275, DIM, dash=3)
    c.line(218, 245, 218, 275, DIM, dash=3)
    c.hdim(82, 218, 270, "C", above=False)
    if thermal:
        c.box(128, 80, 172, 210, THERMAL)
        c.hdim(128, 172, 70, "Y2")
        c.vdim(80, 210, 180, "X2", left=False)
    return c


def silkscreen():
    """The silkscreen outline between the pad rows: R1 across, R2 along."""
    c = Canvas(300, 300)
    for y in (80, 130, 180, 230):
        c.box(30, y - 10, 90, y + 10, PAD)
        c.box(210, y - 10, 270, y + 10, PAD)
    c.rect(110, 55, 190, 255, SILK, 3)
    c.fill(100, 62, 104, 66, SILK)  # pin 1 dot
    c.hdim(110, 190, 35, "R1")
    c.vdim(55, 255, 290, "R2", left=True)
    return c


def family_picture(pads):
    """The family's picture in the wizard's family list: a top view without dimensions."""
    c = Canvas(96, 96)
    pitch = 60 / (pads - 1)
    for i in range(pads):
        y = 18 + i * pitch
        c.box(14, y - 2, 30, y + 2, LEAD)
        c.box(66, y - 2, 82, y + 2, LEAD)
    c.box(30, 10, 66, 86, BODY)
    c.fill(34, 14, 37, 17, WHITE)
    return c


PICTURES = {
    "SOIC_PACKAGETOP": lambda: package_top(),
    "SOIC_PACKAGEBOTTOM": package_side,
    "SOIC_THERMALPAD": lambda: package_top(thermal=True),
    "SOIC_FILLETTOE": lambda: fillet("toe"),
    "SOIC_FILLETHEEL": lambda: fillet("heel"),
    "SOIC_FILLETSIDE": lambda: fillet("side"),
    "SOIC_1FOOTPRINTCALC": lambda: land_pattern(True),
    "SOIC_2FOOTPRINTCALC": lambda: land_pattern(False),
    "SOIC_SILKSCREEN": silkscreen,
    "SOIC_PACKAGE": lambda: family_picture(4),
    "SOP_PACKAGE": lambda: family_picture(7),
}


# ---- The small-outline transistor families ----
# A side of leads is a list of (position along the body 0..1, lead width in pixels); "left" is
# the first column (pin 1 at its top).

def side_positions(count):
    return [0.5] if count == 1 else [i / (count - 1) for i in range(count)]


def leads(count, width=14, large=()):
    return [(y, 30 if i in large else width) for i, y in enumerate(side_positions(count))]


def sot_top(left, right, labels=("E", "E1", "D", "e", "b"), tab=False, flat=False, lead_dims=None,
            pitch_right=False):
    """Top view: body, two columns of leads, lead span E, body width E1, length D, pitch e, lead b.
    lead_dims: the lead widths to mark, as (column, index in it, label); by default the last lead of
    the first column when the pitch leaves it free, else of the second. Each is marked beyond the
    lead's tip, never over the lead. pitch_right: the pitch beside the second column."""
    c = Canvas(340, 340)
    bx0, bx1, by0, by1 = 120, 220, 80, 260
    tip0, tip1 = (88, 252) if flat else (70, 270)
    span = by1 - by0 - 50

    def ys(side):
        return [(by0 + 25 + y * span, w) for y, w in side]

    for y, w in ys(left):
        c.box(tip0, y - w / 2, bx0, y + w / 2, LEAD)
    for y, w in ys(right):
        if tab:
            c.box(bx1, by0 + 20, tip1, by1 - 20, LEAD)
        else:
            c.box(bx1, y - w / 2, tip1, y + w / 2, LEAD)
    c.box(bx0, by0, bx1, by1, BODY)
    c.fill(bx0 + 8, by0 + 8, bx0 + 15, by0 + 15, WHITE)  # pin 1 mark
    span_label, body_label, length_label, pitch_label, lead_label = labels
    c.line(tip0, 280, tip0, 320, DIM, dash=3)
    c.line(tip1, 280, tip1, 320, DIM, dash=3)
    c.hdim(tip0, tip1, 312, span_label, above=False)
    c.hdim(bx0, bx1, 50, body_label)
    c.line(bx0, 55, bx0, by0, DIM, dash=3)
    c.line(bx1, 55, bx1, by0, DIM, dash=3)
    c.vdim(by0, by1, 24, length_label)
    c.line(30, by0, bx0, by0, DIM, dash=3)
    c.line(30, by1, bx0, by1, DIM, dash=3)
    columns = {"left": ys(left), "right": ys(right)}
    pitched = columns["right" if pitch_right else "left"]
    if len(pitched) > 1 and pitch_label:
        if pitch_right:
            c.vdim(pitched[0][0], pitched[1][0], 292, pitch_label, left=False)
            for y in (pitched[0][0], pitched[1][0]):
                c.line(tip1, y, 296, y, DIM, dash=3)
        else:
            c.vdim(pitched[0][0], pitched[1][0], 58, pitch_label)
            for y in (pitched[0][0], pitched[1][0]):
                c.line(58, y, tip0, y, DIM, dash=3)
    if lead_dims is None:
        lead_dims = []
        if lead_label:
            last = len(columns["left"]) - 1
            free = pitch_right or last > 1 or not pitch_label
            lead_dims = [("left", last, lead_label) if free or tab else ("right", len(columns["right"]) - 1,
                                                                         lead_label)]
    for column, index, label in lead_dims:
        y, w = columns[column][index]
        # Beyond the tip, the lead's edges carried out to the dimension.
        x, out = (tip0 - 10, -14) if column == "left" else (tip1 + 14, 18)
        tip = tip0 if column == "left" else tip1
        for edge in (y - w / 2, y + w / 2):
            c.line(tip, edge, tip + out, edge, DIM, dash=2)
        c.vdim(y - w / 2, y + w / 2, x, label, left=column == "left")
    return c


def sot_side(flat=False):
    """Side view: height A, standoff A1, lead length L (Lp for flat leads)."""
    c = Canvas(340, 200)
    board = 150
    c.line(20, board, 320, board, BLACK, 2)
    if flat:
        c.box(110, 80, 230, board - 1, BODY)
        for x0, x1 in ((70, 110), (230, 270)):
            c.box(x0, board - 12, x1, board - 1, LEAD)
        c.vdim(80, board, 300, "A", left=False)
        c.line(230, 80, 304, 80, DIM, dash=3)
        c.hdim(230, 270, 180, "Lp", above=False)
        c.line(270, board, 270, 188, DIM, dash=3)
        return c
    c.box(110, 60, 230, 135, BODY)
    for side in (-1, 1):
        x_body = 110 if side < 0 else 230
        x_knee, x_tip = x_body + side * 20, x_body + side * 55
        c.line(x_body, 95, x_knee, 95, LEAD, 6)
        c.line(x_knee, 95, x_knee, board - 3, LEAD, 6)
        c.line(x_knee, board - 3, x_tip, board - 3, LEAD, 6)
    c.vdim(60, board, 305, "A", left=False)
    c.line(230, 60, 309, 60, DIM, dash=3)
    c.vdim(135, board, 80, "A1")
    c.line(84, 135, 110, 135, DIM, dash=3)
    c.hdim(250, 285, 180, "L", above=False)
    c.line(250, board, 250, 188, DIM, dash=3)
    c.line(285, board, 285, 188, DIM, dash=3)
    return c


def sot_lands(left, right, wide_right=False, x2_label=None):
    """The land pattern: pad width X along the column, length Y, centre distance C; X2 for a wide pad."""
    c = Canvas(300, 300)
    span = 170
    pads = []
    for y, w in left:
        pads.append((55, 110, 65 + y * span, max(10, w // 2 + 4)))
    for y, w in right:
        half = 70 if wide_right else max(10, w // 2 + 4)
        pads.append((190, 245, 150 if wide_right else 65 + y * span, half))
    for x0, x1, y, half in pads:
        c.box(x0, y - half, x1, y + half, PAD)
    c.hdim(55, 110, 35, "Y")
    narrow = [p for p in pads if p[0] < 150][-1]
    c.vdim(narrow[2] - narrow[3], narrow[2] + narrow[3], 44, "X")
    if x2_label:
        wide = max(pads, key=lambda p: p[3])
        c.vdim(wide[2] - wide[3], wide[2] + wide[3], 262 if wide[0] > 150 else 44, x2_label, left=wide[0] < 150)
    c.line(82, 255, 82, 285, DIM, dash=3)
    c.line(218, 255, 218, 285, DIM, dash=3)
    c.hdim(82, 218, 280, "C", above=False)
    return c


def sot_silkscreen(left, right, strokes=False):
    """The silkscreen: two strokes beside a single right pad (three leads), else an outline."""
    c = Canvas(300, 300)
    for y, w in left:
        c.box(30, 60 + y * 180 - 10, 90, 60 + y * 180 + 10, PAD)
    for y, w in right:
        half = max(10, w)
        c.box(210, 60 + y * 180 - half, 270, 60 + y * 180 + half, PAD)
    if strokes:
        c.line(110, 45, 190, 45, SILK, 3)
        c.line(110, 255, 190, 255, SILK, 3)
        c.hdim(110, 190, 25, "R1")
        c.vdim(45, 255, 150, "R2", left=False)
    else:
        c.rect(110, 45, 190, 255, SILK, 3)
        c.hdim(110, 190, 25, "R1")
        c.vdim(45, 255, 150, "R2", left=False)
    c.fill(100, 40, 104, 44, SILK)  # pin 1 dot
    return c


def sot_mechanical(left, right):
    """Courtyard V1 x V2 around the part, assembly outline A x B on the body."""
    c = Canvas(300, 300)
    for y, w in left:
        c.box(50, 70 + y * 160 - 9, 100, 70 + y * 160 + 9, PAD)
    for y, w in right:
        c.box(200, 70 + y * 160 - 9, 250, 70 + y * 160 + 9, PAD)
    c.rect(115, 60, 185, 240, BLACK)
    c.rect(35, 40, 265, 260, DIM, dash=4)
    c.hdim(35, 265, 20, "V1")
    c.vdim(40, 260, 290, "V2", left=True)
    c.hdim(115, 185, 282, "A", above=False)
    c.vdim(60, 240, 150, "B", left=False)
    return c


def sot_family(left, right, tab=False):
    """The family's picture in the wizard's family list: a top view without dimensions."""
    c = Canvas(96, 96)
    for side, x0, x1 in ((left, 12, 32), (right, 64, 84)):
        for y, w in side:
            yy = 26 + y * 44
            if tab and side is right:
                c.box(x0, 22, x1, 74, LEAD)
            else:
                c.box(x0, yy - max(2, w // 6), x1, yy + max(2, w // 6), LEAD)
    c.box(32, 14, 64, 82, BODY)
    c.fill(36, 18, 39, 21, WHITE)
    return c


SOT_LEADS = {3: (leads(2), leads(1)), 4: (leads(2), leads(2)), 5: (leads(3), leads(2)), 6: (leads(3), leads(3)),
             8: (leads(4), leads(4))}
SOT223_LEADS = (leads(3), [(0.5, 60)])
SOT143_ONE = (leads(2, large=(0,)), leads(2))
SOT143_TWO = (leads(2, large=(0,)), leads(2, large=(0,)))

for name, draw in {
    "SOT223_PACKAGE": lambda: sot_family(*SOT223_LEADS, tab=True),
    "SOT223_PACKAGETOP": lambda: sot_top(*SOT223_LEADS, tab=True),
    "SOT223_PACKAGESIDE": sot_side,
    "SOT223_FOOTPRINTCALC": lambda: sot_lands(*SOT223_LEADS, wide_right=True, x2_label="X2"),
    "SOT223_SILKSCREEN": lambda: sot_silkscreen(leads(3), [(0.5, 60)]),
    "SOT23_PACKAGE": lambda: sot_family(*SOT_LEADS[3]),
    "SOT143_343_PACKAGE": lambda: sot_family(*SOT143_ONE),
    "SOT143_343_1PACKAGE": lambda: sot_top(*SOT143_ONE, labels=("E", "E1", "D", "e1", None),
                                           lead_dims=[("left", 0, "b2"), ("left", 1, "b")], pitch_right=True),
    "SOT143_343_2PACKAGE": lambda: sot_top(*SOT143_TWO, labels=("E", "E1", "D", "e1", None),
                                           lead_dims=[("left", 0, "b2"), ("left", 1, "b")], pitch_right=True),
    "SOT143_343_1PACKAGE2": lambda: sot_top(*SOT143_ONE, labels=("E", "E1", "D", "e1", None),
                                            lead_dims=[("left", 0, "b2"), ("left", 1, "b")], pitch_right=True),
    "SOT143_343_2PACKAGE2": lambda: sot_top(*SOT143_TWO, labels=("E", "E1", "D", "e1", None),
                                            lead_dims=[("left", 0, "b2"), ("left", 1, "b")], pitch_right=True),
    "SOT143_343_FOOTPRINTCALC": lambda: sot_lands(*SOT143_ONE, x2_label="X2"),
    "SOT143_343_SILKSCREEN": lambda: sot_silkscreen(*SOT143_ONE),
    "SOTFL_PACKAGE": lambda: sot_family(*SOT_LEADS[3]),
    "SOTFL_SIDE1": lambda: sot_side(flat=True),
    "SOTFL_SIDE2": lambda: sot_side(flat=True),
}.items():
    PICTURES[name] = draw
for stem, counts in (("3", (3,)), ("56", (5, 6))):
    count = counts[0]
    PICTURES["SOT23_" + stem + "PACKAGE"] = lambda n=count: sot_top(*SOT_LEADS[n])
    PICTURES["SOT23_" + stem + "PACKAGE2"] = lambda n=count: sot_top(*SOT_LEADS[n])
    PICTURES["SOT23_" + stem + "FOOTPRINTCALC"] = lambda n=count: sot_lands(*SOT_LEADS[n])
    PICTURES["SOT23_" + stem + "SILKSCREEN"] = lambda n=count: sot_silkscreen(*SOT_LEADS[n], strokes=n == 3)
    PICTURES["SOT23_" + stem + "MECHANICALCALC"] = lambda n=count: sot_mechanical(*SOT_LEADS[n])
    PICTURES["SOTFL_" + stem + "FOOTPRINTCALC"] = lambda n=count: sot_lands(*SOT_LEADS[n])
for count in (3, 5, 6):
    PICTURES["SOTFL_%dLEADTOP" % count] = lambda n=count: sot_top(*SOT_LEADS[n], flat=True)
    PICTURES["SOTFL_%dSILKSCREEN" % count] = lambda n=count: sot_silkscreen(*SOT_LEADS[n], strokes=n == 3)
    PICTURES["SOTFL_%dLEADDIM" % count] = lambda n=count: sot_mechanical(*SOT_LEADS[n])
    PICTURES["SOTFL_%dLEADBOTTOM" % count] = lambda n=count: sot_lands(*SOT_LEADS[n])


# ---- The grid arrays (BGA, LGA) ----
# Seen from above with the balls or lands drawn through the body, ball A1 at the top left.

PACKAGE_LIGHT = (215, 215, 215)
BALL = (90, 90, 90)
LAND = (200, 160, 60)


def grid_top(land=False):
    """Body length D and width E, the first to last row and column centres D1 and E1, pitch e."""
    c = Canvas(340, 340)
    bx0, bx1, by0, by1 = 80, 280, 70, 270
    c.box(bx0, by0, bx1, by1, PACKAGE_LIGHT)
    for i in range(3):  # the A1 corner
        c.line(bx0 + 1, by0 + 1 + i * 5, bx0 + 1 + i * 5, by0 + 1, BLACK)
    centres = [110 + 35 * i for i in range(5)]
    for y in centres:
        for x in centres:
            c.disc(x, y, 9, LAND if land else BALL)
    c.text(48, 52, "A1")
    c.line(bx0, 40, bx0, by0, DIM, dash=3)
    c.line(bx1, 40, bx1, by0, DIM, dash=3)
    c.hdim(bx0, bx1, 45, "E")
    c.line(36, by0, bx0, by0, DIM, dash=3)
    c.line(36, by1, bx0, by1, DIM, dash=3)
    c.vdim(by0, by1, 40, "D")
    for x in (centres[0], centres[1], centres[-1]):
        c.line(x, centres[-1], x, 324, DIM, dash=3)
    c.hdim(centres[0], centres[1], 285, "e", above=False)
    c.hdim(centres[0], centres[-1], 318, "E1", above=False)
    for y in (centres[0], centres[-1]):
        c.line(centres[-1], y, 309, y, DIM, dash=3)
    c.vdim(centres[0], centres[-1], 305, "D1", left=False)
    return c


def grid_side(land=False):
    """Height A, standoff A1 and the ball diameter (lead size) B."""
    c = Canvas(340, 200)
    board = 160
    c.line(20, board, 320, board, BLACK, 2)
    xs = [100 + 35 * i for i in range(5)]
    if land:
        bottom = 140
        for x in xs:
            c.box(x - 12, bottom, x + 12, board - 2, LAND)
    else:
        bottom = 131
        for x in xs:
            c.disc(x, board - 15, 14, BALL)
    c.box(70, 80, 270, bottom, BODY)
    c.line(270, 80, 304, 80, DIM, dash=3)
    c.vdim(80, board, 300, "A", left=False)
    c.line(40, bottom, 70, bottom, DIM, dash=3)
    c.vdim(bottom, board, 45, "A1")
    half = 12 if land else 14
    c.line(xs[0] - half, board - 14, xs[0] - half, 186, DIM, dash=3)
    c.line(xs[0] + half, board - 14, xs[0] + half, 186, DIM, dash=3)
    c.hdim(xs[0] - half, xs[0] + half, 180, "B", above=False)
    return c


def lga_periphery():
    """A lead on its pad, in section: the pad X is the lead B widened by the periphery P on each side."""
    c = Canvas(300, 200)
    board = 140
    c.line(10, board, 290, board, BLACK, 2)
    c.box(40, 60, 260, 110, BODY)
    c.box(90, 110, 210, 129, LAND)
    c.box(60, 130, 240, board - 1, PAD)
    for x in (90, 210):
        c.line(x, 36, x, 110, DIM, dash=3)
    c.hdim(90, 210, 40, "B")
    for x in (60, 240):
        c.line(x, board, x, 176, DIM, dash=3)
    c.line(90, 130, 90, 156, DIM, dash=3)
    c.hdim(60, 90, 152, "P", above=False)
    c.hdim(60, 240, 172, "X", above=False)
    return c


def grid_pads(c, x0, y0, pitch, count=5, radius=10):
    for row in range(count):
        for col in range(count):
            c.disc(x0 + col * pitch, y0 + row * pitch, radius, PAD)


def grid_silkscreen():
    """The silkscreen outline R1 by R2 around the pads, its pin-1 corner filled, the pin-1 dot."""
    c = Canvas(300, 300)
    grid_pads(c, 90, 90, 30)
    x0, y0, x1, y1 = 50, 50, 250, 250
    c.rect(x0, y0, x1, y1, SILK, 3)
    for i in range(22):  # the filled chamfer
        c.line(x0, y0 + i, x0 + 22 - i, y0 + i, SILK)
    c.fill(36, 36, 42, 42, SILK)  # pin 1 dot
    c.line(x0, 20, x0, y0, DIM, dash=3)
    c.line(x1, 20, x1, y0, DIM, dash=3)
    c.hdim(x0, x1, 25, "R1")
    c.line(x1, y0, 294, y0, DIM, dash=3)
    c.line(x1, y1, 294, y1, DIM, dash=3)
    c.vdim(y0, y1, 290, "R2", left=True)
    return c


def grid_mechanical():
    """Courtyard V1 by V2 around the part, assembly outline A by B on the body."""
    c = Canvas(340, 310)
    grid_pads(c, 100, 90, 30, radius=9)
    c.rect(65, 55, 255, 245, BLACK)
    c.rect(40, 30, 280, 270, DIM, dash=4)
    c.hdim(40, 280, 22, "V1")
    c.vdim(30, 270, 305, "V2", left=False)
    c.line(280, 30, 309, 30, DIM, dash=3)
    c.line(280, 270, 309, 270, DIM, dash=3)
    c.line(65, 245, 65, 294, DIM, dash=3)
    c.line(255, 245, 255, 294, DIM, dash=3)
    c.hdim(65, 255, 290, "A", above=False)
    c.line(16, 55, 65, 55, DIM, dash=3)
    c.line(16, 245, 65, 245, DIM, dash=3)
    c.vdim(55, 245, 20, "B", left=False)
    return c


def grid_family(width, height, land=False):
    """The family's picture in the wizard's family list: the grid from above and the part from the side."""
    c = Canvas(width, height)
    size = height - 24
    x0, y0 = 8, 12
    c.box(x0, y0, x0 + size, y0 + size, PACKAGE_LIGHT)
    pitch = size / 6
    for row in range(6):
        for col in range(6):
            cx, cy = x0 + pitch * (col + 0.5), y0 + pitch * (row + 0.5)
            if land:
                c.box(cx - 3, cy - 3, cx + 3, cy + 3, LAND, LAND)
            else:
                c.disc(cx, cy, 4, BALL, BALL)
    side0, side1 = x0 + size + 12, width - 8
    mid = height // 2
    c.box(side0, mid - 10, side1, mid + 4, BODY)
    step = (side1 - side0 - 8) / 4
    for i in range(5):
        x = side0 + 4 + i * step
        if land:
            c.box(x - 2, mid + 5, x + 2, mid + 7, LAND, LAND)
        else:
            c.disc(x, mid + 8, 3, BALL, BALL)
    c.line(side0 - 4, mid + 12, side1 + 4, mid + 12, BLACK)
    return c


PICTURES.update({
    "BGA_PACKAGE": lambda: grid_family(194, 126),
    "BGA_PACKAGETOP": grid_top,
    "BGA_PACKAGESIDE": grid_side,
    "BGA_SILKSCREEN": grid_silkscreen,
    "BGA_MECHANICALCALC": grid_mechanical,
    "LGA_PACKAGE": lambda: grid_family(154, 114, land=True),
    "LGA_PACKAGETOP": lambda: grid_top(land=True),
    "LGA_PACKAGESIDE": lambda: grid_side(land=True),
    "LGA_PERIPHERY": lga_periphery,
})


# ---- The quad, flat-pack, J-lead, castellated and tab families ----
# Top views have E across (x) and D down (y), pin 1 at the top of the left side or the centre of
# the top side. A lead is "gull" (a foot beyond the body), "j" (bent under the body: a shoulder
# shows), "flat" (CFP's formed leads, drawn as gull) or "castellated" (terminals on the body's edge).

def side_centres(lo, hi, count):
    step = (hi - lo) / (count + 1)
    return [lo + step * (i + 1) for i in range(count)]


def pin1_dot(c, x, y):
    c.disc(x, y, 4, WHITE, WHITE)


def quad_top(lead="gull", labels=("E", "D", "E1", "D1"), per_side=4, pin1="side", feet=False,
             bumpers=False, pitch_label="e", lead_label="B", terminal_labels=None, thermal=False):
    """Top view: the body, leads on four sides, the spans (labels[0] across, labels[1] down: None
    leaves one out), the body (labels[2], labels[3]), the pitch and a lead width; feet=True shades
    the foot of each lead (what the heel spacing page measures from); thermal=True shows the exposed
    pad underneath, E2 across and D2 down."""
    c = Canvas(340, 340)
    b0, b1 = 110, 230
    out = {"gull": 34, "flat": 34, "j": 12, "castellated": 0}[lead]
    t0, t1 = b0 - out, b1 + out
    if lead == "castellated":
        b0, b1, t0, t1 = 76, 264, 76, 264
    xs = side_centres(b0, b1, per_side)
    w = 12
    foot = 14
    if bumpers:
        for cx, cy in ((b0, b0), (b1, b0), (b0, b1), (b1, b1)):
            c.box(cx - 14, cy - 14, cx + 14, cy + 14, BODY)
    c.box(b0, b0, b1, b1, PACKAGE_LIGHT if lead == "castellated" else BODY)
    for x in xs:
        if lead == "castellated":
            length = 22
            for box in ((x - w / 2, b0, x + w / 2, b0 + length), (x - w / 2, b1 - length, x + w / 2, b1),
                        (b0, x - w / 2, b0 + length, x + w / 2), (b1 - length, x - w / 2, b1, x + w / 2)):
                c.box(*box, LAND)
        else:
            for box in ((x - w / 2, t0, x + w / 2, b0), (x - w / 2, b1, x + w / 2, t1),
                        (t0, x - w / 2, b0, x + w / 2), (b1, x - w / 2, t1, x + w / 2)):
                c.box(*box, LEAD)
            if feet:
                for box in ((x - w / 2, t0, x + w / 2, t0 + foot), (x - w / 2, t1 - foot, x + w / 2, t1),
                            (t0, x - w / 2, t0 + foot, x + w / 2), (t1 - foot, x - w / 2, t1, x + w / 2)):
                    c.box(*box, SOLDER)
    if thermal:
        c.box(b0 + 24, b0 + 24, b1 - 24, b1 - 24, THERMAL)
        c.hdim(b0 + 24, b1 - 24, b1 - 52, "E2", above=False)
        c.vdim(b0 + 24, b1 - 24, b0 + 40, "D2", left=False)
    if lead == "castellated":
        c.disc(b0 + 34, b0 + 34, 4, BLACK)
    elif pin1 == "side":
        pin1_dot(c, b0 + 12, b0 + 12)
    else:
        pin1_dot(c, (b0 + b1) / 2, b0 + 14)
    across, down, body_across, body_down = labels
    if across:
        c.line(t0, xs[-1], t0, 322, DIM, dash=3)
        c.line(t1, xs[-1], t1, 322, DIM, dash=3)
        c.hdim(t0, t1, 316, across, above=False)
    if down:
        c.line(24, t0, xs[0], t0, DIM, dash=3)
        c.line(24, t1, xs[0], t1, DIM, dash=3)
        c.vdim(t0, t1, 30, down)
    if body_across:
        c.line(b0, 30, b0, b0, DIM, dash=3)
        c.line(b1, 30, b1, b0, DIM, dash=3)
        c.hdim(b0, b1, 36, body_across)
    if body_down:
        c.line(b1, b0, 310, b0, DIM, dash=3)
        c.line(b1, b1, 310, b1, DIM, dash=3)
        c.vdim(b0, b1, 304, body_down, left=False)
    if pitch_label:
        c.line(xs[0], t1, xs[0], 290, DIM, dash=3)
        c.line(xs[1], t1, xs[1], 290, DIM, dash=3)
        c.hdim(xs[0], xs[1], 284, pitch_label, above=False)
    if lead_label:
        x = xs[-1]
        c.line(x - w / 2, t0 - 16, x - w / 2, t0, DIM, dash=3)
        c.line(x + w / 2, t0 - 16, x + w / 2, t0, DIM, dash=3)
        c.hdim(x - w / 2, x + w / 2, t0 - 10, lead_label)
    if terminal_labels:
        length_label, pin1_label = terminal_labels
        y = xs[-1]
        c.hdim(b0, b0 + 22, y + 20, length_label, above=False)
        if pin1_label:
            # The pin 1 terminal at the centre of the top side is the longer one.
            mid = (b0 + b1) / 2
            c.box(mid - w / 2, b0, mid + w / 2, b0 + 34, LAND)
            c.vdim(b0, b0 + 34, mid + 16, "")
            c.text_centred(mid + 16, b0 + 48, pin1_label)
    return c


def quad_side(lead="gull", labels=("A", "A1", "L")):
    """Side view: height A, standoff A1, the lead (or terminal) length L."""
    c = Canvas(340, 200)
    board = 150
    c.line(20, board, 320, board, BLACK, 2)
    height, standoff, length = labels
    if lead == "castellated":
        # The base of the carrier, its lid on top: the package height and the overall height.
        c.box(80, 90, 260, board - 1, PACKAGE_LIGHT)
        c.box(120, 70, 220, 90, BODY)
        for x0, x1 in ((80, 102), (238, 260)):
            c.box(x0, board - 5, x1, board - 1, LAND)
        c.line(220, 70, 304, 70, DIM, dash=3)
        c.vdim(70, board, 300, height, left=False)
        c.line(40, 90, 80, 90, DIM, dash=3)
        c.vdim(90, board, 45, standoff)
        if length:
            c.line(238, board, 238, 188, DIM, dash=3)
            c.line(260, board, 260, 188, DIM, dash=3)
            c.hdim(238, 260, 180, length, above=False)
        return c
    c.box(110, 60, 230, 135, BODY)
    for side in (-1, 1):
        x_body = 110 if side < 0 else 230
        if lead == "j":
            x_out = x_body + side * 14
            c.line(x_body, 90, x_out, 90, LEAD, 6)
            c.line(x_out, 90, x_out, board - 8, LEAD, 6)
            c.line(x_out, board - 5, x_out - side * 16, board - 5, LEAD, 6)
            c.line(x_out - side * 16, board - 5, x_out - side * 16, board - 22, LEAD, 6)
        else:
            x_knee, x_tip = x_body + side * 20, x_body + side * 55
            c.line(x_body, 95, x_knee, 95, LEAD, 6)
            c.line(x_knee, 95, x_knee, board - 3, LEAD, 6)
            c.line(x_knee, board - 3, x_tip, board - 3, LEAD, 6)
    right = 244 if lead == "j" else 285
    c.line(230, 60, 309, 60, DIM, dash=3)
    c.vdim(60, board, 305, height, left=False)
    c.line(84, 135, 110, 135, DIM, dash=3)
    c.vdim(135, board, 80, standoff)
    if length:
        left = 228 if lead == "j" else 250
        c.line(left, board, left, 188, DIM, dash=3)
        c.line(right, board, right, 188, DIM, dash=3)
        c.hdim(left, right, 180, length, above=False)
    return c


def quad_spacing(lead="gull", labels=("SE", "SD")):
    """Top view with the spacing between the inner ends of opposite feet (or terminals): labels[0]
    across, labels[1] down (None leaves it out)."""
    c = Canvas(340, 340)
    b0, b1 = 110, 230
    out = 12 if lead == "j" else 34
    t0, t1 = b0 - out, b1 + out
    if lead == "castellated":
        b0, b1, t0, t1 = 76, 264, 76, 264
    xs = side_centres(b0, b1, 4)
    w, foot = 12, (22 if lead == "castellated" else 14)
    c.rect(b0, b0, b1, b1, BLACK, 2)
    for x in xs:
        for box in ((x - w / 2, t0, x + w / 2, t0 + foot), (x - w / 2, t1 - foot, x + w / 2, t1),
                    (t0, x - w / 2, t0 + foot, x + w / 2), (t1 - foot, x - w / 2, t1, x + w / 2)):
            c.box(*box, LAND if lead == "castellated" else SOLDER)
    across, down = labels
    i0, i1 = t0 + foot, t1 - foot
    mid = (b0 + b1) / 2
    if across:
        c.hdim(i0, i1, mid + 14, across, above=False)
    if down:
        c.vdim(i0, i1, mid - 14, down)
    return c


def leaded_quad_lands(labels=("C1", "C2"), per_side=4, thermal=False, long_pin1=None, suffix=""):
    """The land pattern: pads X wide and Y long on four sides, the pad centre spans (labels[0] across
    E, labels[1] down D: one label for both); the thermal land Y2 along E and X2 along D; a longer
    pin 1 pad at the centre of the top row (long_pin1 names its length)."""
    c = Canvas(330, 330)
    lo, hi = 50, 270  # the outer pad ends
    y_len, w = 40, 14
    xs = side_centres(lo + y_len, hi - y_len, per_side)
    for x in xs:
        c.box(x - w / 2, lo, x + w / 2, lo + y_len, PAD)
        c.box(x - w / 2, hi - y_len, x + w / 2, hi, PAD)
        c.box(lo, x - w / 2, lo + y_len, x + w / 2, PAD)
        c.box(hi - y_len, x - w / 2, hi, x + w / 2, PAD)
    mid = (lo + hi) / 2
    if long_pin1:
        c.box(mid - w / 2, lo - 14, mid + w / 2, lo + y_len, PAD)
        c.line(mid + w / 2, lo - 14, mid + 24, lo - 14, DIM, dash=3)
        c.vdim(lo - 14, lo + y_len, mid + 20, "")
        c.text_centred(mid + 20, lo + y_len + 16, long_pin1)
    c.line(lo, lo + y_len + 6, lo, lo + y_len + 14, DIM, dash=3)
    c.hdim(lo, lo + y_len, xs[0] - w / 2 - 10, "Y" + suffix)
    c.vdim(xs[-1] - w / 2, xs[-1] + w / 2, 34, "X" + suffix)
    c.line(34, xs[-1] - w / 2, lo, xs[-1] - w / 2, DIM, dash=3)
    c.line(34, xs[-1] + w / 2, lo, xs[-1] + w / 2, DIM, dash=3)
    across, down = labels
    centre0, centre1 = lo + y_len / 2, hi - y_len / 2
    c.line(centre0, hi, centre0, 318, DIM, dash=3)
    c.line(centre1, hi, centre1, 318, DIM, dash=3)
    c.hdim(centre0, centre1, 310, across, above=False)
    if down:
        c.line(hi, centre0, 300, centre0, DIM, dash=3)
        c.line(hi, centre1, 300, centre1, DIM, dash=3)
        c.vdim(centre0, centre1, 294, down, left=False)
    if thermal:
        c.box(mid - 36, mid - 44, mid + 36, mid + 44, THERMAL)
        c.hdim(mid - 36, mid + 36, mid - 54, "Y2")
        c.vdim(mid - 44, mid + 44, mid + 44, "X2", left=False)
    return c


def leaded_quad_silkscreen(labels=("R1", "R2"), around=False, bumpers=False):
    """The silkscreen outline, R1 across and R2 down (None: the one size of both), with the pin-1 dot:
    inside the pads of a leaded package, around the body of a leadless one; bumpers give it the
    bumpered body's corners."""
    c = Canvas(320, 300)
    lo, hi = 40, 260
    xs = side_centres(lo + 36, hi - 36, 4)
    for x in xs:
        c.box(x - 6, lo, x + 6, lo + 36, PAD)
        c.box(x - 6, hi - 36, x + 6, hi, PAD)
        c.box(lo, x - 6, lo + 36, x + 6, PAD)
        c.box(hi - 36, x - 6, hi, x + 6, PAD)
    r0, r1 = (30, 270) if around else (90, 210)
    c.rect(r0, r0, r1, r1, SILK, 3)
    if bumpers:
        for cx, cy in ((r0, r0), (r1, r0), (r0, r1), (r1, r1)):
            c.rect(cx - 12, cy - 12, cx + 12, cy + 12, SILK, 3)
    if around:
        c.fill(r0 - 14, r0 - 14, r0 - 8, r0 - 8, SILK)  # pin 1 dot
    else:
        c.fill(r0 + 8, r0 + 8, r0 + 13, r0 + 13, SILK)
    across, down = labels
    if around:
        c.hdim(r0, r1, 150 if bumpers else 18, across)
        if down:
            c.vdim(r0, r1, 286, down, left=False)
    else:
        c.hdim(r0, r1, r0 + 20, across, above=False)
        if down:
            c.vdim(r0, r1, r1 - 20, down)
    return c


def quad_mechanical(labels=("V1", "V2")):
    """Courtyard V1 by V2 around the part (one label for both), assembly outline A by B on the body."""
    c = Canvas(340, 310)
    lo, hi = 80, 260
    xs = side_centres(lo + 30, hi - 30, 4)
    for x in xs:
        c.box(x - 5, lo, x + 5, lo + 30, PAD)
        c.box(x - 5, hi - 30, x + 5, hi, PAD)
        c.box(lo, x - 5, lo + 30, x + 5, PAD)
        c.box(hi - 30, x - 5, hi, x + 5, PAD)
    c.rect(115, 115, 225, 225, BLACK)
    c.rect(60, 60, 280, 280, DIM, dash=4)
    across, down = labels
    c.hdim(60, 280, 40, across)
    if down:
        c.line(280, 60, 312, 60, DIM, dash=3)
        c.line(280, 280, 312, 280, DIM, dash=3)
        c.vdim(60, 280, 306, down, left=False)
    c.hdim(115, 225, 200, "A")
    c.vdim(115, 225, 140, "B", left=False)
    return c


def dual_top(labels=("E", "E1", "D", "e", "B"), lead="gull", pads=5, feet=False, spacing=None):
    """Top view of two rows of leads: the span across the rows, the body, its length, pitch, a lead
    width; feet=True shades the feet and spacing names the distance between their inner ends."""
    c = Canvas(340, 340)
    bx0, bx1, by0, by1 = 120, 220, 60, 280
    out = 12 if lead == "j" else 40
    t0, t1 = bx0 - out, bx1 + out
    ys = side_centres(by0, by1, pads)
    for y in ys:
        c.box(t0, y - 6, bx0, y + 6, LEAD)
        c.box(bx1, y - 6, t1, y + 6, LEAD)
        if feet:
            c.box(t0, y - 6, t0 + 14, y + 6, SOLDER)
            c.box(t1 - 14, y - 6, t1, y + 6, SOLDER)
    if feet:
        c.rect(bx0, by0, bx1, by1, BLACK, 2)
    else:
        c.box(bx0, by0, bx1, by1, BODY)
        pin1_dot(c, bx0 + 12, by0 + 12)
    span, body, length, pitch, width = labels
    if spacing:
        c.hdim(t0 + 14, t1 - 14, (by0 + by1) / 2, spacing)
    if span:
        c.line(t0, by1, t0, 322, DIM, dash=3)
        c.line(t1, by1, t1, 322, DIM, dash=3)
        c.hdim(t0, t1, 316, span, above=False)
    if body:
        c.line(bx0, 36, bx0, by0, DIM, dash=3)
        c.line(bx1, 36, bx1, by0, DIM, dash=3)
        c.hdim(bx0, bx1, 42, body)
    if length:
        c.line(bx1, by0, 312, by0, DIM, dash=3)
        c.line(bx1, by1, 312, by1, DIM, dash=3)
        c.vdim(by0, by1, 306, length, left=False)
    if pitch:
        c.line(36, ys[0], t0, ys[0], DIM, dash=3)
        c.line(36, ys[1], t0, ys[1], DIM, dash=3)
        c.vdim(ys[0], ys[1], 40, pitch)
    if width:
        c.vdim(ys[-1] - 6, ys[-1] + 6, t0 - 10, width)
    return c


def dpak_top(feet=False, spacings=False):
    """Top view with the leads on the left and the tab on the right, the body drawn as its outline:
    overall length H, body D by E, pitch e, lead width B and foot L, tab width B2, length L2 and
    overhang L3; with spacings, S1 between the feet and S2 between the tab and the lead tips."""
    c = Canvas(340, 340)
    tip, foot = 40, 30
    bx0, bx1, by0, by1 = 110, 270, 70, 270
    tab0, tab1, ty0, ty1 = 200, 290, 110, 230
    ys = [110, 170, 230]
    c.box(tab0, ty0, tab1, ty1, LEAD)
    for i, y in enumerate(ys):
        x0 = 96 if (i == 1 and not spacings) else tip  # the middle lead trimmed
        c.box(x0, y - 7, bx0, y + 7, LEAD)
        if i != 1 or spacings:
            c.box(tip, y - 7, tip + foot, y + 7, SOLDER if feet else LEAD)
    c.rect(bx0, by0, bx1, by1, BLACK, 2)
    if spacings:
        c.hdim(tip + foot, tab1 - foot, 200, "S1", above=False)
        c.hdim(tip + foot, tab0, 140, "S2")
        return c
    c.line(tip, ys[-1], tip, 322, DIM, dash=3)
    c.line(tab1, ty1, tab1, 322, DIM, dash=3)
    c.hdim(tip, tab1, 316, "H", above=False)
    c.line(bx0, 30, bx0, by0, DIM, dash=3)
    c.line(bx1, 30, bx1, by0, DIM, dash=3)
    c.hdim(bx0, bx1, 36, "D")
    c.line(bx1, by0, 320, by0, DIM, dash=3)
    c.line(bx1, by1, 320, by1, DIM, dash=3)
    c.vdim(by0, by1, 316, "E", left=False)
    c.line(tab1, 56, tab1, ty0, DIM, dash=3)
    c.hdim(bx1, tab1, 62, "L3")
    c.hdim(tab0, tab1, 124, "L2", above=False)
    c.vdim(ty0 + 30, ty1, 252, "B2", left=False)
    c.line(22, ys[0], tip, ys[0], DIM, dash=3)
    c.line(22, ys[1], 96, ys[1], DIM, dash=3)
    c.vdim(ys[0], ys[1], 28, "e")
    c.hdim(tip, tip + foot, ys[0] - 18, "L")
    c.vdim(ys[-1] - 7, ys[-1] + 7, 124, "B", left=False)
    return c


def dpak_side():
    """Side view: height A and standoff A1 over the board, the lead bent down, the tab flat."""
    c = Canvas(340, 200)
    board = 150
    c.line(20, board, 320, board, BLACK, 2)
    c.box(110, 70, 270, board - 14, BODY)
    c.box(200, board - 14, 290, board - 1, LEAD)
    c.line(110, 100, 80, 100, LEAD, 6)
    c.line(80, 100, 80, board - 3, LEAD, 6)
    c.line(80, board - 3, 40, board - 3, LEAD, 6)
    c.line(270, 70, 309, 70, DIM, dash=3)
    c.vdim(70, board, 305, "A", left=False)
    c.vdim(board - 14, board, 170, "A1", left=False)
    return c


def dpak_lands():
    """Lead pads X1 by Y1 and the tab pad X2 by Y2; C1 and C2 from the middle of the outer span."""
    c = Canvas(330, 300)
    mid = 160
    for y in (80, 220):
        c.box(44, y - 10, 94, y + 10, PAD)
    c.box(170, 50, 300, 250, PAD)
    c.line(mid, 20, mid, 290, DIM, dash=4)
    c.hdim(44, 94, 56, "Y1")
    c.vdim(210, 230, 32, "X1")
    c.line(69, 220, 69, 282, DIM, dash=3)
    c.hdim(69, mid, 276, "C1", above=False)
    c.line(235, 250, 235, 282, DIM, dash=3)
    c.hdim(mid, 235, 276, "C2", above=False)
    c.hdim(170, 300, 40, "Y2")
    c.vdim(50, 250, 312, "X2", left=True)
    return c


def bracket_silkscreen():
    """The tab families' silkscreen: a bracket R1 long with arms R2, beside the lead pads."""
    c = Canvas(300, 300)
    for y in (80, 220):
        c.box(30, y - 10, 80, y + 10, PAD)
    c.box(170, 50, 290, 250, PAD)
    x0, x1, y0, y1 = 110, 150, 40, 260
    c.line(x0, y0, x1, y0, SILK, 3)
    c.line(x0, y0, x0, y1, SILK, 3)
    c.line(x0, y1, x1, y1, SILK, 3)
    c.vdim(y0, y1, 100, "R1")
    c.hdim(x0, x1, 28, "R2")
    return c


def bumper_silkscreen():
    """The bumpered body's silkscreen: a square R1 across with cut corners, each reaching out to its
    bumper between the pad rows."""
    c = Canvas(300, 300)
    lo, hi = 40, 260
    xs = side_centres(lo + 36, hi - 36, 4)
    for x in xs:
        c.box(x - 6, lo, x + 6, lo + 36, PAD)
        c.box(x - 6, hi - 36, x + 6, hi, PAD)
        c.box(lo, x - 6, lo + 36, x + 6, PAD)
        c.box(hi - 36, x - 6, hi, x + 6, PAD)
    a, b, cut = 88, 212, 24
    points = [(a + cut, a), (b - cut, a), (b, a + cut), (b, b - cut), (b - cut, b), (a + cut, b), (a, b - cut),
              (a, a + cut), (a + cut, a)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        c.line(x0, y0, x1, y1, SILK, 3)
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        mx, my = (a if sx < 0 else b) - sx * cut / 2, (a if sy < 0 else b) - sy * cut / 2
        tx, ty = mx + sx * 36, my + sy * 36
        c.line(mx, my, tx, ty, SILK, 3)
        c.rect(tx - 7, ty - 7, tx + 7, ty + 7, SILK, 3)
    c.fill(a + 6, a + 30, a + 12, a + 36, SILK)  # pin 1 dot
    c.hdim(a, b, 150, "R1")
    return c


def tab_silkscreen():
    """The silkscreen outline R1 across and R2 down around the body, between the lead pads and the
    tab."""
    c = Canvas(320, 300)
    for y in (70, 230):
        c.box(20, y - 12, 70, y + 12, PAD)
    c.box(20, 140, 150, 160, PAD)
    c.box(150, 90, 270, 210, PAD)
    c.rect(90, 40, 250, 260, SILK, 3)
    c.hdim(90, 250, 26, "R1")
    c.line(250, 40, 292, 40, DIM, dash=3)
    c.line(250, 260, 292, 260, DIM, dash=3)
    c.vdim(40, 260, 286, "R2", left=False)
    return c


def tab_mechanical():
    """Courtyard V1 by V2 around the part, assembly outline A by B on the body."""
    c = Canvas(340, 310)
    for y in (100, 210):
        c.box(60, y - 9, 100, y + 9, PAD)
    c.box(170, 70, 280, 240, PAD)
    c.rect(120, 60, 270, 250, BLACK)
    c.rect(45, 40, 295, 270, DIM, dash=4)
    c.hdim(45, 295, 26, "V1")
    c.line(295, 40, 322, 40, DIM, dash=3)
    c.line(295, 270, 322, 270, DIM, dash=3)
    c.vdim(40, 270, 316, "V2", left=False)
    c.line(120, 250, 120, 294, DIM, dash=3)
    c.line(270, 250, 270, 294, DIM, dash=3)
    c.hdim(120, 270, 290, "A", above=False)
    c.vdim(60, 250, 140, "B", left=False)
    return c


def sot89_top():
    """Top view: lead span H from the lead tips to the tab's far end, body E by D, the outer leads B
    wide and L long, the centre lead B1, the tab D1 wide and H1 long, pitch e."""
    c = Canvas(340, 340)
    bx0, bx1, by0, by1 = 120, 250, 80, 260
    tip, tab_end = 60, 290
    ys = [110, 170, 230]
    c.box(200, 130, tab_end, 210, LEAD)  # the tab
    c.box(tip, ys[1] - 12, 200, ys[1] + 12, LEAD)  # the centre lead, joined to the tab
    for y in (ys[0], ys[2]):
        c.box(tip, y - 7, bx0, y + 7, LEAD)
    c.rect(bx0, by0, bx1, by1, BLACK, 2)
    c.line(tip, ys[2], tip, 322, DIM, dash=3)
    c.line(tab_end, 210, tab_end, 322, DIM, dash=3)
    c.hdim(tip, tab_end, 316, "H", above=False)
    c.line(bx0, 40, bx0, by0, DIM, dash=3)
    c.line(bx1, 40, bx1, by0, DIM, dash=3)
    c.hdim(bx0, bx1, 46, "E")
    c.line(bx1, by0, 320, by0, DIM, dash=3)
    c.line(bx1, by1, 320, by1, DIM, dash=3)
    c.vdim(by0, by1, 316, "D", left=False)
    c.line(tab_end, 130, 300, 130, DIM, dash=3)
    c.line(tab_end, 210, 300, 210, DIM, dash=3)
    c.vdim(130, 210, 296, "D1")
    c.hdim(tab_end - 60, tab_end, 120, "H1")
    c.line(22, ys[0], tip, ys[0], DIM, dash=3)
    c.line(22, ys[1], tip, ys[1], DIM, dash=3)
    c.vdim(ys[0], ys[1], 28, "e")
    c.vdim(ys[2] - 7, ys[2] + 7, 134, "B", left=False)
    c.vdim(ys[1] - 12, ys[1] + 12, 160, "B1", left=False)
    c.hdim(tip, bx0, ys[2] + 22, "L", above=False)
    return c


def sot89_lands():
    """The outer lead pads X1 by Y1, the pin-2 pad X2 by Y2 and the tab part X3 by Y3 from it, the
    centre distances C1 (to the pin-2 pad) and C2 (to the tab part)."""
    c = Canvas(340, 310)
    for y in (70, 230):
        c.box(46, y - 12, 106, y + 12, PAD)
    c.box(46, 140, 186, 160, PAD)  # the pin-2 pad
    c.box(166, 70, 316, 230, PAD)  # the tab part
    c.hdim(46, 106, 44, "Y1")
    c.vdim(218, 242, 34, "X1")
    c.vdim(140, 160, 34, "X2")
    c.hdim(46, 166, 128, "Y2")
    c.hdim(166, 316, 56, "Y3")
    c.vdim(70, 230, 300, "X3")
    c.line(76, 242, 76, 286, DIM, dash=3)
    c.line(116, 160, 116, 270, DIM, dash=3)
    c.hdim(76, 116, 264, "C1", above=False)
    c.line(241, 230, 241, 292, DIM, dash=3)
    c.hdim(76, 241, 286, "C2", above=False)
    return c


def sot89_side():
    """Side view: height A; the leads and the tab lie flat on the board."""
    c = Canvas(340, 200)
    board = 150
    c.line(20, board, 320, board, BLACK, 2)
    c.box(110, 80, 240, board - 6, BODY)
    c.box(60, board - 6, 290, board - 1, LEAD)
    c.line(240, 80, 309, 80, DIM, dash=3)
    c.vdim(80, board, 305, "A", left=False)
    return c


def lead_fillet(style, kind):
    """A lead on its land with the toe, heel or side fillet goal: a J lead (its bend on the land), a
    castellated terminal (solder up the body's edge) or a flat lead."""
    c = Canvas(230, 170)
    c.box(20, 120, 210, 135, PAD)  # the land
    if kind == "side":
        if style == "castellated":
            c.box(60, 60, 170, 118, PACKAGE_LIGHT)
            c.box(95, 100, 135, 118, LAND)
            c.fill(80, 106, 94, 119, SOLDER)
            c.fill(136, 106, 150, 119, SOLDER)
            c.hdim(80, 95, 90, "JS")
        else:
            c.box(85, 90, 145, 118, LEAD)
            c.fill(65, 100, 84, 119, SOLDER)
            c.fill(146, 100, 165, 119, SOLDER)
            c.hdim(65, 85, 78, "JS")
        return c
    if style == "j":
        c.line(150, 30, 150, 100, LEAD, 8)
        c.line(150, 108, 118, 108, LEAD, 8)
        c.line(118, 108, 118, 80, LEAD, 8)
        c.box(60, 20, 146, 70, BODY)
        c.fill(155, 95, 178, 119, SOLDER)  # outside the bend
        c.fill(96, 100, 113, 119, SOLDER)  # under the body
        if kind == "toe":
            c.hdim(96, 114, 86, "JT")
        else:
            c.hdim(155, 178, 80, "JH")
    elif style == "castellated":
        c.box(40, 40, 150, 118, PACKAGE_LIGHT)
        c.box(120, 100, 150, 118, LAND)
        c.line(150, 60, 150, 118, LAND, 3)
        c.fill(152, 90, 175, 119, SOLDER)  # up the edge
        c.fill(100, 112, 119, 119, SOLDER)
        if kind == "toe":
            c.hdim(100, 120, 86, "JT")
        else:
            c.hdim(152, 175, 76, "JH")
    else:
        c.box(40, 60, 120, 112, BODY)
        c.box(100, 108, 170, 118, LEAD)
        c.fill(171, 104, 190, 119, SOLDER)
        c.fill(84, 108, 99, 119, SOLDER)
        if kind == "toe":
            c.hdim(171, 190, 86, "JT")
        else:
            c.line(84, 136, 84, 150, DIM, dash=3)
            c.line(99, 136, 99, 150, DIM, dash=3)
            c.hdim(84, 99, 146, "JH", above=False)
    return c


def quad_family(lead="gull", bumpers=False):
    """The family's picture in the wizard's family list: a top view without dimensions."""
    c = Canvas(96, 96)
    b0, b1 = 26, 70
    out = {"gull": 14, "j": 5, "castellated": 0}[lead]
    if lead == "castellated":
        b0, b1 = 12, 84
    if bumpers:
        for cx, cy in ((b0, b0), (b1, b0), (b0, b1), (b1, b1)):
            c.box(cx - 5, cy - 5, cx + 5, cy + 5, BODY)
    c.box(b0, b0, b1, b1, PACKAGE_LIGHT if lead == "castellated" else BODY)
    for x in side_centres(b0, b1, 5):
        if lead == "castellated":
            for box in ((x - 2, b0, x + 2, b0 + 8), (x - 2, b1 - 8, x + 2, b1), (b0, x - 2, b0 + 8, x + 2),
                        (b1 - 8, x - 2, b1, x + 2)):
                c.box(*box, LAND, LAND)
        else:
            for box in ((x - 2, b0 - out, x + 2, b0), (x - 2, b1, x + 2, b1 + out), (b0 - out, x - 2, b0, x + 2),
                        (b1, x - 2, b1 + out, x + 2)):
                c.box(*box, LEAD)
    if lead == "castellated":
        c.fill(b0 + 12, b0 + 12, b0 + 15, b0 + 15, BLACK)
    else:
        pin1_dot(c, b0 + 6, b0 + 6)
    return c


def dual_family(lead="gull", pads=5):
    c = Canvas(96, 96)
    out = 5 if lead == "j" else 14
    ys = side_centres(10, 86, pads)
    for y in ys:
        c.box(32 - out, y - 2, 32, y + 2, LEAD)
        c.box(64, y - 2, 64 + out, y + 2, LEAD)
    c.box(32, 10, 64, 86, BODY)
    pin1_dot(c, 38, 16)
    return c


def tab_family(sot89=False):
    c = Canvas(96, 96)
    if sot89:
        c.box(50, 36, 84, 60, LEAD)
        c.box(12, 44, 50, 52, LEAD)
        for y in (26, 70):
            c.box(12, y - 3, 30, y + 3, LEAD)
        c.box(30, 16, 74, 80, BODY)
    else:
        c.box(56, 26, 90, 70, LEAD)
        for y in (30, 66):
            c.box(8, y - 3, 30, y + 3, LEAD)
        c.box(20, 45, 30, 51, LEAD)
        c.box(30, 16, 82, 80, BODY)
    return c


# ---- The no-lead families (QFN, PQFN, QFN-2ROW, SON, PSON, DFN) ----
# Terminals lie flat under the body edges; bottom views show them with the thermal pad, land
# patterns the lands with the thermal land.

for _ch, _rows in {
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "c": ["00000", "00000", "01110", "10000", "10000", "10001", "01110"],
}.items():
    GLYPHS.setdefault(_ch, _rows)


UNDERSIDE = (232, 232, 232)  # the body seen from below, light so that the symbols on it read
TERMINAL = (150, 150, 150)  # a terminal seen from below


class NCanvas(Canvas):
    """A canvas whose dimension labels stand on a white patch, readable over the body."""

    def text_centred(self, cx, cy, s, colour=DIM, scale=2):
        w = len(s) * 6 * scale - scale
        self.fill(cx - w // 2 - 2, cy - 7 * scale // 2 - 2, cx - w // 2 + w + 1, cy - 7 * scale // 2 + 7 * scale + 1,
                  WHITE)
        super().text_centred(cx, cy, s, colour, scale)


def ext_h(c, x, y0, y1):
    """A dashed extension line at x from y0 to y1."""
    c.line(x, y0, x, y1, DIM, dash=3)


def ext_v(c, y, x0, x1):
    c.line(x0, y, x1, y, DIM, dash=3)


def chamfered_body(c, x0, y0, x1, y1, ch):
    c.box(x0, y0, x1, y1, BODY)
    for i in range(ch + 1):
        c.line(x0, y0 + i, x0 + ch - i, y0 + i, WHITE)
        c.line(x1 - ch + i, y0 + i, x1, y0 + i, WHITE)
        c.line(x0, y1 - i, x0 + ch - i, y1 - i, WHITE)
        c.line(x1 - ch + i, y1 - i, x1, y1 - i, WHITE)
    for (ax, ay, bx, by) in ((x0, y0 + ch, x0 + ch, y0), (x1 - ch, y0, x1, y0 + ch),
                             (x0, y1 - ch, x0 + ch, y1), (x1 - ch, y1, x1, y1 - ch)):
        c.line(ax, ay, bx, by, BLACK)


def ring_positions(lo, hi, n):
    step = (hi - lo) / (n - 1)
    return [lo + i * step for i in range(n)]


def quad_pads(c, x0, y0, x1, y1, n, length, width, inset=0, colour=LEAD):
    """n terminals on each side of the body (x0, y0)-(x1, y1), reaching length in from inset."""
    span = min(x1 - x0, y1 - y0)
    for p in ring_positions(x0 + span * 0.25, x1 - span * 0.25, n):
        c.box(p - width / 2, y0 + inset, p + width / 2, y0 + inset + length, colour)
        c.box(p - width / 2, y1 - inset - length, p + width / 2, y1 - inset, colour)
    for p in ring_positions(y0 + span * 0.25, y1 - span * 0.25, n):
        c.box(x0 + inset, p - width / 2, x0 + inset + length, p + width / 2, colour)
        c.box(x1 - inset - length, p - width / 2, x1 - inset, p + width / 2, colour)


def nolead_top(shape="quad", labels=("E", "D"), chamfer=0):
    """Top view: the body with its pin-1 dot; E across, D along."""
    c = NCanvas(340, 300)
    x0, x1 = (70, 270) if shape == "quad" else (100, 240)
    y0, y1 = 50, 250
    if chamfer:
        chamfered_body(c, x0, y0, x1, y1, chamfer)
        ext_h(c, x1 - chamfer, y0, y0 - 20)
        c.hdim(x1 - chamfer, x1, y0 - 14, "CH")
    else:
        c.box(x0, y0, x1, y1, BODY)
    c.fill(x0 + 10 + chamfer, y0 + 10, x0 + 18 + chamfer, y0 + 18, WHITE)  # pin 1 dot
    across, along = labels
    ext_h(c, x0, y1, y1 + 36)
    ext_h(c, x1, y1, y1 + 36)
    c.hdim(x0, x1, y1 + 30, across, above=False)
    ext_v(c, y0, x0 - 40, x0)
    ext_v(c, y1, x0 - 40, x0)
    c.vdim(y0, y1, x0 - 34, along)
    return c


def nolead_side(lead_label=None, pullback=False):
    """Side view: height A, standoff A1, and the terminal height c or the pull-back L1."""
    c = NCanvas(380, 190)
    board = 130
    c.line(20, board, 360, board, BLACK, 2)
    c.box(70, 50, 270, board - 8, BODY)
    tip0, tip1 = (90, 250) if pullback else (70, 270)
    c.box(tip0, board - 14, tip0 + 34, board - 1, LEAD)
    c.box(tip1 - 34, board - 14, tip1, board - 1, LEAD)
    ext_v(c, 50, 270, 336)
    c.vdim(50, board, 330, "A", left=False)
    ext_v(c, board - 8, 40, 70)
    c.vdim(board - 8, board, 46, "A1")
    if lead_label == "c":
        ext_v(c, board - 14, tip1, 300)
        c.vdim(board - 14, board, 294, "c", left=False)
    if pullback:
        ext_h(c, 70, board, 178)
        ext_h(c, tip0, board, 178)
        c.hdim(70, tip0, 170, "L1", above=False)
    return c


def quad_bottom(pullback=False, pins=5, thermal=True):
    """Bottom view of a quad package: terminals B wide and L long at pitch e (e1 on the D sides), the
    thermal pad E2 by D2, the pull-back L1."""
    c = NCanvas(340, 340)
    x0, y0, x1, y1 = 60, 50, 280, 270
    c.box(x0, y0, x1, y1, UNDERSIDE)
    inset = 10 if pullback else 0
    length, width = 34, 14
    quad_pads(c, x0, y0, x1, y1, pins, length, width, inset)
    if thermal:
        c.box(130, 120, 210, 200, THERMAL)
        c.hdim(130, 210, 112, "E2")
        c.vdim(120, 200, 222, "D2", left=False)
    xs = ring_positions(x0 + 55, x1 - 55, pins)
    ys = ring_positions(y0 + 55, y1 - 55, pins)
    # Pitch along the bottom side, e1 along the left side.
    ext_h(c, xs[0], y1, y1 + 30)
    ext_h(c, xs[1], y1, y1 + 30)
    c.hdim(xs[0], xs[1], y1 + 24, "e", above=False)
    ext_v(c, ys[-2], x0 - 34, x0)
    ext_v(c, ys[-1], x0 - 34, x0)
    c.vdim(ys[-2], ys[-1], x0 - 28, "e1")
    # Width and length of the last terminal of the bottom side.
    c.hdim(xs[-1] - width / 2, xs[-1] + width / 2, y1 + 24, "B", above=False)
    ext_v(c, y1 - inset - length, x1, x1 + 30)
    ext_v(c, y1 - inset, x1, x1 + 30)
    c.vdim(y1 - inset - length, y1 - inset, x1 + 22, "L", left=False)
    if pullback:
        ext_v(c, y1, x1, x1 + 30)
        c.vdim(y1 - inset, y1, x1 + 22, "L1", left=False)
    return c


def quad_heel_spacing():
    """Bottom view: SE between the inner ends of the left and right terminals, SD of the top and bottom."""
    c = NCanvas(340, 340)
    x0, y0, x1, y1 = 60, 50, 280, 270
    c.box(x0, y0, x1, y1, UNDERSIDE)
    quad_pads(c, x0, y0, x1, y1, 5, 34, 14, colour=TERMINAL)
    c.hdim(x0 + 34, x1 - 34, 120, "SE")
    c.vdim(y0 + 34, y1 - 34, 220, "SD", left=False)
    return c


def quad2row_bottom():
    """Bottom view of a two-ring quad package: terminals B wide and L long at pitch e, the inner ring
    e1 behind the outer, the square thermal pad D2."""
    c = NCanvas(340, 340)
    x0, y0, x1, y1 = 50, 50, 290, 290
    length, width = 26, 12
    c.box(x0, y0, x1, y1, UNDERSIDE)
    quad_pads(c, x0, y0, x1, y1, 5, length, width, colour=TERMINAL)
    quad_pads(c, x0 + 40, y0 + 40, x1 - 40, y1 - 40, 3, length, width, colour=TERMINAL)
    c.box(140, 140, 200, 200, THERMAL)
    c.hdim(140, 200, 132, "D2")
    xs = ring_positions(x0 + 60, x1 - 60, 5)
    ext_h(c, xs[0], y1, y1 + 30)
    ext_h(c, xs[1], y1, y1 + 30)
    c.hdim(xs[0], xs[1], y1 + 24, "e", above=False)
    c.hdim(xs[-1] - width / 2, xs[-1] + width / 2, y1 + 24, "B", above=False)
    ext_v(c, y1 - length, x1, x1 + 30)
    ext_v(c, y1, x1, x1 + 30)
    c.vdim(y1 - length, y1, x1 + 22, "L", left=False)
    # The row pitch: outer terminal centre to the inner one behind it, on the left side.
    ys = ring_positions(y0 + 60, y1 - 60, 5)
    ext_h(c, x0 + length / 2, ys[2], y0 - 20)
    ext_h(c, x0 + 40 + length / 2, ys[2], y0 - 20)
    c.hdim(x0 + length / 2, x0 + 40 + length / 2, y0 - 14, "e1")
    return c


def quad2row_heel_spacing():
    """Bottom view: S1 between the inner ends of opposite outer-row terminals."""
    c = NCanvas(340, 340)
    x0, y0, x1, y1 = 50, 50, 290, 290
    c.box(x0, y0, x1, y1, UNDERSIDE)
    quad_pads(c, x0, y0, x1, y1, 5, 26, 12, colour=TERMINAL)
    quad_pads(c, x0 + 40, y0 + 40, x1 - 40, y1 - 40, 3, 26, 12, colour=TERMINAL)
    c.hdim(x0 + 26, x1 - 26, 170, "S1")
    return c


def quad_power_bars(lands=False):
    """The power bars (vertical pairs: B2 long at spacing G3, B3 at G4) and the ground bars (horizontal
    pairs: B5 at G5, B4 at G6), L2 wide, between the terminals and the thermal pad; as lands X3 .. X6
    and Y3 at the same spacings."""
    c = NCanvas(400, 400)
    colour = PAD if lands else TERMINAL
    if not lands:
        c.box(50, 50, 350, 350, UNDERSIDE)
    quad_pads(c, 50, 50, 350, 350, 6, 22, 10, colour=colour)
    w = 5
    b2, b3, b5, b4, l2 = ("X3", "X4", "X6", "X5", "Y3") if lands else ("B2", "B3", "B5", "B4", "L2")
    for x in (110, 290):  # power bars, outer pair
        c.box(x - w, 130, x + w, 270, colour)
    for x in (140, 260):  # power bars, inner pair
        c.box(x - w, 155, x + w, 245, colour)
    for y in (110, 290):  # ground bars, outer pair
        c.box(130, y - w, 270, y + w, colour)
    for y in (140, 260):  # ground bars, inner pair
        c.box(155, y - w, 245, y + w, colour)
    c.box(170, 170, 230, 230, PAD if lands else THERMAL)
    # Lengths outside the pattern: B2 at the left, B3 at the right, B5 above, B4 below.
    for y in (130, 270):
        ext_v(c, y, 26, 105)
    c.vdim(130, 270, 30, b2)
    for y in (155, 245):
        ext_v(c, y, 265, 376)
    c.vdim(155, 245, 370, b3, left=False)
    for x in (130, 270):
        ext_h(c, x, 21, 105)
    c.hdim(130, 270, 25, b5)
    for x in (155, 245):
        ext_h(c, x, 265, 378)
    c.hdim(155, 245, 372, b4, above=False)
    # The width of a bar.
    c.hdim(285, 295, 300, l2, above=False)
    # Spacings, inner edge to inner edge.
    c.hdim(115, 285, 320, "G3", above=False)
    c.hdim(145, 255, 150, "G4", above=False)
    c.vdim(115, 285, 322, "G5")
    c.vdim(145, 255, 250, "G6", left=False)
    return c


def quad_lands(thermal=True, two_rings=False, x_label="X1"):
    """The land pattern of a quad package: pad width X, length Y, centre distances C1 and C2, the
    thermal land X2 by Y2; with two rings the inner lands are Y2 long and the thermal land X2 square."""
    c = NCanvas(340, 340)
    x0, y0, x1, y1 = 60, 50, 280, 270
    length, width = 30, 14
    quad_pads(c, x0, y0, x1, y1, 5, length, width, colour=PAD)
    if two_rings:
        quad_pads(c, x0 + 44, y0 + 44, x1 - 44, y1 - 44, 3, 22, width, colour=PAD)
    if thermal:
        c.box(145, 135, 195, 185, THERMAL)
        c.hdim(145, 195, 127, "X2")
        if not two_rings:
            c.vdim(135, 185, 205, "Y2", left=False)
    xs = ring_positions(x0 + 55, x1 - 55, 5)
    ext_h(c, xs[-1] - width / 2, y1, y1 + 26)
    ext_h(c, xs[-1] + width / 2, y1, y1 + 26)
    c.hdim(xs[-1] - width / 2, xs[-1] + width / 2, y1 + 20, x_label, above=False)
    ext_v(c, y1 - length, x1, x1 + 26)
    ext_v(c, y1, x1, x1 + 26)
    c.vdim(y1 - length, y1, x1 + 20, "Y1", left=False)
    if two_rings:
        ext_v(c, y1 - 44 - 22, x1 - 44, x1 + 26)
        ext_v(c, y1 - 44, x1 - 44, x1 + 26)
        c.vdim(y1 - 44 - 22, y1 - 44, x1 + 20, "Y2", left=False)
    # Centre distances of opposite lands: C1 across the outer ring above; C2 along it at the left,
    # or with two rings across the inner ring below.
    ext_h(c, x0 + length / 2, y0 + 60, y0 - 30)
    ext_h(c, x1 - length / 2, y0 + 60, y0 - 30)
    c.hdim(x0 + length / 2, x1 - length / 2, y0 - 24, "C1")
    if two_rings:
        inner0, inner1 = x0 + 44 + 11, x1 - 44 - 11
        ext_h(c, inner0, 170, y1 + 50)
        ext_h(c, inner1, 170, y1 + 50)
        c.hdim(inner0, inner1, y1 + 44, "C2", above=False)
    else:
        ext_v(c, y0 + length / 2, x0 - 36, x0 + 60)
        ext_v(c, y1 - length / 2, x0 - 36, x0 + 60)
        c.vdim(y0 + length / 2, y1 - length / 2, x0 - 30, "C2")
    return c





def quad_silkscreen():
    """Silkscreen corner marks around the land pattern: R1 across, R2 along."""
    c = NCanvas(340, 340)
    quad_pads(c, 80, 80, 260, 260, 4, 24, 12, colour=PAD)
    x0, y0, x1, y1, k = 60, 60, 280, 280, 30
    for (x, y, dx, dy) in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1), (x1, y1, -1, -1)):
        c.line(x, y, x + dx * k, y, SILK, 3)
        c.line(x, y, x, y + dy * k, SILK, 3)
    c.fill(44, 44, 50, 50, SILK)  # pin 1 dot
    c.hdim(x0, x1, 30, "R1")
    c.vdim(y0, y1, 310, "R2", left=False)
    return c


def mechanical(rows="quad"):
    """Courtyard V1 by V2 around the land pattern, assembly outline A by B on the body."""
    c = NCanvas(300, 300)
    if rows == "quad":
        quad_pads(c, 70, 70, 230, 230, 4, 22, 10, colour=PAD)
        c.rect(80, 80, 220, 220, BLACK)
        a = (80, 220, 80, 220)
    else:
        for y in ring_positions(95, 205, 4):
            c.box(60, y - 8, 100, y + 8, PAD)
            c.box(200, y - 8, 240, y + 8, PAD)
        c.rect(90, 70, 210, 230, BLACK)
        a = (90, 210, 70, 230)
    c.rect(40, 40, 260, 260, DIM, dash=4)
    c.hdim(40, 260, 20, "V1")
    c.vdim(40, 260, 290, "V2", left=True)
    c.hdim(a[0], a[1], 282, "A", above=False)
    ext_h(c, a[0], a[3], 288)
    ext_h(c, a[1], a[3], 288)
    c.vdim(a[2], a[3], 150, "B", left=False)
    return c


def nolead_fillet(kind):
    """A no-lead terminal under the body edge on its land, with the toe, heel or side fillet goal."""
    c = NCanvas(230, 170)
    board = 100
    if kind == "side":
        c.box(40, board, 190, board + 12, PAD)
        c.box(60, 20, 170, board - 14, BODY)
        c.box(85, board - 14, 145, board - 1, LEAD)
        c.fill(70, board - 6, 84, board - 1, SOLDER)
        c.fill(146, board - 6, 160, board - 1, SOLDER)
        ext_h(c, 70, board + 12, board + 40)
        ext_h(c, 85, board, board + 40)
        c.hdim(70, 85, board + 34, "JS", above=False)
        return c
    c.box(20, board, 210, board + 12, PAD)
    c.box(10, 20, 160, board - 14, BODY)
    c.box(90, board - 14, 160, board - 1, LEAD)
    for i in range(22):  # the toe fillet up the exposed terminal end
        c.line(160, board - 1 - i * 0.6, 160 + 22 - i, board - 1 - i * 0.6, SOLDER)
    c.fill(78, board - 5, 89, board - 1, SOLDER)  # the heel fillet
    if kind == "toe":
        ext_h(c, 182, board + 12, board + 40)
        ext_h(c, 160, board, board + 40)
        c.hdim(160, 182, board + 34, "JT", above=False)
    else:
        ext_h(c, 78, board + 12, board + 40)
        ext_h(c, 90, board, board + 40)
        c.hdim(78, 90, board + 34, "JH", above=False)
    return c


def periphery_fillet(view):
    """The land around a pull-back terminal: larger by the periphery goal P on every side."""
    c = NCanvas(350, 170)
    board = 120
    if view == "front":
        c.box(60, board, 290, board + 12, PAD)
        c.box(40, 30, 310, board - 14, BODY)
        c.box(100, board - 14, 250, board - 1, LEAD)
        c.fill(60, board - 6, 99, board - 1, SOLDER)
        c.fill(251, board - 6, 290, board - 1, SOLDER)
        for x in (60, 100):
            ext_h(c, x, board, board + 34)
        c.hdim(60, 100, board + 28, "P", above=False)
        return c
    c.box(30, board, 290, board + 12, PAD)
    c.box(10, 30, 250, board - 14, BODY)
    c.box(120, board - 14, 230, board - 1, LEAD)  # ends short of the body edge: the pull-back
    c.fill(90, board - 6, 119, board - 1, SOLDER)
    for i in range(24):
        c.line(230, board - 1 - i * 0.5, 230 + 60 - 2 * i, board - 1 - i * 0.5, SOLDER)
    for x in (230, 290):
        ext_h(c, x, board, board + 34)
    c.hdim(230, 290, board + 28, "P", above=False)
    return c


def dual_bottom(labels=("B", "L", "e"), pullback=False, lead_height=False, pins=4, thermal=True):
    """Bottom view of a two-row package: terminals B wide and L long at pitch e in a left and a right
    row, the thermal pad E2 by D2, the pull-back L1."""
    c = NCanvas(340, 340)
    x0, y0, x1, y1 = 90, 30, 250, 280
    c.box(x0, y0, x1, y1, UNDERSIDE)
    inset = 10 if pullback else 0
    length, width = 36, 18
    ys = ring_positions(y0 + 40, y1 - 40, pins)
    for y in ys:
        c.box(x0 + inset, y - width / 2, x0 + inset + length, y + width / 2, TERMINAL)
        c.box(x1 - inset - length, y - width / 2, x1 - inset, y + width / 2, TERMINAL)
    if thermal:
        c.box(145, 90, 195, 220, THERMAL)
        c.hdim(145, 195, 82, "E2")
        c.vdim(90, 220, 207, "D2", left=False)
    b, l, e = labels
    ext_v(c, ys[0], x0 - 40, x0)
    ext_v(c, ys[1], x0 - 40, x0)
    c.vdim(ys[0], ys[1], x0 - 34, e)
    ext_v(c, ys[-1] - width / 2, x1, x1 + 34)
    ext_v(c, ys[-1] + width / 2, x1, x1 + 34)
    c.vdim(ys[-1] - width / 2, ys[-1] + width / 2, x1 + 28, b, left=False)
    ext_h(c, x1 - inset - length, y1, y1 + 30)
    ext_h(c, x1 - inset, y1, y1 + 30)
    c.hdim(x1 - inset - length, x1 - inset, y1 + 24, l, above=False)
    if pullback:
        ext_h(c, x1, y1, y1 + 30)
        c.text(x1 + 6, y1 + 18, "L1")
    return c


def dual_heel_spacing():
    c = NCanvas(340, 340)
    x0, y0, x1, y1 = 90, 40, 250, 300
    c.box(x0, y0, x1, y1, UNDERSIDE)
    for y in ring_positions(80, 260, 4):
        c.box(x0, y - 9, x0 + 36, y + 9, TERMINAL)
        c.box(x1 - 36, y - 9, x1, y + 9, TERMINAL)
    c.hdim(x0 + 36, x1 - 36, 170, "S")
    c.hdim(x0, x1, 322, "E", above=False)
    ext_h(c, x0, y1, 328)
    ext_h(c, x1, y1, 328)
    return c


def dual_lands(thermal=False):
    """Two rows of lands: width X, length Y, row distance C."""
    c = NCanvas(300, 300)
    ys = ring_positions(70, 230, 4)
    for y in ys:
        c.box(55, y - 10, 110, y + 10, PAD)
        c.box(190, y - 10, 245, y + 10, PAD)
    if thermal:
        c.box(130, 80, 170, 220, THERMAL)
    c.hdim(55, 110, 35, "Y")
    c.vdim(ys[0] - 10, ys[0] + 10, 44, "X")
    ext_h(c, 82, 240, 275)
    ext_h(c, 218, 240, 275)
    c.hdim(82, 218, 270, "C", above=False)
    return c


def paste_windows():
    """The paste windows on the thermal land: X2 by Y2 each, GAP apart."""
    c = NCanvas(300, 300)
    c.box(60, 40, 240, 260, THERMAL)
    xs, ys = (75, 155), (55, 125, 195)
    for x in xs:
        for y in ys:
            c.box(x, y, x + 70, y + 55, SOLDER)
    c.hdim(75, 145, 30, "X2")
    c.vdim(55, 110, 48, "Y2")
    c.hdim(145, 155, 282, "GAP", above=False)
    ext_h(c, 145, 250, 288)
    ext_h(c, 155, 250, 288)
    return c


def dual_silkscreen():
    """Silkscreen edges along the body and end marks beside the rows: R1 across, R2 along."""
    c = NCanvas(300, 300)
    for y in ring_positions(80, 220, 4):
        c.box(30, y - 10, 90, y + 10, PAD)
        c.box(210, y - 10, 270, y + 10, PAD)
    c.line(110, 50, 190, 50, SILK, 3)
    c.line(110, 250, 190, 250, SILK, 3)
    c.fill(30, 52, 36, 58, SILK)  # pin 1 dot
    c.hdim(110, 190, 30, "R1")
    c.vdim(50, 250, 150, "R2", left=False)
    return c


def dfn_pins(leads):
    """Bottom view of a DFN: a left and a right column of terminals; small ones b1 wide and L1 long at
    pitch e, large ones b2 by L2; e1 between the column centres, e2 from the body centre to the
    right column."""
    c = NCanvas(340, 340)
    x0, y0, x1, y1 = 80, 60, 260, 260
    c.box(x0, y0, x1, y1, UNDERSIDE)
    small_len, small_w, large_len, large_w = 44, 36, 72, 120
    left_small = leads in (3, 4)
    right_small = leads == 4
    left_len = small_len if left_small else large_len
    right_len = small_len if right_small else large_len
    small_ys = (110, 210)
    if left_small:
        for y in small_ys:
            c.box(x0, y - small_w / 2, x0 + small_len, y + small_w / 2, TERMINAL)
    else:
        c.box(x0, 160 - large_w / 2, x0 + large_len, 160 + large_w / 2, TERMINAL)
    if right_small:
        for y in small_ys:
            c.box(x1 - small_len, y - small_w / 2, x1, y + small_w / 2, TERMINAL)
    else:
        c.box(x1 - large_len, 160 - large_w / 2, x1, 160 + large_w / 2, TERMINAL)
    centre = (x0 + x1) / 2
    left_c, right_c = x0 + left_len / 2, x1 - right_len / 2
    ext_h(c, left_c, y1 - 40, y1 + 30)
    ext_h(c, right_c, y1 - 40, y1 + 52)
    ext_h(c, centre, y1, y1 + 52)
    c.hdim(left_c, right_c, y1 + 24, "e1", above=False)
    c.hdim(centre, right_c, y1 + 46, "e2", above=False)
    if left_small:
        ext_v(c, small_ys[0], x0 - 40, x0)
        ext_v(c, small_ys[1], x0 - 40, x0)
        c.vdim(small_ys[0], small_ys[1], x0 - 34, "e")
        y = small_ys[0]
        ext_h(c, x0, y0, y0 - 20)
        ext_h(c, x0 + small_len, y - small_w / 2, y0 - 20)
        c.hdim(x0, x0 + small_len, y0 - 14, "L1")
        c.vdim(y - small_w / 2, y + small_w / 2, x0 + small_len + 10, "b1", left=False)
    if not right_small:
        ext_h(c, x1 - large_len, 160 - large_w / 2, y0 - 20)
        ext_h(c, x1, y0, y0 - 20)
        c.hdim(x1 - large_len, x1, y0 - 14, "L2")
        ext_v(c, 160 - large_w / 2, x1, x1 + 36)
        ext_v(c, 160 + large_w / 2, x1, x1 + 36)
        c.vdim(160 - large_w / 2, 160 + large_w / 2, x1 + 30, "b2", left=False)
    return c


def dfn_lands(leads):
    """DFN lands: small lands X1 across the lead by Y1 along it, C apart; large lands X2 along by Y2
    across; C1 between the columns, C2 from the centre to the right column."""
    c = NCanvas(340, 340)
    lx, rx, cy = 110, 230, 160
    left = [(110, 20), (210, 20)] if leads in (3, 4) else [(160, 70)]
    right = [(110, 20), (210, 20)] if leads == 4 else [(160, 70)]
    lw = 30 if leads != 2 else 40
    rw = 40 if leads != 4 else 30
    for y, h in left:
        c.box(lx - lw, y - h, lx + lw, y + h, PAD)
    for y, h in right:
        c.box(rx - rw, y - h, rx + rw, y + h, PAD)
    centre = 170
    ext_h(c, lx, 240, 302)
    ext_h(c, rx, 240, 320)
    ext_h(c, centre, 240, 320)
    c.hdim(lx, rx, 296, "C1", above=False)
    c.hdim(centre, rx, 314, "C2", above=False)
    if leads in (3, 4):
        y, h = left[0]
        c.hdim(lx - lw, lx + lw, y - h - 12, "Y1")
        c.vdim(y - h, y + h, lx - lw - 8, "X1")
        ext_v(c, left[0][0], 20, lx - lw)
        ext_v(c, left[1][0], 20, lx - lw)
        c.vdim(left[0][0], left[1][0], 26, "C")
    if leads in (2, 3):
        y, h = right[0]
        c.hdim(rx - rw, rx + rw, y - h - 12, "X2")
        c.vdim(y - h, y + h, rx + rw + 8, "Y2", left=False)
    return c


def dfn_silkscreen():
    c = NCanvas(300, 300)
    for y in (100, 200):
        c.box(50, y - 20, 110, y + 20, PAD)
    c.box(190, 110, 250, 190, PAD)
    c.line(80, 60, 220, 60, SILK, 3)
    c.line(80, 240, 220, 240, SILK, 3)
    c.fill(40, 64, 46, 70, SILK)  # pin 1 dot
    c.hdim(80, 220, 40, "R1")
    c.vdim(60, 240, 150, "R2", left=False)
    return c


def dfn_mechanical():
    c = NCanvas(300, 300)
    for y in (110, 190):
        c.box(70, y - 18, 120, y + 18, PAD)
    c.box(180, 120, 230, 180, PAD)
    c.rect(80, 80, 220, 220, BLACK)
    c.rect(40, 40, 260, 260, DIM, dash=4)
    c.hdim(40, 260, 20, "V1")
    c.vdim(40, 260, 290, "V2", left=True)
    c.hdim(80, 220, 282, "A", above=False)
    ext_h(c, 80, 220, 288)
    ext_h(c, 220, 220, 288)
    c.vdim(80, 220, 150, "B", left=False)
    return c


def family_quad(pullback=False, two_rings=False):
    c = NCanvas(96, 96)
    c.box(14, 14, 82, 82, BODY)
    inset = 3 if pullback else 0
    for p in ring_positions(28, 68, 5):
        c.box(p - 2, 14 + inset, p + 2, 22 + inset, LEAD)
        c.box(p - 2, 74 - inset, p + 2, 82 - inset, LEAD)
        c.box(14 + inset, p - 2, 22 + inset, p + 2, LEAD)
        c.box(74 - inset, p - 2, 82 - inset, p + 2, LEAD)
    if two_rings:
        for p in ring_positions(38, 58, 3):
            c.box(p - 2, 26, p + 2, 32, LEAD)
            c.box(p - 2, 64, p + 2, 70, LEAD)
            c.box(26, p - 2, 32, p + 2, LEAD)
            c.box(64, p - 2, 70, p + 2, LEAD)
    c.box(38 if two_rings else 34, 38 if two_rings else 34, 58 if two_rings else 62, 58 if two_rings else 62,
          THERMAL)
    return c


def family_dual(pullback=False, leads=4, thermal=True):
    c = NCanvas(96, 96)
    c.box(24, 10, 72, 86, BODY)
    inset = 3 if pullback else 0
    for y in ring_positions(22, 74, leads):
        c.box(24 + inset, y - 3, 34 + inset, y + 3, LEAD)
        c.box(62 - inset, y - 3, 72 - inset, y + 3, LEAD)
    if thermal:
        c.box(40, 24, 56, 72, THERMAL)
    return c


def family_dfn():
    c = NCanvas(96, 96)
    c.box(18, 22, 78, 74, BODY)
    c.box(18, 28, 36, 40, LEAD)
    c.box(18, 56, 36, 68, LEAD)
    c.box(56, 32, 78, 64, LEAD)
    return c


PICTURES.update({
    # QFP
    "PQFP_PACKAGE": quad_family,
    "QFP_PACKAGETOP": lambda: quad_top(),
    "QFP_PACKAGESIDE": lambda: quad_side(),
    "QFP_THERMALPAD": lambda: quad_top(labels=(None, None, None, None), pitch_label=None, lead_label=None,
                                       thermal=True),
    "QFP_HEELSPACING": lambda: quad_spacing(),
    "QFP_1FOOTPRINTCALC": lambda: leaded_quad_lands(thermal=True, suffix="1"),
    "QFP_2FOOTPRINTCALC": lambda: leaded_quad_lands(),
    "QFP_SILKSCREEN": lambda: leaded_quad_silkscreen(),
    "QFP_MECHANICALCALC": lambda: quad_mechanical(),
    # BQFP
    "BQFP_PACKAGE": lambda: quad_family(bumpers=True),
    "BQFP_PACKAGETOP": lambda: quad_top(labels=("D", None, "D1", None), bumpers=True),
    "BQFP_PACKAGESIDE": lambda: quad_side(),
    "BQFP_HEELSPACING": lambda: quad_spacing(labels=("S", None)),
    "BQFP_FOOTPRINTCALC": lambda: leaded_quad_lands(labels=("C", None)),
    "BQFP_SILKSCREEN": bumper_silkscreen,
    "BQFP_MECHANICALCALC": lambda: quad_mechanical(),
    # CQFP
    "CQFP_PACKAGE": quad_family,
    "CQFP_PACKAGETOP": lambda: quad_top(labels=("D", None, "D1", None), lead_label="b"),
    "CQFP_PACKAGESIDE": lambda: quad_side(),
    "CQFP_HEELSPACING": lambda: quad_spacing(labels=("S", None)),
    "CQFP_FOOTPRINTCALC": lambda: leaded_quad_lands(labels=("C", None)),
    "CQFP_SILKSCREEN": lambda: leaded_quad_silkscreen(),
    "CQFP_MECHANICALCALC": lambda: quad_mechanical(),
    # CFP
    "CFP_PACKAGE": dual_family,
    "CFP_PACKAGETOP": lambda: dual_top(labels=("Df", "E1", "D", "e", "B")),
    "CFP_PACKAGESIDE": lambda: quad_side(),
    "CFP_HEELSPACING": lambda: dual_top(labels=(None, None, None, None, None), feet=True, spacing="S"),
    "CFP_FOOTPRINTCALC": lambda: land_pattern(False),
    "CFP_SILKSCREEN": silkscreen,
    "CFP_MECHANICALCALC": lambda: sot_mechanical(leads(4), leads(4)),
    # SOJ
    "SOICJ_PACKAGE": lambda: dual_family("j"),
    "SOICJ_PACKAGETOP": lambda: dual_top(lead="j"),
    "SOICJ_PACKAGESIDE": lambda: quad_side("j"),
    "SOICJ_HEELSPACING": lambda: dual_top(labels=(None, None, None, None, None), lead="j", feet=True,
                                          spacing="S"),
    "SOICJ_FOOTPRINTCALC": lambda: land_pattern(False),
    "SOICJ_SILKSCREEN": silkscreen,
    "SOICJ_MECHANICALCALC": lambda: sot_mechanical(leads(4), leads(4)),
    "JLEAD_FILLETTOE": lambda: lead_fillet("j", "toe"),
    "JLEAD_FILLETHEEL": lambda: lead_fillet("j", "heel"),
    "JLEAD_FILLETSIDE": lambda: lead_fillet("j", "side"),
    # PLCC
    "PLCC_PACKAGE": lambda: quad_family("j"),
    "PLCC_PACKAGETOP": lambda: quad_top("j", per_side=5, pin1="centre"),
    "PLCC_PACKAGESIDE": lambda: quad_side("j"),
    "PLCC_HEELSPACING": lambda: quad_spacing("j", labels=("S", "S")),
    "PLCC_FOOTPRINTCALC": lambda: leaded_quad_lands(labels=("C", "C"), per_side=5),
    "PLCC_SILKSCREEN": lambda: leaded_quad_silkscreen(labels=("R", "R")),
    "PLCC_MECHANICALCALC": lambda: quad_mechanical(labels=("V", "V")),
    # LCC
    "LCC_PACKAGE": lambda: quad_family("castellated"),
    "LCC_PACKAGETOP": lambda: quad_top("castellated", labels=("E", "D", None, None), per_side=5, pin1="centre",
                                       lead_label="B"),
    "LCC_PACKAGESIDE": lambda: quad_side("castellated", labels=("A", "A2", None)),
    "LCC_1Package2": lambda: quad_top("castellated", labels=(None, None, None, None), per_side=5, pin1="centre",
                                      terminal_labels=("L", "L1")),
    "LCC_2Package2": lambda: quad_top("castellated", labels=(None, None, None, None), per_side=4,
                                      terminal_labels=("L", None)),
    "LCC_HEELSPACING": lambda: quad_spacing("castellated"),
    "LCC_1FOOTPRINTCALC": lambda: leaded_quad_lands(per_side=5, long_pin1="Y2", suffix="1"),
    "LCC_2FOOTPRINTCALC": lambda: leaded_quad_lands(),
    "LCC_SILKSCREEN": lambda: leaded_quad_silkscreen(around=True),
    "LCC_MECHANICALCALC": lambda: quad_mechanical(),
    "CASTELLATED_FILLETTOE": lambda: lead_fillet("castellated", "toe"),
    "CASTELLATED_FILLETHEEL": lambda: lead_fillet("castellated", "heel"),
    "CASTELLATED_FILLETSIDE": lambda: lead_fillet("castellated", "side"),
    # DPAK
    "DPAK_PACKAGE": tab_family,
    "DPAK_PACKAGETOP": dpak_top,
    "DPAK_PACKAGESIDE": dpak_side,
    "DPAK_HEELSPACING": lambda: dpak_top(feet=True, spacings=True),
    "DPAK_FOOTPRINTCALC": dpak_lands,
    "DPAK_SILKSCREEN": bracket_silkscreen,
    "DPAK_MECHANICALCALC": tab_mechanical,
    # SOT89
    "SOT89_PACKAGE": lambda: tab_family(sot89=True),
    "SOT89_PACKAGETOP": sot89_top,
    "SOT89_PACKAGESIDE": sot89_side,
    "SOT89_FOOTPRINTCALC": sot89_lands,
    "SOT89_SILKSCREEN": tab_silkscreen,
    "SOT89_MECHANICALCALC": tab_mechanical,
    "SOT89_FILLETTOE": lambda: lead_fillet("flat", "toe"),
    "SOT89_FILLETHEEL": lambda: lead_fillet("flat", "heel"),
    "SOT89_FILLETSIDE": lambda: lead_fillet("flat", "side"),
})


PICTURES.update({
    "QFN_PACKAGE": family_quad,
    "PQFN_PACKAGE": lambda: family_quad(pullback=True),
    "QFN2ROW_PACKAGE": lambda: family_quad(two_rings=True),
    "SON_PACKAGE": family_dual,
    "PSON_PACKAGE": lambda: family_dual(pullback=True),
    "DFN_PACKAGE": family_dfn,
    "QFN_TOP": lambda: nolead_top(chamfer=24),
    "QFN_SIDE": lambda: nolead_side("c"),
    "QFN_BOTTOM": quad_bottom,
    "QFN_POWERBARS": quad_power_bars,
    "QFN_HEELSPACING": quad_heel_spacing,
    "QFN_FOOTPRINTCALC": quad_lands,
    "QFN_POWERPADFOOTPRINT": lambda: quad_power_bars(lands=True),
    "QFN_SILKSCREEN": quad_silkscreen,
    "QFN_MECHANICAL": mechanical,
    "NOLEAD_FILLETTOE": lambda: nolead_fillet("toe"),
    "NOLEAD_FILLETHEEL": lambda: nolead_fillet("heel"),
    "NOLEAD_FILLETSIDE": lambda: nolead_fillet("side"),
    "PQFN_TOP": lambda: nolead_top(chamfer=24),
    "PQFN_SIDE": lambda: nolead_side(pullback=True),
    "PQFN_BOTTOM": lambda: quad_bottom(pullback=True),
    "PERIPHERY_FILLET_FRONT": lambda: periphery_fillet("front"),
    "PERIPHERY_FILLET_SIDE": lambda: periphery_fillet("side"),
    "QFN2ROW_TOP": lambda: nolead_top(labels=("D", "D")),
    "QFN2ROW_SIDE": nolead_side,
    "QFN2ROW_BOTTOM": quad2row_bottom,
    "QFN2ROW_HEELSPACING": quad2row_heel_spacing,
    "QFN2ROW_1FOOTPRINTCALC": lambda: quad_lands(two_rings=True),
    "QFN2ROW_2FOOTPRINTCALC": lambda: quad_lands(thermal=False, two_rings=True, x_label="X"),
    "SON_PACKAGE_TOP": lambda: nolead_top(shape="dual"),
    "SON_PACKAGE_SIDE": nolead_side,
    "SON_PINDIM_TOP": dual_bottom,
    "SON_PINDIM_SIDE": lambda: nolead_side("c"),
    "SON_HEELSPACING": dual_heel_spacing,
    "SON_FOOTPRINTCALC": dual_lands,
    "SON_PASTE": paste_windows,
    "SON_SILKSCREEN": dual_silkscreen,
    "SON_MECHANICAL": lambda: mechanical("dual"),
    "PSON_TOP": lambda: nolead_top(shape="dual"),
    "PSON_SIDE": nolead_side,
    "PSON_BOTTOM": lambda: dual_bottom(pullback=True),
    "PSON_FOOTPRINTCALC": dual_lands,
    "DFN_OVERALL_PACKAGE": lambda: nolead_top(shape="dual"),
    "DFN_OVERALL_PACKAGE_SIDE": nolead_side,
    "DFN_PIN_DIMENSIONS2": lambda: dfn_pins(2),
    "DFN_PIN_DIMENSIONS": lambda: dfn_pins(3),
    "DFN_PIN_DIMENSIONS4": lambda: dfn_pins(4),
    "DFN_PERIPHERY_FRONT": lambda: periphery_fillet("front"),
    "DFN_PERIPHERY_SIDE": lambda: periphery_fillet("side"),
    "DFN_2FOOTPRINT": lambda: dfn_lands(2),
    "DFN_3FOOTPRINT": lambda: dfn_lands(3),
    "DFN_4FOOTPRINT": lambda: dfn_lands(4),
    "DFN_SILKSCREEN_DIMENSIONS": dfn_silkscreen,
    "DFN_MECHANICAL_DIMENSIONS": dfn_mechanical,
})


# ---- The two-terminal and array families ----
# The lands lie on a horizontal axis, land 1 on the left, as the footprints draw them.

CERAMIC = (170, 150, 115)
GLASS = (190, 120, 80)
FERRITE = (95, 95, 115)
CAN = (170, 180, 200)

GLYPHS.setdefault("W", ["10001", "10001", "10001", "10101", "10101", "10101", "01010"])


def disc(c, cx, cy, r, colour):
    for y in range(int(cy - r), int(cy + r) + 1):
        dx = max(0.0, r * r - (y - cy) ** 2) ** 0.5
        c.fill(round(cx - dx), y, round(cx + dx), y, colour)


def ring(c, cx, cy, r, colour, width=1):
    steps = int(7 * r) + 16
    for i in range(steps):
        a = 2 * math.pi * i / steps
        for w in range(width):
            c.dot(cx + (r - w) * math.cos(a), cy + (r - w) * math.sin(a), colour)


def wedge(c, x0, y0, x1, y1, colour):
    """A solder fillet: the right triangle with its right angle at (x0, y1), its tip at (x0, y0) and
    its foot at (x1, y1)."""
    top, bottom = min(y0, y1), max(y0, y1)
    for y in range(int(top), int(bottom) + 1):
        t = (y - y0) / (y1 - y0) if y1 != y0 else 1
        c.fill(x0, y, round(x0 + (x1 - x0) * t), y, colour)


def dash_v(c, x, y0, y1):
    c.line(x, y0, x, y1, DIM, dash=3)


def dash_h(c, y, x0, x1):
    c.line(x0, y, x1, y, DIM, dash=3)


def span_dims(c, x0, x1, y0, y1, length="L", width="W"):
    """The length above the part and the width left of it."""
    dash_v(c, x0, 30, y0)
    dash_v(c, x1, 30, y0)
    c.hdim(x0, x1, 38, length)
    dash_h(c, y0, 30, x0)
    dash_h(c, y1, 30, x0)
    c.vdim(y0, y1, 40, width)


def two_terminal_top(kind):
    """From above (or, where the terminations lie under the body, from below): the body length L, its
    width W, the termination length T and, for flat terminations, their width TW."""
    c = Canvas(340, 250)
    x0, x1, y0, y1 = 80, 260, 80, 180
    if kind == "melf":
        y0, y1 = 100, 160
    body = {"chip": CERAMIC, "melf": GLASS, "molded": BODY, "pww": FERRITE}[kind]
    c.box(x0, y0, x1, y1, body)
    if kind in ("chip", "melf"):
        for a, b in ((x0, x0 + 36), (x1 - 36, x1)):
            c.box(a, y0, b, y1, LEAD)
        if kind == "melf":
            c.fill(x0 + 42, y0 + 1, x0 + 50, y1 - 1, BLACK)  # the cathode band
        dash_v(c, x1 - 36, y1, 218)
        dash_v(c, x1, y1, 218)
        c.hdim(x1 - 36, x1, 210, "T", above=False)
    else:
        # Seen from below: the terminations lie under the body's ends.
        for a, b in ((x0, x0 + 40), (x1 - 40, x1)):
            c.box(a, 108, b, 152, LEAD)
        dash_v(c, x1 - 40, y1, 218)
        dash_v(c, x1, y1, 218)
        c.hdim(x1 - 40, x1, 210, "T", above=False)
        dash_h(c, 108, x1, 300)
        dash_h(c, 152, x1, 300)
        c.vdim(108, 152, 292, "TW", left=False)
    span_dims(c, x0, x1, y0, y1)
    return c


def two_terminal_side(kind):
    """From the side: the height A on the board, and the terminations' shape."""
    c = Canvas(340, 190)
    board = 150
    c.line(20, board, 320, board, BLACK, 2)
    if kind == "melf":
        # From its end: a cylinder whose diameter is its width and height.
        disc(c, 170, board - 46, 45, LEAD)
        ring(c, 170, board - 46, 45, BLACK)
        ring(c, 170, board - 46, 30, BLACK)
        dash_h(c, board - 91, 100, 170)
        c.vdim(board - 91, board - 1, 100, "W")
        return c
    if kind == "chip":
        c.box(80, 90, 260, board - 1, CERAMIC)
        for a, b in ((80, 116), (224, 260)):
            c.box(a, 90, b, board - 1, LEAD)
    else:
        c.box(90, 80 if kind == "molded" else 70, 250, board - 9, BODY if kind == "molded" else FERRITE)
        for face, inner in ((80, 120), (260, 220)):
            # A termination bent from the end face under the body.
            c.box(min(face, face + (8 if face < 170 else -8)), 105, max(face, face + (8 if face < 170 else -8)),
                  board - 1, LEAD)
            c.box(min(face, inner), board - 9, max(face, inner), board - 1, LEAD)
    top = 90 if kind == "chip" else 80 if kind == "molded" else 70
    dash_h(c, top, 250, 304)
    c.vdim(top, board, 300, "A", left=False)
    return c


def heel_spacing(kind):
    """The heel spacing S between the inner ends of the two terminations."""
    c = Canvas(340, 200)
    if kind in ("chip", "melf"):
        c.box(80, 60, 260, 130, CERAMIC if kind == "chip" else GLASS)
        for a, b in ((80, 116), (224, 260)):
            c.box(a, 60, b, 130, LEAD)
        inner = (116, 224)
    elif kind in ("molded", "pww"):
        c.box(80, 50, 260, 140, BODY if kind == "molded" else FERRITE)
        for a, b in ((80, 120), (220, 260)):
            c.box(a, 75, b, 115, LEAD)
        inner = (120, 220)
    elif kind == "capae":
        c.rect(100, 40, 240, 150, BLACK)
        for a, b in ((50, 140), (200, 290)):
            c.box(a, 82, b, 108, LEAD)
        inner = (140, 200)
    else:  # flat leads from the body's sides
        for a, b in ((60, 130), (210, 280)):
            c.box(a, 80, b, 110, LEAD)
        c.box(110, 50, 230, 140, BODY)
        for a, b in ((110, 130), (210, 230)):
            c.rect(a, 80, b, 110, LEAD, dash=2)
        inner = (130, 210)
    dash_v(c, inner[0], 100, 188)
    dash_v(c, inner[1], 100, 188)
    c.hdim(inner[0], inner[1], 170, "S", above=False)
    return c


def termination_fillet(kind):
    """A termination that wraps round the body's end, on its land: the toe fillet at the outer face,
    the heel fillet at its inner end under the body, the side fillets from its end."""
    c = Canvas(230, 170)
    c.box(10, 120, 220, 135, PAD)
    if kind == "side":
        c.box(80, 50, 150, 119, LEAD)
        wedge(c, 79, 80, 58, 119, SOLDER)
        wedge(c, 151, 80, 172, 119, SOLDER)
        dash_v(c, 58, 120, 158)
        c.hdim(58, 80, 150, "JS", above=False)
        return c
    if kind == "toe":
        c.box(10, 50, 70, 112, CERAMIC)
        c.box(70, 45, 130, 119, LEAD)
        wedge(c, 131, 65, 175, 119, SOLDER)
        dash_v(c, 131, 120, 158)
        dash_v(c, 175, 120, 158)
        c.hdim(131, 175, 150, "JT", above=False)
        return c
    c.box(60, 50, 220, 112, CERAMIC)
    c.box(120, 45, 220, 119, LEAD)
    wedge(c, 119, 105, 95, 119, SOLDER)
    dash_v(c, 95, 120, 158)
    dash_v(c, 119, 120, 158)
    c.hdim(95, 119, 150, "JH", above=False)
    return c


def flat_lead_fillet(kind):
    """A flat lead on its land: the toe fillet at its tip, the heel fillet at the body, the side
    fillets from its end."""
    c = Canvas(230, 170)
    c.box(10, 120, 220, 135, PAD)
    if kind == "side":
        c.box(85, 104, 145, 119, LEAD)
        wedge(c, 84, 106, 62, 119, SOLDER)
        wedge(c, 146, 106, 168, 119, SOLDER)
        dash_v(c, 62, 120, 158)
        c.hdim(62, 85, 150, "JS", above=False)
        return c
    c.box(10, 50, 90, 116, BODY)
    c.box(90, 108, 165, 119, LEAD)
    if kind == "toe":
        wedge(c, 166, 108, 192, 119, SOLDER)
        dash_v(c, 166, 120, 158)
        dash_v(c, 192, 120, 158)
        c.hdim(166, 192, 150, "JT", above=False)
        return c
    wedge(c, 91, 96, 112, 107, SOLDER)
    dash_v(c, 91, 60, 96)
    dash_v(c, 112, 60, 107)
    c.hdim(91, 112, 70, "JH")
    return c


def two_lands():
    """The land pattern: land width X across the axis, length Y along it, centre distance C."""
    c = Canvas(300, 300)
    for x0, x1 in ((50, 110), (190, 250)):
        c.box(x0, 90, x1, 210, PAD)
    dash_v(c, 50, 55, 90)
    dash_v(c, 110, 55, 90)
    c.hdim(50, 110, 62, "Y")
    dash_h(c, 90, 26, 50)
    dash_h(c, 210, 26, 50)
    c.vdim(90, 210, 34, "X")
    dash_v(c, 80, 210, 272)
    dash_v(c, 220, 210, 272)
    c.hdim(80, 220, 262, "C", above=False)
    return c


def two_terminal_silkscreen(kind):
    """The silkscreen R1 along the axis by R2 across it: between the lands, round the body (open where
    the lands stand), or the electrolytic's outline with its chamfered corners."""
    c = Canvas(320, 300)
    lands = ((30, 80), (220, 270)) if kind != "between" else ((30, 90), (210, 270))
    for x0, x1 in lands:
        c.box(x0, 110, x1, 190, PAD)
    if kind == "between":
        c.rect(110, 120, 190, 180, SILK, 3)
        c.hdim(110, 190, 90, "R1")
        c.vdim(120, 180, 150, "R2", left=False)
        return c
    x0, x1, y0, y1 = 55, 245, 70, 230
    # The electrolytic's chamfers mark the end of pin 1.
    chamfer = 30 if kind == "capae" else 0
    c.line(x0 + chamfer, y0, x1, y0, SILK, 3)
    c.line(x0 + chamfer, y1, x1, y1, SILK, 3)
    if chamfer:
        c.line(x0, y0 + chamfer, x0 + chamfer, y0, SILK, 3)
        c.line(x0, y1 - chamfer, x0 + chamfer, y1, SILK, 3)
    for x in (x0, x1):
        c.line(x, y0 + (chamfer if x == x0 else 0), x, 100, SILK, 3)
        c.line(x, 200, x, y1 - (chamfer if x == x0 else 0), SILK, 3)
    dash_v(c, x0, 40, y0)
    dash_v(c, x1, 40, y0)
    c.hdim(x0, x1, 48, "R1")
    dash_h(c, y0, x1, 292)
    dash_h(c, y1, x1, 292)
    c.vdim(y0, y1, 285, "R2", left=False)
    return c


def two_terminal_mechanical(lands=((50, 100), (200, 250)), body=(80, 220, 120, 180), round_body=False):
    """The courtyard V1 by V2 round the part and the assembly outline A by B on the body."""
    c = Canvas(320, 300)
    for x0, x1 in lands:
        c.box(x0, 115, x1, 185, PAD)
    bx0, bx1, by0, by1 = body
    c.rect(bx0, by0, bx1, by1, BLACK, 2)
    if round_body:
        ring(c, (bx0 + bx1) / 2, (by0 + by1) / 2, (by1 - by0) / 2 - 6, BLACK)
    c.rect(30, 60, 270, 240, DIM, dash=4)
    c.hdim(30, 270, 40, "V1")
    dash_h(c, 60, 270, 292)
    dash_h(c, 240, 270, 292)
    c.vdim(60, 240, 285, "V2", left=False)
    dash_v(c, bx0, by1, 272)
    dash_v(c, bx1, by1, 272)
    c.hdim(bx0, bx1, 262, "A", above=False)
    c.vdim(by0, by1, (bx0 + bx1) // 2, "B", left=False)
    return c


def capae_top():
    """The electrolytic from above: the can's diameter D on its base plate L1 by W, the leads of
    width TW and length T, the lead span L."""
    c = Canvas(360, 320)
    px0, px1, py0, py1 = 95, 245, 95, 245
    c.box(40, 158, 300, 182, LEAD)  # the leads, end to end
    c.box(px0, py0, px1, py1, (60, 60, 60))
    for corner in ((px0, py0, 1, 1), (px0, py1, 1, -1)):  # the chamfers of the plate's pin 1 end
        x, y, sx, sy = corner
        for i in range(22):
            c.line(x, y + sy * i, x + sx * (22 - i), y + sy * i, WHITE)
    disc(c, 170, 170, 68, CAN)
    ring(c, 170, 170, 68, BLACK)
    c.hdim(102, 238, 130, "D", above=False)
    dash_v(c, px0, 60, py0)
    dash_v(c, px1, 60, py0)
    c.hdim(px0, px1, 66, "L1")
    dash_h(c, py0, 26, px0)
    dash_h(c, py1, 26, px0)
    c.vdim(py0, py1, 34, "W")
    dash_v(c, 40, 182, 300)
    dash_v(c, 300, 182, 300)
    c.hdim(40, 300, 292, "L", above=False)
    dash_v(c, 260, 182, 268)
    c.hdim(260, 300, 260, "T", above=False)
    dash_h(c, 158, 300, 322)
    dash_h(c, 182, 300, 322)
    c.vdim(158, 182, 316, "TW", left=False)
    return c


def capae_side():
    """The electrolytic from the side: the can on its base plate, the height A."""
    c = Canvas(340, 240)
    board = 200
    c.line(20, board, 320, board, BLACK, 2)
    c.box(40, board - 8, 300, board - 1, LEAD)
    c.box(95, board - 26, 245, board - 8, (60, 60, 60))
    c.box(105, 40, 235, board - 26, CAN)
    c.line(105, 70, 235, 70, BLACK)
    dash_h(c, 40, 235, 304)
    c.vdim(40, board, 300, "A", left=False)
    return c


def capae_court_top():
    """The electrolytic's courtyard V1 by V2 and assembly outline A by B over the plate, from above."""
    c = Canvas(320, 300)
    for x0, x1 in ((35, 95), (205, 265)):
        c.box(x0, 130, x1, 170, PAD)
    c.rect(80, 80, 220, 220, BLACK, 2)
    ring(c, 150, 150, 62, BLACK)
    c.rect(25, 60, 275, 240, DIM, dash=4)
    c.hdim(25, 275, 40, "V1")
    dash_h(c, 60, 275, 292)
    dash_h(c, 240, 275, 292)
    c.vdim(60, 240, 285, "V2", left=False)
    dash_v(c, 80, 220, 272)
    dash_v(c, 220, 220, 272)
    c.hdim(80, 220, 262, "A", above=False)
    c.vdim(80, 220, 150, "B", left=False)
    return c


def capae_court_bottom():
    """The electrolytic's lands under the plate, from below, inside the courtyard."""
    c = Canvas(320, 200)
    c.box(80, 40, 220, 160, (60, 60, 60))
    for x0, x1 in ((35, 120), (180, 265)):
        c.box(x0, 85, x1, 115, PAD)
    c.rect(25, 25, 275, 175, DIM, dash=4)
    return c


def sodfl_top():
    """The flat-lead diode from above: body length D across the axis, width E1 along it, leads of
    width b, the lead span E."""
    c = Canvas(340, 300)
    c.box(60, 130, 280, 170, LEAD)
    c.box(115, 80, 225, 220, BODY)
    c.fill(123, 88, 133, 212, (200, 200, 200))  # the cathode band
    dash_v(c, 115, 50, 80)
    dash_v(c, 225, 50, 80)
    c.hdim(115, 225, 58, "E1")
    dash_h(c, 80, 26, 115)
    dash_h(c, 220, 26, 115)
    c.vdim(80, 220, 34, "D")
    dash_v(c, 60, 170, 272)
    dash_v(c, 280, 170, 272)
    c.hdim(60, 280, 262, "E", above=False)
    dash_h(c, 130, 280, 322)
    dash_h(c, 170, 280, 322)
    c.vdim(130, 170, 312, "b", left=True)
    return c


def sodfl_side(kind):
    """The flat-lead diode from the side: its height A and the leads' length L (side 1), or from its
    end (side 2)."""
    c = Canvas(340, 190)
    board = 150
    c.line(20, board, 320, board, BLACK, 2)
    if kind == 1:
        c.box(115, 80, 225, board - 1, BODY)
        for x0, x1 in ((60, 115), (225, 280)):
            c.box(x0, board - 10, x1, board - 1, LEAD)
        dash_h(c, 80, 225, 304)
        c.vdim(80, board, 300, "A", left=False)
        dash_v(c, 240, board, 182)
        dash_v(c, 280, board, 182)
        c.hdim(240, 280, 172, "L", above=False)
        return c
    c.box(100, 80, 240, board - 1, BODY)
    c.box(150, board - 10, 190, board - 1, LEAD)
    dash_v(c, 100, 50, 80)
    dash_v(c, 240, 50, 80)
    c.hdim(100, 240, 58, "D")
    return c


def sodfl_bottom():
    """The flat-lead diode's lands and courtyard V1 by V2 with its assembly outline A by B."""
    return two_terminal_mechanical(lands=((40, 100), (200, 260)), body=(95, 205, 95, 205))


def family_two_terminal(kind):
    """The family's picture in the wizard's family list."""
    c = Canvas(96, 96)
    if kind == "capae":
        c.box(10, 44, 86, 52, LEAD)
        c.box(22, 22, 74, 74, (60, 60, 60))
        disc(c, 48, 48, 24, CAN)
        ring(c, 48, 48, 24, BLACK)
        return c
    if kind == "sodfl":
        c.box(12, 40, 84, 56, LEAD)
        c.box(30, 22, 66, 74, BODY)
        c.fill(34, 24, 38, 72, (200, 200, 200))
        return c
    if kind == "array":
        for i in range(4):
            y = 22 + i * 17
            c.box(18, y - 5, 30, y + 5, LEAD)
            c.box(66, y - 5, 78, y + 5, LEAD)
        c.box(26, 12, 70, 84, BODY)
        return c
    body = {"chip": CERAMIC, "melf": GLASS, "molded": BODY, "pww": FERRITE}[kind]
    y0, y1 = (36, 60) if kind == "melf" else (30, 66)
    c.box(12, y0, 84, y1, body)
    if kind in ("chip", "melf"):
        c.box(12, y0, 26, y1, LEAD)
        c.box(70, y0, 84, y1, LEAD)
        if kind == "melf":
            c.fill(29, y0 + 1, 32, y1 - 1, BLACK)
    else:
        c.box(8, 40, 16, 56, LEAD)
        c.box(80, 40, 88, 56, LEAD)
    return c


# Chip arrays: the rows of terminations run down the left and right sides; D down, E across.
ARRAY_ROWS = [80, 130, 180, 230]


def array_terminations(c, shape, x0, x1, out=18, pitch_rows=ARRAY_ROWS, half=12):
    """Draws the two rows of terminations on the body x0..x1 in the shape's manner."""
    for i, y in enumerate(pitch_rows):
        h = half + (6 if shape == "CONVEXS" and i in (0, len(pitch_rows) - 1) else 0)
        for edge, side in ((x0, -1), (x1, 1)):
            if shape == "FLAT":
                a, b = (edge, edge + 14) if side < 0 else (edge - 14, edge)
                c.box(a, y - h, b, y + h, LEAD)
            elif shape == "CONCAVE":
                disc(c, edge, y, h, WHITE)
                ring(c, edge, y, h, LEAD, 4)
            else:
                a, b = (edge - out, edge) if side < 0 else (edge, edge + out)
                c.box(a, y - h, b, y + h, LEAD)


def array_body(shape):
    """The body's horizontal extent: the terminations of the convex shapes stand out of it."""
    return (100, 240) if shape in ("CONVEXE", "CONVEXS") else (82, 258)


def array_top(shape):
    """From above: the body span D along the rows, E across them over the terminations."""
    c = Canvas(340, 320)
    x0, x1 = array_body(shape)
    c.box(x0, 55, x1, 255, BODY)
    array_terminations(c, shape, x0, x1)
    left, right = (82, 258)
    dash_v(c, left, 22, 55)
    dash_v(c, right, 22, 55)
    c.hdim(left, right, 30, "E")
    dash_h(c, 55, 26, x0)
    dash_h(c, 255, 26, x0)
    c.vdim(55, 255, 34, "D")
    return c


def array_side(shape):
    """From the side: the height A and the terminations wrapping the body's edge."""
    c = Canvas(340, 190)
    board = 150
    c.line(20, board, 320, board, BLACK, 2)
    x0, x1 = array_body(shape)
    c.box(x0, 95, x1, board - 1, BODY)
    for a, b in ((82, x0 + 14), (x1 - 14, 258)):
        c.box(a, 92, b, 98, LEAD)
        c.box(a, board - 7, b, board - 1, LEAD)
        edge = a if a < 170 else b - 8
        c.box(edge, 92, edge + 8, board - 1, LEAD)
    dash_h(c, 92, 258, 304)
    c.vdim(92, board, 300, "A", left=False)
    return c


def array_pindim(shape):
    """The terminations: width B (B1 for the wide ends of ConvexS), length L, pitch e."""
    c = Canvas(340, 320)
    x0, x1 = array_body(shape)
    c.box(x0, 55, x1, 255, BODY)
    array_terminations(c, shape, x0, x1)
    y = ARRAY_ROWS[1]
    dash_h(c, y - 12, x1, 322)
    dash_h(c, y + 12, x1, 322)
    c.vdim(y - 12, y + 12, 314, "B", left=True)
    dash_h(c, ARRAY_ROWS[2], 30, 82)
    dash_h(c, ARRAY_ROWS[3], 30, 82)
    c.vdim(ARRAY_ROWS[2], ARRAY_ROWS[3], 40, "e")
    inner = x0 + 14 if shape in ("FLAT", "CONCAVE") else x0
    left = 82 if shape != "CONCAVE" else x0 - 12
    if shape == "CONCAVE":
        inner = x0 + 12
    dash_v(c, left, 255, 300)
    dash_v(c, inner, 255, 300)
    c.hdim(left, inner, 292, "L", above=False)
    if shape == "CONVEXS":
        top = ARRAY_ROWS[0]
        dash_h(c, top - 18, x1, 322)
        dash_h(c, top + 18, x1, 322)
        c.vdim(top - 18, top + 18, 314, "B1", left=True)
    return c


def array_heel():
    """The largest heel spacing S between the inner ends of facing terminations."""
    c = Canvas(340, 220)
    c.box(82, 40, 258, 180, BODY)
    for y in (75, 145):
        c.box(82, y - 12, 120, y + 12, LEAD)
        c.box(220, y - 12, 258, y + 12, LEAD)
    dash_v(c, 120, 157, 208)
    dash_v(c, 220, 157, 208)
    c.hdim(120, 220, 198, "S", above=False)
    return c


def array_lands(wide_ends):
    """Two rows of lands: width X along the row (X1 at the wide ends), length Y, row distance C."""
    c = Canvas(320, 320)
    for i, y in enumerate(ARRAY_ROWS):
        h = 12 + (6 if wide_ends and i in (0, 3) else 0)
        c.box(60, y - h, 120, y + h, PAD)
        c.box(200, y - h, 260, y + h, PAD)
    dash_v(c, 60, 30, 62)
    dash_v(c, 120, 30, 62)
    c.hdim(60, 120, 38, "Y")
    y = ARRAY_ROWS[1]
    dash_h(c, y - 12, 30, 60)
    dash_h(c, y + 12, 30, 60)
    c.vdim(y - 12, y + 12, 40, "X")
    if wide_ends:
        y = ARRAY_ROWS[0]
        dash_h(c, y - 18, 260, 300)
        dash_h(c, y + 18, 260, 300)
        c.vdim(y - 18, y + 18, 292, "X1", left=False)
    dash_v(c, 90, 248, 300)
    dash_v(c, 230, 248, 300)
    c.hdim(90, 230, 292, "C", above=False)
    return c


def array_silkscreen():
    """The silkscreen R1 by R2 between the rows of lands."""
    c = Canvas(320, 320)
    for y in ARRAY_ROWS:
        c.box(40, y - 12, 100, y + 12, PAD)
        c.box(220, y - 12, 280, y + 12, PAD)
    c.rect(115, 55, 205, 255, SILK, 3)
    c.fill(106, 46, 110, 50, SILK)  # pin 1 dot
    c.hdim(115, 205, 30, "R1")
    c.vdim(55, 255, 160, "R2", left=False)
    return c


def array_mechanical():
    """The courtyard V1 by V2 round the array and its assembly outline A by B."""
    c = Canvas(320, 320)
    for y in ARRAY_ROWS:
        c.box(50, y - 12, 100, y + 12, PAD)
        c.box(220, y - 12, 270, y + 12, PAD)
    c.rect(70, 55, 250, 255, BLACK, 2)
    c.rect(30, 40, 290, 270, DIM, dash=4)
    c.hdim(30, 290, 22, "V1")
    c.vdim(40, 270, 305, "V2", left=True)
    dash_v(c, 70, 255, 298)
    dash_v(c, 250, 255, 298)
    c.hdim(70, 250, 290, "A", above=False)
    c.vdim(55, 255, 160, "B", left=False)
    return c


for name, draw in {
    "TWOTERMINAL_FILLETTOE": lambda: termination_fillet("toe"),
    "TWOTERMINAL_FILLETHEEL": lambda: termination_fillet("heel"),
    "TWOTERMINAL_FILLETSIDE": lambda: termination_fillet("side"),
    "FLATLEAD_FILLETTOE": lambda: flat_lead_fillet("toe"),
    "FLATLEAD_FILLETHEEL": lambda: flat_lead_fillet("heel"),
    "FLATLEAD_FILLETSIDE": lambda: flat_lead_fillet("side"),
    "TWOTERMINAL_FOOTPRINTCALC": two_lands,
    "TWOTERMINAL_MECHANICAL": two_terminal_mechanical,
    "Chip2PinSM_PACKAGE": lambda: family_two_terminal("chip"),
    "CHIP2PINSM_PACKAGETOP": lambda: two_terminal_top("chip"),
    "CHIP2PINSM_PACKAGESIDE": lambda: two_terminal_side("chip"),
    "CHIP2PINSM_HEELSPACE": lambda: heel_spacing("chip"),
    "CHIP2PINSM_SILKSCREEN": lambda: two_terminal_silkscreen("between"),
    "MoldedComponents_PACKAGE": lambda: family_two_terminal("molded"),
    "MOLDED_PACKAGETOP": lambda: two_terminal_top("molded"),
    "MOLDED_PACKAGESIDE": lambda: two_terminal_side("molded"),
    "MOLDED_HEELSPACE": lambda: heel_spacing("molded"),
    "MOLDED_SILKSCREEN": lambda: two_terminal_silkscreen("round"),
    "MELFComponents_PACKAGE": lambda: family_two_terminal("melf"),
    "MELF_PACKAGETOP": lambda: two_terminal_top("melf"),
    "MELF_PACKAGESIDE": lambda: two_terminal_side("melf"),
    "MELF_HEELSPACE": lambda: heel_spacing("melf"),
    "MELF_SILKSCREEN": lambda: two_terminal_silkscreen("between"),
    "PrecisionWireWound_PACKAGE": lambda: family_two_terminal("pww"),
    "PWW_PACKAGETOP": lambda: two_terminal_top("pww"),
    "PWW_PACKAGESIDE": lambda: two_terminal_side("pww"),
    "PWW_HEELSPACE": lambda: heel_spacing("pww"),
    "PWW_SILKSCREEN": lambda: two_terminal_silkscreen("round"),
    "CAPAE_PACKAGE": lambda: family_two_terminal("capae"),
    "CAPAE_DIM_TOP": capae_top,
    "CAPAE_DIM_SIDE": capae_side,
    "CAPAE_HEEL_SPACE": lambda: heel_spacing("capae"),
    "CAPAE_SILK": lambda: two_terminal_silkscreen("capae"),
    "CAPAE_COURT_TOP": capae_court_top,
    "CAPAE_COURT_BOTTOM": capae_court_bottom,
    "SODFL_PACKAGE": lambda: family_two_terminal("sodfl"),
    "SODFL_TOP": sodfl_top,
    "SODFL_SIDE1": lambda: sodfl_side(1),
    "SODFL_SIDE2": lambda: sodfl_side(2),
    "SODFL_HEEL_SPACE": lambda: heel_spacing("sodfl"),
    "SODFL_SILKSCREEN": lambda: two_terminal_silkscreen("round"),
    "SODFL_BOTTOM": sodfl_bottom,
    "CHIPARRAY_PACKAGE": lambda: family_two_terminal("array"),
    "CHIPARRAY_FLAT_HEEL": array_heel,
    "CHIPARRAY_FOOTPRINT": lambda: array_lands(False),
    "CHIPARRAY_FOOTPRINT_CONVEXS": lambda: array_lands(True),
    "CHIPARRAY_SILKSCREEN": array_silkscreen,
    "CHIPARRAY_MECHANICAL": array_mechanical,
}.items():
    PICTURES[name] = draw
for shape in ("FLAT", "CONCAVE", "CONVEXE", "CONVEXS"):
    PICTURES["CHIPARRAY_PACKAGE_%s_TOP" % shape] = lambda s=shape: array_top(s)
    PICTURES["CHIPARRAY_PINDIM_%s" % shape] = lambda s=shape: array_pindim(s)
    if shape != "CONCAVE":
        PICTURES["CHIPARRAY_PACKAGE_%s_SIDE" % shape] = lambda s=shape: array_side(s)


# ---- The wizard's own pictures: the side picture of the first and last page and the caption
# picture above the other pages, drawn at twice the size the wizard shows them ----

NAVY = (10, 36, 106)
COPPER = (205, 130, 70)


def blend(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def quad_land_pattern(c, cx, cy, half, pads, pad_long, pad_short, body):
    """A quad land pattern centred on (cx, cy): pads on four sides, the silkscreen corners and
    the pin-1 dot, the package body between the pad rows."""
    step = 2 * (half - pad_long) / (pads + 1)
    for i in range(pads):
        t = -half + pad_long + (i + 1) * step
        c.box(cx - half, cy + t - pad_short, cx - half + pad_long, cy + t + pad_short, COPPER, edge=COPPER)
        c.box(cx + half - pad_long, cy + t - pad_short, cx + half, cy + t + pad_short, COPPER, edge=COPPER)
        c.box(cx + t - pad_short, cy - half, cx + t + pad_short, cy - half + pad_long, COPPER, edge=COPPER)
        c.box(cx + t - pad_short, cy + half - pad_long, cx + t + pad_short, cy + half, COPPER, edge=COPPER)
    inner = half - pad_long - 8
    c.box(cx - inner, cy - inner, cx + inner, cy + inner, body, edge=body)
    corner = inner // 3
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        x, y = cx + sx * inner, cy + sy * inner
        c.line(x, y, x - sx * corner, y, WHITE, 3)
        c.line(x, y, x, y - sy * corner, WHITE, 3)
    dot = max(3, pad_short)
    c.disc(cx - half + pad_long // 2, cy - half + pad_long // 2, dot, WHITE, edge=WHITE)


def wizard_side():
    """The side picture: a land pattern on a circuit board's blue, under the wizard's name."""
    c = Canvas(260, 720)
    for y in range(720):
        c.fill(0, y, 259, y, blend(NAVY, (60, 112, 170), y / 719))
    for x in range(10, 260, 24):
        c.line(x, 0, x, 719, blend(NAVY, (90, 130, 190), 0.25))
    for y in range(10, 720, 24):
        c.line(0, y, 259, y, blend(NAVY, (90, 130, 190), 0.25))
    quad_land_pattern(c, 130, 250, 96, 6, 26, 5, (35, 35, 45))
    # A two-terminal part and its lands below it.
    for x in (62, 158):
        c.box(x, 430, x + 40, 470, COPPER, edge=COPPER)
    c.box(92, 438, 168, 462, (35, 35, 45), edge=WHITE)
    c.line(40, 540, 220, 540, WHITE, 2)
    c.text_centred(130, 600, "TESSALY", WHITE, 4)
    return c


def wizard_caption():
    """The caption picture: white at its left edge, where the page caption ends, into a light blue
    that holds a small outline land pattern with its row distance."""
    c = Canvas(512, 160)
    light = (205, 220, 245)
    for x in range(512):
        c.line(x, 0, x, 159, blend(WHITE, light, min(1.0, x / 300)))
    for i in range(4):
        y = 30 + i * 26
        c.box(330, y - 7, 368, y + 7, COPPER, edge=COPPER)
        c.box(432, y - 7, 470, y + 7, COPPER, edge=COPPER)
    c.box(372, 20, 428, 118, (35, 35, 45), edge=(35, 35, 45))
    c.disc(380, 28, 3, WHITE, edge=WHITE)
    c.line(349, 122, 349, 152, DIM, dash=2)
    c.line(451, 122, 451, 152, DIM, dash=2)
    c.hdim(349, 451, 148, "C", above=True)
    quad_land_pattern(c, 230, 80, 52, 4, 14, 3, (35, 35, 45))
    return c


PICTURES["TESSALY_LEFT_X2"] = wizard_side
PICTURES["TESSALY_TOP_X2"] = wizard_caption


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "wizard-images")
    os.makedirs(folder, exist_ok=True)
    for name, draw in PICTURES.items():
        path = os.path.join(folder, name + ".PNG")
        with open(path, "wb") as f:
            f.write(draw().png())
        print(path)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the pictures of the wizard pages of the gull-wing families (SOIC, SOP, SOT223, SOT23,
SOT143/343, SOTFL), the grid arrays (BGA, LGA), and the quad, flat-pack, J-lead, castellated and
tab families (QFP, BQFP, CQFP, CFP, SOJ, PLCC, LCC, DPAK, SOT89): package outlines, land patterns and solder
fillets with their dimension symbols. Standard library only; run from anywhere:

    python3 scripts/make-wizard-pictures.py [OUTPUT_FOLDER]

The default folder is resources/wizard-images beside this script. File names are the picture's
resource name without its kind suffix, with the extension ".PNG" in capitals; the pictures are
listed under their resource names in core/resources/pictures.qrc.
"""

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


def sot_top(left, right, labels=("E", "E1", "D", "e", "b"), tab=False, flat=False, lead_dims=None):
    """Top view: body, two columns of leads, lead span E, body width E1, length D, pitch e, lead b.
    lead_dims: the lead widths to mark, as (index in the first column, label); the last lead's by
    default."""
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
    left_ys = ys(left)
    if len(left_ys) > 1 and pitch_label:
        c.vdim(left_ys[0][0], left_ys[1][0], 58, pitch_label)
        c.line(58, left_ys[0][0], tip0, left_ys[0][0], DIM, dash=3)
        c.line(58, left_ys[1][0], tip0, left_ys[1][0], DIM, dash=3)
    for index, label in lead_dims or ([(len(left_ys) - 1, lead_label)] if lead_label else []):
        y, w = left_ys[index]
        c.vdim(y - w / 2, y + w / 2, 104, label)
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
                                           lead_dims=[(0, "b2"), (1, "b")]),
    "SOT143_343_2PACKAGE": lambda: sot_top(*SOT143_TWO, labels=("E", "E1", "D", "e1", None),
                                           lead_dims=[(0, "b2"), (1, "b")]),
    "SOT143_343_1PACKAGE2": lambda: sot_top(*SOT143_ONE, labels=("E", "E1", "D", "e1", None),
                                            lead_dims=[(0, "b2"), (1, "b")]),
    "SOT143_343_2PACKAGE2": lambda: sot_top(*SOT143_TWO, labels=("E", "E1", "D", "e1", None),
                                            lead_dims=[(0, "b2"), (1, "b")]),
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


def quad_lands(labels=("C1", "C2"), per_side=4, thermal=False, long_pin1=None, suffix=""):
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


def quad_silkscreen(labels=("R1", "R2"), around=False, bumpers=False):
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


PICTURES.update({
    # QFP
    "PQFP_PACKAGE": quad_family,
    "QFP_PACKAGETOP": lambda: quad_top(),
    "QFP_PACKAGESIDE": lambda: quad_side(),
    "QFP_THERMALPAD": lambda: quad_top(labels=(None, None, None, None), pitch_label=None, lead_label=None,
                                       thermal=True),
    "QFP_HEELSPACING": lambda: quad_spacing(),
    "QFP_1FOOTPRINTCALC": lambda: quad_lands(thermal=True, suffix="1"),
    "QFP_2FOOTPRINTCALC": lambda: quad_lands(),
    "QFP_SILKSCREEN": lambda: quad_silkscreen(),
    "QFP_MECHANICALCALC": lambda: quad_mechanical(),
    # BQFP
    "BQFP_PACKAGE": lambda: quad_family(bumpers=True),
    "BQFP_PACKAGETOP": lambda: quad_top(labels=("D", None, "D1", None), bumpers=True),
    "BQFP_PACKAGESIDE": lambda: quad_side(),
    "BQFP_HEELSPACING": lambda: quad_spacing(labels=("S", None)),
    "BQFP_FOOTPRINTCALC": lambda: quad_lands(labels=("C", None)),
    "BQFP_SILKSCREEN": bumper_silkscreen,
    "BQFP_MECHANICALCALC": lambda: quad_mechanical(),
    # CQFP
    "CQFP_PACKAGE": quad_family,
    "CQFP_PACKAGETOP": lambda: quad_top(labels=("D", None, "D1", None), lead_label="b"),
    "CQFP_PACKAGESIDE": lambda: quad_side(),
    "CQFP_HEELSPACING": lambda: quad_spacing(labels=("S", None)),
    "CQFP_FOOTPRINTCALC": lambda: quad_lands(labels=("C", None)),
    "CQFP_SILKSCREEN": lambda: quad_silkscreen(),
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
    "PLCC_FOOTPRINTCALC": lambda: quad_lands(labels=("C", "C"), per_side=5),
    "PLCC_SILKSCREEN": lambda: quad_silkscreen(labels=("R", "R")),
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
    "LCC_1FOOTPRINTCALC": lambda: quad_lands(per_side=5, long_pin1="Y2", suffix="1"),
    "LCC_2FOOTPRINTCALC": lambda: quad_lands(),
    "LCC_SILKSCREEN": lambda: quad_silkscreen(around=True),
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

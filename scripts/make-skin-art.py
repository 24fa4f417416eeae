#!/usr/bin/env python3
"""Draws the control library's skin images and writes them as compressed skin streams.

Each output is a zlib stream (highest level) of: N (uint32 LE, = 40 + W*H*4), a 40-byte
BITMAPINFOHEADER (40, W, H, 1 plane, 32 bits, uncompressed, W*H*4, zeros) and the pixels bottom row
first, each B, G, R, A with straight alpha. State cells are stacked top to bottom.

Usage: make-skin-art.py OUTPUT_DIR   (writes the images and skins.qrc beside them)
"""
import os
import struct
import sys
import zlib


def stream(width, height, pixels):
    """pixels: rows top first, each a list of (r, g, b, a)."""
    body = bytearray()
    for row in reversed(pixels):
        for r, g, b, a in row:
            body += bytes((b, g, r, a))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, width * height * 4, 0, 0, 0, 0)
    return zlib.compress(struct.pack("<I", 40 + len(body)) + header + bytes(body), 9)


def blank(w, h, c=(0, 0, 0, 0)):
    return [[c for _ in range(w)] for _ in range(h)]


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def face(w, h, top, bottom, frame, radius=1):
    """A framed face with a vertical gradient and cut corners."""
    img = blank(w, h)
    for y in range(h):
        fill = mix(top, bottom, y / max(1, h - 1))
        for x in range(w):
            corner = (x < radius or x >= w - radius) and (y < radius or y >= h - radius)
            if corner:
                continue
            edge = x == 0 or y == 0 or x == w - 1 or y == h - 1
            img[y][x] = (frame + (255,)) if edge else (fill + (255,))
    return img


def stack(cells):
    out = []
    for c in cells:
        out.extend(c)
    return out


def disc(size, top, bottom, frame):
    """A round face: gradient inside a one-pixel ring, edges smoothed by 4 x 4 sampling."""
    img = blank(size, size)
    c = (size - 1) / 2.0
    for y in range(size):
        fill = mix(top, bottom, y / max(1, size - 1))
        for x in range(size):
            inside = ring = 0
            for sy in range(4):
                for sx in range(4):
                    d = ((x + (sx + 0.5) / 4 - 0.5 - c) ** 2 + (y + (sy + 0.5) / 4 - 0.5 - c) ** 2) ** 0.5
                    if d <= c + 0.5:
                        inside += 1
                        if d > c - 0.5:
                            ring += 1
            if inside:
                colour = mix(fill, frame, ring / inside)
                img[y][x] = colour + (int(round(255 * inside / 16)),)
    return img


def box_states(size, marks, frame=(28, 81, 128)):
    """Check box and radio button cells: for each (fill top, fill bottom, mark kind, round)."""
    cells = []
    for top, bottom, mark, round_ in marks:
        disabled = (top, bottom) == DISABLED
        edge = (202, 200, 187) if disabled else frame
        cell = disc(size, top, bottom, edge) if round_ else face(size, size, top, bottom, edge, radius=0)
        ink = (172, 168, 153, 255) if disabled else (33, 161, 33, 255)
        if mark == "check":
            for x, y in ((3, 6), (4, 7), (5, 8), (6, 7), (7, 6), (8, 5), (9, 4)):
                cell[y][x] = ink
                cell[y - 1][x] = ink
        elif mark == "mixed":
            for y in range(4, 9):
                for x in range(4, 9):
                    cell[y][x] = (202, 200, 187, 255) if disabled else (115, 200, 115, 255)
        elif mark == "dot":
            for y in range(4, 9):
                for x in range(4, 9):
                    if (x - 6) ** 2 + (y - 6) ** 2 <= 5:
                        cell[y][x] = ink
        cells.append(cell)
    return stack(cells)


def arrow(w, h, direction, colour=(77, 97, 133, 255)):
    img = blank(w, h)
    cx, cy = w // 2, h // 2
    for i in range(3):
        for j in range(-i, i + 1):
            if direction == "up":
                x, y = cx + j, cy - 1 + i
            elif direction == "down":
                x, y = cx + j, cy + 1 - i
            elif direction == "left":
                x, y = cx - 1 + i, cy + j
            else:
                x, y = cx + 1 - i, cy + j
            if 0 <= x < w and 0 <= y < h:
                img[y][x] = colour
    return img


KEY = (255, 0, 255, 255)  # the transparent colour of keyed bitmaps


def keyed(w, h):
    return blank(w, h, KEY)


def over(dst, src):
    """src (r, g, b, a) over dst, straight alpha."""
    sa = src[3] / 255.0
    if sa <= 0:
        return dst
    if dst == KEY:  # a keyed bitmap's background counts as transparent; edges keep partial alpha
        dst = (0, 0, 0, 0)
    da = dst[3] / 255.0
    oa = sa + da * (1 - sa)
    mixed = [int(round((s * sa + d * da * (1 - sa)) / oa)) for s, d in zip(src[:3], dst[:3])]
    return tuple(mixed) + (int(round(oa * 255)),)


def seg_dist(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
    return ((px - x0 - t * dx) ** 2 + (py - y0 - t * dy) ** 2) ** 0.5


def paint(img, x0, y0, w, h, coverage, colour):
    """Blends colour into img (cell at x0, y0 of w x h) by coverage(x, y) in 0..1, 4 x 4 samples."""
    for y in range(h):
        for x in range(w):
            hits = sum(coverage(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) for sy in range(4) for sx in range(4))
            if hits:
                a = int(round(colour[3] * hits / 16))
                img[y0 + y][x0 + x] = over(img[y0 + y][x0 + x], colour[:3] + (a,))


def stroke(img, x0, y0, w, h, points, width, colour):
    """A polyline of the given width (cell coordinates, pixel centres at .5)."""
    pairs = list(zip(points, points[1:]))
    paint(img, x0, y0, w, h,
          lambda px, py: any(seg_dist(px, py, a[0], a[1], b[0], b[1]) <= width / 2 for a, b in pairs), colour)


def circle(img, x0, y0, w, h, cx, cy, radius, colour, inner=0.0):
    paint(img, x0, y0, w, h, lambda px, py: inner <= ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5 <= radius, colour)


def greyed(img, x0, y0, w, h):
    """The disabled cell: every painted pixel turned into a light grey of its lightness, alpha kept."""
    for y in range(h):
        for x in range(w):
            r, g, b, a = img[y0 + y][x0 + x]
            if a and (r, g, b, a) != KEY:
                level = int(round(120 + (0.299 * r + 0.587 * g + 0.114 * b) * 0.5))
                img[y0 + y][x0 + x] = (level, level, level, a)


def halves(cell_w, h, draw, key=True):
    """Two cells side by side: the enabled picture and the disabled one; keyed on the bottom-left pixel."""
    img = keyed(2 * cell_w, h) if key else blank(2 * cell_w, h)
    for left in (0, cell_w):
        draw(img, left)
    greyed(img, cell_w, 0, cell_w, h)
    return img


def rows_glyph(rows, colour):
    """A glyph from rows of 'x' marks."""
    def draw(img, left):
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                if c == "x":
                    img[y][left + x] = colour
    return draw


def triangle(img, x0, y0, w, h, a, b, c, colour):
    def inside(px, py):
        d1 = (px - b[0]) * (a[1] - b[1]) - (a[0] - b[0]) * (py - b[1])
        d2 = (px - c[0]) * (b[1] - c[1]) - (b[0] - c[0]) * (py - c[1])
        d3 = (px - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (py - a[1])
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    paint(img, x0, y0, w, h, inside, colour)


def opaque(img, colour):
    """Gives the pixels left transparent (cut corners) an opaque colour."""
    for row in img:
        for x, p in enumerate(row):
            if p[3] < 255:
                row[x] = over(colour + (255,), p)
    return img


def arc_points(cx, cy, r, start, end, steps=24):
    import math
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy - r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def kind_glyph(draw):
    """A bitmap-button glyph: two 16 x 16 cells (enabled, disabled) with alpha."""
    return halves(16, 16, lambda img, left: draw(img, left), key=False)


def kind_glyphs():
    green, red, blue = (28, 140, 40, 255), (200, 36, 30, 255), (36, 84, 190, 255)

    def check(points, colour):
        return lambda img, left: stroke(img, left, 0, 16, 16, points, 2.3, colour)

    def cancel(img, left):
        stroke(img, left, 0, 16, 16, [(4, 4), (12, 12)], 2.3, red)
        stroke(img, left, 0, 16, 16, [(12, 4), (4, 12)], 2.3, red)

    def no(img, left):
        circle(img, left, 0, 16, 16, 8, 8, 6.5, red, inner=4.8)
        stroke(img, left, 0, 16, 16, [(4, 12), (12, 4)], 1.8, red)

    def help_(img, left):
        stroke(img, left, 0, 16, 16, [(5.2, 6), (5.6, 4.3), (7, 3.2), (9, 3.2), (10.5, 4.2), (10.9, 6),
                                      (10, 7.6), (8.4, 8.7), (8, 10.3)], 1.9, blue)
        circle(img, left, 0, 16, 16, 8, 13, 1.2, blue)

    def close(img, left):
        brown = (128, 84, 40, 255)
        stroke(img, left, 0, 16, 16, [(4, 14.5), (4, 2), (12, 2), (12, 14.5)], 1.5, brown)
        stroke(img, left, 0, 16, 16, [(2, 14.5), (14, 14.5)], 1.5, brown)
        circle(img, left, 0, 16, 16, 9.8, 8.5, 1.0, brown)

    def abort(img, left):
        circle(img, left, 0, 16, 16, 8, 8, 7, red)
        stroke(img, left, 0, 16, 16, [(4.5, 8), (11.5, 8)], 2.2, (255, 255, 255, 255))

    def retry(img, left):
        stroke(img, left, 0, 16, 16, arc_points(8, 8, 5, 60, 330), 1.9, blue)
        triangle(img, left, 0, 16, 16, (7.5, 0.8), (12.5, 3.2), (8.5, 6.6), blue)

    def ignore(img, left):
        grey = (96, 96, 150, 255)
        stroke(img, left, 0, 16, 16, [(3, 12.5), (3, 7), (10, 7)], 1.9, grey)
        triangle(img, left, 0, 16, 16, (9.5, 3), (14.5, 7), (9.5, 11), grey)

    def all_(img, left):
        check([(1.5, 8.5), (4.5, 11.5), (9.5, 4)], green)(img, left)
        check([(6.5, 8.5), (9.5, 11.5), (14.5, 4)], green)(img, left)

    return {"BBOK": check([(3, 8.5), (6.5, 12), (13, 4.5)], green), "BBCANCEL": cancel, "BBHELP": help_,
            "BBYES": check([(2.5, 8), (6.5, 12.5), (13.5, 3.5)], (0, 120, 0, 255)), "BBNO": no,
            "BBCLOSE": close, "BBABORT": abort, "BBRETRY": retry, "BBIGNORE": ignore, "BBALL": all_}


SCROLL_FACES = [((234, 241, 254), (196, 212, 248), (160, 183, 240)),   # normal: top, bottom, frame
                ((250, 252, 255), (210, 224, 254), (122, 152, 234)),   # hot
                ((150, 176, 244), (190, 208, 250), (98, 128, 220)),    # pressed
                ((244, 243, 238), (238, 237, 230), (214, 212, 202))]   # disabled
SCROLL_INK = [(77, 97, 133, 255), (77, 97, 133, 255), (255, 255, 255, 255), (190, 188, 176, 255)]
SHAFT = (246, 245, 240)


def scroll_images():
    out = {}
    out["SCROLLARROWS"] = (17, 68, stack([opaque(face(17, 17, t, b, f, 2), SHAFT) for t, b, f in SCROLL_FACES]))
    glyphs = []
    for direction in ("up", "down", "left", "right"):
        for ink in SCROLL_INK:
            cell = keyed(9, 9)
            c = (4.5, 4.5)
            tip = {"up": ((c[0], 2.2), (1.5, 6.5), (7.5, 6.5)), "down": ((c[0], 6.8), (1.5, 2.5), (7.5, 2.5)),
                   "left": ((2.2, c[1]), (6.5, 1.5), (6.5, 7.5)), "right": ((6.8, c[1]), (2.5, 1.5), (2.5, 7.5))}
            a, b, d = tip[direction]
            stroke(cell, 0, 0, 9, 9, [b, a, d], 1.7, ink)
            cell[0][0] = KEY
            glyphs.append(cell)
    out["SCROLLARROWGLYPHS"] = (9, 144, stack(glyphs))
    tracks = [((243, 241, 236), (252, 252, 249)), ((238, 240, 250), (250, 251, 255)),
              ((200, 208, 232), (214, 222, 242)), ((247, 246, 242), (247, 246, 242))]
    edge = (226, 224, 214)
    for name, vertical in (("SCROLLSHAFTHORIZONTAL", False), ("SCROLLSHAFTVERTICAL", True)):
        cells = []
        for t, b in tracks:
            cell = blank(17, 17)
            for y in range(17):
                for x in range(17):
                    along = x if vertical else y
                    side = along in (0, 16)
                    cell[y][x] = (edge if side else mix(t, b, along / 16.0)) + (255,)
            cells.append(cell)
        out[name] = (17, 68, stack(cells))
    out["SCROLLTHUMBHORIZONTAL"] = (22, 60, stack([opaque(face(22, 15, t, b, f, 2), SHAFT)
                                                   for t, b, f in SCROLL_FACES]))
    out["SCROLLTHUMBVERTICAL"] = (15, 88, stack([opaque(face(15, 22, t, b, f, 2), SHAFT)
                                                 for t, b, f in SCROLL_FACES]))
    for name, vertical in (("SCROLLTHUMBGRIPPERHORIZONTAL", False), ("SCROLLTHUMBGRIPPERVERTICAL", True)):
        cells = []
        for t, b, f in SCROLL_FACES:
            cell = keyed(8, 8)
            for i in (1, 3, 5):
                for j in range(1, 7):
                    x, y = (j, i) if vertical else (i, j)
                    cell[y][x] = (255, 255, 255, 255)
                    x2, y2 = (j, i + 1) if vertical else (i + 1, j)
                    cell[y2][x2] = f + (255,)
            cells.append(cell)
        out[name] = (8, 32, stack(cells))
    return out


def edit_images():
    out = {}
    faces = [((248, 250, 255), (198, 212, 248), (150, 170, 225)), ((255, 255, 255), (214, 228, 255), (120, 150, 230)),
             ((184, 204, 242), (143, 170, 230), (106, 136, 200)), ((244, 244, 244), (230, 230, 230), (201, 199, 186))]
    out["XPCOMBOBUTTON"] = (15, 64, stack([opaque(face(15, 16, t, b, f, 1), mix(f, (255, 255, 255), 0.5))
                                           for t, b, f in faces]))
    ink = (77, 97, 133, 255)
    out["XPCOMBO"] = (20, 7, halves(10, 7, rows_glyph(["", " xx    xx", " xxx  xxx", "  xxxxxx",
                                                            "   xxxx", "    xx", ""], ink)))
    out["STDCOMBO"] = (18, 5, halves(9, 5, rows_glyph([" xxxxxxx", "  xxxxx", "   xxx", "    x", ""],
                                                        (0, 0, 0, 255))))
    out["XPELLIPSIS"] = (20, 4, halves(10, 4, rows_glyph(["", " xx xx xx", " xx xx xx", ""],
                                                          (0, 0, 0, 255))))

    def folder(img, left):
        body, flap, line = (240, 200, 90, 255), (250, 222, 130, 255), (150, 110, 30, 255)
        for y in range(3, 10):
            for x in range(0, 11):
                img[y][left + x] = line if x in (0, 10) or y in (3, 9) else body
        for x in range(1, 5):
            img[1][left + x] = line
        img[2][left + 0] = line
        img[2][left + 5] = line
        for x in range(1, 5):
            img[2][left + x] = flap

    def page(img, left):
        paper, line, fold = (255, 255, 255, 255), (90, 90, 90, 255), (200, 200, 200, 255)
        for y in range(0, 10):
            for x in range(2, 11):
                if x - 2 > 5 + y:
                    continue
                edge = x == 2 or y == 9 or x == 10 or y == 0 or x - 2 == 5 + y
                img[y][left + x] = line if edge else paper
        for y in range(1, 4):
            img[y][left + 7] = fold
        for x in range(7, 10):
            img[3][left + x] = line if x == 9 else fold
    out["XPDIR"] = (24, 11, halves(12, 11, folder))
    out["XPFILENAME"] = (24, 11, halves(12, 11, page))
    return out


def std_arrows():
    """Four 8 x 8 classic arrows (down, up, right, left) in rows, enabled and disabled in columns."""
    img = keyed(16, 32)
    shapes = {0: "down", 1: "up", 2: "right", 3: "left"}
    for row, d in shapes.items():
        for col, ink in ((0, (0, 0, 0, 255)), (8, (128, 128, 128, 255))):
            for i in range(4):
                for j in range(-3 + i, 4 - i):
                    if d == "down":
                        x, y = 4 + j, 2 + i
                    elif d == "up":
                        x, y = 4 + j, 5 - i
                    elif d == "right":
                        x, y = 2 + i, 4 + j
                    else:
                        x, y = 5 - i, 4 + j
                    if col == 8 and 0 <= x + 1 < 8 and 0 <= y + 1 < 8 and img[row * 8 + y + 1][col + x + 1] == KEY:
                        img[row * 8 + y + 1][col + x + 1] = (255, 255, 255, 255)
                    img[row * 8 + y][col + x] = ink
    return img


STATES = [((255, 255, 255), (236, 235, 230)), ((255, 240, 207), (248, 179, 48)),
          ((229, 228, 221), (226, 226, 218)), ((206, 231, 255), (105, 130, 238)),
          ((245, 244, 234), (245, 244, 234))]
NORMAL, HOT, PRESSED, DEFAULTED, DISABLED = STATES
BUTTON_STATES = [NORMAL, HOT, PRESSED, DISABLED, DEFAULTED]
BOX_STATES = [NORMAL, HOT, PRESSED, DISABLED]


def images():
    out = {}
    # Frames in the order the controls cut them: push buttons normal, hot, pressed, disabled,
    # defaulted; check boxes and radio buttons each mark (none, checked, mixed) in the states
    # normal, hot, pressed, disabled.
    out["XPPUSHBUTTON"] = (20, 115, stack([face(20, 23, t, b, (0, 60, 116), 2) for t, b in BUTTON_STATES]))
    check = [(t, b, mark, False) for mark in ("", "check", "mixed") for t, b in BOX_STATES]
    out["XPCHECKBOX"] = (13, 156, box_states(13, check))
    radio = [(t, b, mark, True) for mark in ("", "dot") for t, b in BOX_STATES]
    out["XPRADIOBUTTON"] = (13, 104, box_states(13, radio))
    for name, w in (("XPSPEEDBTN", 20), ("XPSPEEDDROPDOWN", 11), ("XPSPEEDSPLIT", 24)):
        out[name] = (w, 138, stack([face(w, 23, t, b, (122, 152, 175), 2) for t, b in STATES + [STATES[0]]]))
    for name in ("XPSPINBTNUP", "XPSPINBTNDOWN", "XPSPINBTNLEFT", "XPSPINBTNRIGHT"):
        # Faces normal, hot, pressed, disabled: the scroll bars' button faces.
        out[name] = (15, 64, stack([face(15, 16, t, b, f, 1) for t, b, f in SCROLL_FACES]))
    for name, d in (("XPSPINGLYPHUP", "up"), ("XPSPINGLYPHDOWN", "down")):
        out[name] = (7, 24, stack([arrow(7, 6, d, c) for c in ((77, 97, 133, 255), (77, 97, 133, 255),
                                                               (255, 255, 255, 255), (172, 168, 153, 255))]))
    for name, d in (("XPSPINGLYPHLEFT", "left"), ("XPSPINGLYPHRIGHT", "right")):
        out[name] = (6, 28, stack([arrow(6, 7, d, c) for c in ((77, 97, 133, 255), (77, 97, 133, 255),
                                                              (255, 255, 255, 255), (172, 168, 153, 255))]))
    out["XPPROGRESSBARHORZ"] = (9, 19, face(9, 19, (255, 255, 255), (236, 235, 230), (104, 104, 104), 2))
    out["XPPROGRESSBARVERT"] = (19, 9, face(19, 9, (255, 255, 255), (236, 235, 230), (104, 104, 104), 2))
    out["XPPROGRESSCHUNKHORZ"] = (10, 12, face(10, 12, (190, 240, 190), (37, 190, 37), (37, 190, 37), 0))
    out["XPPROGRESSCHUNKVERT"] = (12, 10, face(12, 10, (190, 240, 190), (37, 190, 37), (37, 190, 37), 0))
    out["STDSCROLLPATTERN"] = (8, 8, [[((255, 255, 255, 255) if (x + y) % 2 else (212, 208, 200, 255))
                                       for x in range(8)] for y in range(8)])
    # The wizard's top band and its key line, as fixed by their rows.
    greys = [0xFF] * 61 + [0xFE, 0xFE, 0xFD, 0xFC, 0xFC, 0xFB, 0xFA, 0xF9, 0xF8, 0xF7, 0xF6, 0xF5, 0xDF]
    out["WIZARD_TOPBACK"] = (17, 74, [[(g, g, g, 255)] * 17 for g in greys])
    out["WIZARD_KEYLINE"] = (17, 1, [[(0xDF, 0xDF, 0xDF, 255)] * 17])
    # Bitmaps of the edits' buttons, the scroll bars, the classic up-down arrows and the stock
    # button kinds. Keyed bitmaps are transparent where they hold their corner pixel's colour.
    out.update(edit_images())
    out.update(scroll_images())
    out["STDARROWS"] = (16, 32, std_arrows())
    for name, draw in kind_glyphs().items():
        out[name] = (32, 16, kind_glyph(draw))
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(os.path.join(folder, "skins"), exist_ok=True)
    names = []
    for name, (w, h, pixels) in sorted(images().items()):
        assert len(pixels) == h and all(len(r) == w for r in pixels), name
        with open(os.path.join(folder, "skins", name), "wb") as f:
            f.write(stream(w, h, pixels))
        names.append(name)
    with open(os.path.join(folder, "skins.qrc"), "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/tessaly/ui">\n')
        for name in names:
            f.write("  <file>skins/%s</file>\n" % name)
        f.write("</qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

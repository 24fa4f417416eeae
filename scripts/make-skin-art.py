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
        out[name] = (15, 64, stack([face(15, 16, t, b, (180, 200, 246), 1) for t, b in STATES[:4]]))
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

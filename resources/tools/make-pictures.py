#!/usr/bin/env python3
"""Draws the built-in box and frame pictures of Resources/System once.

Run from the repository root; the PNGs it writes are committed, the build does not run it.
Only the standard library is used: shapes are rasterised with 4x4 supersampling and
written as 8-bit RGBA PNG through zlib.
"""
import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent / "Resources"


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a)."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def inside_round_rect(x, y, left, top, right, bottom, radius):
    if x < left or x > right or y < top or y > bottom:
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def coverage(px, py, test):
    hits = 0
    for sy in range(4):
        for sx in range(4):
            if test(px + (sx + 0.5) / 4, py + (sy + 0.5) / 4):
                hits += 1
    return hits / 16


def blend(under, over, amount):
    """Source-over of colour `over` with opacity `amount` on the RGBA pixel `under`."""
    r0, g0, b0, a0 = (c / 255 for c in under)
    r1, g1, b1 = (c / 255 for c in over)
    a = amount + a0 * (1 - amount)
    if a == 0:
        return (0, 0, 0, 0)
    mix = lambda c0, c1: (c1 * amount + c0 * a0 * (1 - amount)) / a
    return tuple(round(v * 255) for v in (mix(r0, r1), mix(g0, g1), mix(b0, b1), a))


def framed_box(width, height, radius, border, fill, stroke):
    """A rounded rectangle filled with `fill` (None: transparent) and outlined `border` wide."""
    rows = []
    outer = lambda x, y: inside_round_rect(x, y, 0, 0, width, height, radius)
    inner = lambda x, y: inside_round_rect(x, y, border, border, width - border, height - border,
                                           max(radius - border, 0))
    for py in range(height):
        row = []
        for px in range(width):
            pixel = (255, 255, 255, 0)
            c_in = coverage(px, py, inner)
            c_out = coverage(px, py, outer)
            if fill is not None and c_in > 0:
                pixel = blend(pixel, fill, c_in)
            if c_out - c_in > 0:
                pixel = blend(pixel, stroke, c_out - c_in)
            row.append(pixel)
        rows.append(row)
    return rows


def transparent(width, height):
    return [[(255, 255, 255, 0)] * width for _ in range(height)]


def main():
    system = ROOT / "System"
    write_png(system / "Transparent.png", 30, 30, transparent(30, 30))

    line = transparent(40, 30)
    line[27] = [(0, 0, 0, 255)] * 40  # the line under the text, where Line.box puts its joints
    write_png(system / "Line.png", 40, 30, line)

    # The boxes of tessels are printed with the map, so they are drawn at twice screen size
    # and their descriptions say dpi=144.
    write_png(system / "NoShape.png", 60, 60,
              framed_box(60, 60, 6, 2, (255, 255, 255), (153, 153, 153)))
    write_png(system / "Control" / "NodeSelBox.png", 30, 30,
              framed_box(30, 30, 5, 2, None, (255, 70, 70)))
    write_png(ROOT / "Shapes" / "Rounded.png", 80, 80,
              framed_box(80, 80, 18, 4, (234, 242, 255), (90, 127, 191)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the pictures of the canvas's input once: the tooltip balloon, the drop-target frame,
the copy and split badges of a drag, and the floating editor's expander and resize knob.

Run from the repository root; the PNGs it writes are committed, the build does not run it.
It reuses the rasteriser of make-pictures.py (standard library only).
"""
import importlib.util
import math
from pathlib import Path

_spec = importlib.util.spec_from_file_location("make_pictures", Path(__file__).with_name("make-pictures.py"))
pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures)

SYSTEM = pictures.ROOT / "System"


def shape(width, height, test, colour, rows=None):
    """Paints `colour` where `test(x, y)` holds, antialiased, over rows (transparent if None)."""
    rows = rows or pictures.transparent(width, height)
    for py in range(height):
        for px in range(width):
            c = pictures.coverage(px, py, test)
            if c > 0:
                rows[py][px] = pictures.blend(rows[py][px], colour, c)
    return rows


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def bar(x0, y0, x1, y1, half):
    """A stroke of half-width `half` from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)

    def test(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (length * length)))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= half

    return test


def triangle(points):
    (ax, ay), (bx, by), (cx, cy) = points

    def side(x, y, x0, y0, x1, y1):
        return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)

    def test(x, y):
        s = [side(x, y, ax, ay, bx, by), side(x, y, bx, by, cx, cy), side(x, y, cx, cy, ax, ay)]
        return all(v >= 0 for v in s) or all(v <= 0 for v in s)

    return test


def badge(colour, marks):
    rows = shape(16, 16, disc(8, 8, 7.5), (255, 255, 255))
    rows = shape(16, 16, disc(8, 8, 6.5), colour, rows)
    for mark in marks:
        rows = shape(16, 16, mark, (255, 255, 255), rows)
    return rows


def main():
    # The balloon: a pale yellow rounded box with a grey outline; its 4-pixel frame is the
    # slice margin, the text starts inside it.
    pictures.write_png(SYSTEM / "Balloon.png", 24, 24,
                       pictures.framed_box(24, 24, 6, 1, (255, 255, 225), (128, 128, 128)))
    # The drop-target frame: white, so that the drag tints it; it stands 4 pixels outside the box.
    pictures.write_png(SYSTEM / "WhiteBox.png", 24, 24, pictures.framed_box(24, 24, 6, 3, None, (255, 255, 255)))
    # Copy: a green badge with a plus; split: an orange badge with two diverging arrows.
    pictures.write_png(SYSTEM / "DragCopyIcon.png", 16, 16,
                       badge((40, 160, 60), [bar(4.5, 8, 11.5, 8, 1.2), bar(8, 4.5, 8, 11.5, 1.2)]))
    pictures.write_png(SYSTEM / "DragSplitIcon.png", 16, 16,
                       badge((230, 120, 30), [bar(4, 11, 8, 7, 1.1), bar(8, 7, 12, 11, 1.1), bar(8, 7, 8, 3.5, 1.1)]))
    # The editor's note expander: closed points down, open points up.
    grey = (110, 110, 110)
    pictures.write_png(SYSTEM / "OpenNoteBt_1.png", 12, 12, shape(12, 12, triangle([(2, 4), (10, 4), (6, 9)]), grey))
    pictures.write_png(SYSTEM / "OpenNoteBt_2.png", 12, 12, shape(12, 12, triangle([(2, 8), (10, 8), (6, 3)]), grey))
    # The resize knob: three diagonal grip lines in the corner.
    knob = None
    for offset in (4, 8, 12):
        knob = shape(15, 15, bar(offset, 14, 14, offset, 0.6), (150, 150, 150), knob)
    pictures.write_png(SYSTEM / "ResizeBox.png", 15, 15, knob)


if __name__ == "__main__":
    main()

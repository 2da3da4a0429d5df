#!/usr/bin/env python3
"""Draws the pictures of the document window's bottom-row buttons once.

Run from the repository root; the PNGs it writes are committed, the build does not run it.
It uses the PNG writer and the supersampled coverage of make-pictures.py.
"""
import importlib.util
import math
from pathlib import Path

_spec = importlib.util.spec_from_file_location("make_pictures", Path(__file__).with_name("make-pictures.py"))
pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures)

SYSTEM = pictures.ROOT / "System"


def button_frame(width, height):
    """A flat bar button: a light vertical gradient, a dark line at the top and a separator at
    the left and right edges."""
    rows = []
    for y in range(height):
        shade = round(246 - 22 * y / (height - 1))
        row = []
        for x in range(width):
            if y == 0:
                pixel = (140, 140, 140, 255)
            elif x == 0:
                pixel = (255, 255, 255, 255)
            elif x == width - 1:
                pixel = (150, 150, 150, 255)
            else:
                pixel = (shade, shade, shade, 255)
            row.append(pixel)
        rows.append(row)
    return rows


def shape(width, height, colour, test):
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            c = pictures.coverage(x, y, test)
            row.append((*colour, round(255 * c)))
        rows.append(row)
    return rows


def triangle(ax, ay, bx, by, cx, cy):
    def inside(x, y):
        d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
        d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
        d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return inside


def menu_arrows(x, y):
    up = triangle(0.5, 4, 3.5, 0.5, 6.5, 4)
    down = triangle(0.5, 6, 6.5, 6, 3.5, 9.5)
    return up(x, y) or down(x, y)


def magnifier(x, y):
    ring = abs(math.hypot(x - 5, y - 5) - 3.6) <= 1.0
    # The handle, from the ring towards the lower right corner.
    t = ((x - 7.5) + (y - 7.5)) / 2
    handle = 0 <= t <= 3.6 and abs((x - 7.5) - (y - 7.5)) <= 1.8
    return ring or handle


def eye(filled):
    def inside(x, y):
        # Two arcs make the eye's outline; the pupil is a disc, filled when the view is on.
        upper = math.hypot(x - 6, y - 12) <= 9.2
        lower = math.hypot(x - 6, y + 0) <= 9.2
        outline = upper and lower and not (math.hypot(x - 6, y - 13) <= 8.0 and math.hypot(x - 6, y + 1) <= 8.0)
        pupil = math.hypot(x - 6, y - 6) <= (2.6 if filled else 1.5)
        return outline or pupil
    return inside


def main():
    pictures.write_png(SYSTEM / "WinFrameBt.png", 30, 18, button_frame(30, 18))
    pictures.write_png(SYSTEM / "MenuArrows.png", 7, 10, shape(7, 10, (40, 40, 40), menu_arrows))
    pictures.write_png(SYSTEM / "ZoomIcon.png", 12, 12, shape(12, 12, (60, 60, 60), magnifier))
    pictures.write_png(SYSTEM / "EagleIcon_1.png", 12, 12, shape(12, 12, (110, 110, 110), eye(False)))
    pictures.write_png(SYSTEM / "EagleIcon_2.png", 12, 12, shape(12, 12, (20, 110, 220), eye(True)))


if __name__ == "__main__":
    main()

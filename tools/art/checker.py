#!/usr/bin/env python3
"""Puts each given PNG on a checkerboard (so its transparent parts show) and writes the result,
under the same file name and size, into OUT_DIR; the contact sheet is built from these.

usage: checker.py OUT_DIR FILE.png...
"""

import os
import sys

import cairo

SQUARE = 12
LIGHT = (0.80, 0.80, 0.83)
DARK = (0.60, 0.60, 0.64)


def on_checkerboard(path, out_path):
    picture = cairo.ImageSurface.create_from_png(path)
    w, h = picture.get_width(), picture.get_height()
    out = cairo.ImageSurface(cairo.FORMAT_RGB24, w, h)
    ctx = cairo.Context(out)
    ctx.set_source_rgb(*LIGHT)
    ctx.paint()
    ctx.set_source_rgb(*DARK)
    for y in range(0, h, SQUARE):
        for x in range((y // SQUARE) % 2 * SQUARE, w, 2 * SQUARE):
            ctx.rectangle(x, y, SQUARE, SQUARE)
    ctx.fill()
    ctx.set_source_surface(picture, 0, 0)
    ctx.paint()
    out.write_to_png(out_path)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for path in argv[2:]:
        on_checkerboard(path, os.path.join(argv[1], os.path.basename(path)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

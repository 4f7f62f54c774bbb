#!/usr/bin/env python3
"""Draws the web page's app icons: two of the game's letter tiles, V and T, joined by the
highlight a found word gets, on the indigo of the title screen.

usage: webicons.py OUT_DIR

Writes icon-192.png and icon-512.png (a rounded square, for browsers and home screens that show
the icon as it is) and icon-maskable-512.png (full bleed; everything that matters inside the
central circle of 80 % that a launcher's mask always keeps). Reproducible as render.py is.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import shapes  # noqa: E402
from palette import AMBER, INDIGO, INDIGO_LIGHT, INDIGO_NIGHT, WHITE, hex_colour  # noqa: E402
from pictures import draw_tile  # noqa: E402

TILE_BLUE = hex_colour("#2F8FE8")


def letter_v(ctx, cx, cy, size):
    ctx.move_to(cx - size * 0.42, cy - size * 0.45)
    ctx.line_to(cx, cy + size * 0.45)
    ctx.line_to(cx + size * 0.42, cy - size * 0.45)


def letter_t(ctx, cx, cy, size):
    ctx.move_to(cx - size * 0.42, cy - size * 0.45)
    ctx.line_to(cx + size * 0.42, cy - size * 0.45)
    ctx.move_to(cx, cy - size * 0.45)
    ctx.line_to(cx, cy + size * 0.45)


def draw_letter(ctx, draw, cx, cy, size):
    ctx.save()
    ctx.new_path()
    draw(ctx, cx, cy, size)
    ctx.set_line_width(size * 0.2)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgba(0, 0, 0, 0.22)
    ctx.translate(0, size * 0.06)
    ctx.stroke_preserve()
    ctx.translate(0, -size * 0.06)
    ctx.set_source_rgb(*WHITE)
    ctx.stroke()
    ctx.restore()


def draw_emblem(ctx, cx, cy, span):
    """The two tiles side by side, `span` wide in all, centred at (cx, cy)."""
    tile = span * 0.5
    marker = shapes.pill(cx - span * 0.52, cy - tile * 0.30, span * 1.04, tile * 0.60)
    shapes.fill(ctx, marker, WHITE, alpha=0.28)
    for index, (base, letter) in enumerate(((AMBER, letter_v), (TILE_BLUE, letter_t))):
        left = cx - span / 2 + index * tile
        ctx.save()
        ctx.translate(left, cy - tile / 2)
        draw_tile(ctx, tile, base)
        ctx.restore()
        draw_letter(ctx, letter, left + tile / 2, cy - tile * 0.04, tile * 0.42)


def background(ctx, size, path):
    shapes.fill(ctx, path, shapes.radial(size * 0.5, size * 0.32, size * 0.8,
                                         [(0.0, INDIGO_LIGHT), (0.55, INDIGO), (1.0, INDIGO_NIGHT)]))


def render(out_dir, name, size, maskable):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    ctx = cairo.Context(surface)
    if maskable:
        background(ctx, size, shapes.rounded_rect(0, 0, size, size, 0))
        span = size * 0.62
    else:
        background(ctx, size, shapes.rounded_rect(size * 0.04, size * 0.04, size * 0.92, size * 0.92, size * 0.2))
        span = size * 0.74
    draw_emblem(ctx, size / 2, size / 2, span)
    surface.flush()
    surface.write_to_png(os.path.join(out_dir, name))
    print("  %-38s %4d x %-4d" % (name, size, size))


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    render(argv[1], "icon-192.png", 192, maskable=False)
    render(argv[1], "icon-512.png", 512, maskable=False)
    render(argv[1], "icon-maskable-512.png", 512, maskable=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

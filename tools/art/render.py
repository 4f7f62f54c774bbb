#!/usr/bin/env python3
"""Renders every picture of pictures.py to a PNG in the given directory.

usage: render.py OUT_DIR [NAME ...]
       render.py --list

Output is byte-for-byte reproducible for a given pycairo/cairo: fixed sizes, seeded randomness,
and cairo's PNG writer stores no time stamp. Opaque pictures are written without an alpha
channel, so the engine can draw them unblended. Rows are then stored unfiltered (pngstore.py),
which the game decodes about twice as fast.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pngstore  # noqa: E402
import shapes  # noqa: E402
from pictures import PICTURES  # noqa: E402


def render(name, width, height, opaque, draw, out_dir):
    surface, ctx = shapes.new_surface(width, height, opaque)
    if opaque:
        ctx.set_source_rgb(0, 0, 0)
        ctx.paint()
    draw(ctx, width, height)
    surface.flush()
    path = os.path.join(out_dir, name)
    surface.write_to_png(path)
    pngstore.store_unfiltered(path)
    return path


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    if argv[1] == "--list":
        for name, *_ in PICTURES:
            print(name)
        return 0
    out_dir = argv[1]
    wanted = set(argv[2:])
    os.makedirs(out_dir, exist_ok=True)
    names = [p[0] for p in PICTURES]
    unknown = wanted - set(names)
    if unknown:
        print("render.py: unknown picture(s): " + ", ".join(sorted(unknown)), file=sys.stderr)
        return 2
    for name, width, height, opaque, draw in PICTURES:
        if wanted and name not in wanted:
            continue
        render(name, width, height, opaque, draw, out_dir)
        print("  %-38s %4d x %-4d %s" % (name, width, height, "opaque" if opaque else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

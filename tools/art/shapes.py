"""Drawing helpers on top of pycairo: paths, gradients, soft shadows and the glossy button look.

A "path" here is a function taking a cairo context and adding a closed path to it; the helpers
call it as often as they need (shadow, body, gloss), so one shape description serves all layers.
"""

import math

import cairo

from palette import WHITE, SHADOW, darker, lighter


# ---- paths -------------------------------------------------------------------------------------

def rounded_rect(x, y, w, h, r):
    """Path of a rectangle with corner radius r (clamped to half the shorter side)."""
    r = min(r, w / 2.0, h / 2.0)

    def path(ctx):
        ctx.new_sub_path()
        ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
        ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
        ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
        ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
        ctx.close_path()

    return path


def pill(x, y, w, h):
    """Path of a bar with fully rounded ends."""
    return rounded_rect(x, y, w, h, min(w, h) / 2.0)


def circle(cx, cy, r):
    def path(ctx):
        ctx.new_sub_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        ctx.close_path()

    return path


def ellipse(cx, cy, rx, ry):
    def path(ctx):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx, ry)
        ctx.new_sub_path()
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.close_path()
        ctx.restore()

    return path


def polygon(points):
    def path(ctx):
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.close_path()

    return path


def star_points(cx, cy, outer, inner, count=5, turn=-math.pi / 2):
    points = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / count
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def offset(path, dx, dy):
    """The same path moved by (dx, dy)."""

    def moved(ctx):
        ctx.save()
        ctx.translate(dx, dy)
        path(ctx)
        ctx.restore()

    return moved


def combined(*paths):
    def path(ctx):
        for p in paths:
            p(ctx)

    return path


# ---- paint -------------------------------------------------------------------------------------

def linear(x0, y0, x1, y1, stops):
    """Linear gradient; stops are (offset, colour) or (offset, colour, alpha)."""
    pattern = cairo.LinearGradient(x0, y0, x1, y1)
    _add_stops(pattern, stops)
    return pattern


def radial(cx, cy, r, stops, fx=None, fy=None):
    pattern = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, 0, cx, cy, r)
    _add_stops(pattern, stops)
    return pattern


def _add_stops(pattern, stops):
    for stop in stops:
        position, colour = stop[0], stop[1]
        alpha = stop[2] if len(stop) > 2 else 1.0
        pattern.add_color_stop_rgba(position, colour[0], colour[1], colour[2], alpha)


def fill(ctx, path, source, alpha=1.0):
    """Fill a path with a colour tuple or a cairo pattern."""
    path(ctx)
    if isinstance(source, tuple):
        ctx.set_source_rgba(source[0], source[1], source[2], alpha)
    else:
        ctx.set_source(source)
    ctx.fill()


def stroke(ctx, path, colour, width, alpha=1.0):
    path(ctx)
    ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)
    ctx.set_line_width(width)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()


def soft_shadow(ctx, path, blur, alpha=0.35, dx=0.0, dy=0.0, colour=SHADOW, steps=12):
    """A blurred shadow of the path: the shape itself plus fading rings out to `blur`.

    Stacked round-joined strokes of shrinking width give a smooth fall-off without a real
    blur filter, and stay identical from run to run.
    """
    ctx.save()
    ctx.translate(dx, dy)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for i in range(steps):
        path(ctx)
        ctx.set_line_width(2.0 * blur * (1.0 - i / steps))
        ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha / steps)
        ctx.stroke()
    path(ctx)
    ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha * 0.6)
    ctx.fill()
    ctx.restore()


def clipped(ctx, path, draw):
    """Run draw(ctx) clipped to the path."""
    ctx.save()
    path(ctx)
    ctx.clip()
    draw(ctx)
    ctx.restore()


def candy(ctx, path, box, base, depth, shadow_blur=None, gloss=0.45, rim=True):
    """The game's button look: soft shadow, a darker lip below, a face shaded top to bottom,
    a glossy highlight over the upper half and a thin light rim.

    box = (x, y, w, h) of the face, used to place the gradients; depth = height of the lip.
    """
    x, y, w, h = box
    blur = shadow_blur if shadow_blur is not None else depth * 1.6
    soft_shadow(ctx, offset(path, 0, depth * 1.2), blur, alpha=0.30)
    fill(ctx, offset(path, 0, depth), darker(base, 0.32))
    fill(ctx, path, linear(0, y, 0, y + h, [(0.0, lighter(base, 0.22)), (0.55, base),
                                            (1.0, darker(base, 0.10))]))

    def shine(c):
        top = pill(x + w * 0.06, y + h * 0.04, w * 0.88, h * 0.46) if w > h * 1.6 else \
            ellipse(x + w / 2, y + h * 0.26, w * 0.40, h * 0.22)
        fill(c, top, linear(0, y, 0, y + h * 0.5, [(0.0, WHITE, gloss), (1.0, WHITE, 0.0)]))

    clipped(ctx, path, shine)
    if rim:
        clipped(ctx, path, lambda c: stroke(c, path, lighter(base, 0.55), max(1.5, depth * 0.45),
                                            alpha=0.55))


def new_surface(width, height, opaque=False):
    fmt = cairo.FORMAT_RGB24 if opaque else cairo.FORMAT_ARGB32
    surface = cairo.ImageSurface(fmt, width, height)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    return surface, ctx

"""Pictograms: each draws one symbol centred on (cx, cy) at a given size in one colour.

They stay one colour so a picture can draw an icon twice: once dark and shifted as its shadow,
then light on top.
"""

import math

import cairo

import shapes
from palette import SHADOW, GOLD, GOLD_DEEP, SUN, lighter, darker


def with_drop(ctx, draw, colour, drop, alpha=0.30):
    """draw(ctx, colour) once as a soft dark shadow `drop` pixels lower, then in colour."""
    ctx.save()
    ctx.translate(0, drop)
    ctx.push_group()
    draw(ctx, SHADOW)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(alpha)
    ctx.restore()
    draw(ctx, colour)


def _set(ctx, colour, alpha=1.0):
    ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)


def play_triangle(ctx, cx, cy, size, colour):
    """A right-pointing triangle with rounded corners; size is its height."""
    h = size
    w = h * 0.9
    # Optical centre: shift right a little so the triangle looks centred.
    x0 = cx - w * 0.40
    pts = [(x0, cy - h / 2), (x0 + w, cy), (x0, cy + h / 2)]
    path = shapes.polygon(pts)
    round_by = h * 0.16
    path(ctx)
    _set(ctx, colour)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(round_by)
    ctx.fill_preserve()
    ctx.stroke()


def gear(ctx, cx, cy, radius, colour, teeth=8):
    """A cog wheel with a hole; radius is to the tips of the teeth."""
    body = radius * 0.74
    tooth_half = math.pi / teeth * 0.48
    pts = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth - math.pi / 2
        pts.append((cx + body * math.cos(a - tooth_half * 1.45), cy + body * math.sin(a - tooth_half * 1.45)))
        pts.append((cx + radius * math.cos(a - tooth_half), cy + radius * math.sin(a - tooth_half)))
        pts.append((cx + radius * math.cos(a + tooth_half), cy + radius * math.sin(a + tooth_half)))
        pts.append((cx + body * math.cos(a + tooth_half * 1.45), cy + body * math.sin(a + tooth_half * 1.45)))
    ctx.save()
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    shapes.polygon(pts)(ctx)
    _set(ctx, colour)
    ctx.set_line_width(radius * 0.08)
    ctx.stroke_preserve()
    shapes.circle(cx, cy, radius * 0.34)(ctx)
    ctx.fill()
    ctx.restore()


def cart(ctx, cx, cy, size, colour):
    """A shopping cart seen from the side; size is its overall width."""
    s = size
    line = s * 0.085
    left = cx - s * 0.5
    top = cy - s * 0.30
    ctx.save()
    _set(ctx, colour)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    # Handle and frame.
    ctx.set_line_width(line)
    ctx.move_to(left, top - s * 0.04)
    ctx.line_to(left + s * 0.14, top - s * 0.04)
    ctx.line_to(left + s * 0.30, top + s * 0.44)
    ctx.line_to(left + s * 0.84, top + s * 0.44)
    ctx.stroke()
    # Basket.
    basket = shapes.polygon([(left + s * 0.18, top + s * 0.06), (left + s * 1.0, top + s * 0.06),
                             (left + s * 0.88, top + s * 0.34), (left + s * 0.28, top + s * 0.34)])
    basket(ctx)
    ctx.set_line_width(line * 0.7)
    ctx.fill_preserve()
    ctx.stroke()
    # Wheels.
    for wx in (left + s * 0.36, left + s * 0.78):
        shapes.circle(wx, top + s * 0.60, s * 0.085)(ctx)
        ctx.fill()
    ctx.restore()


def cart_slots(ctx, cx, cy, size, colour):
    """The basket's bars, in the button colour, drawn over a cart() of the same size."""
    s = size
    left = cx - s * 0.5
    top = cy - s * 0.30
    ctx.save()
    _set(ctx, colour)
    ctx.set_line_width(s * 0.045)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for t in (0.38, 0.58, 0.78):
        x_top = left + s * (0.18 + 0.82 * t)
        x_bottom = left + s * (0.28 + 0.60 * t)
        ctx.move_to(x_top - s * 0.005, top + s * 0.12)
        ctx.line_to(x_bottom + s * 0.005, top + s * 0.28)
    ctx.stroke()
    ctx.restore()


def bulb(ctx, cx, cy, size, glass, metal, detail, rays=None):
    """A light bulb; size is its height from the top of the glass to the tip of the base.
    Optional rays beside it (never above, so it fits in a low bar)."""
    s = size
    gr = s * 0.31
    gy = cy - s * 0.19
    neck_y = gy + gr * 1.10
    ctx.save()
    if rays is not None:
        _set(ctx, rays)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_width(s * 0.075)
        for deg in (-180, -140, -40, 0):
            a = math.radians(deg)
            ctx.move_to(cx + math.cos(a) * gr * 1.40, gy + math.sin(a) * gr * 1.40)
            ctx.line_to(cx + math.cos(a) * gr * 1.85, gy + math.sin(a) * gr * 1.85)
        ctx.stroke()
    # Glass: a round top narrowing into the neck.
    side = math.radians(145)
    ctx.new_path()
    ctx.arc(cx, gy, gr, side, math.pi - side)
    ctx.curve_to(cx + gr * 0.70, gy + gr * 0.80, cx + gr * 0.50, neck_y - gr * 0.20, cx + gr * 0.50, neck_y)
    ctx.line_to(cx - gr * 0.50, neck_y)
    ctx.curve_to(cx - gr * 0.50, neck_y - gr * 0.20, cx - gr * 0.70, gy + gr * 0.80,
                 cx + gr * math.cos(side), gy + gr * math.sin(side))
    ctx.close_path()
    _set(ctx, glass)
    ctx.fill()
    # Filament.
    _set(ctx, detail)
    ctx.set_line_width(s * 0.05)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.move_to(cx - gr * 0.28, neck_y)
    ctx.line_to(cx - gr * 0.28, gy + gr * 0.20)
    ctx.line_to(cx - gr * 0.10, gy + gr * 0.02)
    ctx.line_to(cx + gr * 0.10, gy + gr * 0.20)
    ctx.line_to(cx + gr * 0.28, gy + gr * 0.02)
    ctx.line_to(cx + gr * 0.28, neck_y)
    ctx.stroke()
    # Screw base: two bands and a rounded tip.
    bw = gr * 1.02
    band = s * 0.085
    base_top = neck_y + s * 0.025
    for i in range(2):
        shapes.rounded_rect(cx - bw / 2, base_top + i * band * 1.2, bw, band, band * 0.45)(ctx)
    _set(ctx, metal)
    ctx.fill()
    tip = base_top + 2 * band * 1.2
    ctx.new_path()
    ctx.arc(cx, tip, bw * 0.26, 0, math.pi)
    ctx.fill()
    ctx.restore()


def plus(ctx, cx, cy, size, colour):
    """A plus sign with round ends; size is its span."""
    ctx.save()
    _set(ctx, colour)
    ctx.set_line_width(size * 0.30)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    h = size / 2 - size * 0.15
    ctx.move_to(cx - h, cy)
    ctx.line_to(cx + h, cy)
    ctx.move_to(cx, cy - h)
    ctx.line_to(cx, cy + h)
    ctx.stroke()
    ctx.restore()


def restart_arrow(ctx, cx, cy, radius, colour):
    """A circular arrow going round clockwise, the usual "start again" sign."""
    width = radius * 0.38
    start = math.radians(-60)
    end = math.radians(230)
    ctx.save()
    _set(ctx, colour)
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.new_path()
    ctx.arc(cx, cy, radius, start, end)
    ctx.stroke()
    # Arrowhead at the start of the arc, pointing along the way round.
    tip_angle = start - math.radians(14)
    ax = cx + radius * math.cos(start)
    ay = cy + radius * math.sin(start)
    tangent = start - math.pi / 2  # direction of travel at the start, going backwards
    head = width * 1.75
    tip = (cx + radius * math.cos(tip_angle) + math.cos(tangent) * head * 0.55,
           cy + radius * math.sin(tip_angle) + math.sin(tangent) * head * 0.55)
    normal = (math.cos(start), math.sin(start))
    base_a = (ax + normal[0] * head * 0.75, ay + normal[1] * head * 0.75)
    base_b = (ax - normal[0] * head * 0.75, ay - normal[1] * head * 0.75)
    shapes.polygon([tip, base_a, base_b])(ctx)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(width * 0.35)
    ctx.fill_preserve()
    ctx.stroke()
    ctx.restore()


def cross(ctx, cx, cy, size, colour):
    """An X with round ends; size is its span."""
    ctx.save()
    _set(ctx, colour)
    ctx.set_line_width(size * 0.24)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    h = size / 2 - size * 0.12
    ctx.move_to(cx - h, cy - h)
    ctx.line_to(cx + h, cy + h)
    ctx.move_to(cx + h, cy - h)
    ctx.line_to(cx - h, cy + h)
    ctx.stroke()
    ctx.restore()


def star(ctx, cx, cy, outer, colour, inner_ratio=0.50, rounding=0.18):
    """A five-pointed star with softened points."""
    path = shapes.polygon(shapes.star_points(cx, cy, outer * (1 - rounding * 0.5),
                                             outer * inner_ratio * (1 - rounding * 0.5)))
    ctx.save()
    path(ctx)
    _set(ctx, colour)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(outer * rounding)
    ctx.fill_preserve()
    ctx.stroke()
    ctx.restore()


def coin(ctx, cx, cy, rx, ry, face=GOLD, edge=GOLD_DEEP):
    """A gold coin seen face on: rim, inner ring, embossed star and a shine."""
    depth = ry * 0.12
    shapes.fill(ctx, shapes.ellipse(cx, cy + depth, rx, ry), darker(edge, 0.15))
    shapes.fill(ctx, shapes.ellipse(cx, cy, rx, ry),
                shapes.linear(0, cy - ry, 0, cy + ry, [(0.0, lighter(face, 0.35)), (1.0, edge)]))
    inner = shapes.ellipse(cx, cy, rx * 0.76, ry * 0.76)
    shapes.fill(ctx, inner, shapes.linear(0, cy - ry, 0, cy + ry, [(0.0, edge), (1.0, lighter(face, 0.25))]))
    shapes.fill(ctx, shapes.ellipse(cx, cy, rx * 0.68, ry * 0.68),
                shapes.linear(0, cy - ry, 0, cy + ry, [(0.0, lighter(face, 0.30)), (1.0, face)]))
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1.0, ry / rx)
    star(ctx, 0, rx * 0.03, rx * 0.46, darker(edge, 0.05), inner_ratio=0.48)
    star(ctx, 0, 0, rx * 0.46, lighter(SUN, 0.35), inner_ratio=0.48)
    ctx.restore()
    # Shine on the upper left of the rim.
    ctx.save()
    ctx.new_path()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 0.88, math.radians(200), math.radians(250))
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.set_line_width(min(rx, ry) * 0.10)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()

"""Every picture of the game, one drawing function each, registered with its file name and size.

Sizes are chosen for how the screens scale the pictures (at about 4.27 image pixels per point):
the coin icon comes out at its own width beside the balance (so the balance label keeps its
natural size), the level bars at a width that gives the popup button titles a fitting size, the
full-screen backgrounds at the desktop window's 540 x 960.
Pictures that the game puts text on (bars, plates, tiles, the panel) carry no text themselves.
"""

import math
import random

import cairo

import icons
import shapes
from palette import (AMBER, CORAL, CREAM, CREAM_SHADE, GOLD, GOLD_DEEP, GREEN, INDIGO, INDIGO_DEEP,
                     INDIGO_LIGHT, INDIGO_MIST, INDIGO_NIGHT, ORANGE, ROYAL, SHADOW, SKY, SUN, VIOLET,
                     WHITE, darker, hex_colour, lighter)

PICTURES = []


def picture(name, width, height, opaque=False):
    """Registers a drawing function for `name` (a PNG of width x height; opaque = no alpha)."""

    def register(draw):
        PICTURES.append((name, width, height, opaque, draw))
        return draw

    return register


# ---- shared looks -----------------------------------------------------------------------------

TILE_COLOURS = {
    1: AMBER,
    2: CORAL,
    3: hex_colour("#2F8FE8"),
    4: hex_colour("#2FAE5F"),
    5: VIOLET,
}

BAR_COLOURS = {
    "level_blue_1.png": ROYAL,
    "level_blue_2.png": hex_colour("#1C9BD8"),
    "level_red_1.png": CORAL,
    "level_green_2.png": hex_colour("#2AA65A"),
    "level_violet_1.png": VIOLET,
}


def draw_bar(ctx, width, height, base):
    """A wide glossy pill that a centred label sits on, its face centred in the picture."""
    depth = height * 0.075
    fw, fh = width * 0.96, height * 0.76
    fx, fy = (width - fw) / 2, (height - fh) / 2
    face = shapes.pill(fx, fy, fw, fh)
    shapes.candy(ctx, face, (fx, fy, fw, fh), base, depth, shadow_blur=height * 0.04, gloss=0.40)


def draw_tile(ctx, size, base):
    """A square letter tile: rounded, glossy, with a lip so it looks like a game piece.

    The face is centred in the picture, lip and shadow in the margin below it, because the
    letter is placed at the picture's centre.
    """
    depth = size * 0.06
    m = size * 0.05
    fh = size - 2 * m - depth - size * 0.04
    fy = (size - fh) / 2
    face = shapes.rounded_rect(m, fy, size - 2 * m, fh, size * 0.2)
    shapes.candy(ctx, face, (m, fy, size - 2 * m, fh), base, depth, shadow_blur=size * 0.03, gloss=0.50)


def draw_round_button(ctx, size, base):
    """A round glossy button face; returns its centre and radius for the icon."""
    depth = size * 0.055
    r = size * 0.42
    cx, cy = size / 2, size / 2 - depth * 0.6
    face = shapes.circle(cx, cy, r)
    shapes.candy(ctx, face, (cx - r, cy - r, 2 * r, 2 * r), base, depth, shadow_blur=size * 0.04)
    shapes.stroke(ctx, face, WHITE, size * 0.025, alpha=0.9)
    return cx, cy, r


def draw_wide_button(ctx, width, height, base):
    """The pill behind the small in-game buttons; returns the face's centre and height."""
    depth = height * 0.08
    fx, fy = width * 0.03, height * 0.06
    fw, fh = width - 2 * fx, height * 0.80
    face = shapes.pill(fx, fy, fw, fh)
    shapes.candy(ctx, face, (fx, fy, fw, fh), base, depth, shadow_blur=height * 0.05, gloss=0.45)
    shapes.stroke(ctx, face, WHITE, height * 0.035, alpha=0.85)
    return width / 2, fy + fh / 2, fh


def sprinkle(ctx, rng, count, width, height, colours, size_range, alpha_range, keep_out=None):
    """Scattered soft dots and small rounded squares, like letter tiles seen from afar."""
    for _ in range(count):
        x, y = rng.uniform(0, width), rng.uniform(0, height)
        if keep_out and keep_out(x, y):
            continue
        s = rng.uniform(*size_range)
        colour = colours[rng.randrange(len(colours))]
        a = rng.uniform(*alpha_range)
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rng.uniform(-0.6, 0.6))
        shapes.fill(ctx, shapes.rounded_rect(-s / 2, -s / 2, s, s, s * 0.25), colour, alpha=a)
        ctx.restore()


def diagonal_stripes(ctx, width, height, pitch, stripe, colour, alpha):
    """Stripes slanting down to the right at 45 degrees, as on the game screen's texture."""
    ctx.save()
    ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)
    x = -height
    while x < width + height:
        shapes.polygon([(x, 0), (x + stripe, 0), (x + stripe + height, height), (x + height, height)])(ctx)
        x += pitch
    ctx.fill()
    ctx.restore()


# ---- full-screen backgrounds ------------------------------------------------------------------

@picture("background_main_page.png", 540, 960, opaque=True)
def background_main_page(ctx, w, h):
    # Drawn full-screen and again squeezed into the top 40 %: a calm vertical gradient with a
    # faint stripe pattern survives both and keeps white text readable everywhere.
    shapes.fill(ctx, shapes.rounded_rect(0, 0, w, h, 0),
                shapes.linear(0, 0, 0, h, [(0.0, INDIGO_LIGHT), (0.45, INDIGO), (1.0, INDIGO_DEEP)]))
    diagonal_stripes(ctx, w, h, 120, 60, WHITE, 0.035)
    shapes.fill(ctx, shapes.rounded_rect(0, 0, w, h, 0),
                shapes.radial(w / 2, h * 0.35, h * 0.75, [(0.0, WHITE, 0.10), (0.6, WHITE, 0.0)]))
    rng = random.Random(7)
    sprinkle(ctx, rng, 44, w, h, [WHITE, INDIGO_MIST], (9, 22), (0.05, 0.10))


@picture("result_screen_background_image.png", 540, 960, opaque=True)
def result_background(ctx, w, h):
    cx, cy = w / 2, h / 2
    shapes.fill(ctx, shapes.rounded_rect(0, 0, w, h, 0),
                shapes.radial(cx, cy, h * 0.75, [(0.0, INDIGO_LIGHT), (0.55, INDIGO), (1.0, INDIGO_NIGHT)]))
    # Sun rays from behind the trophy.
    rays = 18
    ctx.save()
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a0) * h, cy + math.sin(a0) * h)
        ctx.line_to(cx + math.cos(a1) * h, cy + math.sin(a1) * h)
        ctx.close_path()
    ctx.set_source(shapes.radial(cx, cy, h * 0.6, [(0.0, SUN, 0.30), (0.5, SUN, 0.10), (1.0, SUN, 0.0)]))
    ctx.fill()
    ctx.restore()
    shapes.fill(ctx, shapes.circle(cx, cy, w * 0.45),
                shapes.radial(cx, cy, w * 0.45, [(0.0, SUN, 0.45), (0.5, AMBER, 0.15), (1.0, AMBER, 0.0)]))
    # Confetti.
    rng = random.Random(11)
    colours = [SUN, CORAL, SKY, GREEN, VIOLET, WHITE, ORANGE]
    for _ in range(90):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        colour = colours[rng.randrange(len(colours))]
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rng.uniform(0, math.pi))
        if rng.random() < 0.6:
            lw, lh = rng.uniform(8, 16), rng.uniform(4, 7)
            shapes.fill(ctx, shapes.rounded_rect(-lw / 2, -lh / 2, lw, lh, 2), colour, alpha=0.85)
        else:
            shapes.fill(ctx, shapes.circle(0, 0, rng.uniform(3, 5.5)), colour, alpha=0.85)
        ctx.restore()
    for _ in range(14):
        x, y = rng.uniform(20, w - 20), rng.uniform(20, h - 20)
        icons.star(ctx, x, y, rng.uniform(7, 13), lighter(SUN, 0.4))


# ---- title and list screens -------------------------------------------------------------------

@picture("background_inkscape_metallic.png", 768, 480)
def header_band(ctx, w, h):
    # A brushed-metal indigo band with a softly curved lower edge; stretched to the top 30 or
    # 40 % of the screen, so nothing on it may depend on its proportions.
    curve = h * 0.10
    bottom = h - curve * 0.35

    def band(c):
        c.move_to(0, 0)
        c.line_to(w, 0)
        c.line_to(w, bottom - curve)
        c.curve_to(w * 0.70, bottom + curve * 0.05, w * 0.30, bottom + curve * 0.05, 0, bottom - curve)
        c.close_path()

    shapes.fill(ctx, shapes.offset(band, 0, curve * 0.25), SHADOW, alpha=0.25)
    shapes.fill(ctx, band, shapes.linear(0, 0, 0, h, [
        (0.00, lighter(INDIGO_LIGHT, 0.22)), (0.40, INDIGO_LIGHT), (0.78, INDIGO), (1.00, INDIGO_DEEP)]))

    def metal(c):
        rng = random.Random(3)
        for _ in range(160):
            y = rng.uniform(0, h)
            c.move_to(rng.uniform(-50, w), y)
            c.rel_line_to(rng.uniform(80, 320), 0)
            c.set_source_rgba(1, 1, 1, rng.uniform(0.02, 0.06))
            c.set_line_width(rng.uniform(1, 2.5))
            c.stroke()
        diagonal_stripes(c, w, h, 150, 46, WHITE, 0.05)
        shapes.fill(c, shapes.rounded_rect(0, 0, w, h, 0),
                    shapes.linear(0, 0, w, 0, [(0.0, WHITE, 0.0), (0.42, WHITE, 0.0), (0.55, WHITE, 0.10),
                                               (0.68, WHITE, 0.0), (1.0, WHITE, 0.0)]))

    shapes.clipped(ctx, band, metal)
    # A light rim along the curved edge.
    ctx.move_to(0, bottom - curve)
    ctx.curve_to(w * 0.30, bottom + curve * 0.05, w * 0.70, bottom + curve * 0.05, w, bottom - curve)
    ctx.set_source_rgba(*lighter(INDIGO_MIST, 0.3), 0.8)
    ctx.set_line_width(h * 0.012)
    ctx.stroke()


@picture("play_button_new_1.png", 512, 256)
def play_button(ctx, w, h):
    depth = h * 0.07
    fx, fy, fw, fh = w * 0.04, h * 0.07, w * 0.92, h * 0.76
    face = shapes.pill(fx, fy, fw, fh)
    shapes.candy(ctx, face, (fx, fy, fw, fh), ORANGE, depth, shadow_blur=h * 0.05, gloss=0.50)
    shapes.stroke(ctx, face, WHITE, h * 0.03, alpha=0.9)
    icons.with_drop(ctx, lambda c, col: icons.play_triangle(c, w / 2, fy + fh / 2, fh * 0.50, col),
                    WHITE, h * 0.025)


@picture("settings_button_new.png", 288, 288)
def settings_button(ctx, w, h):
    cx, cy, r = draw_round_button(ctx, w, ROYAL)
    icons.with_drop(ctx, lambda c, col: icons.gear(c, cx, cy, r * 0.62, col), WHITE, w * 0.02)


@picture("shopping_button_new.png", 288, 288)
def shopping_button(ctx, w, h):
    base = hex_colour("#2AA65A")
    cx, cy, r = draw_round_button(ctx, w, base)

    def draw(c, col):
        icons.cart(c, cx - r * 0.06, cy, r * 1.12, col)

    icons.with_drop(ctx, draw, WHITE, w * 0.02)
    icons.cart_slots(ctx, cx - r * 0.06, cy, r * 1.12, base)


def _bar(name):
    # 864 px (about 202 points) wide: the popups scale their buttons to a fixed width and the
    # button title with them, so this width puts "10 coins - watch video" at about 12 points
    # there. The lists stretch the bars to 0.7 of the width and counter-scale their labels.
    @picture(name, 864, 172)
    def draw(ctx, w, h):
        draw_bar(ctx, w, h, BAR_COLOURS[name])

    return draw


for _bar_name in BAR_COLOURS:
    _bar(_bar_name)


# Drawn as a child of a list bar, so it shows at the bar's scale (about 0.62): 96 px ~ 14 points.
@picture("star_blue.png", 96, 96)
def star_blue(ctx, w, h):
    cx, cy, r = w / 2, h * 0.53, w * 0.45
    icons.star(ctx, cx, cy + w * 0.04, r, SHADOW)
    ctx.push_group()
    icons.star(ctx, cx, cy, r, WHITE)
    mask = ctx.pop_group()
    ctx.set_source(shapes.linear(0, cy - r, 0, cy + r, [(0.0, lighter(SKY, 0.35)), (1.0, ROYAL)]))
    ctx.mask(mask)
    icons.star(ctx, cx - r * 0.12, cy - r * 0.14, r * 0.35, WHITE)


def _tile(index):
    @picture("word_tile_%d.png" % index, 128, 128)
    def draw(ctx, w, h):
        draw_tile(ctx, w, TILE_COLOURS[index])

    return draw


for _tile_index in TILE_COLOURS:
    _tile(_tile_index)


# ---- game screen -------------------------------------------------------------------------------

@picture("use_hints.png", 256, 77)
def use_hints(ctx, w, h):
    cx, cy, fh = draw_wide_button(ctx, w, h, AMBER)
    icons.with_drop(ctx, lambda c, col: icons.bulb(c, cx, cy + fh * 0.04, fh * 0.80, col, col,
                                                   darker(AMBER, 0.25), rays=col), WHITE, h * 0.03)


@picture("get_more_hints.png", 256, 77)
def get_more_hints(ctx, w, h):
    base = hex_colour("#2AA65A")
    cx, cy, fh = draw_wide_button(ctx, w, h, base)
    bx = cx - fh * 0.38
    icons.with_drop(ctx, lambda c, col: icons.bulb(c, bx, cy + fh * 0.04, fh * 0.80, col, col,
                                                   darker(base, 0.25), rays=col), WHITE, h * 0.03)
    px = cx + fh * 0.42
    shapes.fill(ctx, shapes.circle(px, cy + h * 0.03, fh * 0.30), SHADOW, alpha=0.3)
    shapes.fill(ctx, shapes.circle(px, cy, fh * 0.30), SUN)
    shapes.stroke(ctx, shapes.circle(px, cy, fh * 0.30), WHITE, h * 0.03)
    icons.plus(ctx, px, cy, fh * 0.36, darker(base, 0.15))


@picture("restart_icon.png", 256, 77)
def restart_icon(ctx, w, h):
    cx, cy, fh = draw_wide_button(ctx, w, h, SKY)
    icons.with_drop(ctx, lambda c, col: icons.restart_arrow(c, cx, cy + fh * 0.02, fh * 0.30, col), WHITE, h * 0.03)


@picture("coins_icon.png", 86, 77)
def coins_icon(ctx, w, h):
    shapes.soft_shadow(ctx, shapes.ellipse(w / 2, h / 2 + h * 0.07, w * 0.40, h * 0.40), h * 0.05, alpha=0.35)
    icons.coin(ctx, w / 2, h / 2 - h * 0.02, w * 0.42, h * 0.42)


# ---- result screen -----------------------------------------------------------------------------

@picture("trophy.png", 200, 232)
def trophy(ctx, w, h):
    cx = w / 2
    gold_face = shapes.linear(0, 0, w, 0, [(0.0, GOLD_DEEP), (0.30, lighter(GOLD, 0.45)), (0.55, GOLD),
                                          (1.0, darker(GOLD_DEEP, 0.10))])
    # Plinth.
    plinth = shapes.rounded_rect(cx - w * 0.30, h * 0.80, w * 0.60, h * 0.15, h * 0.03)
    shapes.soft_shadow(ctx, shapes.offset(plinth, 0, h * 0.015), h * 0.02, alpha=0.35)
    shapes.fill(ctx, plinth, shapes.linear(0, h * 0.80, 0, h * 0.95, [(0.0, INDIGO_LIGHT), (1.0, INDIGO_DEEP)]))
    shapes.fill(ctx, shapes.rounded_rect(cx - w * 0.17, h * 0.845, w * 0.34, h * 0.055, h * 0.012),
                lighter(GOLD, 0.2))
    # Stem and foot.
    shapes.fill(ctx, shapes.rounded_rect(cx - w * 0.20, h * 0.74, w * 0.40, h * 0.075, h * 0.02), gold_face)
    shapes.fill(ctx, shapes.polygon([(cx - w * 0.06, h * 0.56), (cx + w * 0.06, h * 0.56),
                                     (cx + w * 0.10, h * 0.75), (cx - w * 0.10, h * 0.75)]), gold_face)
    shapes.fill(ctx, shapes.ellipse(cx, h * 0.60, w * 0.12, h * 0.03), darker(GOLD_DEEP, 0.1))
    # Handles.
    for side in (-1, 1):
        ctx.new_path()
        ctx.save()
        ctx.translate(cx + side * w * 0.30, h * 0.26)
        ctx.scale(w * 0.17, h * 0.14)
        if side > 0:
            ctx.arc(0, 0, 1, math.radians(-90), math.radians(90))
        else:
            ctx.arc_negative(0, 0, 1, math.radians(-90), math.radians(90))
        ctx.restore()
        ctx.set_source(gold_face)
        ctx.set_line_width(w * 0.055)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
    # Cup.
    rim_y = h * 0.12

    def cup(c):
        c.move_to(cx - w * 0.33, rim_y)
        c.line_to(cx + w * 0.33, rim_y)
        c.curve_to(cx + w * 0.33, h * 0.42, cx + w * 0.20, h * 0.55, cx, h * 0.57)
        c.curve_to(cx - w * 0.20, h * 0.55, cx - w * 0.33, h * 0.42, cx - w * 0.33, rim_y)
        c.close_path()

    shapes.fill(ctx, cup, gold_face)
    shapes.fill(ctx, shapes.ellipse(cx, rim_y, w * 0.33, h * 0.04), lighter(GOLD, 0.30))
    shapes.fill(ctx, shapes.ellipse(cx, rim_y + h * 0.006, w * 0.28, h * 0.026), darker(GOLD_DEEP, 0.05))
    # Shine and a star on the cup.
    ctx.move_to(cx - w * 0.22, rim_y + h * 0.05)
    ctx.curve_to(cx - w * 0.22, h * 0.32, cx - w * 0.15, h * 0.42, cx - w * 0.08, h * 0.48)
    ctx.set_source_rgba(1, 1, 1, 0.65)
    ctx.set_line_width(w * 0.04)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()
    icons.star(ctx, cx + w * 0.02, h * 0.31 + h * 0.008, w * 0.12, darker(GOLD_DEEP, 0.15))
    icons.star(ctx, cx + w * 0.02, h * 0.31, w * 0.12, lighter(SUN, 0.55))


def _plate(name, base):
    @picture(name, 768, 192)
    def draw(ctx, w, h):
        # The face is centred in the picture, where the plate's text is placed.
        depth = h * 0.06
        fw, fh = w * 0.96, h * 0.72
        fx, fy = (w - fw) / 2, (h - fh) / 2
        face = shapes.rounded_rect(fx, fy, fw, fh, fh * 0.32)
        shapes.candy(ctx, face, (fx, fy, fw, fh), base, depth, shadow_blur=h * 0.05, gloss=0.35)
        inner = shapes.rounded_rect(fx + h * 0.05, fy + h * 0.05, fw - h * 0.10, fh - h * 0.10, fh * 0.25)
        shapes.stroke(ctx, inner, lighter(base, 0.6), h * 0.018, alpha=0.7)
        shapes.stroke(ctx, face, WHITE, h * 0.025, alpha=0.9)

    return draw


_plate("result_screen_level_current.png", hex_colour("#EE8A1A"))
_plate("result_screen_level_next.png", ROYAL)


# ---- popups ------------------------------------------------------------------------------------

@picture("popup_background_new.png", 614, 956)
def popup_background(ctx, w, h):
    # A cream card set into a glossy indigo frame, like a big game piece: shadow, a lip below,
    # a face shaded top to bottom, a shine and a light rim. The title sits about 20 points
    # (85 px) below the top edge and the close button 20 points in from the top-right corner,
    # so the header is a light gold strip; the buttons sit on the plain body below it. The card
    # is stretched to 0.8 x 0.7 of the screen, so the finish is gradients, edges and fine stripes
    # that survive any proportions.
    m = w * 0.035
    depth = h * 0.012
    r = w * 0.09
    fx, fy, fw, fh = m, m * 0.6, w - 2 * m, h - 2 * m - depth
    frame = shapes.rounded_rect(fx, fy, fw, fh, r)
    shapes.soft_shadow(ctx, shapes.offset(frame, 0, depth * 1.6), m * 0.9, alpha=0.40)
    shapes.fill(ctx, shapes.offset(frame, 0, depth), darker(INDIGO_DEEP, 0.35))
    shapes.fill(ctx, frame, shapes.linear(0, fy, 0, fy + fh, [
        (0.0, lighter(INDIGO_LIGHT, 0.18)), (0.45, INDIGO_LIGHT), (1.0, INDIGO)]))
    shapes.clipped(ctx, frame, lambda c: shapes.fill(
        c, shapes.rounded_rect(fx + fw * 0.04, fy + fh * 0.006, fw * 0.92, fh * 0.10, r * 0.8),
        shapes.linear(0, fy, 0, fy + fh * 0.10, [(0.0, WHITE, 0.35), (1.0, WHITE, 0.0)])))
    shapes.clipped(ctx, frame, lambda c: shapes.stroke(c, frame, lighter(INDIGO_MIST, 0.45), w * 0.012, alpha=0.8))

    b = w * 0.045
    cx, cy, cw, ch = fx + b, fy + b, fw - 2 * b, fh - 2 * b
    card = shapes.rounded_rect(cx, cy, cw, ch, r * 0.62)
    strip = h * 0.138

    def inside(c):
        shapes.fill(c, card, shapes.linear(0, cy, 0, cy + ch, [
            (0.0, CREAM), (0.55, lighter(CREAM_SHADE, 0.45)), (1.0, CREAM_SHADE)]))
        # A soft light in the body where the buttons sit.
        shapes.fill(c, card, shapes.radial(w / 2, cy + ch * 0.55, ch * 0.55,
                                           [(0.0, WHITE, 0.55), (1.0, WHITE, 0.0)]))
        # Faint slanted stripes, as on the title band, so the body reads as a surface.
        diagonal_stripes(c, w, h, 96, 30, GOLD_DEEP, 0.035)
        # The header: a gold strip with its own shine, casting a soft shade on the body.
        top = shapes.rounded_rect(0, 0, w, cy + strip, 0)
        shapes.fill(c, shapes.rounded_rect(0, cy + strip, w, h * 0.03, 0),
                    shapes.linear(0, cy + strip, 0, cy + strip + h * 0.03,
                                  [(0.0, darker(CREAM_SHADE, 0.45), 0.35), (1.0, CREAM_SHADE, 0.0)]))
        shapes.fill(c, top, shapes.linear(0, cy, 0, cy + strip, [
            (0.0, lighter(SUN, 0.72)), (0.5, lighter(SUN, 0.5)), (1.0, lighter(AMBER, 0.42))]))
        shapes.fill(c, shapes.rounded_rect(0, 0, w, cy + strip * 0.45, 0),
                    shapes.linear(0, cy, 0, cy + strip * 0.45, [(0.0, WHITE, 0.55), (1.0, WHITE, 0.0)]))
        c.move_to(cx, cy + strip)
        c.line_to(cx + cw, cy + strip)
        c.set_source_rgba(*darker(AMBER, 0.15), 0.55)
        c.set_line_width(h * 0.004)
        c.stroke()
        c.move_to(cx, cy + strip + h * 0.004)
        c.line_to(cx + cw, cy + strip + h * 0.004)
        c.set_source_rgba(1, 1, 1, 0.9)
        c.set_line_width(h * 0.003)
        c.stroke()
        # The card lies a little below the frame: a shade along its top and sides.
        shapes.stroke(c, shapes.offset(card, 0, h * 0.004), SHADOW, w * 0.03, alpha=0.10)
        shapes.stroke(c, card, SHADOW, w * 0.012, alpha=0.12)

    shapes.clipped(ctx, card, inside)
    shapes.stroke(ctx, card, darker(INDIGO_DEEP, 0.25), w * 0.007, alpha=0.7)


# Laid over the alert's own red band (visible width x 128 points, so about 180 x 128 on a
# phone, stretched wider in landscape): only light, shade and trim, so the band keeps its colour
# and a missing picture still leaves a plain band.
@picture("alert_band.png", 768, 546)
def alert_band(ctx, w, h):
    # The band as a lit banner: light from above, soft rays and a glow behind the message, a
    # darker lip along the bottom and gold trim on both edges.
    cx, cy = w / 2, h / 2
    shapes.fill(ctx, shapes.rounded_rect(0, 0, w, h, 0), shapes.linear(0, 0, 0, h, [
        (0.0, WHITE, 0.24), (0.45, WHITE, 0.0), (0.60, SHADOW, 0.0), (1.0, SHADOW, 0.36)]))
    rays = 16
    ctx.save()
    for i in range(rays):
        a0 = 2 * math.pi * (i + 0.25) / rays
        a1 = a0 + math.pi / rays
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a0) * w, cy + math.sin(a0) * w)
        ctx.line_to(cx + math.cos(a1) * w, cy + math.sin(a1) * w)
        ctx.close_path()
    ctx.set_source(shapes.radial(cx, cy, w * 0.6, [(0.0, WHITE, 0.0), (0.2, WHITE, 0.10), (1.0, WHITE, 0.03)]))
    ctx.fill()
    ctx.restore()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(w / h * 0.8, 1.0)
    shapes.fill(ctx, shapes.circle(0, 0, h * 0.45), shapes.radial(0, 0, h * 0.45, [
        (0.0, WHITE, 0.18), (0.5, WHITE, 0.08), (1.0, WHITE, 0.0)]))
    ctx.restore()
    lip = h * 0.07
    shapes.fill(ctx, shapes.rounded_rect(0, h - lip, w, lip, 0),
                shapes.linear(0, h - lip, 0, h, [(0.0, SHADOW, 0.30), (1.0, SHADOW, 0.50)]))
    for y, alpha in ((h * 0.028, 0.95), (h - lip - h * 0.006, 0.85)):
        ctx.move_to(0, y)
        ctx.line_to(w, y)
        ctx.set_source_rgba(*lighter(SUN, 0.2), alpha)
        ctx.set_line_width(h * 0.012)
        ctx.stroke()
    ctx.move_to(0, h * 0.045)
    ctx.line_to(w, h * 0.045)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.set_line_width(h * 0.006)
    ctx.stroke()


@picture("close_button.png", 64, 64)
def close_button(ctx, w, h):
    cx, cy, r = draw_round_button(ctx, w, CORAL)
    icons.with_drop(ctx, lambda c, col: icons.cross(c, cx, cy, r * 0.95, col), WHITE, w * 0.02)

#!/usr/bin/env python3
"""Draws still mock-ups of the screens from the rendered pictures, laid out and scaled the way
the game places them, to judge the pictures in context before running the game.

usage: mockup.py PICTURE_DIR OUT.png

Screens: title, categories, grid sizes, game, result, both popups, the video alert.
The view is the desktop window: 540 x 960 pixels showing 180 x 320 points, pictures at 4.2667
image pixels per point, labels in DejaVu Sans in white unless the game colours them. The title
and lists are shown in their final, settled positions.
"""

import math
import os
import sys

import cairo

W, H = 180.0, 320.0          # visible size in points
PX = 3.0                     # window pixels per point
CONTENT_SCALE = 4.2666667    # image pixels per point
FONT = "DejaVu Sans"


class Screen:
    """A 540 x 960 canvas addressed in points with y up, like the game's scene."""

    def __init__(self, pictures):
        self.pictures = pictures
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(W * PX), int(H * PX))
        self.ctx = cairo.Context(self.surface)
        self.ctx.select_font_face(FONT)
        self._cache = {}

    def image(self, name):
        if name not in self._cache:
            self._cache[name] = cairo.ImageSurface.create_from_png(os.path.join(self.pictures, name))
        return self._cache[name]

    def content_size(self, name):
        img = self.image(name)
        return img.get_width() / CONTENT_SCALE, img.get_height() / CONTENT_SCALE

    def fill(self, rgb, alpha=1.0):
        self.ctx.set_source_rgba(rgb[0], rgb[1], rgb[2], alpha)
        self.ctx.paint()

    def sprite(self, name, x, y, sx=1.0, sy=None, rotation=0.0):
        """Draws a picture centred at (x, y) points with scale (sx, sy) applied to its content size."""
        sy = sx if sy is None else sy
        img = self.image(name)
        ctx = self.ctx
        ctx.save()
        ctx.translate(x * PX, (H - y) * PX)
        ctx.rotate(math.radians(rotation))
        ctx.scale(sx * PX / CONTENT_SCALE, sy * PX / CONTENT_SCALE)
        ctx.translate(-img.get_width() / 2, -img.get_height() / 2)
        ctx.set_source_surface(img, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()

    def sprite_to(self, name, x, y, width, height):
        cw, ch = self.content_size(name)
        self.sprite(name, x, y, width / cw, height / ch)

    def text_size(self, text, size):
        self.ctx.set_font_size(size * PX)
        ext = self.ctx.text_extents(text)
        asc, desc = self.ctx.font_extents()[:2]
        return ext.x_advance / PX, (asc + desc) / PX

    def label(self, text, x, y, size=12.0, rgb=(1, 1, 1), sx=1.0, sy=1.0):
        ctx = self.ctx
        ctx.save()
        ctx.set_font_size(size * PX)
        ext = ctx.text_extents(text)
        asc, desc = ctx.font_extents()[:2]
        ctx.translate(x * PX, (H - y) * PX)
        ctx.scale(sx, sy)
        # As the engine does: centred on what shows, from the top of the ink to the baseline.
        ctx.move_to(-ext.x_advance / 2, -ext.y_bearing / 2 if ext.y_bearing < 0 else (asc - desc) / 2)
        ctx.set_source_rgb(*rgb)
        ctx.show_text(text)
        ctx.restore()

    def wrapped(self, text, x, y, width, size=12.0, rgb=(1, 1, 1)):
        """Centred text wrapped at width; returns its height in points."""
        words = text.split()
        lines, line = [], ""
        for word in words:
            trial = (line + " " + word).strip()
            if line and self.text_size(trial, size)[0] > width:
                lines.append(line)
                line = word
            else:
                line = trial
        if line:
            lines.append(line)
        line_h = self.text_size("Ag", size)[1]
        total = line_h * len(lines)
        top = y + total / 2
        for i, l in enumerate(lines):
            self.label(l, x, top - line_h * (i + 0.5), size, rgb)
        return total

    def rect(self, x0, y0, x1, y1, rgba):
        self.ctx.rectangle(x0 * PX, (H - y1) * PX, (x1 - x0) * PX, (y1 - y0) * PX)
        self.ctx.set_source_rgba(*rgba)
        self.ctx.fill()

    def line(self, x0, y0, x1, y1, rgba, width=2.0):
        self.ctx.move_to(x0 * PX, (H - y0) * PX)
        self.ctx.line_to(x1 * PX, (H - y1) * PX)
        self.ctx.set_source_rgba(*rgba)
        self.ctx.set_line_width(width)
        self.ctx.stroke()


def white_layer(s):
    s.fill((0, 0, 0))
    s.fill((1, 1, 1), 240 / 255.0)


def title_tiles(s):
    firsts = [("v", 1), ("e", 2), ("k", 3), ("a", 4)]
    x0 = (W - 3 * 22) / 2
    for k, (letter, tile) in enumerate(firsts):
        tile_row(s, letter, tile, x0 + k * 22, 0.8 * H + 35 - 0.1 * H)
    seconds = [("t", 4), ("o", 2), ("l", 5), ("m", 3), ("i", 1), ("k", 4)]
    x0 = (W - 5 * 22) / 2
    for k, (letter, tile) in enumerate(seconds):
        tile_row(s, letter, tile, x0 + k * 22, 0.8 * H - 25)


def tile_row(s, letter, tile, x, y):
    s.sprite_to("word_tile_%d.png" % tile, x, y, 20, 20)
    s.label(letter, x, y, 10)


def title_screen(s):
    white_layer(s)
    s.sprite_to("background_inkscape_metallic.png", W / 2, 0.8 * H, W, 0.4 * H)
    pw, _ = s.content_size("play_button_new_1.png")
    s_play = 0.5 * W / pw
    s.sprite("play_button_new_1.png", W / 2, 0.3 * H, s_play)
    s.sprite("settings_button_new.png", W / 2 - 50, 0.2 * H, 0.8 * s_play)
    s.sprite("shopping_button_new.png", W / 2 + 50, 0.2 * H, 0.8 * s_play)
    title_tiles(s)


CATEGORIES = ["ANIMALS", "COUNTRIES", "CELEBRITIES", "CHARACTERS", "MOVIES", "SONGS", "BRANDS",
              "SCIENCE", "SPORTS", "ART"]
CATEGORY_BARS = {1: "level_blue_2.png", 2: "level_red_1.png", 3: "level_blue_1.png",
                 4: "level_green_2.png", 0: "level_violet_1.png"}


def category_screen(s):
    white_layer(s)
    list_items(s, [(c[0] + c[1:].lower(), CATEGORY_BARS[(i + 1) % 5]) for i, c in enumerate(CATEGORIES)],
               star_on=5)
    s.sprite_to("background_inkscape_metallic.png", W / 2, 0.7 * H + 0.15 * H, W, 0.3 * H)
    _, lh = s.text_size("Select", 20)
    cy = 0.85 * H
    s.label("Select", W / 2, cy + lh / 2, 20)
    s.label("Category", W / 2, cy - lh / 2, 20)


def list_items(s, items, star_on=None):
    y = 0.7 * H - 12.5
    for i, (text, bar) in enumerate(items):
        s.sprite_to(bar, W / 2, y, 0.7 * W, 25)
        if star_on == i + 1:
            # Label and star are children of the bar and take its scale.
            cw, ch = s.content_size(bar)
            bx, by = 0.7 * W / cw, 25 / ch
            tw, _ = s.text_size(text.upper(), 5)
            s.label(text.upper(), W / 2 + tw * bx / 2, y, 5, sx=bx, sy=by)
            s.sprite("star_blue.png", W / 2 - tw * bx / 2, y, bx, by)
        else:
            s.label(text, W / 2, y, 10)
        y -= 30


def level_screen(s):
    white_layer(s)
    bars = {1: "level_violet_1.png", 2: "level_blue_2.png", 3: "level_red_1.png", 4: "level_blue_1.png",
            5: "level_green_2.png"}
    list_items(s, [("Grid %d" % n, bars[n % 5 + 1]) for n in range(5, 13)])
    s.sprite_to("background_inkscape_metallic.png", W / 2, 0.85 * H, W, 0.3 * H)
    s.label("TV SHOWS", W / 2, 0.85 * H, 20)


GRID = [
    "CATSHORSEB",
    "ODOGRABBIT",
    "WLIONXMOLE",
    "FROGQZEBRA",
    "TIGERUPIGY",
    "BEARKOWLSE",
    "DUCKLAMBVE",
    "GOATFOXAPE",
    "SEALMOUSEN",
    "HENCRABELK",
]


def game_screen(s):
    s.sprite_to("background_main_page.png", W / 2, H / 2, W, H)
    s.sprite_to("background_main_page.png", W / 2, 0.8 * H, W, 0.4 * H)
    n = len(GRID)
    lb = (0.0, 28.0)
    gw = W
    cell = gw / n
    s.rect(lb[0], lb[1], lb[0] + gw, lb[1] + gw, (1, 1, 1, 0.9))
    for i in range(n):
        s.line(lb[0] + i * cell, lb[1], lb[0] + i * cell, lb[1] + gw, (0.3, 0.3, 0.3, 1))
        s.line(lb[0], lb[1] + i * cell, lb[0] + gw, lb[1] + i * cell, (0.3, 0.3, 0.3, 1))
    # A found word band and a hint tile, as the game draws them.
    y_row = lb[1] + (n - 1) * cell + cell / 2
    s.rect(lb[0] + 3 * cell + 2, y_row - cell / 2 + 2, lb[0] + 8 * cell - 2, y_row + cell / 2 - 2,
           (0.086, 0.965, 0.871, 0.5))
    for x in range(n):
        for y in range(n):
            s.label(GRID[n - 1 - y][x], lb[0] + x * cell + cell / 2, lb[1] + y * cell + cell / 2, 12, (0, 0, 0))
    s.sprite_to("word_tile_1.png", lb[0] + 1 * cell + cell / 2, lb[1] + 5 * cell + cell / 2, cell, cell)
    top = lb[1] + gw
    words = "CATS DOG RABBIT LION MOLE FROG ZEBRA TIGER PIG BEAR OWL DUCK LAMB GOAT FOX APE SEAL MOUSE"
    label_y = top + (H - top) / 2
    lh = s.wrapped(words, W / 2, label_y, gw, 12)
    top_gap = ((label_y - lh / 2) - top) / 2
    s.label("02 : 41", W / 2, top + top_gap, 12)
    h = min(2 * top_gap, 20) - 2
    s.sprite_to("use_hints.png", W / 2 + W / 4 + 15, top + top_gap, 60, h)
    s.sprite_to("restart_icon.png", W / 2 - W / 4 - 15, top + top_gap, 60, h)
    header_gap = ((H - label_y) - lh / 2) / 2
    h2 = min(2 * header_gap, 20) - 2
    cw, ch = s.content_size("coins_icon.png")
    s.sprite_to("coins_icon.png", W / 2 + 10, H - header_gap, 20, h2)
    s.label("120", W / 2 - 10, H - header_gap, 12, sx=20 / cw, sy=h2 / ch)
    # The "get more" variant beside it, only to compare the two in place.
    s.sprite_to("get_more_hints.png", W / 2 + W / 4 + 15, 14, 60, 18)
    s.sprite_to("restart_icon.png", W / 2 - W / 4 - 15, 14, 60, 18)


def result_screen(s):
    white_layer(s)
    s.sprite_to("result_screen_background_image.png", W / 2, H / 2, W, H)
    s.sprite("trophy.png", W / 2, H / 2)
    cw, _ = s.content_size("result_screen_level_current.png")
    sc = W / cw
    s.sprite("result_screen_level_current.png", W / 2, 0.7 * H, sc)
    s.label("Grid 7 Complete !!!", W / 2, 0.7 * H, 14)
    s.sprite("result_screen_level_next.png", W / 2, 0.3 * H, sc)
    s.label("Next : Grid 8", W / 2, 0.3 * H, 14)


def popup_screen(s, title, buttons):
    title_screen(s)
    s.fill((0, 0, 0), 50 / 255.0)
    bw, bh = s.content_size("popup_background_new.png")
    bsx, bsy = W * 0.8 / bw, H * 0.7 / bh
    bx0, by0 = W / 2 - W * 0.4, H / 2 - H * 0.35
    s.sprite("popup_background_new.png", W / 2, H / 2, bsx, bsy)

    def at(x, y):  # the background's own coordinates -> screen points
        return bx0 + x * bsx, by0 + y * bsy

    s.sprite("close_button.png", *at(bw - 20, bh - 20), 2.0)
    tx, ty = at(40 if title == "Settings" else 30, bh - 20)
    s.label(title, tx, ty, 12, (0, 0, 0))
    lw, lh = s.content_size("level_violet_1.png")
    k = (W * 0.8 + 30) / lw
    y = lh * k if title == "Settings" else lh * k / 2 + 30
    for text, bar in buttons:
        x, sy = at(bw / 2, y)
        s.sprite(bar, x, sy, k * bsx, k * bsy)
        s.label(text, x, sy, 14 * k * bsx)  # the title scales with its button
        y += lh * k / 2 + 30 + lh * k / 2


def alert_screen(s, lines):
    """The game screen under the video reward alert: the red band with its finish and text."""
    game_screen(s)
    y0, y1 = H / 2 - 64, H / 2 + 64
    s.rect(0, y0, W, y1, (208 / 255.0, 58 / 255.0, 82 / 255.0, 1))
    s.sprite_to("alert_band.png", W / 2, H / 2, W, 128)
    line_h = s.text_size("Ag", 8)[1]
    for i, line in enumerate(lines):
        s.label(line, W / 2, H / 2 + line_h * (len(lines) / 2.0 - i - 0.5), 8)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    pictures, out = argv[1], argv[2]
    makers = [title_screen, category_screen, level_screen, game_screen, result_screen,
              lambda s: popup_screen(s, "Settings", [("rate the app!", "level_violet_1.png"),
                                                     ("sounds on", "level_blue_1.png")]),
              lambda s: popup_screen(s, "Shop", [("10 coins - watch video", "level_violet_1.png")]),
              lambda s: alert_screen(s, ["Video Ads Not Available Right now!!!", " Please try again later"])]
    gap = 24
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, int(len(makers) * (W * PX + gap) + gap), int(H * PX + 2 * gap))
    ctx = cairo.Context(sheet)
    ctx.set_source_rgb(0.25, 0.25, 0.28)
    ctx.paint()
    for i, make in enumerate(makers):
        screen = Screen(pictures)
        make(screen)
        ctx.set_source_surface(screen.surface, gap + i * (W * PX + gap), gap)
        ctx.paint()
    sheet.write_to_png(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

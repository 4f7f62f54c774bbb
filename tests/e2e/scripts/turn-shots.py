#!/usr/bin/env python3
"""Screenshots of every screen turned from one frame shape to another and back with the driver's
`resize`, the way a phone turns: for each pair of shapes, each screen is brought to a state (the
title mid-animation and with each popup, the launch ad, the categories and the grid sizes
scrolled, a 12 x 12 puzzle with a find, a hint and a drag under way, the puzzle with the shop
open, the video, the result screen mid-pulse and at the trophy's largest), shot, turned, shot and
turned back, shot. Touches are aimed at what the driver's dump shows.

Usage: tests/e2e/scripts/turn-shots.py [path/to/veka-tolmik] [output folder] [WxH:WxH ...]
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
APP = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/release/app/veka-tolmik")
OUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build/turn-shots")
PAIRS = sys.argv[3:] or ["1080x2400:2400x1080", "1536x2048:2048x1536", "540x960:960x540", "412x915:915x412"]

PUZZLE = [
    "set level-category string GAMES", "set level-number int 18", "set level-mode string Grid-12",
    "set gridsize int 13", "set current-level-time int 0", "set current-level-max-time int 4",
]


class Driver:
    """The game run headless with its script fed line by line."""

    def __init__(self, frame, store, start="title", seed=2):
        self.process = subprocess.Popen(
            [APP, "--headless", "--frame-size", frame, "--assets", os.path.join(ROOT, "Resources"), "--settings",
             store, "--seed", str(seed), "--start", start, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, *lines):
        for line in lines:
            self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def dump(self):
        self.send("dump")
        return json.loads(self.process.stdout.readline())

    def close(self):
        self.send("quit")
        self.process.stdin.close()
        self.process.wait()


def nodes(node):
    yield node
    for child in node["children"]:
        yield from nodes(child)


def everything(dump):
    yield from nodes(dump["scene"])
    for overlay in dump["overlays"]:
        yield from nodes(overlay)


def centre(node):
    x, y, w, h = node["bbox"]
    return "%g %g" % (x + w / 2, y + h / 2)


def find(dump, test):
    return next((node for node in everything(dump) if node["visible"] and test(node)), None)


def by_image(dump, image):
    return find(dump, lambda node: node["image"] == image)


def by_text(dump, text):
    return find(dump, lambda node: node["text"] == text)


def board(dump):
    """Letters by (column, row) and their centres, and the words still to find."""
    cells = [n for n in everything(dump) if n["type"] == "Label" and len(n["text"]) == 1 and n["text"].isupper()]
    words = max((n["text"] for n in everything(dump) if n["type"] == "Label" and " " in n["text"].strip()
                 and ":" not in n["text"]), key=len, default="")
    xs = sorted({round(float(centre(n).split()[0]), 1) for n in cells})
    ys = sorted({round(float(centre(n).split()[1]), 1) for n in cells})
    grid = {}
    for n in cells:
        x, y = (round(float(v), 1) for v in centre(n).split())
        grid[(xs.index(x), ys.index(y))] = n["text"]
    return grid, xs, ys, words.split()


def word_path(dump):
    """The cells of the first listed word the board spells, as scene points."""
    grid, xs, ys, words = board(dump)
    size = len(xs)
    for word in words:
        for x in range(size):
            for y in range(size):
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
                    cells = [(x + dx * i, y + dy * i) for i in range(len(word))]
                    if all(grid.get(c) == letter for c, letter in zip(cells, word)):
                        return ["%g %g" % (xs[cx], ys[cy]) for cx, cy in cells]
    return []


def turned(driver, name, there, back):
    """Shot, turn there, shot, turn back, shot."""
    driver.send("shot %s-1-before.png" % name, "resize %s %s" % tuple(there.split("x")),
                "shot %s-2-turned.png" % name, "resize %s %s" % tuple(back.split("x")), "shot %s-3-back.png" % name)


def shoot_pair(pair):
    here, there = pair.split(":")
    folder = os.path.join(OUT, pair.replace(":", "-to-"))
    os.makedirs(folder, exist_ok=True)
    os.chdir(folder)
    with tempfile.TemporaryDirectory() as scratch:
        def fresh(start="title", setup=()):
            store = os.path.join(scratch, "settings-%d.db" % len(os.listdir(scratch)))
            if setup:
                first = Driver(here, store)
                first.send(*setup)
                first.close()
            return Driver(here, store, start)

        title = fresh()
        title.send("frames 20")
        turned(title, "title-mid-animation", there, here)
        title.send("wait 2.5")
        title.send("shot title-settled-after-turns.png")
        for opener in ("settings_button_new.png", "shopping_button_new.png"):
            title.send("tap " + centre(by_image(title.dump(), opener)), "frames 2")
            turned(title, "title-" + opener.split("_")[0], there, here)
            title.send("tap " + centre(by_image(title.dump(), "close_button.png")), "frames 2")
        title.send("ads launch ready", "tap " + centre(by_image(title.dump(), "play_button_new_1.png")), "frames 2")
        turned(title, "launch-ad", there, here)
        title.close()

        categories = fresh("category", ["set Level-3-Grid-5-is-complete bool true", "set Level-2-unlocked bool true"])
        categories.send("wait 0.8", "drag 240 60 240 160 6", "wait 3")
        turned(categories, "categories-scrolled", there, here)
        categories.close()

        levels = fresh("level", ["set level-number int 3", "set Grid-6-is-complete bool true"])
        levels.send("wait 0.8")
        turned(levels, "grid-sizes", there, here)
        levels.close()

        game = fresh("game", PUZZLE + ["set total-coins int 100"])
        game.send("wait 1.1")
        path = word_path(game.dump())
        game.send("drag %s %s" % (path[0], path[-1]))
        game.send("tap " + centre(by_image(game.dump(), "use_hints.png")), "frames 6")
        turned(game, "puzzle-found-and-hint", there, here)
        path = word_path(game.dump())
        game.send("down " + path[0], "move " + path[1])
        game.send("shot puzzle-drag-1-before.png", "resize %s %s" % tuple(there.split("x")),
                  "shot puzzle-drag-2-turned.png")
        path = word_path(game.dump()) or []
        # The drag goes on to the word's last letter where the turned screen shows it.
        turned_path = [p for p in path]
        if turned_path:
            game.send("move " + turned_path[-1], "up " + turned_path[-1])
        game.send("shot puzzle-drag-3-finished-turned.png", "resize %s %s" % tuple(here.split("x")),
                  "shot puzzle-drag-4-back.png")
        game.close()

        shop = fresh("game", PUZZLE + ["set total-coins int 0"])
        shop.send("wait 1.1", "tap " + centre(by_image(shop.dump(), "get_more_hints.png")), "frames 2")
        turned(shop, "puzzle-shop", there, here)
        shop.send("tap " + centre(by_text(shop.dump(), "10 coins - watch video")), "frames 2")
        turned(shop, "video", there, here)
        shop.close()

        result = fresh("result", ["set level-number int 3", "set level-mode string Grid-12", "set gridsize int 13"])
        result.send("frames 40")
        turned(result, "result-upper-pulse", there, here)
        result.send("wait 1.5")
        turned(result, "result-trophy-largest", there, here)
        result.close()
    print("pictures in " + folder)


for pair in PAIRS:
    shoot_pair(pair)

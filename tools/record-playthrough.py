#!/usr/bin/env python3
"""Records bench/scripts/playthrough-twice.txt: the whole game played twice in one run, for the
peak-memory benchmark (bench/BM_PeakMemory.cpp).

It drives the real executable headless with the benchmark's flags (fresh store, --seed 4242,
540 x 960 or the frame size given) and aims every tap and drag at what the driver's dump shows,
writing each command it sends to the script (playthrough-twice-WxH.txt for another frame size,
as the layout in points differs with the frame's shape). Each round goes from the title through the settings popup, a category and
three grid sizes (the first two solved word by word to their result screens, a word found on the
third, the shop opened and a rewarded video watched), then back to the title with the back key.
Checkpoints ("echo expect SCREEN" followed by "dump") let the benchmark see that a replay still
follows the game; run this again when a layout change makes it miss.

    tools/record-playthrough.py build/release/app/veka-tolmik [WxH]
"""
import json
import os
import subprocess
import sys
import tempfile

SEED = "4242"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_FRAME = "540x960"
STEPS = [(1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)]


def script_path(frame):
    name = "playthrough-twice.txt" if frame == DEFAULT_FRAME else "playthrough-twice-%s.txt" % frame
    return os.path.join(ROOT, "bench", "scripts", name)


class Game:
    def __init__(self, app, store, frame):
        self.process = subprocess.Popen(
            [app, "--headless", "--frame-size", frame, "--settings", store, "--seed", SEED, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.lines = ["# Recorded by tools/record-playthrough.py: the game played twice from a first start.",
                      "# Replayed by bench/BM_PeakMemory.cpp at %s with --seed %s and a fresh store." % (
                          frame.replace("x", " x "), SEED)]

    def send(self, line):
        self.lines.append(line)
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def dump(self):
        self.process.stdin.write("dump\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def checkpoint(self, screen):
        tree = self.dump()
        actual = screen_of(tree)
        if actual != screen:
            sys.exit("record: expected %s, on %s" % (screen, actual))
        self.lines += ["echo expect " + screen, "dump"]
        return tree

    def tap(self, node):
        x, y, w, h = node["bbox"]
        self.send("tap %g %g" % (x + w / 2, y + h / 2))

    def finish(self):
        self.send("quit")
        self.process.stdin.close()
        self.process.wait()


def walk(node):
    yield node
    for child in node["children"]:
        yield from walk(child)


def screen_of(tree):
    children = tree["scene"]["children"]
    return children[0]["class"] if children else ""


def find(tree, matches, overlays=False):
    roots = tree["overlays"] if overlays else [tree["scene"]]
    for root in roots:
        for node in walk(root):
            if node["visible"] and matches(node):
                return node
    return None


def titled(title):
    return lambda node: node["type"] == "Button" and any(child["text"] == title for child in node["children"])


def board(tree):
    cells, word_list = [], ""
    for node in walk(tree["scene"]):
        if node["type"] != "Label":
            continue
        text = node["text"]
        x, y, w, h = node["bbox"]
        if len(text) == 1 and text.isupper():
            cells.append((x + w / 2, y + h / 2, text))
        elif ":" not in text and any(c.isupper() for c in text) and len(text) > len(word_list):
            word_list = text
    xs = sorted({round(c[0], 1) for c in cells})
    ys = sorted({round(c[1], 1) for c in cells})
    letters = {(xs.index(round(cx, 1)), ys.index(round(cy, 1))): t for cx, cy, t in cells}
    return letters, xs, ys, word_list.split()


def drag_word(game, tree, word):
    letters, xs, ys, _ = board(tree)
    size = len(xs)
    for (x, y) in letters:
        for dx, dy in STEPS:
            ex, ey = x + dx * (len(word) - 1), y + dy * (len(word) - 1)
            if 0 <= ex < size and 0 <= ey < size and all(
                    letters.get((x + dx * i, y + dy * i)) == word[i] for i in range(len(word))):
                game.send("drag %g %g %g %g 8" % (xs[x], ys[y], xs[ex], ys[ey]))
                return
    sys.exit("record: %s is not on the board" % word)


def solve(game, words_to_leave=0):
    tree = game.checkpoint("GameSceneNew")
    words = board(tree)[3]
    for word in words[:len(words) - words_to_leave]:
        drag_word(game, tree, word)
        tree = game.dump()


def round_trip(game, category, first):
    tree = game.checkpoint("SplashScene")
    # The settings popup: toggle the sound twice, then close it.
    game.tap(find(tree, lambda node: node["name"] == "settings_button"))
    game.send("wait 0.5")
    tree = game.dump()
    for _ in range(2):
        game.tap(find(tree, lambda node: node["name"] == "btn_sound"))
        tree = game.dump()
    game.tap(find(tree, lambda node: node["image"] == "close_button.png"))
    game.send("wait 0.5")
    tree = game.checkpoint("SplashScene")
    game.tap(find(tree, lambda node: node["image"] == "play_button_new_1.png"))
    game.send("wait 1.7")
    tree = game.checkpoint("HomeSceneNew")
    close = find(tree, lambda node: node["name"] == "close", overlays=True)
    if close:
        game.tap(close)
    game.tap(find(game.dump(), titled(category)))
    game.send("wait 0.8")
    tree = game.checkpoint("LevelSelector")
    game.tap(find(tree, titled("Grid 5")))
    game.send("wait 1")
    # Two grids solved: each ends on the result screen, which goes on to the next grid.
    for _ in range(2):
        solve(game)
        game.send("frames 2")
        game.checkpoint("ResultScreen")
        game.send("wait 4.6")
    # The third grid: one word, the shop and a rewarded video, then back to the title.
    solve(game, words_to_leave=len(board(game.dump())[3]) - 1)
    game.send("set total-coins int 0")
    game.send("wait 1")
    tree = game.dump()
    game.tap(find(tree, lambda node: node["image"] in ("use_hints.png", "get_more_hints.png")))
    game.send("frames 2")
    shop = game.dump()
    game.tap(find(shop, lambda node: node["name"] == "watch_video"))
    game.send("wait 1")
    game.send("video complete")
    game.send("wait 0.5")
    tree = game.dump()
    game.tap(find(tree, lambda node: node["image"] == "close_button.png"))
    game.send("wait 0.5")
    game.checkpoint("GameSceneNew")
    game.send("key back")
    game.checkpoint("LevelSelector")
    game.send("key back")
    game.checkpoint("HomeSceneNew")
    game.send("key back")
    game.send("wait 1")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    frame = sys.argv[2] if len(sys.argv) == 3 else DEFAULT_FRAME
    output = script_path(frame)
    with tempfile.TemporaryDirectory() as folder:
        game = Game(sys.argv[1], os.path.join(folder, "settings.sqlite"), frame)
        game.send("wait 2.2")
        round_trip(game, "Animals", True)
        round_trip(game, "Countries", False)
        game.checkpoint("SplashScene")
        game.finish()
    with open(output, "w") as out:
        out.write("\n".join(game.lines) + "\n")
    print("record: wrote %s (%d lines)" % (output, len(game.lines)))


if __name__ == "__main__":
    main()

"""The game's colours, as (red, green, blue) floats 0..1, and small colour helpers.

One deep indigo family for backgrounds and frames, warm accents for things to press, a cream
for panels. Every picture takes its colours from here so the set reads as one game.
"""


def hex_colour(code):
    """'#RRGGBB' -> (r, g, b) floats."""
    code = code.lstrip("#")
    return tuple(int(code[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a towards colour b by t (0 keeps a, 1 gives b)."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(c, t):
    return mix(c, WHITE, t)


def darker(c, t):
    return mix(c, BLACK, t)


WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)

# Indigo family: the game screen's stripe colour (47, 59, 127) sits in the middle.
INDIGO = hex_colour("#2F3B7F")
INDIGO_DEEP = hex_colour("#1E2660")
INDIGO_NIGHT = hex_colour("#151A45")
INDIGO_LIGHT = hex_colour("#4D5FB8")
INDIGO_MIST = hex_colour("#8C9BE0")

# Warm accents.
SUN = hex_colour("#FFC83D")
AMBER = hex_colour("#F7A21B")
ORANGE = hex_colour("#FF8A2A")
CORAL = hex_colour("#F0505A")
GOLD = hex_colour("#FFCB3A")
GOLD_DEEP = hex_colour("#D98C0F")

# Cool accents.
SKY = hex_colour("#2FA3F2")
ROYAL = hex_colour("#3D63E0")
GREEN = hex_colour("#33B864")
VIOLET = hex_colour("#8A52D9")

# Panels.
CREAM = hex_colour("#FFF7E8")
CREAM_SHADE = hex_colour("#F1E3C8")

SHADOW = hex_colour("#10143A")

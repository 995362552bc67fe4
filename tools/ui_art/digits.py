"""The count-down pictures: the digits 1 to 5 of the rebirth and revive count-downs, and the big
3, 2, 1 and "开始" of the match start. Drawn as chunky strokes (the SVGs carry no text): a dark
outline stroke, the coloured stroke over it and a thin shine along its top."""
from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

from svg import Path, smooth_open

# Each glyph is a list of strokes on a 100-unit-high grid; a stroke is ("line", points) or
# ("curve", points) through which a smooth curve runs.
GLYPHS = {
    "1": (60, [("line", [(14, 24), (36, 8), (36, 92)])]),
    "2": (76, [("curve", [(10, 30), (18, 13), (38, 7), (58, 13), (66, 30), (60, 48), (38, 66), (10, 92)]),
               ("line", [(10, 92), (68, 92)])]),
    "3": (74, [("curve", [(10, 18), (28, 8), (50, 9), (62, 23), (56, 40), (36, 48)]),
               ("curve", [(36, 48), (58, 53), (66, 70), (58, 86), (36, 93), (10, 86)])]),
    "4": (80, [("line", [(54, 92), (54, 8), (8, 64), (74, 64)])]),
    "5": (74, [("line", [(62, 9), (22, 9), (17, 46)]),
               ("curve", [(17, 46), (35, 38), (55, 41), (66, 58), (62, 80), (44, 92), (24, 92), (10, 84)])]),
    "开": (100, [("line", [(14, 18), (86, 18)]), ("line", [(6, 52), (94, 52)]),
                ("curve", [(36, 18), (36, 56), (30, 76), (12, 94)]), ("line", [(66, 18), (66, 94)])]),
    "始": (100, [("line", [(22, 6), (10, 50), (44, 84)]), ("curve", [(38, 30), (32, 62), (8, 92)]),
                ("line", [(4, 46), (46, 40)]), ("line", [(74, 6), (58, 36), (94, 33)]), ("line", [(84, 20), (95, 36)]),
                ("line", [(58, 94), (58, 56), (95, 56), (95, 94), (58, 94)])]),
}

GAP = 10  # between the glyphs of one word, in grid units


def _stroke_path(kind, points, k, ox, oy):
    pts = [(ox + x * k, oy + y * k) for x, y in points]
    if kind == "curve":
        return smooth_open(pts)
    p = Path().M(*pts[0])
    for pt in pts[1:]:
        p.L(*pt)
    return p


def word(key, text, height, colour, weight=17, rim=6):
    """`text` in strokes `height` pixels high, lit from above. `weight` and `rim` (the outline
    beyond the stroke on each side) are grid units."""
    outline = weight + 2 * rim
    # The glyph grid plus the outline above and below fills the height.
    k = height / (100.0 + outline + 4)
    margin = (outline / 2 + 2) * k
    width_units = sum(GLYPHS[c][0] for c in text) + GAP * (len(text) - 1)
    w = int(round(width_units * k + 2 * margin))
    pic = Picture(key, w, height)
    d = pic.doc
    strokes = []
    x = 0
    for c in text:
        advance, glyph = GLYPHS[c]
        strokes += [(kind, pts, x) for kind, pts in glyph]
        x += advance + GAP

    def paths(dy=0.0):
        return [_stroke_path(kind, [(px, py + dy) for px, py in pts], k, margin + dx * k, margin)
                for kind, pts, dx in strokes]

    # Every stroke's outline before any fill, so crossings stay clean; then a shaded underside,
    # the lit face a little higher, and a shine along the top. Flat colours only: a gradient over
    # a straight stroke's box has no height to run along.
    for p in paths():
        d.path(p, None, OUTLINE, outline * k)
    for p in paths():
        d.path(p, None, darken(colour, 0.28), weight * k)
    for p in paths(-weight * 0.12):
        d.path(p, None, colour, weight * 0.72 * k)
    for p in paths(-weight * 0.24):
        d.path(p, None, lighten(colour, 0.7), weight * 0.2 * k, 0.8)
    return pic


def _digit(n, size, colour):
    return lambda: word(f"UIArt/BattleWindows/{size}_{n}", str(n), {"digit": 130, "count": 180}[size], colour)


# The rebirth and revive count-downs: white-blue digits; the match start: gold.
DIGIT_COLOUR = "#e8f4ff"
COUNT_COLOUR = "#ffc62e"


def count_start():
    return word("UIArt/BattleWindows/count_start", "开始", 180, "#ff8a3a")


PICTURES = tuple(_digit(n, "digit", DIGIT_COLOUR) for n in range(1, 6)) + \
    tuple(_digit(n, "count", COUNT_COLOUR) for n in range(1, 4)) + (count_start,)

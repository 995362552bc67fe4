"""Ground tiles: floors and walls are 1 m squares seamless both ways, platforms 1 m x 0.4 m
seamless across (the renderer tiles from the bottom left, so any edge band would repeat)."""
from paint import INK, darken, lighten, mix, wrapped


def _speckle(pic, count, colors, rmin, rmax, squash=1.0):
    for _ in range(count):
        x, y = pic.rng.uniform(0, pic.w), pic.rng.uniform(0, pic.h)
        r = pic.rng.uniform(rmin, rmax)
        c = pic.rng.choice(colors)
        wrapped(pic, x, y, r, lambda cx, cy: pic.doc.ellipse(cx, cy, r, r * squash, c))


def _blades(pic, count, color, length):
    for _ in range(count):
        x, y = pic.rng.uniform(0, pic.w), pic.rng.uniform(0, pic.h)
        lean = pic.rng.uniform(-5, 5)
        wrapped(pic, x, y, length, lambda cx, cy: pic.doc.poly(
            [(cx - 3, cy), (cx + lean, cy - length), (cx + 3, cy)], color))


def _bricks(pic, rows, cols, mortar, colors, radius=3, offset=True):
    pic.doc.rect(0, 0, pic.w, pic.h, mortar)
    bh, bw = pic.h / rows, pic.w / cols
    for r in range(rows):
        shift = bw / 2 if offset and r % 2 else 0
        for c in range(-1, cols + 1):
            x = c * bw + shift
            fill = pic.rng.choice(colors)
            pic.doc.rect(x + 3, r * bh + 3, bw - 6, bh - 6, pic.doc.shade(fill, 0.2, 0.15), radius=radius)


def floor(pic, theme):
    d, rng = pic.doc, pic.rng
    if theme == "grassland":
        d.rect(0, 0, pic.w, pic.h, "#5dbb3f")
        _speckle(pic, 14, ["#4fa835", "#6fcb4c", "#8b6a3e"], 3, 7, 0.6)
        _blades(pic, 26, "#3f8f2a", 12)
        _blades(pic, 14, "#8ee063", 9)
        for _ in range(3):
            x, y = rng.uniform(10, 90), rng.uniform(10, 90)
            c = rng.choice(["#fff4a0", "#ffffff", "#ff9ec7"])
            wrapped(pic, x, y, 6, lambda cx, cy: (d.circle(cx, cy, 4.5, c), d.circle(cx, cy, 1.8, "#f5a623")))
    elif theme == "desert":
        d.rect(0, 0, pic.w, pic.h, "#f2c76e")
        for i in range(5):
            y = i * 20 + 8
            d.line([(-5, y), (25, y - 4), (50, y), (75, y - 4), (105, y)], "#dca950", 3, smooth=True)
        _speckle(pic, 18, ["#e0b15a", "#fbdc96", "#c9944a"], 1.5, 3.5)
    elif theme == "snow":
        d.rect(0, 0, pic.w, pic.h, "#eef6ff")
        _speckle(pic, 10, ["#d6e8fa", "#ffffff"], 6, 12, 0.5)
        _speckle(pic, 14, ["#bcd8f2"], 1.5, 3)
        for _ in range(4):
            x, y = rng.uniform(0, 100), rng.uniform(0, 100)
            wrapped(pic, x, y, 5, lambda cx, cy: d.poly(
                [(cx, cy - 5), (cx + 1.3, cy), (cx, cy + 5), (cx - 1.3, cy)], "#ffffff"))
    elif theme == "city":
        _bricks(pic, 2, 2, "#4b4f5c", ["#6c7180", "#737888", "#676b79"], radius=2, offset=False)
        _speckle(pic, 12, ["#5c606d", "#80859a"], 1, 2.5)
        d.rect(44, 47, 12, 6, "#f4d03f", radius=2)
    elif theme == "forest":
        d.rect(0, 0, pic.w, pic.h, "#5a3f2b")
        for _ in range(3):
            x, y = rng.uniform(0, 100), rng.uniform(0, 100)
            wrapped(pic, x, y, 40, lambda cx, cy: d.line(
                [(cx - 35, cy), (cx - 10, cy + 8), (cx + 15, cy - 4), (cx + 38, cy + 6)], "#7a5636", 6, smooth=True))
        _speckle(pic, 9, ["#4f9a3a", "#63b247", "#3d7f2c"], 8, 14, 0.6)
        _speckle(pic, 10, ["#463021", "#6e4e34"], 1.5, 3)
    elif theme == "moon":
        d.rect(0, 0, pic.w, pic.h, "#b8b9c4")
        _speckle(pic, 16, ["#a7a8b4", "#c9cad3"], 2, 5)
        for x, y, r in ((28, 30, 15), (76, 70, 10), (80, 18, 6)):
            wrapped(pic, x, y, r + 3, lambda cx, cy: (
                d.circle(cx, cy, r + 2, "#d6d7df"), d.circle(cx + 1.5, cy + 1.5, r, "#8f909e"),
                d.circle(cx + 3, cy + 3, r * 0.6, "#9fa0ad")))
    elif theme == "graveyard":
        d.rect(0, 0, pic.w, pic.h, "#4a3b45")
        _speckle(pic, 16, ["#3c2f38", "#5a4955", "#6a5a64"], 2, 6, 0.7)
        _blades(pic, 10, "#4d6b3c", 8)
        x, y = rng.uniform(20, 80), rng.uniform(20, 80)
        d.rect(x - 9, y - 2.5, 18, 5, "#e9e2cf", radius=2.5)
        for ex in (-9, 9):
            d.circle(x + ex, y - 2.5, 3.2, "#e9e2cf")
            d.circle(x + ex, y + 2.5, 3.2, "#e9e2cf")


def wall(pic, theme):
    d = pic.doc
    if theme == "grassland":
        d.rect(0, 0, pic.w, pic.h, "#9a6a3f")
        _speckle(pic, 7, ["#b5875a", "#85592f", "#a7a39a"], 6, 11, 0.7)
        _speckle(pic, 16, ["#7b5130"], 1.5, 3)
    elif theme == "desert":
        for i, c in enumerate(["#d88a4f", "#e9a765", "#c97441", "#efb878", "#dc9055"]):
            d.rect(0, i * 20, pic.w, 20, c)
            d.line([(-5, i * 20 + 20), (30, i * 20 + 18), (60, i * 20 + 21), (105, i * 20 + 20)],
                   darken(c, 0.15), 2.5, smooth=True)
    elif theme == "snow":
        _bricks(pic, 2, 2, "#9fcbea", ["#d5ecfb", "#c6e4f8", "#e0f1fc"], radius=6)
        for x, y in ((18, 15), (68, 62)):
            d.line([(x, y), (x + 14, y + 10)], "#ffffff", 3, opacity=0.8)
    elif theme == "city":
        _bricks(pic, 4, 2, "#c9b8a6", ["#b5523b", "#a94a35", "#c05e45", "#9e4430"], radius=1.5)
    elif theme == "forest":
        d.rect(0, 0, pic.w, pic.h, "#6b4a30")
        for x in (10, 35, 62, 88):
            d.line([(x, -5), (x - 4, 30), (x + 3, 60), (x - 2, 105)], "#533823", 5, smooth=True)
            d.line([(x + 8, -5), (x + 10, 40), (x + 6, 105)], "#87603f", 2.5, smooth=True)
        d.ellipse(70, 35, 6, 9, "#4a311f")
        d.ellipse(70, 35, 3, 5, "#7a5636")
    elif theme == "moon":
        d.rect(0, 0, pic.w, pic.h, "#8d8e9c")
        _speckle(pic, 8, ["#a2a3b0", "#7b7c8a"], 8, 14, 0.7)
        _speckle(pic, 20, ["#6f707e", "#b3b4c0"], 1.5, 3.5)
    elif theme == "graveyard":
        _bricks(pic, 2, 2, "#3b3540", ["#7d7a86", "#736f7c", "#86838e"], radius=3)
        d.line([(20, 10), (28, 22), (24, 34)], "#4d4955", 2.5)
        d.ellipse(70, 80, 9, 5, "#5f8a4a", opacity=0.8)


def platform(pic, theme):
    d, w, h = pic.doc, pic.w, pic.h
    if theme == "grassland":
        d.rect(0, 4, w, h - 8, d.linear([(0, "#d49a5c"), (1, "#a8703e")]))
        d.line([(0, h / 2), (w, h / 2)], "#8a5a30", 2.5)
        d.rect(0, 0, w, 8, "#6cc24a")
        for x in (8, 30, 55, 78, 95):
            d.poly([(x - 4, 8), (x, 14), (x + 4, 8)], "#6cc24a")
        for x in (12, 88):
            d.circle(x, h / 2 + 8, 2.5, "#5b3b20")
        d.line([(0, h - 4), (w, h - 4)], INK, 3)
    elif theme == "desert":
        d.rect(0, 0, w, h, d.linear([(0, "#f0c98a"), (1, "#c98f52")]))
        d.line([(0, 12), (w, 12)], "#e2b06c", 3)
        d.line([(50, 12), (50, h)], "#b27a45", 2.5)
        d.line([(0, h - 2), (w, h - 2)], "#9c6838", 3)
    elif theme == "snow":
        d.rect(0, 0, w, h - 14, d.linear([(0, "#ffffff"), (1, "#bfe3f8")]))
        for x in (6, 22, 41, 60, 77, 92):
            d.poly([(x - 6, h - 15), (x, h - 1 - (x % 7)), (x + 6, h - 15)], "#cdeafb", "#9fcbea", 1.5)
        d.line([(0, 4), (w, 4)], "#ffffff", 4)
    elif theme == "city":
        d.rect(0, 0, w, 7, "#6d7a8c")
        d.rect(0, h - 7, w, 7, "#5a6676")
        for x0 in (0, 50):
            d.line([(x0 + 3, 7), (x0 + 47, h - 7)], "#7f8ea3", 4)
            d.line([(x0 + 47, 7), (x0 + 3, h - 7)], "#7f8ea3", 4)
            d.line([(x0, 0), (x0, h)], "#4b5563", 5)
        for x in (10, 40, 60, 90):
            d.circle(x, 3.5, 1.8, "#c4ccd6")
    elif theme == "forest":
        d.rect(0, 6, w, h - 12, d.linear([(0, "#9a6b43"), (1, "#6b4528")]))
        d.line([(-2, 16), (30, 14), (70, 18), (102, 16)], "#58391f", 2.5, smooth=True)
        d.line([(-2, 27), (40, 29), (102, 27)], "#b5855a", 2, smooth=True)
        d.rect(0, 0, w, 9, "#5fae45", radius=3)
        d.ellipse(30, 8, 10, 4, "#74c45a")
    elif theme == "moon":
        d.rect(0, 0, w, h, d.linear([(0, "#b9bac6"), (1, "#7c7d8c")]))
        for x, r in ((22, 6), (64, 8), (88, 4)):
            d.ellipse(x, 18, r, r * 0.55, "#8a8b99")
        d.line([(0, 3), (w, 3)], "#d9dae2", 4)
    elif theme == "graveyard":
        d.rect(0, 0, w, h, d.linear([(0, "#8c8996"), (1, "#5d5a66")]))
        d.line([(50, 0), (50, h)], "#45424d", 3)
        d.line([(0, 4), (w, 4)], "#a6a3ae", 3)
        d.ellipse(22, 6, 11, 4, "#5f8a4a", opacity=0.85)
        d.line([(72, 14), (78, 24), (75, 32)], "#45424d", 2)


__all__ = ["floor", "wall", "platform", "lighten", "mix"]

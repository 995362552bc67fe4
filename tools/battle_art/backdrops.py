"""Parallax layers, each horizontally seamless at exactly the size the arena draws it: skies are
opaque, the layers in front of them transparent above their outline."""
import math

from paint import INK, darken, lighten, ridge, sky, stars, top_at


def _sun(pic, x, y, r, color, glow):
    pic.doc.circle(x, y, r * 1.8, glow, opacity=0.25)
    pic.doc.circle(x, y, r * 1.35, glow, opacity=0.35)
    pic.doc.circle(x, y, r, color)


def _pine(d, x, base, h, color, snow=None):
    d.rect(x - h * 0.05, base - h * 0.15, h * 0.1, h * 0.15, "#6b4a30")
    for i, k in enumerate((1.0, 0.8, 0.6)):
        top = base - h * (0.15 + 0.28 * i) - h * 0.4
        pts = [(x - h * 0.32 * k, base - h * (0.12 + 0.28 * i)), (x, top), (x + h * 0.32 * k, base - h * (0.12 + 0.28 * i))]
        d.poly(pts, color, INK, 3)
        if snow:
            d.poly([(x - h * 0.12 * k, top + h * 0.14), (x, top), (x + h * 0.12 * k, top + h * 0.14)], snow)


def _across(pic, spacing, jitter=0.3):
    """Evenly spread x positions that repeat seamlessly across the width."""
    n = max(1, round(pic.w / spacing))
    return [pic.w * (i + 0.5 + pic.rng.uniform(-jitter, jitter)) / n for i in range(n)]


def grassland(pic, part):
    d = pic.doc
    if part == "sky":
        sky(pic, "#5fb4f0", "#d9f1ff")
        _sun(pic, pic.w * 0.7, pic.h * 0.22, 90, "#fff27a", "#fff7c2")
    elif part == "hills_far":
        ridge(pic, pic.h * 0.45, 120, [(2, 1), (5, 0.4)], "#9bd67c", "#7fbf62", 0.7)
    else:
        pts = ridge(pic, pic.h * 0.55, 60, [(4, 1), (11, 0.5)], "#4fa83a", INK, 1.3)
        for x in _across(pic, 260):
            y = top_at(pts, x) + 10
            for dx, r in ((-40, 40), (0, 55), (40, 42)):
                d.circle(x + dx, y - r * 0.6, r, d.shade("#3f9a30", 0.25, 0.2), INK, 3)


def desert(pic, part):
    d = pic.doc
    if part == "sky":
        sky(pic, "#ffb25e", "#fff0b8")
        _sun(pic, pic.w * 0.3, pic.h * 0.3, 110, "#fff6d0", "#ffe08a")
    elif part == "mesas_far":
        base = pic.h * 0.5
        d.rect(-2, base + 120, pic.w + 4, pic.h, "#d9875a")
        for x in _across(pic, 600, 0.2):
            w, top = pic.rng.uniform(180, 320), base + pic.rng.uniform(-120, 60)
            d.poly([(x - w * 0.75, base + 140), (x - w * 0.5, top), (x + w * 0.5, top), (x + w * 0.75, base + 140)],
                   "#c8714a", "#a85a3a", 4)
            d.line([(x - w * 0.55, top + 40), (x + w * 0.55, top + 40)], "#b5603e", 5)
    else:
        pts = ridge(pic, pic.h * 0.5, 50, [(3, 1), (7, 0.5)], "#f0c070", "#c99548", 0.4)
        for x in _across(pic, 520):
            y, h = top_at(pts, x) + 15, pic.rng.uniform(120, 170)
            green = "#4f9a45"
            d.rect(x - 14, y - h, 28, h, green, INK, 3, radius=14)
            d.path(_arm(x - 14, y - h * 0.55, -1, h * 0.35), None, INK, 21)
            d.path(_arm(x - 14, y - h * 0.55, -1, h * 0.35), None, green, 15)
            d.path(_arm(x + 14, y - h * 0.45, 1, h * 0.3), None, INK, 21)
            d.path(_arm(x + 14, y - h * 0.45, 1, h * 0.3), None, green, 15)


def _arm(x, y, side, up):
    from paint import Path
    return Path().M(x, y).L(x + side * 22, y).L(x + side * 22, y - up)


def snow(pic, part):
    d = pic.doc
    if part == "sky":
        sky(pic, "#a9cdef", "#eef6ff")
        for x in _across(pic, 300):
            y = pic.rng.uniform(pic.h * 0.05, pic.h * 0.6)
            d.circle(x, y, pic.rng.uniform(3, 6), "#ffffff", opacity=0.8)
    elif part == "peaks_far":
        pts = ridge(pic, pic.h * 0.45, 260, [(3, 1), (7, 0.35)], "#8fb1d4", "#7397bd", 0.2, sharp=True, step=115)
        for (x0, y0), (x1, y1), (x2, y2) in zip(pts, pts[1:], pts[2:]):
            if y1 < y0 and y1 < y2:
                d.poly([(x1 - (x1 - x0) * 0.35, y1 + (y0 - y1) * 0.35), (x1, y1),
                        (x1 + (x2 - x1) * 0.35, y1 + (y2 - y1) * 0.35)], "#ffffff")
    else:
        pts = ridge(pic, pic.h * 0.7, 30, [(3, 1)], "#ffffff", "#bcd8f2", 0.9)
        for x in _across(pic, 170):
            _pine(d, x, top_at(pts, x) + 20, pic.rng.uniform(230, 330), "#2f7a5a", "#ffffff")


def city(pic, part):
    d = pic.doc
    if part == "sky":
        sky(pic, "#3b2e6e", "#ff9f6b", 0.95)
        stars(pic, 40, top=0, bottom=0.35, big=2.5)
    elif part == "skyline_far":
        x = 0
        while x < pic.w - 60:
            w = min(pic.rng.uniform(120, 220), pic.w - x)
            h = pic.rng.uniform(pic.h * 0.3, pic.h * 0.75)
            top = pic.h - h
            c = pic.rng.choice(["#4a3f7a", "#54468a", "#3f3670"])
            d.rect(x, top, w - 8, h, c)
            for wy in range(int(top + 25), pic.h - 30, 45):
                for wx in range(int(x + 18), int(x + w - 30), 34):
                    if pic.rng.random() < 0.55:
                        d.rect(wx, wy, 14, 20, "#ffd86b", opacity=0.9)
            x += w
    else:
        d.rect(-2, pic.h - 40, pic.w + 4, 40, "#3a3550")
        for x in _across(pic, 500, 0.1):
            d.rect(x - 6, pic.h - 330, 12, 300, "#2d2a40", INK, 3)
            d.path(_arm(x, pic.h - 330, 1, 0).L(x + 60, pic.h - 330), None, "#2d2a40", 10)
            d.circle(x + 60, pic.h - 318, 32, "#ffe9a0", opacity=0.35)
            d.ellipse(x + 60, pic.h - 322, 18, 10, "#ffe27a", INK, 3)
            hx = x + 220
            d.rect(hx - 16, pic.h - 95, 32, 60, "#d9483b", INK, 3, radius=8)
            d.rect(hx - 24, pic.h - 80, 48, 12, "#b63a30", INK, 3, radius=5)


def forest(pic, part):
    d = pic.doc
    if part == "sky":
        sky(pic, "#9fdc8a", "#e8f7c8")
        for x in _across(pic, 400):
            d.poly([(x - 40, 0), (x + 40, 0), (x + 140, pic.h), (x + 20, pic.h)], "#fffbd0", opacity=0.25)
    elif part == "trees_far":
        d.rect(-2, pic.h * 0.75, pic.w + 4, pic.h, "#4f8a45")
        for x in _across(pic, 180):
            w = pic.rng.uniform(40, 70)
            d.rect(x - w / 2, pic.h * 0.15, w, pic.h, "#5e7f4a")
            d.circle(x, pic.h * 0.18, w * 2.2, "#6fa85a")
        for x in _across(pic, 240):
            d.circle(x, pic.h * 0.05, 150, "#5e9c4c")
    else:
        for x in _across(pic, 120):
            base = pic.h + 10
            for a in range(-60, 61, 24):
                t = math.radians(a - 90)
                tip = (x + math.cos(t) * 220, base + math.sin(t) * 240)
                mid = (x + math.cos(t) * 110 + a * 0.6, base + math.sin(t) * 150)
                d.line([(x, base), mid, tip], INK, 22, smooth=True)
                d.line([(x, base), mid, tip], pic.rng.choice(["#3d8f3a", "#4aa545", "#357f33"]), 15, smooth=True)


def moon(pic, part):
    d = pic.doc
    if part == "sky":
        sky(pic, "#05071a", "#1b1f45")
        stars(pic, int(pic.w * pic.h / 9000), big=4)
    elif part == "earth":
        x, y, r = pic.w * 0.72, pic.h * 0.45, 170
        d.circle(x, y, r * 1.25, "#6fb5ff", opacity=0.15)
        d.circle(x, y, r, d.radial([(0, "#7cc8ff"), (0.7, "#2f7fd6"), (1, "#1d4f9a")], 0.35, 0.3, 0.8))
        for px, py, pr in ((-60, -50, 60), (40, 30, 75), (-20, 100, 35)):
            d.blob([(x + px + pr * math.cos(a / 3) * (0.8 + 0.3 * math.sin(a * 1.7)),
                     y + py + pr * 0.7 * math.sin(a / 3)) for a in range(0, 19, 2)], "#4fbf5a")
        d.ellipse(x - 40, y - 110, 70, 22, "#ffffff", opacity=0.8)
        d.path(_terminator(x, y, r), "#05071a", opacity=0.45)
    elif part == "ridges_far":
        pts = ridge(pic, pic.h * 0.5, 150, [(3, 1), (8, 0.4)], "#5b5d73", "#474960", 0.3)
        for i in range(0, len(pts) - 1, 7):
            x, y = pts[i]
            d.ellipse(x, y + 90, 50, 14, "#4a4c61")
    else:
        pts = ridge(pic, pic.h * 0.6, 35, [(5, 1), (13, 0.4)], "#a3a4b3", "#6c6d7d", 0.8)
        for x in _across(pic, 330):
            y, r = top_at(pts, x) + 10, pic.rng.uniform(45, 90)
            d.blob([(x - r, y), (x - r * 0.7, y - r * 0.8), (x, y - r), (x + r * 0.8, y - r * 0.6), (x + r, y)],
                   d.shade("#9a9bab", 0.3, 0.25), INK, 3)
            d.ellipse(x - r * 0.2, y - r * 0.5, r * 0.22, r * 0.12, "#7d7e8e")


def _terminator(x, y, r):
    from paint import Path
    return Path().M(x + r * 0.2, y - r).C(x + r * 0.9, y - r * 0.6, x + r * 0.9, y + r * 0.6, x + r * 0.2, y + r) \
        .C(x + r * 1.2, y + r * 0.8, x + r * 1.2, y - r * 0.8, x + r * 0.2, y - r).Z()


def graveyard(pic, part):
    d = pic.doc
    if part == "sky":
        sky(pic, "#140f2e", "#4a2d5e")
        stars(pic, 60, top=0, bottom=0.6)
        x, y = pic.w * 0.3, pic.h * 0.22
        d.circle(x, y, 210, "#fff3c4", opacity=0.12)
        d.circle(x, y, 140, d.radial([(0, "#fffbe6"), (1, "#f3dc8f")]))
        for cx, cy, r in ((-40, -30, 22), (35, 20, 16), (-10, 50, 12)):
            d.circle(x + cx, y + cy, r, "#e6cc7a", opacity=0.7)
    elif part == "hills_far":
        pts = ridge(pic, pic.h * 0.5, 90, [(2, 1), (5, 0.4)], "#2c2440", "#221c33", 0.5)
        for i, x in enumerate(_across(pic, 190)):
            y = top_at(pts, x) + 8
            if i % 4 == 1:
                d.line([(x, y), (x, y - 160)], "#1b1629", 12)
                for side, h in ((-1, 110), (1, 80), (-1, 50)):
                    d.line([(x, y - h), (x + side * 45, y - h - 35), (x + side * 60, y - h - 30)], "#1b1629", 7)
            else:
                h = pic.rng.uniform(50, 75)
                d.rect(x - 20, y - h, 40, h + 10, "#3b3352", "#1b1629", 3, radius=18)
                if i % 3 == 0:
                    d.rect(x - 4, y - h - 25, 8, 40, "#3b3352")
                    d.rect(x - 16, y - h - 15, 32, 8, "#3b3352")
    else:
        d.rect(-2, pic.h - 38, pic.w + 4, 38, "#2a2236")
        n = round(pic.w / 40)
        step = pic.w / n
        d.rect(-2, pic.h * 0.3, pic.w + 4, 10, "#171320")
        d.rect(-2, pic.h - 70, pic.w + 4, 10, "#171320")
        for i in range(n):
            x = i * step + step / 2
            d.rect(x - 4, pic.h * 0.18, 8, pic.h * 0.82 - 38, "#171320")
            d.poly([(x - 9, pic.h * 0.2), (x, pic.h * 0.08), (x + 9, pic.h * 0.2)], "#171320")


THEMES = {"grassland": grassland, "desert": desert, "snow": snow, "city": city, "forest": forest,
          "moon": moon, "graveyard": graveyard}

"""The backdrops of the launch and home scenes and the loading bar. The backdrops fill the
1280 x 720 reference view; the bar's frame is sliced across, its fill is drawn at the size the
loading screen shows it (a filled image is cut, not stretched)."""
import math
import random

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten, mix

W, H = 1280, 720

BAR_W, BAR_H = 660, 46       # the frame as the loading screen lays it out
FILL_W, FILL_H = 628, 22     # the track inside the frame's rim


def _waves(w, base, amplitude, waves, phase, step=16):
    """Points of a gently rolling top line across the width."""
    pts = []
    for i in range(w // step + 1):
        x = min(w, i * step)
        t = 2 * math.pi * x / w
        y = base - sum(amplitude * amp * math.sin(mult * t + phase * (k + 1)) for k, (mult, amp) in enumerate(waves))
        pts.append((x, y))
    return pts


def _land(d, pts, fill, stroke=None, width=0):
    d.poly([(-4, H + 4)] + [(x if x > 0 else -4, y) for x, y in pts] + [(W + 4, pts[-1][1]), (W + 4, H + 4)],
           fill, stroke, width)


def _cloud(d, x, y, s, colour="#ffffff", opacity=1.0):
    shadow = darken(colour, 0.12)
    for dx, dy, r in ((-40, 8, 26), (0, -6, 36), (42, 6, 28), (-8, 16, 24), (22, 18, 22)):
        d.circle(x + dx * s, y + dy * s + 6 * s, r * s, shadow, opacity=opacity)
    for dx, dy, r in ((-40, 8, 26), (0, -6, 36), (42, 6, 28), (-8, 16, 24), (22, 18, 22)):
        d.circle(x + dx * s, y + dy * s, r * s, colour, opacity=opacity)


def _sun(d, x, y, r, colour, glow):
    d.circle(x, y, r * 1.9, glow, opacity=0.22)
    d.circle(x, y, r * 1.4, glow, opacity=0.35)
    d.circle(x, y, r, d.shade(colour, 0.3, 0.08), darken(colour, 0.3), 4)


def _crate(d, x, y, s):
    """A wooden crate standing on (x, y): planks, a cross brace and the thick outline."""
    wood = "#c98a4b"
    size = 70 * s
    d.rect(x - size / 2, y - size, size, size, d.shade(wood, 0.25, 0.15), OUTLINE, 5, radius=6)
    d.rect(x - size / 2 + 8 * s, y - size + 8 * s, size - 16 * s, size - 16 * s, None, darken(wood, 0.35), 4, radius=3)
    d.line([(x - size / 2 + 10 * s, y - 10 * s), (x + size / 2 - 10 * s, y - size + 10 * s)], darken(wood, 0.35), 6)
    d.rect(x - size / 2 + 6 * s, y - size + 5 * s, size - 12 * s, 4 * s, HIGHLIGHT, radius=2, opacity=0.35)


def _flag(d, x, y, colour):
    d.rect(x - 4, y - 170, 8, 170, d.linear([(0, "#e8e8f0"), (1, "#9a9aa8")], x2=1, y2=0), OUTLINE, 4, radius=3)
    d.circle(x, y - 174, 9, d.shade("#ffd23f"), OUTLINE, 4)
    wave = [(x + 4, y - 162), (x + 50, y - 172), (x + 96, y - 156), (x + 92, y - 116), (x + 48, y - 128), (x + 4, y - 118)]
    d.blob(wave, d.shade(colour, 0.25, 0.1), OUTLINE, 4, tension=0.5)


def _grass(d, pts, colour, rng, every=26):
    for x, y in pts[1:-1:2]:
        for _ in range(2):
            gx = x + rng.uniform(-every / 2, every / 2)
            h = rng.uniform(10, 18)
            d.poly([(gx - 5, y + 3), (gx + rng.uniform(-3, 3), y - h), (gx + 5, y + 3)], colour)


def loading_bg():
    """A sunny morning over the grassland: the first thing the player sees."""
    pic = Picture("UIArt/loading_bg", W, H)
    d = pic.doc
    rng = random.Random("loading_bg")
    d.rect(0, 0, W, H, d.linear([(0, "#4aa6ec"), (0.7, "#bfe6ff"), (1, "#e4f6ff")]))
    _sun(d, 1060, 130, 62, "#ffe45a", "#fff6b8")
    for x, y, s in ((180, 120, 1.2), (520, 80, 0.8), (820, 170, 1.0), (1210, 260, 0.7), (380, 250, 0.6)):
        _cloud(d, x, y, s, opacity=0.95)
    _land(d, _waves(W, 430, 60, [(2, 1), (5, 0.35)], 0.7), "#a9dd86")
    _land(d, _waves(W, 490, 40, [(3, 1), (7, 0.3)], 2.1), "#7cc45c", darken("#7cc45c", 0.3), 3)
    ground = _waves(W, 560, 10, [(4, 1), (9, 0.4)], 1.3)
    _land(d, ground, d.linear([(0, "#5db544"), (0.18, "#4fa83a"), (0.22, "#9a6a3e"), (1, "#7a5030")]), OUTLINE, 5)
    _grass(d, ground, "#6cc850", rng)
    for x, s in ((330, 1.0), (980, 0.85)):
        base = 562
        d.rect(x - 8 * s, base - 90 * s, 16 * s, 92 * s, "#7a5030", OUTLINE, 4, radius=4)
        d.blob([(x - 70 * s, base - 110 * s), (x - 40 * s, base - 170 * s), (x + 10 * s, base - 190 * s),
                (x + 66 * s, base - 150 * s), (x + 60 * s, base - 96 * s), (x - 20 * s, base - 84 * s)],
               d.shade("#4f9a3a"), OUTLINE, 4, tension=0.8)
    _crate(d, 120, 566, 1.0)
    _crate(d, 188, 570, 0.75)
    _crate(d, 1140, 566, 0.9)
    _flag(d, 1220, 562, "#e8504a")
    _flag(d, 60, 560, "#3f7fd8")
    return pic


def home_bg():
    """The camp at dusk behind the home screen's panels."""
    pic = Picture("UIArt/home_bg", W, H)
    d = pic.doc
    rng = random.Random("home_bg")
    d.rect(0, 0, W, H, d.linear([(0, "#5a4fb8"), (0.55, "#f08a6a"), (1, "#ffd08a")]))
    for _ in range(40):
        d.circle(rng.uniform(0, W), rng.uniform(0, 260), rng.uniform(1, 2.6), "#fff6d8", opacity=rng.uniform(0.4, 0.9))
    _sun(d, 250, 380, 80, "#ffb04a", "#ffe0a0")
    for x, y, s in ((980, 140, 1.1), (640, 90, 0.7), (180, 180, 0.8)):
        _cloud(d, x, y, s, mix("#ffffff", "#f7b6a0", 0.5), 0.8)
    _land(d, _waves(W, 450, 70, [(2, 1), (6, 0.3)], 0.3), "#8a5a9a")
    _land(d, _waves(W, 510, 40, [(3, 1), (8, 0.3)], 1.7), "#5d7a4a", darken("#5d7a4a", 0.35), 3)
    ground = _waves(W, 590, 8, [(5, 1)], 0.9)
    _land(d, ground, d.linear([(0, "#4d8a3a"), (0.2, "#3f7a30"), (0.24, "#7a5030"), (1, "#5a3a22")]), OUTLINE, 5)
    _grass(d, ground, "#5aa844", rng)
    # Tents of the two teams and a camp fire between them.
    for x, colour in ((170, "#3f7fd8"), (1100, "#e8504a")):
        d.poly([(x - 110, 596), (x, 470), (x + 110, 596)], d.shade(colour, 0.25, 0.12), OUTLINE, 5)
        d.poly([(x - 26, 596), (x, 530), (x + 26, 596)], darken(colour, 0.45), OUTLINE, 4)
        d.line([(x, 470), (x, 440)], OUTLINE, 5)
        d.poly([(x, 440), (x + 36, 450), (x, 460)], d.shade("#ffd23f"), OUTLINE, 3)
    fire_x = 640
    for dx in (-30, 0, 30):
        d.rect(fire_x + dx - 30, 600, 60, 12, "#7a5030", OUTLINE, 3, radius=5)
    d.blob([(fire_x - 34, 604), (fire_x - 14, 556), (fire_x, 520), (fire_x + 16, 556), (fire_x + 34, 604)],
           d.linear([(0, "#ffe45a"), (1, "#ff7a2a")]), OUTLINE, 4, tension=0.7)
    d.circle(fire_x, 570, 60, "#ffcf70", opacity=0.18)
    _crate(d, 330, 600, 0.8)
    _crate(d, 940, 600, 0.9)
    return pic


def loading_bar_frame():
    """The bar's track: a dark inset groove in a gold-rimmed slab. Sliced across."""
    pic = Picture("UIArt/loading_bar_frame", 200, BAR_H, (30, 12, 30, 12))
    d = pic.doc
    gold = "#ffc62e"
    d.rect(3, 3, 194, BAR_H - 6, d.linear([(0, lighten(gold, 0.3)), (1, darken(gold, 0.15))]), OUTLINE, 5,
           radius=(BAR_H - 6) / 2)
    d.rect(13, 11, 174, BAR_H - 22, d.linear([(0, "#2a2230"), (1, "#4a3e56")]), darken(gold, 0.45), 2,
           radius=(BAR_H - 22) / 2)
    d.rect(24, 6, 152, 3, HIGHLIGHT, radius=1.5, opacity=0.5)
    return pic


def loading_bar_fill():
    """The bar's fill at its shown size: bright green, lit from above, with diagonal stripes."""
    pic = Picture("UIArt/loading_bar_fill", FILL_W, FILL_H)
    d = pic.doc
    green = "#5fd04a"
    d.rect(0, 0, FILL_W, FILL_H, d.linear([(0, lighten(green, 0.35)), (0.5, green), (1, darken(green, 0.2))]),
           radius=FILL_H / 2)
    for x in range(14, FILL_W - 14, 28):
        d.poly([(x, FILL_H - 3), (x + 10, 3), (x + 20, 3), (x + 10, FILL_H - 3)], HIGHLIGHT, opacity=0.18)
    d.rect(10, 3, FILL_W - 20, 4, HIGHLIGHT, radius=2, opacity=0.45)
    return pic


def age_badge():
    """The age-rating badge in the loading screen's corner: a green shield the rating sits on."""
    pic = Picture("UIArt/age_badge", 72, 84)
    d = pic.doc
    green = "#3fae5a"
    d.poly([(36, 4), (68, 14), (66, 50), (36, 80), (6, 50), (4, 14)], d.shade(green, 0.3, 0.15), OUTLINE, 5)
    d.poly([(36, 14), (58, 21), (57, 47), (36, 69), (15, 47), (14, 21)], None, HIGHLIGHT, 3, opacity=0.7)
    return pic


PICTURES = (loading_bg, home_bg, loading_bar_frame, loading_bar_fill, age_badge)

"""The matchmaking screen: its backdrop, the head slots (plain for a row of opponents, blue and
red for the two teams), the silhouette of a seat still empty, the team banners, the burst behind
"VS" (the letters are a text in the layout) and the arrow ring that pulses from the middle."""
import math
import random

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten, mix

W, H = 1280, 720
SLOT = 150


def bg():
    """A deep night-blue arena light: rays from the middle and a floor of hexagon plates."""
    pic = Picture("UIArt/Match/bg", W, H)
    d = pic.doc
    d.rect(0, 0, W, H, d.radial([(0, "#4a6ad8"), (0.6, "#2a3a8a"), (1, "#161c48")], 0.5, 0.45, 0.75))
    cx, cy = W / 2, H * 0.45
    for i in range(18):
        a0 = math.radians(i * 20)
        a1 = a0 + math.radians(9)
        far = 1200
        d.poly([(cx, cy), (cx + far * math.cos(a0), cy + far * math.sin(a0)), (cx + far * math.cos(a1), cy + far * math.sin(a1))],
               "#ffffff", opacity=0.05)
    rng = random.Random("match_bg")
    for _ in range(50):
        d.circle(rng.uniform(0, W), rng.uniform(0, H * 0.7), rng.uniform(1, 2.4), "#dfe8ff", opacity=rng.uniform(0.3, 0.8))
    d.rect(0, 560, W, 160, d.linear([(0, "#1e2660"), (1, "#10143a")]))
    d.line([(0, 560), (W, 560)], "#7a9aff", 4, opacity=0.6)
    for row, y in enumerate((590, 640, 690)):
        for k in range(-1, 18):
            x = k * 80 + (40 if row % 2 else 0)
            d.rect(x + 6, y - 14, 68, 28, None, "#5a7aff", 2, radius=8, opacity=0.25)
    return pic


def _slot(key, rim, inner):
    pic = Picture(key, SLOT, SLOT)
    d = pic.doc
    d.rect(4, 10, SLOT - 8, SLOT - 14, darken(rim, 0.5), OUTLINE, 6, radius=30)
    d.rect(4, 4, SLOT - 8, SLOT - 14, d.linear([(0, lighten(rim, 0.35)), (0.5, rim), (1, darken(rim, 0.15))]),
           OUTLINE, 6, radius=30)
    d.rect(18, 18, SLOT - 36, SLOT - 42, d.radial([(0, lighten(inner, 0.25)), (1, darken(inner, 0.25))], 0.5, 0.4, 0.8),
           darken(rim, 0.45), 3, radius=20)
    d.rect(40, 9, SLOT - 80, 5, HIGHLIGHT, radius=2.5, opacity=0.5)
    return pic


def slot():
    return _slot("UIArt/Match/slot", "#ffc62e", "#3a3060")


def slot_blue():
    return _slot("UIArt/Match/slot_blue", "#3f9fe0", "#1e3a70")


def slot_red():
    return _slot("UIArt/Match/slot_red", "#e8504a", "#6a1e2a")


def wait():
    """The seat still empty: a grey animal silhouette."""
    pic = Picture("UIArt/Match/wait", 100, 100)
    d = pic.doc
    grey = "#8a8aa8"
    for ex in (28, 72):
        d.circle(ex, 26, 14, grey)
    d.circle(50, 54, 32, grey)
    d.ellipse(50, 100, 40, 22, grey)
    d.circle(50, 54, 32, None, lighten(grey, 0.3), 2, opacity=0.6)
    return pic


def _banner(key, colour, flip):
    """A team's banner behind its column of slots; sliced down."""
    w, h = 240, 200
    pic = Picture(key, w, h, (40, 60, 40, 60))
    d = pic.doc
    d.rect(6, 6, w - 12, h - 12, d.linear([(0, lighten(colour, 0.15)), (1, darken(colour, 0.3))], x2=1 if flip else 0,
                                          y2=1), OUTLINE, 5, radius=26, opacity=0.85)
    d.rect(22, 20, w - 44, 6, HIGHLIGHT, radius=3, opacity=0.35)
    return pic


def team_blue():
    return _banner("UIArt/Match/team_blue", "#3f7fd8", False)


def team_red():
    return _banner("UIArt/Match/team_red", "#d8413a", True)


def vs_burst():
    """The jagged burst the two letters sit on."""
    s = 200
    pic = Picture("UIArt/Match/vs_burst", s, s)
    d = pic.doc
    c = s / 2
    pts = []
    for i in range(28):
        r = 92 if i % 2 == 0 else 66
        a = math.radians(i * 360 / 28 - 90)
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    d.poly(pts, d.radial([(0, "#fff6c8"), (0.5, "#ffd23f"), (1, "#ff8a2a")], 0.5, 0.5, 0.6), OUTLINE, 5)
    d.circle(c, c, 54, mix("#ff5a2a", "#e8504a", 0.5), OUTLINE, 4)
    return pic


def arrow():
    """The ring that swells and fades from the middle of the screen: a bright circle with four
    arrow heads pointing out."""
    s = 80
    pic = Picture("UIArt/Match/arrow", s, s)
    d = pic.doc
    c = s / 2
    d.circle(c, c, 26, None, "#ffffff", 4)
    for i in range(4):
        a = math.radians(i * 90 + 45)
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        tip = (c + 38 * ux, c + 38 * uy)
        base = (c + 28 * ux, c + 28 * uy)
        d.poly([tip, (base[0] + 7 * px, base[1] + 7 * py), (base[0] - 7 * px, base[1] - 7 * py)], "#ffffff")
    return pic


PICTURES = (bg, slot, slot_blue, slot_red, wait, team_blue, team_red, vs_burst, arrow)

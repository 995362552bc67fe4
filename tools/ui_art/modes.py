"""The mode menus: one card per mode (a small scene in a window of the card, the name and the
players-online figure are texts in the layout), the popularity badge, and the round return,
info and close buttons."""
import math
import os
import random
import sys

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

import icons  # noqa: E402
import zombies  # noqa: E402
from animals import BY_RES  # noqa: E402
from home import _gun, _place, _star  # noqa: E402
from svg import Path  # noqa: E402

CARD_W, CARD_H = 280, 380
# The scene's window inside the card; the name sits on the band below it.
WIN = (20, 20, CARD_W - 40, 236)


def _card(key, colour, sky, scene):
    pic = Picture(key, CARD_W, CARD_H)
    d = pic.doc
    d.rect(4, 12, CARD_W - 8, CARD_H - 16, darken(colour, 0.45), OUTLINE, 6, radius=30)
    d.rect(4, 4, CARD_W - 8, CARD_H - 16, d.linear([(0, lighten(colour, 0.3)), (0.5, colour), (1, darken(colour, 0.15))]),
           OUTLINE, 6, radius=30)
    x, y, w, h = WIN
    d.rect(x, y, w, h, d.linear([(0, sky[0]), (1, sky[1])]), OUTLINE, 5, radius=20)
    scene(d, x, y, w, h)
    d.rect(x, y, w, h, None, OUTLINE, 5, radius=20)
    d.rect(x + 24, y + 8, w - 48, 6, HIGHLIGHT, radius=3, opacity=0.45)
    # The band the mode's name sits on.
    d.rect(18, 270, CARD_W - 36, 62, darken(colour, 0.35), None, 0, radius=16, opacity=0.55)
    return pic


def _ground(d, x, y, w, h, colour, top, r=20):
    """A hill across the window's bottom, its lower corners rounded like the window's."""
    p = Path().M(x, y + top).Q(x + w / 2, y + top - 18, x + w, y + top).L(x + w, y + h - r)
    p.Q(x + w, y + h, x + w - r, y + h).L(x + r, y + h).Q(x, y + h, x, y + h - r).Z()
    d.path(p, d.linear([(0, lighten(colour, 0.2)), (1, darken(colour, 0.2))]), OUTLINE, 4)


def _head(d, res, cx, cy, size):
    _place(d, icons.head_icon(BY_RES[res]), (cx - size / 2, cy - size / 2, size))


def card_single():
    """Free-for-all: a fighter in the sights."""
    def scene(d, x, y, w, h):
        _ground(d, x, y, w, h, "#5db544", 190)
        cx, cy = x + w / 2, y + 110
        _head(d, "Fox", cx, cy, 110)
        d.circle(cx, cy, 70, None, OUTLINE, 9)
        d.circle(cx, cy, 70, None, "#ff4a3a", 4.5)
        for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
            d.line([(cx + dx * 52, cy + dy * 52), (cx + dx * 88, cy + dy * 88)], OUTLINE, 9)
            d.line([(cx + dx * 53, cy + dy * 53), (cx + dx * 87, cy + dy * 87)], "#ff4a3a", 4.5)
    return _card("UIArt/Modes/card_single", "#e8504a", ("#ffcf70", "#ff9a5a"), scene)


def card_team():
    """Team deathmatch: blue against red."""
    def scene(d, x, y, w, h):
        r = 20
        red = Path().M(x + w * 0.55, y).L(x + w - r, y).Q(x + w, y, x + w, y + r).L(x + w, y + h - r)
        d.path(red.Q(x + w, y + h, x + w - r, y + h).L(x + w * 0.45, y + h).Z(), "#ff7a6a")
        _ground(d, x, y, w, h, "#5db544", 196)
        _head(d, "Panda", x + 64, y + 120, 96)
        _head(d, "Wolf", x + w - 64, y + 120, 96)
        d.circle(x + 64, y + 186, 14, d.shade("#3f7fd8"), OUTLINE, 4)
        d.circle(x + w - 64, y + 186, 14, d.shade("#e8504a"), OUTLINE, 4)
        d.poly(_star(x + w / 2, y + 70, 26, 0.4, 8, 0), "#fff6c8", OUTLINE, 4)
    return _card("UIArt/Modes/card_team", "#3f7fd8", ("#8fd0ff", "#5fa8f0"), scene)


def card_blast():
    """The bomb mode: a ticking charge with its light on."""
    def scene(d, x, y, w, h):
        _ground(d, x, y, w, h, "#a8804a", 196)
        cx, cy = x + w / 2, y + 130
        d.rect(cx - 70, cy - 40, 140, 84, d.shade("#7a5a3a", 0.25, 0.15), OUTLINE, 5, radius=10)
        for dx in (-44, 0, 44):
            d.rect(cx + dx - 16, cy - 48, 32, 100, d.shade("#d8413a", 0.3, 0.15), OUTLINE, 4, radius=8)
        d.rect(cx - 40, cy - 20, 80, 34, "#1e2a20", OUTLINE, 4, radius=6)
        d.rect(cx - 32, cy - 13, 64, 20, "#5fd04a", opacity=0.85, radius=3)
        d.circle(cx + 52, cy - 64, 14, d.shade("#ff3a30", 0.5, 0.1), OUTLINE, 4)
        d.circle(cx + 52, cy - 64, 30, "#ff3a30", opacity=0.25)
        d.line([(cx + 40, cy - 40), (cx + 50, cy - 52)], OUTLINE, 4)
    return _card("UIArt/Modes/card_blast", "#f08a3a", ("#ffe0a0", "#f0a860"), scene)


def card_outer_space():
    """Outer space: a fighter floating in a bubble helmet among the stars."""
    def scene(d, x, y, w, h):
        rng = random.Random("space")
        for _ in range(30):
            d.circle(x + rng.uniform(10, w - 10), y + rng.uniform(10, h - 10), rng.uniform(1, 2.6), "#ffffff",
                     opacity=rng.uniform(0.5, 1))
        d.circle(x + 56, y + h - 56, 40, d.shade("#9a78e0", 0.35, 0.2), OUTLINE, 5)
        d.circle(x + 44, y + h - 66, 9, darken("#9a78e0", 0.2))
        d.circle(x + 70, y + h - 44, 6, darken("#9a78e0", 0.2))
        cx, cy = x + w / 2 + 24, y + 104
        _head(d, "Rabbit", cx, cy, 96)
        d.circle(cx, cy + 4, 62, "#bfe6ff", OUTLINE, 5, opacity=0.35)
        d.circle(cx, cy + 4, 62, None, OUTLINE, 5)
        d.ellipse(cx - 24, cy - 30, 16, 8, "#ffffff", opacity=0.7, rotation=-35)
    return _card("UIArt/Modes/card_outer_space", "#7a4ad0", ("#1e1850", "#3a2a80"), scene)


def _flag(d, x, y, colour, tall=120):
    d.rect(x - 4, y - tall, 8, tall, d.linear([(0, "#f4f4fa"), (1, "#9a9aa8")], x2=1, y2=0), OUTLINE, 4, radius=3)
    d.circle(x, y - tall - 4, 8, d.shade("#ffd23f"), OUTLINE, 3.5)
    d.blob([(x + 4, y - tall + 6), (x + 44, y - tall - 4), (x + 84, y - tall + 10), (x + 80, y - tall + 46),
            (x + 42, y - tall + 34), (x + 4, y - tall + 44)], d.shade(colour, 0.3, 0.1), OUTLINE, 4, tension=0.5)


def card_capture_flag():
    """Capture the flag: the two flags on their hills."""
    def scene(d, x, y, w, h):
        _ground(d, x, y, w, h, "#5db544", 186)
        _flag(d, x + 40, y + 190, "#3f7fd8", 130)
        _flag(d, x + 140, y + 200, "#e8504a", 110)
    return _card("UIArt/Modes/card_capture_flag", "#3fae5a", ("#9ad8ff", "#d8f0ff"), scene)


def _grenade(d, cx, cy, r, turn=0):
    g = _Sub(d)
    body = "#5d7a3a"
    g.circle(0, 0, r, g.shade(body, 0.35, 0.15), OUTLINE, 4)
    for k in (-0.45, 0, 0.45):
        g.line([(k * r, -r * 0.9), (k * r, r * 0.9)], darken(body, 0.35), 3)
    g.rect(-r * 0.4, -r * 1.35, r * 0.8, r * 0.5, g.shade("#9aa0b4"), OUTLINE, 3.5, radius=3)
    g.line([(r * 0.4, -r * 1.15), (r * 0.95, -r * 0.7)], OUTLINE, 4)
    g.circle(-r * 0.35, -r * 0.35, r * 0.22, "#ffffff", opacity=0.45)
    g.place(cx, cy, turn)


class _Sub:
    """Shapes drawn around (0, 0), then placed turned onto the picture."""

    made = 0

    def __init__(self, d):
        from svg import Doc
        _Sub.made += 1
        self.host, self.doc = d, Doc(f"s{_Sub.made}")

    def __getattr__(self, name):
        return getattr(self.doc, name)

    def place(self, cx, cy, turn):
        a = math.radians(turn)
        self.host.embed(self.doc, (math.cos(a), math.sin(a), -math.sin(a), math.cos(a), cx, cy))


def card_grenades():
    """Grenades only: a shower of grenades."""
    def scene(d, x, y, w, h):
        _ground(d, x, y, w, h, "#c9a060", 196)
        _grenade(d, x + 70, y + 90, 30, -25)
        _grenade(d, x + 170, y + 70, 24, 20)
        _grenade(d, x + w / 2, y + 160, 38, 0)
        for cx, cy in ((x + 40, y + 170), (x + 200, y + 150)):
            d.poly(_star(cx, cy, 18, 0.45, 8, 0), "#ffd23f", OUTLINE, 3)
    return _card("UIArt/Modes/card_grenades", "#9aa03a", ("#ffe9a8", "#ffc870"), scene)


def card_biochemical():
    """Zombie survival: a zombie rising under a green moon."""
    def scene(d, x, y, w, h):
        d.circle(x + w - 50, y + 50, 30, "#d8ffa0", OUTLINE, 4, opacity=0.9)
        _ground(d, x, y, w, h, "#4a5a3a", 180)
        zombie = zombies.head(zombies.SMALL)
        _place(d, zombie, (x + w / 2 - 70, y + 50, 140))
        for dx in (-96, 96):
            hand = _Sub(d)
            hand.rect(-10, -40, 20, 60, hand.shade(zombies.SMALL.skin, 0.2, 0.2), OUTLINE, 4, radius=8)
            for fx in (-9, -3, 3, 9):
                hand.rect(fx - 3, -54, 6, 18, zombies.SMALL.skin, OUTLINE, 2.5, radius=3)
            hand.place(x + w / 2 + dx, y + 190, 12 if dx < 0 else -12)
    return _card("UIArt/Modes/card_biochemical", "#5a8a3a", ("#2a3a4a", "#5a6a5a"), scene)


def badge_hot():
    """The popularity badge: a flame-red ribbon with a star; the word sits on it in the layout."""
    w, h = 110, 48
    pic = Picture("UIArt/Modes/badge_hot", w, h)
    d = pic.doc
    d.poly([(4, 8), (w - 4, 8), (w - 16, h / 2 + 4), (w - 4, h - 4), (4, h - 4)], darken("#ff5a2a", 0.4), OUTLINE, 4)
    d.poly([(4, 4), (w - 4, 4), (w - 16, h / 2), (w - 4, h - 8), (4, h - 8)],
           d.linear([(0, "#ffb03a"), (1, "#ff3a2a")]), OUTLINE, 4)
    d.rect(12, 8, w - 40, 4, HIGHLIGHT, radius=2, opacity=0.5)
    return pic


def _round(key, colour, size, mark):
    pic = Picture(key, size, size)
    d = pic.doc
    c = size / 2
    d.circle(c, c + 4, c - 5, darken(colour, 0.45), OUTLINE, 5)
    d.circle(c, c, c - 5, d.shade(colour, 0.45, 0.12), OUTLINE, 5)
    d.ellipse(c - size * 0.14, c - size * 0.22, size * 0.16, size * 0.07, HIGHLIGHT, opacity=0.55, rotation=-25)
    mark(d, c, size)
    return pic


def btn_back():
    """The return button: an arrow pointing left on a yellow disc."""
    def mark(d, c, s):
        k = s / 88
        pts = [(c - 24 * k, c), (c - 2 * k, c - 20 * k), (c - 2 * k, c - 9 * k), (c + 22 * k, c - 9 * k),
               (c + 22 * k, c + 9 * k), (c - 2 * k, c + 9 * k), (c - 2 * k, c + 20 * k)]
        d.poly(pts, "#ffffff", OUTLINE, 4)
    return _round("UIArt/Modes/btn_back", "#ffc62e", 88, mark)


def btn_info():
    """The info button of a mode card; its question mark is a text in the layout."""
    return _round("UIArt/Modes/btn_info", "#3f9fe0", 56, lambda d, c, s: None)


def btn_close():
    """The close button of a window: a white cross on a red disc."""
    def mark(d, c, s):
        r = s * 0.2
        for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
            d.line([(c + a[0] * r, c + a[1] * r), (c + b[0] * r, c + b[1] * r)], OUTLINE, 12)
            d.line([(c + a[0] * r, c + a[1] * r), (c + b[0] * r, c + b[1] * r)], "#ffffff", 6)
    return _round("UIArt/Modes/btn_close", "#e8504a", 72, mark)


PICTURES = (card_single, card_team, card_blast, card_outer_space, card_capture_flag, card_grenades, card_biochemical,
            badge_hot, btn_back, btn_info, btn_close)

"""The wallet, settings and player card furniture: gift packs piled with coins or gems, the
switches of the settings card, the name box and the player card's plate and counters."""
import math

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

GOLD = "#ffc928"
GEM = "#46c8f0"
CREAM = "#fff4d8"


def _coin(d, cx, cy, r):
    d.circle(cx, cy + 3, r, darken(GOLD, 0.35), OUTLINE, 4)
    d.circle(cx, cy, r, d.shade(GOLD), OUTLINE, 4)
    d.circle(cx, cy, r * 0.62, None, darken(GOLD, 0.25), 3)
    d.rect(cx - r * 0.12, cy - r * 0.38, r * 0.24, r * 0.76, darken(GOLD, 0.25), radius=r * 0.1)


def _gem(d, cx, cy, s):
    top = [(cx - s, cy - s * 0.3), (cx - s * 0.55, cy - s * 0.85), (cx + s * 0.55, cy - s * 0.85), (cx + s, cy - s * 0.3)]
    d.poly(top + [(cx, cy + s)], d.shade(GEM), OUTLINE, 4)
    d.poly([(cx - s, cy - s * 0.3), (cx + s, cy - s * 0.3), (cx, cy + s)], darken(GEM, 0.18), OUTLINE, 3)
    d.poly([(cx - s * 0.45, cy - s * 0.75), (cx - s * 0.05, cy - s * 0.75), (cx - s * 0.5, cy - s * 0.35)], HIGHLIGHT,
           opacity=0.7)


def _chest(d, w, h, colour):
    """A gift box seen from the front, a ribbon across, the lid lifted a little."""
    d.ellipse(w / 2, h - 14, w * 0.42, 10, OUTLINE, opacity=0.25)
    d.rect(w * 0.14, h * 0.48, w * 0.72, h * 0.42, d.linear([(0, lighten(colour, 0.2)), (1, darken(colour, 0.2))]),
           OUTLINE, 5, radius=12)
    d.rect(w * 0.44, h * 0.48, w * 0.12, h * 0.42, d.shade("#ff5a5a"), OUTLINE, 4)
    d.rect(w * 0.1, h * 0.36, w * 0.8, h * 0.16, d.shade(lighten(colour, 0.1)), OUTLINE, 5, radius=10)
    d.rect(w * 0.44, h * 0.36, w * 0.12, h * 0.16, d.shade("#ff5a5a"), OUTLINE, 4)
    d.rect(w * 0.16, h * 0.39, w * 0.3, 5, HIGHLIGHT, radius=2.5, opacity=0.5)


def pack_coin():
    w, h = 220, 200
    pic = Picture("UIArt/pack_coin", w, h)
    d = pic.doc
    d.circle(w / 2, h * 0.42, 86, d.radial([(0, "#fff3b0", 0.9), (1, "#fff3b0", 0)], cx=0.5, cy=0.5, r=0.5))
    for x, y, r in ((78, 62, 22), (140, 58, 24), (110, 40, 26), (92, 78, 20), (128, 80, 20)):
        _coin(d, x, y, r)
    _chest(d, w, h, "#b8733a")
    return pic


def pack_diamond():
    w, h = 220, 200
    pic = Picture("UIArt/pack_diamond", w, h)
    d = pic.doc
    d.circle(w / 2, h * 0.42, 86, d.radial([(0, "#c8f4ff", 0.9), (1, "#c8f4ff", 0)], cx=0.5, cy=0.5, r=0.5))
    for x, y, s in ((80, 66, 20), (140, 62, 22), (110, 44, 26)):
        _gem(d, x, y, s)
    _chest(d, w, h, "#6a5ad0")
    return pic


def switch(key, on):
    """A rounded track with a round knob: green with the knob right when on."""
    w, h = 112, 56
    pic = Picture(key, w, h)
    d = pic.doc
    track = "#5ccf4a" if on else "#a49a8c"
    d.rect(3, 5, w - 6, h - 8, darken(track, 0.35), OUTLINE, 4, radius=(h - 8) / 2)
    d.rect(3, 3, w - 6, h - 10, d.linear([(0, darken(track, 0.2)), (1, track)]), OUTLINE, 4, radius=(h - 10) / 2)
    cx = w - 30 if on else 30
    d.circle(cx, h / 2 - 2, 20, d.shade("#ffffff"), OUTLINE, 4)
    d.circle(cx - 6, h / 2 - 9, 5, HIGHLIGHT, opacity=0.8)
    return pic


def switch_on():
    return switch("UIArt/switch_on", True)


def switch_off():
    return switch("UIArt/switch_off", False)


def name_box():
    """A sunken white field for the nickname. Sliced across."""
    w, h = 120, 60
    pic = Picture("UIArt/name_box", w, h, (22, 20, 22, 20))
    d = pic.doc
    d.rect(3, 3, w - 6, h - 6, "#ffffff", darken(CREAM, 0.45), 4, radius=16)
    d.rect(7, 6, w - 14, 6, darken(CREAM, 0.12), radius=3, opacity=0.8)
    return pic


def card_plate():
    """The player card: a dark translucent plate with a gold rim. Sliced."""
    w, h = 160, 100
    pic = Picture("UIArt/card_plate", w, h, (40, 36, 40, 36))
    d = pic.doc
    d.rect(3, 3, w - 6, h - 6, OUTLINE, darken(GOLD, 0.15), 4, radius=26, opacity=0.82)
    d.rect(24, 10, w - 48, 5, HIGHLIGHT, radius=2.5, opacity=0.22)
    return pic


def counter_pill():
    """The dark pill a balance sits on, with room for its icon at the left. Sliced across."""
    w, h = 120, 48
    pic = Picture("UIArt/counter_pill", w, h, (26, 20, 26, 20))
    d = pic.doc
    d.rect(3, 3, w - 6, h - 6, "#1c1824", OUTLINE, 4, radius=(h - 6) / 2, opacity=0.85)
    return pic


def plus_badge():
    """The green plus on a counter: tapping it opens the wallet."""
    pic = Picture("UIArt/plus_badge", 44, 44)
    d = pic.doc
    d.circle(22, 23, 18, darken("#5ccf4a", 0.4), OUTLINE, 4)
    d.circle(22, 21, 18, d.shade("#5ccf4a"), OUTLINE, 4)
    d.rect(19, 11, 6, 20, HIGHLIGHT, radius=3)
    d.rect(12, 18, 20, 6, HIGHLIGHT, radius=3)
    return pic


def gear():
    """The settings button: a gear on a blue round."""
    pic = Picture("UIArt/gear", 64, 64)
    d = pic.doc
    d.circle(32, 34, 28, darken("#3f9fe0", 0.4), OUTLINE, 4)
    d.circle(32, 31, 28, d.shade("#3f9fe0"), OUTLINE, 4)

    teeth = []
    for i in range(16):
        a = i * math.pi / 8
        r = 18 if i % 2 == 0 else 13
        teeth.append((32 + r * math.cos(a), 31 + r * math.sin(a)))
    d.poly(teeth, "#ffffff", OUTLINE, 3)
    d.circle(32, 31, 6, d.shade("#3f9fe0"), OUTLINE, 3)
    return pic


def dice():
    """The random-name button's die."""
    pic = Picture("UIArt/dice", 48, 48)
    d = pic.doc
    d.rect(4, 6, 40, 38, darken(CREAM, 0.4), OUTLINE, 4, radius=10)
    d.rect(4, 4, 40, 36, d.shade("#ffffff"), OUTLINE, 4, radius=10)
    for x, y in ((15, 14), (24, 22), (33, 30), (33, 14), (15, 30)):
        d.circle(x, y, 3.6, "#e8504a")
    return pic


PICTURES = (pack_coin, pack_diamond, switch_on, switch_off, name_box, card_plate, counter_pill, plus_badge, gear,
            dice)

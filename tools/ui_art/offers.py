"""The video offers and the hidden fighters' easter eggs: the gold gun's glow and arrow, the
limited offer's fighter card and clock, the six gems, and the beach corner of the leisure menu
with the rock and the bush the crocodile hides behind."""
import math

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

# Gem 4 hides on the shop's health value, "the only red spot": it is the red one.
GEM_COLOURS = ("#3fbf5a", "#3f7fe8", "#f08a24", "#9a4fd6", "#e8384a", "#f4cc2a")
SAND = "#f3d48a"
SEA = "#3fb6e0"


def gold_glow():
    w, h = 460, 300
    pic = Picture("UIArt/Offers/gold_glow", w, h)
    d = pic.doc
    cx, cy = w / 2, h / 2
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        r = 260
        d.poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0) * 0.7),
                (cx + r * math.cos(a1), cy + r * math.sin(a1) * 0.7)], "#ffe27a", opacity=0.35)
    d.ellipse(cx, cy, 190, 120, d.radial([(0, "#fff6c0", 0.95), (1, "#ffd640", 0)], cx=0.5, cy=0.5, r=0.5))
    return pic


def arrow_right():
    w, h = 90, 70
    pic = Picture("UIArt/Offers/arrow_right", w, h)
    d = pic.doc
    d.poly([(8, 24), (50, 24), (50, 8), (84, 35), (50, 62), (50, 46), (8, 46)], d.shade("#5ad04a"), OUTLINE, 5)
    d.rect(14, 28, 30, 5, HIGHLIGHT, radius=2.5, opacity=0.5)
    return pic


def clock():
    s = 56
    pic = Picture("UIArt/Offers/clock", s, s)
    d = pic.doc
    d.circle(s / 2, s / 2 + 2, 23, darken("#ffffff", 0.3), OUTLINE, 4)
    d.circle(s / 2, s / 2, 23, d.shade("#ffffff"), OUTLINE, 4)
    d.line([(s / 2, s / 2), (s / 2, s / 2 - 14)], OUTLINE, 4)
    d.line([(s / 2, s / 2), (s / 2 + 10, s / 2 + 4)], "#e8384a", 4)
    d.circle(s / 2, s / 2, 3, OUTLINE)
    return pic


def role_card():
    """The limited offer's card behind each fighter: a warm plate with a soft floor."""
    w, h = 250, 340
    pic = Picture("UIArt/Offers/role_card", w, h, border=(30, 30, 30, 30))
    d = pic.doc
    d.rect(4, 8, w - 8, h - 10, darken("#8a5ad0", 0.35), radius=24)
    d.rect(4, 4, w - 8, h - 12, d.linear([(0, "#b48cf0"), (1, "#7a4ac8")]), OUTLINE, 5, radius=24)
    d.rect(16, 16, w - 32, 10, HIGHLIGHT, radius=5, opacity=0.35)
    return pic


def gem(index):
    colour = GEM_COLOURS[index]

    def make():
        s = 64
        pic = Picture(f"UIArt/Offers/gem_{index}", s, s)
        d = pic.doc
        c = s / 2
        d.circle(c, c, 30, d.radial([(0, lighten(colour, 0.5), 0.7), (1, colour, 0)], cx=0.5, cy=0.5, r=0.5))
        outer = [(c - 20, c - 6), (c - 11, c - 19), (c + 11, c - 19), (c + 20, c - 6), (c, c + 22)]
        d.poly(outer, d.shade(colour), OUTLINE, 4)
        d.poly([(c - 20, c - 6), (c + 20, c - 6), (c, c + 22)], darken(colour, 0.2), OUTLINE, 3)
        d.poly([(c - 8, c - 16), (c + 1, c - 16), (c - 10, c - 8)], HIGHLIGHT, opacity=0.75)
        return pic

    make.__name__ = f"gem_{index}"
    return make


def beach():
    """A corner of beach: the sea's edge with foam over warm sand, a few pebbles. The left side
    slopes down into the ground of the menu instead of ending in a straight cut."""
    w, h = 560, 300
    pic = Picture("UIArt/Offers/beach", w, h)
    d = pic.doc
    d.poly([(150, 60), (300, 66), (430, 44), (560, 60), (560, 300), (40, 300), (70, 180)], d.linear(
        [(0, lighten(SEA, 0.15)), (1, darken(SEA, 0.15))]), OUTLINE, 4)
    sand = [(0, 300), (20, 250), (70, 186), (130, 150), (200, 136), (320, 112), (450, 128), (560, 110), (560, 300)]
    d.blob(sand, d.linear([(0, lighten(SAND, 0.1)), (1, darken(SAND, 0.12))]), OUTLINE, 4, tension=0.4)
    d.line([(76, 178), (130, 146), (200, 132), (320, 108), (450, 124), (550, 107)], "#ffffff", 7, opacity=0.8,
           smooth=True)
    for x, y, r in ((120, 250, 7), (250, 270, 5), (470, 230, 6), (360, 200, 4)):
        d.ellipse(x, y, r * 1.4, r, darken(SAND, 0.3), OUTLINE, 2)
    return pic


def rock():
    w, h = 200, 150
    pic = Picture("UIArt/Offers/beach_rock", w, h)
    d = pic.doc
    d.ellipse(w / 2, h - 10, 92, 10, OUTLINE, opacity=0.2)
    d.blob([(10, 140), (24, 70), (70, 24), (130, 18), (178, 60), (192, 140)], d.shade("#9aa0a8"), OUTLINE, 5,
           tension=0.7)
    d.blob([(60, 50), (100, 34), (130, 44)], None, darken("#9aa0a8", 0.3), 4, tension=0.8)
    d.ellipse(70, 56, 22, 9, HIGHLIGHT, opacity=0.35, rotation=-20)
    return pic


def bush():
    w, h = 230, 200
    pic = Picture("UIArt/Offers/beach_bush", w, h)
    d = pic.doc
    for i, (x, y, r) in enumerate(((50, 140, 50), (115, 110, 62), (180, 140, 48), (115, 160, 56))):
        d.circle(x, y, r, d.shade("#4ab04a" if i % 2 else "#3a9a3e"), OUTLINE, 5)
    for x, y in ((80, 100), (140, 90), (170, 130)):
        d.ellipse(x, y, 10, 5, HIGHLIGHT, opacity=0.35, rotation=-25)
    return pic


PICTURES = (gold_glow, arrow_right, clock, role_card, beach, rock, bush) + tuple(gem(i) for i in range(6))

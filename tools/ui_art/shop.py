"""The shop of guns and fighters: list item frames (plain and lit), the fighters' quality backs,
the padlock, the carried tick, the hidden fighter's question mark, the buy tag, level stars,
attribute bars, the page tabs and the top-level badge."""
import math

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten
from svg import Path

GOLD = "#ffd23f"
STEEL = "#5d7fa8"
GREEN = "#4cc46a"
RED = "#ef4b5a"


def _frame(key, rim, inside, glow=None):
    """A list item's card, sliced: a thick rim around a light field."""
    w = h = 100
    pic = Picture(key, w, h, (30, 30, 30, 30))
    d = pic.doc
    if glow:
        d.rect(1, 1, w - 2, h - 2, None, glow, 6, radius=24, opacity=0.55)
    d.rect(5, 9, w - 10, h - 12, darken(rim, 0.45), radius=20)
    d.rect(5, 5, w - 10, h - 12, d.linear([(0, lighten(rim, 0.3)), (1, rim)]), OUTLINE, 5, radius=20)
    d.rect(15, 15, w - 30, h - 34, inside, darken(rim, 0.3), 3, radius=12)
    return pic


def shop_item():
    return _frame("UIArt/shop_item", STEEL, "#eaf3ff")


def shop_item_hight():
    """The frame of the item shown in the detail: gold, with a warm edge."""
    return _frame("UIArt/shop_item_hight", GOLD, "#fff8e0", glow="#fff2a8")


def _quality(key, colour):
    """The back a fighter's head sits on, in its quality's colour."""
    pic = Picture(key, 96, 96)
    d = pic.doc
    d.rect(4, 4, 88, 88, d.radial([(0, lighten(colour, 0.45)), (1, colour)], 0.5, 0.4, 0.75), darken(colour, 0.4), 4,
           radius=18)
    d.ellipse(34, 20, 22, 7, HIGHLIGHT, opacity=0.35, rotation=-12)
    return pic


def shop_quality_0():
    return _quality("UIArt/shop_quality_0", "#7fb0d8")


def shop_quality_1():
    return _quality("UIArt/shop_quality_1", "#a070e0")


def shop_quality_2():
    return _quality("UIArt/shop_quality_2", "#f0a030")


def shop_lock():
    """A padlock laid over an item the player does not own."""
    pic = Picture("UIArt/shop_lock", 48, 56)
    d = pic.doc
    d.rect(13, 4, 22, 30, None, OUTLINE, 9, radius=11)
    d.rect(13, 4, 22, 30, None, "#b8c2cc", 4, radius=11)
    d.rect(5, 22, 38, 30, d.shade(GOLD), OUTLINE, 4, radius=7)
    d.circle(24, 34, 4.5, OUTLINE)
    d.rect(22, 36, 4, 9, OUTLINE, radius=2)
    return pic


def shop_equiped():
    """The round green tick on the carried gun or fighter."""
    pic = Picture("UIArt/shop_equiped", 44, 44)
    d = pic.doc
    d.circle(22, 24, 19, darken(GREEN, 0.45))
    d.circle(22, 22, 19, d.shade(GREEN), OUTLINE, 4)
    d.line([(12, 22), (19, 29), (32, 15)], OUTLINE, 8)
    d.line([(12, 22), (19, 29), (32, 15)], HIGHLIGHT, 4)
    return pic


def shop_hidden():
    """A hidden fighter's mark: a purple bubble with a question mark."""
    pic = Picture("UIArt/shop_hidden", 48, 48)
    d = pic.doc
    d.circle(24, 26, 20, darken("#8a50d0", 0.45))
    d.circle(24, 24, 20, d.shade("#8a50d0"), OUTLINE, 4)
    d.line([(17, 18), (19, 12), (27, 11), (31, 16), (29, 22), (24, 25), (24, 29)], OUTLINE, 7, smooth=True)
    d.line([(17, 18), (19, 12), (27, 11), (31, 16), (29, 22), (24, 25), (24, 29)], HIGHLIGHT, 3.5, smooth=True)
    d.circle(24, 36, 3.5, HIGHLIGHT, OUTLINE, 2)
    return pic


def shop_tag():
    """The small price tag under a padlock, sliced across."""
    w, h = 60, 30
    pic = Picture("UIArt/shop_tag", w, h, (14, 12, 14, 12))
    d = pic.doc
    d.rect(2, 4, w - 4, h - 6, darken(RED, 0.45), radius=11)
    d.rect(2, 2, w - 4, h - 6, d.linear([(0, lighten(RED, 0.25)), (1, RED)]), OUTLINE, 3, radius=11)
    return pic


def _star_points():
    points = []
    for i in range(10):
        r = 21 if i % 2 == 0 else 9.5
        a = -math.pi / 2 + i * math.pi / 5
        points.append((24 + r * math.cos(a), 26 + r * math.sin(a)))
    return points


def shop_star_off():
    """A level star not reached yet; the lit star is laid over it."""
    pic = Picture("UIArt/shop_star_off", 48, 48)
    pic.doc.poly(_star_points(), "#8b95a8", OUTLINE, 4)
    return pic


def shop_star():
    pic = Picture("UIArt/shop_star", 48, 48)
    d = pic.doc
    d.poly(_star_points(), d.shade(GOLD), OUTLINE, 4)
    d.ellipse(19, 19, 5, 2.5, HIGHLIGHT, opacity=0.6, rotation=-30)
    return pic


def shop_bar_back():
    """An attribute bar's track, sliced across."""
    w, h = 80, 28
    pic = Picture("UIArt/shop_bar_back", w, h, (14, 10, 14, 10))
    d = pic.doc
    d.rect(2, 2, w - 4, h - 4, "#2f3d58", OUTLINE, 4, radius=12)
    return pic


def shop_bar_fill():
    """The lit part of an attribute bar; filled from the left."""
    w, h = 240, 16
    pic = Picture("UIArt/shop_bar_fill", w, h)
    d = pic.doc
    d.rect(0, 0, w, h, d.linear([(0, lighten("#ff9a3a", 0.35)), (0.55, "#ff9a3a"), (1, darken("#ff9a3a", 0.15))]),
           radius=7)
    d.rect(6, 3, w - 12, 3, HIGHLIGHT, radius=1.5, opacity=0.5)
    return pic


def _tab(key, colour):
    w, h = 120, 70
    pic = Picture(key, w, h, (34, 24, 34, 30))
    d = pic.doc
    d.rect(4, 4, w - 8, h - 4, d.linear([(0, lighten(colour, 0.3)), (1, colour)]), OUTLINE, 5, radius=24)
    d.rect(24, 10, w - 48, 7, HIGHLIGHT, radius=3.5, opacity=0.5)
    return pic


def shop_tab():
    return _tab("UIArt/shop_tab", "#6a87b0")


def shop_tab_on():
    return _tab("UIArt/shop_tab_on", "#ffb02e")


def shop_max():
    """The badge of a gun or fighter at the top: a gold ribbon the words sit on, sliced across."""
    w, h = 140, 70
    pic = Picture("UIArt/shop_max", w, h, (40, 20, 40, 20))
    d = pic.doc
    d.poly([(4, 18), (26, 18), (26, 60), (14, 52), (4, 60)], darken(GOLD, 0.35), OUTLINE, 4)
    d.poly([(w - 4, 18), (w - 26, 18), (w - 26, 60), (w - 14, 52), (w - 4, 60)], darken(GOLD, 0.35), OUTLINE, 4)
    d.rect(16, 6, w - 32, 46, d.linear([(0, lighten(GOLD, 0.35)), (1, darken(GOLD, 0.1))]), OUTLINE, 5, radius=14)
    d.rect(32, 12, w - 64, 5, HIGHLIGHT, radius=2.5, opacity=0.55)
    return pic


def shop_heart():
    pic = Picture("UIArt/shop_heart", 48, 44)
    d = pic.doc
    p = Path()
    p.M(24, 40).C(6, 28, 2, 18, 6, 11).C(10, 3, 20, 3, 24, 11).C(28, 3, 38, 3, 42, 11).C(46, 18, 42, 28, 24, 40).Z()
    d.path(p, d.shade(RED), OUTLINE, 4)
    d.ellipse(14, 13, 5, 3, HIGHLIGHT, opacity=0.6, rotation=-35)
    return pic


def shop_detail():
    """The detail area's field, sliced."""
    w = h = 100
    pic = Picture("UIArt/shop_detail", w, h, (30, 30, 30, 30))
    d = pic.doc
    d.rect(4, 4, w - 8, h - 8, "#dbe9fb", darken(STEEL, 0.2), 4, radius=20)
    return pic


PICTURES = (shop_item, shop_item_hight, shop_quality_0, shop_quality_1, shop_quality_2, shop_lock, shop_equiped,
            shop_hidden, shop_tag, shop_star_off, shop_star, shop_bar_back, shop_bar_fill, shop_tab, shop_tab_on,
            shop_max, shop_heart, shop_detail)

"""The desktop controls page and the colour-blind team look: the binding slots of the controls
page, the crosshair of the mouse aim, the two team marks (a circle and a triangle) and the health
bars in the colour-blind palette (blue #0072B2 and orange #E69F00, a pair that keeps apart under
red-green and blue-yellow colour blindness and also differs in lightness)."""
from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

CREAM = "#fff4d8"
SAFE_BLUE = "#0072b2"
SAFE_ORANGE = "#e69f00"
BAR_W, BAR_H = 92, 12


def _p(name):
    return "UIArt/Controls/" + name


def _slot(key, fill, rim):
    w, h = 120, 52
    pic = Picture(key, w, h, (20, 20, 20, 20))
    d = pic.doc
    d.rect(3, 6, w - 6, h - 8, darken(rim, 0.3), OUTLINE, 3.5, radius=14)
    d.rect(3, 3, w - 6, h - 9, d.linear([(0, lighten(fill, 0.25)), (1, fill)]), OUTLINE, 3.5, radius=14)
    return pic


def key_slot():
    """A bound key or button: a cream cap the label sits on, sliced across."""
    return _slot(_p("key_slot"), CREAM, "#c8a878")


def key_slot_wait():
    """The slot waiting for the new key: lit yellow."""
    return _slot(_p("key_slot_wait"), "#ffd54a", "#d89a1a")


def row_band():
    """Every other row of the bindings table, a faint band."""
    pic = Picture(_p("row_band"), 60, 40, (12, 12, 12, 12))
    pic.doc.rect(0, 0, 60, 40, "#c8a878", radius=10, opacity=0.25)
    return pic


def crosshair():
    """The mouse aim's mark: a ring with four ticks and a dot, dark-edged to read on any backdrop."""
    s = 48
    pic = Picture(_p("crosshair"), s, s)
    d = pic.doc
    c = s / 2
    for colour, width in ((OUTLINE, 6), (HIGHLIGHT, 2.5)):
        d.circle(c, c, 13, None, colour, width)
        for (x1, y1, x2, y2) in ((c, 2, c, 10), (c, s - 10, c, s - 2), (2, c, 10, c), (s - 10, c, s - 2, c)):
            d.line([(x1, y1), (x2, y2)], colour, width)
    d.circle(c, c, 3, HIGHLIGHT, OUTLINE, 1.5)
    return pic


def mark_circle():
    """The blue side's mark in the colour-blind look."""
    s = 24
    pic = Picture(_p("mark_circle"), s, s)
    pic.doc.circle(s / 2, s / 2, 8.5, SAFE_BLUE, HIGHLIGHT, 3)
    return pic


def mark_triangle():
    """The other side's mark in the colour-blind look."""
    s = 24
    pic = Picture(_p("mark_triangle"), s, s)
    pic.doc.poly([(s / 2, 2.5), (s - 2.5, s - 4), (2.5, s - 4)], SAFE_ORANGE, HIGHLIGHT, 3)
    return pic


def _blood(key, colour):
    pic = Picture(key, BAR_W, BAR_H)
    d = pic.doc
    d.rect(0, 0, BAR_W, BAR_H, d.linear([(0, lighten(colour, 0.45)), (0.55, colour), (1, darken(colour, 0.25))]),
           radius=BAR_H / 2)
    d.rect(6, 2, BAR_W - 12, 3, HIGHLIGHT, radius=1.5, opacity=0.55)
    return pic


def blood_safe_blue():
    return _blood("UI/blood_SafeBlue", SAFE_BLUE)


def blood_safe_orange():
    return _blood("UI/blood_SafeOrange", SAFE_ORANGE)


PICTURES = (key_slot, key_slot_wait, row_band, crosshair, mark_circle, mark_triangle, blood_safe_blue,
            blood_safe_orange)

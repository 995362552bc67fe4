"""The lucky wheel, the seven-day sign-in and the activity rows: the wheel with its eight sectors,
its pointer, hub, light ring and the little ice crystal beside it; the sign-in day cards, their
glow and the collected stamp; the activity rows and their goal icons. Every word is a text of the
layout; prize icons are the award, gun and fighter pictures the game already has."""
import math

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

GOLD = "#ffd23f"
RED = "#ef4b5a"
CREAM = "#fff4d8"
SECTORS = ("#ff8a3d", "#ffe08a", "#4fb3f0", "#fff4d8", "#ff8a3d", "#ffe08a", "#4fb3f0", "#fff4d8")
WHEEL = 480


def _point(cx, cy, r, degrees):
    """A point `degrees` clockwise from straight up (SVG y points down)."""
    a = math.radians(degrees)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def _arc(cx, cy, r, start, end, steps=18):
    return [_point(cx, cy, r, start + (end - start) * i / steps) for i in range(steps + 1)]


def wheel():
    """Eight sectors, sector k centred k × 45° clockwise from the top, inside a red rim with bulbs."""
    pic = Picture("UIArt/Draw/wheel", WHEEL, WHEEL)
    d = pic.doc
    c, rim, face = WHEEL / 2, WHEEL / 2 - 6, WHEEL / 2 - 40
    d.circle(c, c + 6, rim, darken(RED, 0.5))
    d.circle(c, c, rim, d.shade(RED, 0.3, 0.2), OUTLINE, 6)
    for k, colour in enumerate(SECTORS):
        start, end = k * 45 - 22.5, k * 45 + 22.5
        pts = [(c, c)] + _arc(c, c, face, start, end)
        d.poly(pts, d.radial([(0, lighten(colour, 0.35)), (1, colour)], 0.5, 0.5, 0.75), darken(colour, 0.35), 2)
    for k in range(8):
        d.line([(c, c), _point(c, c, face, k * 45 + 22.5)], OUTLINE, 5)
    d.circle(c, c, face, None, OUTLINE, 6)
    for k in range(16):
        x, y = _point(c, c, (rim + face) / 2, k * 22.5)
        lit = k % 2 == 0
        d.circle(x, y, 9, d.shade(GOLD if lit else "#fff8e0", 0.4, 0.1), OUTLINE, 3)
        if lit:
            d.circle(x - 3, y - 3, 3, HIGHLIGHT, opacity=0.8)
    return pic


def wheel_lights():
    """The glow ring shown while the wheel turns (it turns too)."""
    size = WHEEL + 60
    pic = Picture("UIArt/Draw/wheel_lights", size, size)
    d = pic.doc
    c = size / 2
    d.circle(c, c, c - 4, d.radial([(0, GOLD, 0), (0.8, GOLD, 0), (0.9, GOLD, 0.55), (1, GOLD, 0)], 0.5, 0.5, 0.5))
    for k in range(24):
        x, y = _point(c, c, c - 18, k * 15)
        d.circle(x, y, 7 if k % 2 else 5, HIGHLIGHT, GOLD, 3, opacity=0.9)
    return pic


def wheel_pointer():
    """The arrow over the top of the wheel, pointing down at the prize."""
    w, h = 90, 120
    pic = Picture("UIArt/Draw/wheel_pointer", w, h)
    d = pic.doc
    d.poly([(10, 40), (80, 40), (45, 114)], darken(RED, 0.5))
    d.poly([(10, 34), (80, 34), (45, 108)], d.shade(RED, 0.35, 0.15), OUTLINE, 5)
    d.circle(45, 36, 30, d.shade(GOLD), OUTLINE, 5)
    d.circle(45, 36, 12, darken(GOLD, 0.35))
    d.ellipse(36, 22, 10, 5, HIGHLIGHT, opacity=0.6, rotation=-20)
    return pic


def wheel_hub():
    """The cap over the middle of the wheel."""
    pic = Picture("UIArt/Draw/wheel_hub", 120, 120)
    d = pic.doc
    d.circle(60, 64, 52, darken(GOLD, 0.5))
    d.circle(60, 60, 52, d.shade(GOLD, 0.4, 0.2), OUTLINE, 6)
    d.circle(60, 60, 36, d.shade(RED, 0.3, 0.15), darken(GOLD, 0.4), 4)
    pts = []
    for i in range(10):
        r = 24 if i % 2 == 0 else 10
        pts.append(_point(60, 60, r, i * 36))
    d.poly(pts, d.shade(GOLD), OUTLINE, 3)
    d.ellipse(44, 34, 14, 6, HIGHLIGHT, opacity=0.5, rotation=-25)
    return pic


def wheel_stand():
    """The stand the wheel sits on."""
    w, h = 320, 110
    pic = Picture("UIArt/Draw/wheel_stand", w, h)
    d = pic.doc
    d.ellipse(w / 2, h - 16, w / 2 - 8, 12, "#000000", opacity=0.25)
    d.poly([(110, 6), (210, 6), (250, 84), (70, 84)], darken("#5d7fa8", 0.45))
    d.poly([(110, 2), (210, 2), (246, 80), (74, 80)], d.linear([(0, lighten("#5d7fa8", 0.3)), (1, "#5d7fa8")]),
           OUTLINE, 5)
    d.rect(40, 74, w - 80, 24, d.linear([(0, lighten("#5d7fa8", 0.2)), (1, darken("#5d7fa8", 0.2))]), OUTLINE, 5,
           radius=12)
    return pic


def ice_crystal():
    """A small ice crystal stuck to the stand: an easter egg, drawn as decoration."""
    pic = Picture("UIArt/Draw/ice_crystal", 56, 56)
    d = pic.doc
    ice = "#bfe9ff"
    d.poly([(28, 4), (40, 22), (34, 50), (22, 50), (16, 22)], d.shade(ice, 0.4, 0.25), OUTLINE, 3)
    d.poly([(28, 4), (30, 22), (28, 50)], None, darken(ice, 0.3), 2, close=False)
    d.circle(22, 18, 3, HIGHLIGHT, opacity=0.9)
    return pic


def detail_row():
    """One line of the prize list, sliced."""
    w, h = 120, 56
    pic = Picture("UIArt/Draw/detail_row", w, h, (24, 20, 24, 20))
    d = pic.doc
    d.rect(3, 5, w - 6, h - 8, "#d9b98a", radius=16)
    d.rect(3, 3, w - 6, h - 8, "#fffaf0", darken("#d9b98a", 0.2), 3, radius=16)
    return pic


def day_card():
    """A sign-in day's card, sliced; the seventh day's is the same card stretched."""
    w, h = 150, 190
    pic = Picture("UIArt/SignIn/day_card", w, h, (40, 40, 40, 56))
    d = pic.doc
    blue = "#4fb3f0"
    d.rect(4, 10, w - 8, h - 14, darken(blue, 0.5), radius=24)
    d.rect(4, 4, w - 8, h - 14, d.linear([(0, lighten(blue, 0.35)), (1, blue)]), OUTLINE, 5, radius=24)
    d.rect(16, 46, w - 32, h - 70, CREAM, darken(blue, 0.3), 3, radius=14)
    return pic


def day_glow():
    """Rays behind a gift that is ready to collect (it turns)."""
    size = 220
    pic = Picture("UIArt/SignIn/day_glow", size, size)
    d = pic.doc
    c = size / 2
    for k in range(12):
        a0, a1 = k * 30 - 7, k * 30 + 7
        d.poly([(c, c), _point(c, c, c - 2, a0), _point(c, c, c - 2, a1)], GOLD, opacity=0.55)
    d.circle(c, c, c * 0.55, d.radial([(0, "#fffbe0", 0.95), (1, GOLD, 0)], 0.5, 0.5, 0.5))
    return pic


def day_stamp():
    """The mark over a collected gift: a dimmed card with a big green tick."""
    w, h = 150, 190
    pic = Picture("UIArt/SignIn/day_stamp", w, h, (40, 40, 40, 56))
    d = pic.doc
    d.rect(4, 4, w - 8, h - 14, "#1a2030", radius=24, opacity=0.55)
    d.circle(w / 2, h / 2, 40, "#ffffff", "#3fae5a", 6, opacity=0.95)
    d.line([(w / 2 - 20, h / 2), (w / 2 - 5, h / 2 + 16), (w / 2 + 22, h / 2 - 16)], "#3fae5a", 9)
    return pic


def activity_row():
    """The plate of one activity, sliced."""
    w, h = 160, 96
    pic = Picture("UIArt/Activity/row", w, h, (40, 30, 40, 30))
    d = pic.doc
    d.rect(3, 7, w - 6, h - 10, "#c9a66a", radius=20)
    d.rect(3, 3, w - 6, h - 10, d.linear([(0, "#fffdf6"), (1, CREAM)]), darken("#c9a66a", 0.25), 4, radius=20)
    return pic


def _goal(key, colour):
    pic = Picture(key, 72, 72)
    d = pic.doc
    d.rect(4, 8, 64, 60, darken(colour, 0.45), radius=16)
    d.rect(4, 4, 64, 60, d.shade(colour, 0.4, 0.12), OUTLINE, 4, radius=16)
    return pic, d


def goal_kill():
    pic, d = _goal("UIArt/Activity/goal_kill", RED)
    d.circle(36, 34, 20, None, "#ffffff", 5)
    d.circle(36, 34, 6, "#ffffff")
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        d.line([(36 + dx * 14, 34 + dy * 14), (36 + dx * 27, 34 + dy * 27)], "#ffffff", 5)
    return pic


def goal_defuse():
    pic, d = _goal("UIArt/Activity/goal_defuse", "#5d7fa8")
    d.path(_shield(36, 12, 22, 44), d.shade("#4cc46a"), OUTLINE, 4)
    d.line([(26, 34), (34, 42), (48, 26)], "#ffffff", 6)
    return pic


def _shield(cx, top, half, height):
    from svg import Path
    return (Path().M(cx, top).L(cx + half, top + 8).C(cx + half, top + height * 0.6, cx + 8, top + height * 0.9,
                                                       cx, top + height)
            .C(cx - 8, top + height * 0.9, cx - half, top + height * 0.6, cx - half, top + 8).Z())


def goal_flag():
    pic, d = _goal("UIArt/Activity/goal_flag", "#4fb3f0")
    d.line([(24, 14), (24, 58)], OUTLINE, 6)
    d.line([(24, 14), (24, 58)], "#f3f0e6", 3)
    d.poly([(26, 16), (54, 24), (26, 34)], d.shade(RED), OUTLINE, 3)
    return pic


def goal_zombie():
    pic, d = _goal("UIArt/Activity/goal_zombie", "#7a5ab8")
    green = "#8fd16a"
    d.ellipse(36, 36, 20, 22, d.shade(green), OUTLINE, 4)
    d.circle(28, 32, 5, "#ffffff", OUTLINE, 2)
    d.circle(44, 30, 6, "#ffffff", OUTLINE, 2)
    d.circle(28, 32, 2, OUTLINE)
    d.circle(44, 30, 2, OUTLINE)
    d.line([(27, 46), (32, 44), (37, 47), (42, 44), (46, 46)], OUTLINE, 3)
    return pic


def goal_gun():
    pic, d = _goal("UIArt/Activity/goal_gun", "#ff8a3d")
    d.rect(12, 30, 40, 12, "#3a3a48", OUTLINE, 3, radius=3)
    d.rect(20, 40, 10, 16, "#3a3a48", OUTLINE, 3, radius=3)
    d.poly([(54, 14), (64, 26), (58, 26), (58, 36), (50, 36), (50, 26), (44, 26)], d.shade("#4cc46a"), OUTLINE, 3)
    return pic


PICTURES = (wheel, wheel_lights, wheel_pointer, wheel_hub, wheel_stand, ice_crystal, detail_row, day_card,
            day_glow, day_stamp, activity_row, goal_kill, goal_defuse, goal_flag, goal_zombie, goal_gun)

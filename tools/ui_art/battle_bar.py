"""The score bar along the top of a match: the plates, the two sides' progress bars with their
track, the badge between them, the round leave and scoreboard buttons, the kill and death signs,
the bomb and flag signs, the zombie header with its head slots and the wave warning band."""
import math

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

from svg import Path

BLUE = "#3f8fe8"
RED = "#e8504a"
SAFE_BLUE = "#0072b2"
SAFE_ORANGE = "#e69f00"
GOLD = "#ffd23f"
PLATE = "#2e3a5c"
SLIME = "#6cc04a"

BAR_W, BAR_H = 200, 24


def plate(key, colour=PLATE, w=120, h=72, radius=22, border=(30, 30, 30, 30)):
    """A dark rounded plate with a gold rim under the score texts, sliced every side."""
    pic = Picture(key, w, h, border)
    d = pic.doc
    d.rect(3, 6, w - 6, h - 9, darken(colour, 0.5), radius=radius)  # drop lip
    d.rect(3, 3, w - 6, h - 9, colour, OUTLINE, 5, radius=radius)
    d.rect(9, 9, w - 18, h - 21, None, darken(GOLD, 0.15), 2.5, radius=radius - 6)
    d.rect(radius, 9, w - 2 * radius, 4, HIGHLIGHT, radius=2, opacity=0.3)
    return pic


def score_frame():
    return plate("UIArt/BattleWindows/score_frame")


def record_plate():
    return plate("UIArt/BattleWindows/record_plate", h=64, radius=20, border=(28, 28, 28, 28))


def bar_track():
    """The dark groove the fills run in, sliced across."""
    pic = Picture("UIArt/BattleWindows/bar_track", 80, BAR_H, (14, 10, 14, 10))
    d = pic.doc
    d.rect(2, 2, 76, BAR_H - 4, "#141a2c", OUTLINE, 3, radius=(BAR_H - 4) / 2)
    return pic


def bar_fill(key, colour):
    """A side's progress, drawn at the size it shows: the image fills part of it."""
    pic = Picture(key, BAR_W, BAR_H)
    d = pic.doc
    d.rect(2, 2, BAR_W - 4, BAR_H - 4, d.linear([(0, lighten(colour, 0.45)), (0.55, colour), (1, darken(colour, 0.2))]),
           None, radius=(BAR_H - 4) / 2)
    d.rect(10, 5, BAR_W - 20, 4, HIGHLIGHT, radius=2, opacity=0.5)
    return pic


def bar_fill_blue():
    return bar_fill("UIArt/BattleWindows/bar_fill_blue", BLUE)


def bar_fill_red():
    return bar_fill("UIArt/BattleWindows/bar_fill_red", RED)


def bar_fill_safe_blue():
    """The blue side's progress in the colour-blind look."""
    return bar_fill("UIArt/BattleWindows/bar_fill_safe_blue", SAFE_BLUE)


def bar_fill_safe_orange():
    """The other side's progress in the colour-blind look."""
    return bar_fill("UIArt/BattleWindows/bar_fill_safe_orange", SAFE_ORANGE)


def vs_badge():
    """Crossed swords on a gold disc between the two sides."""
    pic = Picture("UIArt/BattleWindows/vs_badge", 64, 64)
    d = pic.doc
    d.circle(32, 34, 27, darken(GOLD, 0.5))
    d.circle(32, 31, 27, d.shade(GOLD), OUTLINE, 4)
    for s in (-1, 1):
        # A blade from the lower corner to the upper one, its hilt at the bottom.
        d.poly([(32 - s * 15, 46), (32 - s * 12, 49), (32 + s * 15, 20), (32 + s * 16, 14), (32 + s * 10, 17)],
               "#eef2f6", OUTLINE, 2.5)
        d.line([(32 - s * 20, 40), (32 - s * 10, 50)], "#6a3a1a", 4.5)
    return pic


def round_button(key, colour, icon):
    pic = Picture(key, 76, 76)
    d = pic.doc
    d.circle(38, 41, 33, darken(colour, 0.45), OUTLINE, 4)
    d.circle(38, 37, 33, d.linear([(0, lighten(colour, 0.35)), (0.6, colour), (1, darken(colour, 0.1))]), OUTLINE, 4)
    d.ellipse(38, 18, 18, 6, HIGHLIGHT, opacity=0.45)
    icon(d)
    return pic


def btn_return():
    """Leave the match: a white door with an arrow out of it."""
    def icon(d):
        d.rect(22, 20, 20, 34, "#ffffff", OUTLINE, 3.5, radius=3)
        d.rect(26, 24, 12, 26, darken(RED, 0.25), radius=2)
        d.poly([(40, 31), (50, 31), (50, 25), (60, 37), (50, 49), (50, 43), (40, 43)], "#ffffff", OUTLINE, 3.5)
    return round_button("UIArt/BattleWindows/btn_return", RED, icon)


def btn_scoreboard():
    """The scoreboard: a podium of three steps."""
    def icon(d):
        for x, top in ((20, 34), (32, 22), (44, 40)):
            d.rect(x, top, 12, 54 - top, "#ffffff", OUTLINE, 3.5, radius=2)
        d.poly([(38, 11), (40.5, 16), (46, 16.5), (42, 20), (43, 25.5), (38, 23), (33, 25.5), (34, 20), (30, 16.5),
                (35.5, 16)], GOLD, OUTLINE, 2.5)
    return round_button("UIArt/BattleWindows/btn_scoreboard", "#3f9fe0", icon)


def icon_kill():
    """Kills: a red crosshair."""
    pic = Picture("UIArt/BattleWindows/icon_kill", 40, 40)
    d = pic.doc
    d.circle(20, 20, 13, None, OUTLINE, 8)
    d.circle(20, 20, 13, None, "#ff5a4a", 4)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        d.line([(20 + dx * 7, 20 + dy * 7), (20 + dx * 18, 20 + dy * 18)], OUTLINE, 7)
        d.line([(20 + dx * 7, 20 + dy * 7), (20 + dx * 18, 20 + dy * 18)], "#ff5a4a", 3.5)
    d.circle(20, 20, 3, "#ff5a4a", OUTLINE, 2)
    return pic


def skull(d, cx, cy, r, bone="#f4f0e6"):
    d.blob([(cx - r, cy - 0.1 * r), (cx - 0.8 * r, cy - 0.8 * r), (cx, cy - r * 1.05), (cx + 0.8 * r, cy - 0.8 * r),
            (cx + r, cy - 0.1 * r), (cx + 0.55 * r, cy + 0.5 * r), (cx + 0.45 * r, cy + 0.95 * r),
            (cx - 0.45 * r, cy + 0.95 * r), (cx - 0.55 * r, cy + 0.5 * r)], bone, OUTLINE, max(2, r * 0.22))
    for s in (-1, 1):
        d.ellipse(cx + s * 0.38 * r, cy - 0.05 * r, 0.24 * r, 0.27 * r, OUTLINE)
    d.poly([(cx, cy + 0.3 * r), (cx - 0.12 * r, cy + 0.5 * r), (cx + 0.12 * r, cy + 0.5 * r)], OUTLINE)


def icon_dead():
    """Deaths: a skull."""
    pic = Picture("UIArt/BattleWindows/icon_dead", 40, 40)
    skull(pic.doc, 20, 19, 15)
    return pic


def icon_bomb():
    """The bomb mode's clock sign: a round bomb with a lit fuse."""
    pic = Picture("UIArt/BattleWindows/icon_bomb", 56, 56)
    d = pic.doc
    d.circle(25, 33, 18, d.shade("#3a3f4a", 0.4), OUTLINE, 4)
    d.rect(27, 10, 12, 10, "#8a8f9a", OUTLINE, 3, radius=2)
    d.line([(35, 11), (42, 5), (47, 8)], "#c89a5a", 3, smooth=True)
    d.poly([(48, 2), (50, 7), (55, 8), (51, 11), (52, 16), (48, 13), (44, 16), (45, 11), (41, 8), (46, 7)], GOLD,
           "#e8504a", 1.5)
    d.ellipse(19, 27, 6, 4, HIGHLIGHT, opacity=0.4, rotation=-30)
    return pic


def icon_flag():
    """The flag mode's goal sign: a red flag on a pole."""
    pic = Picture("UIArt/BattleWindows/icon_flag", 40, 40)
    d = pic.doc
    d.line([(10, 4), (10, 37)], OUTLINE, 6)
    d.line([(10, 4), (10, 37)], "#d8d0c0", 3)
    p = Path().M(12, 6).C(20, 2, 26, 10, 35, 6).L(35, 22).C(26, 26, 20, 18, 12, 22).Z()
    d.path(p, RED, OUTLINE, 3)
    return pic


def zombie_header():
    """Zombie survival's header: a slime-green plate, dripping, for the clock and three heads."""
    w, h = 440, 150
    pic = Picture("UIArt/BattleWindows/zombie_header", w, h)
    d = pic.doc
    body = d.linear([(0, lighten(SLIME, 0.25)), (0.6, SLIME), (1, darken(SLIME, 0.25))])
    d.rect(6, 8, w - 12, h - 30, darken(SLIME, 0.6), radius=26)
    d.rect(6, 4, w - 12, h - 30, body, OUTLINE, 5, radius=26)
    # Drips off the bottom edge.
    for x, length in ((70, 16), (150, 24), (300, 14), (372, 22)):
        drip = Path().M(x - 9, h - 30).L(x - 6, h - 30 + length - 6).C(x - 6, h - 30 + length + 4, x + 6, h - 30 + length + 4,
                                                                      x + 6, h - 30 + length - 6).L(x + 9, h - 30)
        d.path(drip, SLIME, OUTLINE, 4)
        d.rect(x - 8, h - 34, 16, 8, SLIME)
    d.rect(16, 14, w - 32, h - 50, "#23301c", darken(SLIME, 0.4), 2.5, radius=18)
    d.rect(40, 9, w - 80, 4, HIGHLIGHT, radius=2, opacity=0.35)
    return pic


def head_slot():
    """The frame of a fighter's head on the zombie header."""
    pic = Picture("UIArt/BattleWindows/head_slot", 68, 68)
    d = pic.doc
    d.rect(3, 3, 62, 62, "#ffffff", OUTLINE, 4, radius=14)
    d.rect(7, 7, 54, 54, None, SLIME, 3, radius=11)
    return pic


def dead_mask():
    """Over a fallen fighter's head: dimmed, crossed out in red."""
    pic = Picture("UIArt/BattleWindows/dead_mask", 68, 68)
    d = pic.doc
    d.rect(3, 3, 62, 62, "#10141c", radius=14, opacity=0.6)
    for a, b in (((16, 16), (52, 52)), ((52, 16), (16, 52))):
        d.line([a, b], OUTLINE, 13)
        d.line([a, b], "#e8383f", 7)
    return pic


def warning_band():
    """The zombie wave warning: a red band between black-and-yellow hazard stripes."""
    w, h = 900, 112
    pic = Picture("UIArt/BattleWindows/warning_band", w, h)
    d = pic.doc
    d.rect(4, 4, w - 8, h - 8, "#1c1a20", OUTLINE, 5, radius=14)
    for y in (10, h - 28):
        d.rect(10, y, w - 20, 18, GOLD, radius=3)
        x = 14
        while x < w - 24:
            d.poly([(x, y + 18), (x + 14, y), (x + 26, y), (x + 12, y + 18)], "#1c1a20")
            x += 30
    d.rect(10, 30, w - 20, h - 60, d.linear([(0, lighten(RED, 0.2)), (1, darken(RED, 0.25))]), None)
    d.rect(30, 33, w - 60, 4, HIGHLIGHT, radius=2, opacity=0.3)
    for cx in (58, w - 58):
        d.poly([(cx, 34), (cx + 22, 76), (cx - 22, 76)], GOLD, OUTLINE, 4)
        d.rect(cx - 2.5, 46, 5, 16, OUTLINE, radius=2)
        d.circle(cx, 69, 3, OUTLINE)
    return pic


def pill(key, colour):
    """A short goal line's pill, sliced across."""
    w, h = 120, 48
    pic = Picture(key, w, h, (24, 22, 24, 22))
    d = pic.doc
    d.rect(3, 5, w - 6, h - 8, darken(colour, 0.5), radius=(h - 8) / 2)
    d.rect(3, 3, w - 6, h - 8, colour, OUTLINE, 4, radius=(h - 8) / 2)
    d.rect(22, 8, w - 44, 3, HIGHLIGHT, radius=1.5, opacity=0.3)
    return pic


def goal_pill():
    return pill("UIArt/BattleWindows/goal_pill", PLATE)


PICTURES = (score_frame, record_plate, bar_track, bar_fill_blue, bar_fill_red, bar_fill_safe_blue, bar_fill_safe_orange, vs_badge, btn_return, btn_scoreboard,
            icon_kill, icon_dead, icon_bomb, icon_flag, zombie_header, head_slot, dead_mask, warning_band, goal_pill)

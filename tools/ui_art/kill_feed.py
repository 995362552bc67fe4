"""The kill feed's pictures, under the keys the game builds from a fighter's side colour
("UI/img_" and "UI/border_" + "Blue", "Red" or "None", or in the colour-blind look "SafeBlue" or
"SafeOrange"): the name plate and the head frame of
each side, and the gun between killer and victim. Also the game-over ribbon."""
import math

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

from svg import Path

SIDES = {"Blue": "#3f8fe8", "Red": "#e8504a", "None": "#8a93a6", "SafeBlue": "#0072b2", "SafeOrange": "#e69f00"}
GOLD = "#ffd23f"


def name_plate(side):
    """The plate under a fighter's name, sliced across."""
    colour = SIDES[side]
    w, h = 100, 40
    pic = Picture("UI/img_" + side, w, h, (20, 18, 20, 18))
    d = pic.doc
    d.rect(2, 4, w - 4, h - 6, darken(colour, 0.5), radius=(h - 6) / 2)
    d.rect(2, 2, w - 4, h - 6, d.linear([(0, lighten(colour, 0.25)), (1, darken(colour, 0.15))]), OUTLINE, 3,
           radius=(h - 6) / 2)
    d.rect(18, 6, w - 36, 3, HIGHLIGHT, radius=1.5, opacity=0.35)
    return pic


def head_frame(side):
    """The frame around a fighter's head: a thick rim in the side's colour, open in the middle."""
    colour = SIDES[side]
    s = 48
    pic = Picture("UI/border_" + side, s, s)
    d = pic.doc
    d.rect(3, 3, s - 6, s - 6, None, OUTLINE, 7, radius=11)
    d.rect(3, 3, s - 6, s - 6, None, colour, 3.5, radius=11)
    d.rect(12, 4.5, s - 24, 1.5, HIGHLIGHT, radius=0.75, opacity=0.6)
    return pic


def killfeed_icon():
    """A chunky pistol pointing at the victim."""
    pic = Picture("UIArt/BattleWindows/killfeed_icon", 44, 32)
    d = pic.doc
    grip = Path().M(8, 14).L(20, 14).L(18, 28).L(8, 28).Z()
    d.path(grip, "#6a4a2a", OUTLINE, 3)
    d.rect(4, 5, 36, 11, d.linear([(0, "#cfd6e0"), (1, "#7a8494")]), OUTLINE, 3, radius=3)
    d.rect(36, 7, 5, 7, "#4a5260", OUTLINE, 2, radius=1)
    d.line([(20, 16), (24, 22), (18, 22)], OUTLINE, 2.5)
    d.rect(8, 7, 24, 2.5, HIGHLIGHT, radius=1.2, opacity=0.6)
    return pic


def gameover_banner():
    """The ribbon under the game-over words: red, gold-edged, with folded tails and two stars."""
    w, h = 660, 150
    pic = Picture("UIArt/BattleWindows/gameover_banner", w, h)
    d = pic.doc
    red = "#d8383f"
    cx, cy = w / 2, h / 2 + 6
    for s in (-1, 1):
        tail = [(cx + s * 240, cy - 34), (cx + s * 322, cy - 42), (cx + s * 296, cy + 2), (cx + s * 322, cy + 46),
                (cx + s * 240, cy + 38)]
        d.poly(tail, darken(red, 0.35), OUTLINE, 5)
        d.poly([(cx + s * 240, cy + 38), (cx + s * 262, cy + 52), (cx + s * 262, cy + 26)], darken(red, 0.6), OUTLINE, 4)
    d.rect(cx - 262, cy - 48, 524, 96, d.linear([(0, lighten(red, 0.35)), (0.5, red), (1, darken(red, 0.2))]),
           OUTLINE, 6, radius=14)
    d.rect(cx - 250, cy - 38, 500, 76, None, GOLD, 3, radius=9)
    d.rect(cx - 236, cy - 34, 472, 7, HIGHLIGHT, radius=3.5, opacity=0.35)
    for s in (-1, 1):
        pts = []
        for i in range(10):
            a = math.radians(-90 + i * 36)
            r = 20 if i % 2 == 0 else 9
            pts.append((cx + s * 212 + r * math.cos(a), cy + r * math.sin(a)))
        d.poly(pts, GOLD, OUTLINE, 3)
    return pic


PICTURES = tuple((lambda s=s: name_plate(s)) for s in SIDES) + tuple((lambda s=s: head_frame(s)) for s in SIDES) + \
    (killfeed_icon, gameover_banner)

"""The talent tree and the military rank strip: node badges, link dots, talent icons, rank cards,
award icons and the experience bar."""
import math
import re

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten
from svg import Path

GOLD = "#ffd23f"
STEEL = "#5d7fa8"
GREEN = "#4cc46a"


def _badge(key, rim, inside):
    """A round badge a talent icon sits in."""
    pic = Picture(key, 120, 120)
    d = pic.doc
    d.circle(60, 64, 54, darken(rim, 0.45))
    d.circle(60, 60, 54, d.linear([(0, lighten(rim, 0.3)), (1, darken(rim, 0.15))]), OUTLINE, 6)
    d.circle(60, 60, 40, d.radial([(0, lighten(inside, 0.25)), (1, inside)]), darken(rim, 0.35), 3)
    d.ellipse(44, 30, 16, 6, HIGHLIGHT, opacity=0.45, rotation=-20)
    return pic


def talent_node():
    return _badge("UIArt/talent_node", STEEL, "#2f4a6e")


def talent_node_on():
    """The unlocked mark: a gold ring with a glow, laid over the node."""
    pic = Picture("UIArt/talent_node_on", 140, 140)
    d = pic.doc
    d.circle(70, 70, 68, d.radial([(0, GOLD, 0), (0.7, GOLD, 0.0), (0.82, GOLD, 0.55), (1, GOLD, 0)], cx=0.5,
                                  cy=0.5, r=0.5))
    d.circle(70, 70, 57, None, OUTLINE, 9)
    d.circle(70, 70, 57, None, GOLD, 5)
    d.circle(70, 13, 7, d.shade(GOLD), OUTLINE, 3)
    return pic


def talent_dot():
    pic = Picture("UIArt/talent_dot", 20, 20)
    pic.doc.circle(10, 10, 7, d_shade(pic, GOLD), OUTLINE, 3)
    return pic


def talent_dot_dim():
    pic = Picture("UIArt/talent_dot_dim", 20, 20)
    pic.doc.circle(10, 10, 5, "#8b95a8", OUTLINE, 2, opacity=0.7)
    return pic


def d_shade(pic, colour):
    return pic.doc.shade(colour)


def _outline(text):
    """A path from its SVG text (absolute M, L, C and Z only)."""
    path, tokens = Path(), re.findall(r"[MLCZ]|-?[\d.]+", text)
    i = 0
    while i < len(tokens):
        cmd = tokens[i]
        count = {"M": 2, "L": 2, "C": 6, "Z": 0}[cmd]
        getattr(path, cmd)(*(float(t) for t in tokens[i + 1:i + 1 + count]))
        i += 1 + count
    return path


def _icon(key):
    return Picture(key, 64, 64)


def icon_health():
    pic = _icon("UIArt/talent_health")
    d = pic.doc
    d.path(_outline("M32 54 C10 40 6 28 10 20 C14 11 26 10 32 20 C38 10 50 11 54 20 C58 28 54 40 32 54 Z"),
           d.shade("#ef4b5a"), OUTLINE, 4)
    d.rect(28, 22, 8, 20, HIGHLIGHT, radius=2)
    d.rect(22, 28, 20, 8, HIGHLIGHT, radius=2)
    return pic


def icon_speed():
    pic = _icon("UIArt/talent_speed")
    d = pic.doc
    d.path(_outline("M22 14 L40 14 L40 40 L54 44 L54 52 L22 52 Z"), d.shade("#4cb3ef"), OUTLINE, 4)
    for y in (22, 32, 42):
        d.line([(6, y), (16, y)], HIGHLIGHT, 4)
    return pic


def icon_crit():
    pic = _icon("UIArt/talent_crit")
    d = pic.doc
    d.circle(32, 32, 22, d.shade("#ffffff"), OUTLINE, 4)
    d.circle(32, 32, 13, d.shade("#ef4b5a"), OUTLINE, 3)
    d.circle(32, 32, 4, OUTLINE)
    for a in range(4):
        x, y = math.cos(a * math.pi / 2), math.sin(a * math.pi / 2)
        d.line([(32 + 18 * x, 32 + 18 * y), (32 + 29 * x, 32 + 29 * y)], OUTLINE, 4)
    return pic


def icon_rebirth():
    pic = _icon("UIArt/talent_rebirth")
    d = pic.doc
    d.circle(32, 34, 22, d.shade("#f3f0e6"), OUTLINE, 4)
    d.rect(27, 6, 10, 7, d.shade(GOLD), OUTLINE, 3, radius=2)
    d.line([(32, 34), (32, 20)], OUTLINE, 4)
    d.line([(32, 34), (42, 38)], "#ef4b5a", 4)
    return pic


def icon_shield():
    pic = _icon("UIArt/talent_shield")
    d = pic.doc
    d.path(_outline("M32 6 L54 14 C54 36 46 50 32 58 C18 50 10 36 10 14 Z"), d.shade("#4cc46a"), OUTLINE, 4)
    d.path(_outline("M32 14 L46 19 C46 34 40 44 32 49 Z"), HIGHLIGHT, opacity=0.35)
    return pic


def icon_fire():
    pic = _icon("UIArt/talent_fire")
    d = pic.doc
    d.path(_outline("M32 58 C16 58 10 46 14 34 C18 24 26 20 24 6 C36 12 44 24 42 32 C46 28 48 24 48 20 "
           "C56 30 56 44 50 50 C46 55 40 58 32 58 Z"), d.shade("#ff8a2a"), OUTLINE, 4)
    d.path(_outline("M32 54 C24 54 22 46 26 40 C28 36 32 34 32 28 C38 34 42 40 40 46 C39 51 36 54 32 54 Z"), GOLD)
    return pic


def icon_defuse():
    pic = _icon("UIArt/talent_defuse")
    d = pic.doc
    d.line([(14, 50), (44, 20)], OUTLINE, 12)
    d.line([(14, 50), (44, 20)], "#b8c2cc", 6)
    d.circle(46, 18, 12, d.shade("#b8c2cc"), OUTLINE, 4)
    d.circle(50, 14, 5, "#2f4a6e")
    return pic


def icon_bomb():
    pic = _icon("UIArt/talent_bomb")
    d = pic.doc
    d.circle(28, 38, 20, d.shade("#3a3a48"), OUTLINE, 4)
    d.rect(34, 12, 10, 10, "#6a6a78", OUTLINE, 3, radius=2, )
    d.line([(40, 12), (48, 6), (54, 8)], "#8a5a2a", 3)
    d.circle(55, 8, 5, GOLD, "#ff8a2a", 2)
    d.ellipse(20, 30, 6, 4, HIGHLIGHT, opacity=0.45, rotation=-30)
    return pic


def rank_card():
    """A rank's card on the strip, sliced."""
    w, h = 120, 160
    pic = Picture("UIArt/rank_card", w, h, (40, 40, 40, 40))
    d = pic.doc
    d.rect(3, 7, w - 6, h - 10, darken(STEEL, 0.5), radius=26)
    d.rect(3, 3, w - 6, h - 10, d.linear([(0, lighten(STEEL, 0.35)), (1, STEEL)]), OUTLINE, 5, radius=26)
    d.rect(15, 15, w - 30, h - 34, "#eaf3ff", darken(STEEL, 0.3), 3, radius=16)
    return pic


def rank_card_now():
    """The card of the rank the player holds: gold."""
    w, h = 120, 160
    pic = Picture("UIArt/rank_card_now", w, h, (40, 40, 40, 40))
    d = pic.doc
    d.rect(3, 7, w - 6, h - 10, darken(GOLD, 0.5), radius=26)
    d.rect(3, 3, w - 6, h - 10, d.linear([(0, lighten(GOLD, 0.35)), (1, darken(GOLD, 0.1))]), OUTLINE, 5,
           radius=26)
    d.rect(15, 15, w - 30, h - 34, "#fff8e0", darken(GOLD, 0.35), 3, radius=16)
    return pic


def rank_button_locked():
    """A reachable-later award's button: grey with a padlock, nothing to press yet."""
    w, h = 120, 64
    pic = Picture("UIArt/rank_btn_locked", w, h, (30, 20, 30, 20))
    d = pic.doc
    d.rect(4, 8, w - 8, h - 12, "#59606c", radius=20)
    d.rect(4, 4, w - 8, h - 12, d.linear([(0, "#c9ced6"), (1, "#98a0ac")]), OUTLINE, 4, radius=20)
    d.rect(w / 2 - 9, 14, 18, 14, None, OUTLINE, 4, radius=8)
    d.rect(w / 2 - 12, 24, 24, 18, d.shade(GOLD), OUTLINE, 3, radius=4)
    return pic


def rank_button_bright():
    """A ready award: a green button with a warm glow around it."""
    w, h = 150, 92
    pic = Picture("UIArt/rank_btn_bright", w, h)
    d = pic.doc
    d.rect(2, 2, w - 4, h - 4, d.radial([(0, GOLD, 0.9), (0.6, GOLD, 0.5), (1, GOLD, 0)], cx=0.5, cy=0.5,
                                        r=0.55), radius=40)
    d.rect(19, 20, w - 38, h - 36, darken(GREEN, 0.45), radius=20)
    d.rect(19, 16, w - 38, h - 36, d.linear([(0, lighten(GREEN, 0.3)), (1, GREEN)]), OUTLINE, 4, radius=20)
    d.rect(34, 21, w - 68, 5, HIGHLIGHT, radius=2.5, opacity=0.5)
    return pic


def rank_awarded():
    """The collected award: a calm pill with a red tick that covers the button; its words sit on
    the right."""
    w, h = 140, 64
    pic = Picture("UIArt/rank_awarded", w, h)
    d = pic.doc
    d.rect(4, 8, w - 8, h - 12, "#8a7a5a", radius=20)
    d.rect(4, 4, w - 8, h - 12, d.linear([(0, "#fff4d8"), (1, "#ead9b0")]), OUTLINE, 4, radius=20)
    d.circle(30, 30, 16, None, "#d8383a", 4)
    d.line([(22, 30), (29, 37), (40, 23)], "#d8383a", 5)
    return pic


def award_talent():
    pic = _icon("UIArt/award_talent")
    d = pic.doc
    pts = []
    for i in range(10):
        r = 28 if i % 2 == 0 else 12
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((32 + r * math.cos(a), 34 + r * math.sin(a)))
    d.poly(pts, d.shade("#b06cf0"), OUTLINE, 4)
    return pic


def award_coin():
    pic = _icon("UIArt/award_coin")
    d = pic.doc
    d.circle(32, 34, 26, darken(GOLD, 0.4))
    d.circle(32, 31, 26, d.shade(GOLD), OUTLINE, 4)
    d.circle(32, 31, 17, None, darken(GOLD, 0.3), 3)
    d.rect(28, 22, 8, 18, darken(GOLD, 0.3), radius=3)
    return pic


def award_diamond():
    pic = _icon("UIArt/award_diamond")
    d = pic.doc
    d.poly([(14, 24), (24, 10), (40, 10), (50, 24), (32, 56)], d.shade("#5ad0ff"), OUTLINE, 4)
    d.poly([(14, 24), (50, 24)], None, OUTLINE, 3, close=False)
    d.poly([(24, 10), (28, 24), (32, 56), (36, 24), (40, 10)], None, darken("#5ad0ff", 0.3), 2, close=False)
    return pic


def award_role():
    """A fighter award: a paw print on a card."""
    pic = _icon("UIArt/award_role")
    d = pic.doc
    d.rect(6, 6, 52, 52, d.shade("#ff9f43"), OUTLINE, 4, radius=12)
    d.ellipse(32, 40, 12, 10, "#5a3a1a")
    for x, y in ((18, 26), (27, 18), (37, 18), (46, 26)):
        d.circle(x, y, 5, "#5a3a1a")
    return pic


def exp_bar_back():
    w, h = 120, 36
    pic = Picture("UIArt/exp_bar_back", w, h, (18, 10, 18, 10))
    d = pic.doc
    d.rect(2, 2, w - 4, h - 4, "#2a3550", OUTLINE, 4, radius=(h - 4) / 2)
    return pic


def exp_bar_fill():
    """The filled part: drawn at the bar's full width, the image fills it from the left."""
    w, h = 600, 24
    pic = Picture("UIArt/exp_bar_fill", w, h)
    d = pic.doc
    d.rect(0, 0, w, h, d.linear([(0, lighten(GREEN, 0.45)), (0.5, GREEN), (1, darken(GREEN, 0.2))]),
           radius=h / 2)
    d.rect(12, 4, w - 24, 4, HIGHLIGHT, radius=2, opacity=0.5)
    return pic


PICTURES = (talent_node, talent_node_on, talent_dot, talent_dot_dim, icon_health, icon_speed, icon_crit,
            icon_rebirth, icon_shield, icon_fire, icon_defuse, icon_bomb, rank_card, rank_card_now,
            rank_button_locked, rank_button_bright, rank_awarded, award_talent, award_coin, award_diamond,
            award_role, exp_bar_back, exp_bar_fill)

"""The end of a match: the podium and its stages, medals, the MVP badge, the result ribbons and the
light behind them; the scoreboard's rows, header strip and player marker; the summary's
experience bar, reward boxes and the green double-reward video button.

The row backgrounds are asked for by fixed keys ("UI/tips_Play" and its kin), so they are written
beside the panel layouts under assets/UI."""
import math

from buttons import button
from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten, mix
from svg import Path

GOLD = "#ffc62e"
SILVER = "#b9c8dc"
BRONZE = "#e39256"
RED = "#e8504a"
GREEN = "#5ccf4a"


def _star(cx, cy, r, inner=0.45, turn=-90):
    pts = []
    for i in range(10):
        a = math.radians(turn + i * 36)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def _block(d, x, y, w, h, colour, top=30):
    """One podium step standing on the bottom edge: a lit top face over a front face."""
    d.rect(x, y + 6, w, h - 6, darken(colour, 0.5), radius=10)  # drop shadow lip
    d.rect(x, y + top - 6, w, h - top, d.linear([(0, colour), (1, darken(colour, 0.22))]), OUTLINE, 6, radius=10)
    d.rect(x, y, w, top, d.linear([(0, lighten(colour, 0.55)), (1, lighten(colour, 0.2))]), OUTLINE, 6, radius=10)
    d.rect(x + 18, y + 7, w - 36, 5, HIGHLIGHT, radius=2.5, opacity=0.5)
    # A soft glint down the front's left side.
    d.rect(x + 14, y + top + 8, 10, h - top - 30, HIGHLIGHT, radius=5, opacity=0.22)


def podium_single():
    """The free-for-all podium: the winner's step in the middle, second on the left, third on the
    right; a star on each front above where the name plate sits."""
    w, h = 900, 300
    pic = Picture("UIArt/podium_single", w, h)
    d = pic.doc
    d.ellipse(w / 2, h - 10, w / 2 - 10, 12, OUTLINE, opacity=0.25)
    _block(d, 40, 110, 270, h - 114, SILVER)
    _block(d, 590, 160, 270, h - 164, BRONZE)
    _block(d, 300, 40, 300, h - 44, GOLD)
    for cx, cy, r, colour in ((450, 210, 26, GOLD), (175, 250, 20, SILVER), (725, 270, 16, BRONZE)):
        d.poly(_star(cx, cy, r), lighten(colour, 0.5), darken(colour, 0.45), 4)
    return pic


def _stage(key, colour):
    """A long platform for a row of fighters, sliced across: a lit top face, a front with a
    trim line, rounded ends inside the border."""
    w, h = 240, 150
    pic = Picture(key, w, h, (60, 40, 60, 56))
    d = pic.doc
    d.rect(4, 10, w - 8, h - 14, darken(colour, 0.5), radius=14)
    d.rect(4, 30, w - 8, h - 38, d.linear([(0, colour), (1, darken(colour, 0.25))]), OUTLINE, 6, radius=14)
    d.rect(4, 4, w - 8, 36, d.linear([(0, lighten(colour, 0.55)), (1, lighten(colour, 0.2))]), OUTLINE, 6, radius=14)
    d.rect(24, 11, w - 48, 5, HIGHLIGHT, radius=2.5, opacity=0.5)
    d.rect(20, h - 34, w - 40, 6, darken(colour, 0.35), radius=3, opacity=0.8)
    return pic


def stage_gold():
    return _stage("UIArt/stage_gold", GOLD)


def stage_silver():
    return _stage("UIArt/stage_silver", SILVER)


def _medal(key, colour):
    """A round medal on a two-tailed ribbon, a star in its middle."""
    w, h = 64, 84
    pic = Picture(key, w, h)
    d = pic.doc
    d.poly([(14, 4), (30, 4), (38, 42), (24, 48)], d.linear([(0, lighten(RED, 0.2)), (1, RED)]), OUTLINE, 4)
    d.poly([(50, 4), (34, 4), (26, 42), (40, 48)], d.linear([(0, "#5aa8f0"), (1, "#3a78c8")]), OUTLINE, 4)
    d.circle(32, 56, 24, d.shade(colour, 0.45, 0.25), OUTLINE, 4)
    d.circle(32, 56, 16, None, darken(colour, 0.35), 3)
    d.poly(_star(32, 56, 11), lighten(colour, 0.6), darken(colour, 0.4), 2.5)
    return pic


def medal_gold():
    return _medal("UIArt/medal_gold", GOLD)


def medal_silver():
    return _medal("UIArt/medal_silver", SILVER)


def medal_bronze():
    return _medal("UIArt/medal_bronze", BRONZE)


def mvp_badge():
    """The MVP badge: a gold plate with red ribbon tails and a crown of three stars; the panels
    write "MVP" on the plate."""
    w, h = 180, 100
    pic = Picture("UIArt/mvp_badge", w, h)
    d = pic.doc
    d.poly([(16, 52), (40, 46), (40, 86), (26, 78), (6, 86)], d.linear([(0, lighten(RED, 0.15)), (1, darken(RED, 0.2))]),
           OUTLINE, 4)
    d.poly([(164, 52), (140, 46), (140, 86), (154, 78), (174, 86)],
           d.linear([(0, lighten(RED, 0.15)), (1, darken(RED, 0.2))]), OUTLINE, 4)
    d.rect(26, 30, 128, 56, darken(GOLD, 0.45), radius=16)
    d.rect(26, 26, 128, 56, d.linear([(0, lighten(GOLD, 0.45)), (0.6, GOLD), (1, darken(GOLD, 0.12))]), OUTLINE, 5,
           radius=16)
    d.rect(36, 33, 108, 42, None, lighten(GOLD, 0.6), 2.5, radius=11, opacity=0.8)
    for cx, cy, r in ((66, 18, 10), (90, 12, 13), (114, 18, 10)):
        d.poly(_star(cx, cy, r), d.shade("#fff0a0", 0.3, 0.1), OUTLINE, 3.5)
    return pic


def name_plate():
    """A dark plate for a name on the podium, sliced across."""
    w, h = 120, 48
    pic = Picture("UIArt/name_plate", w, h, (24, 20, 24, 20))
    d = pic.doc
    d.rect(3, 3, w - 6, h - 6, OUTLINE, lighten(OUTLINE, 0.35), 3, radius=(h - 6) / 2, opacity=0.82)
    d.rect(20, 8, w - 40, 3, HIGHLIGHT, radius=1.5, opacity=0.25)
    return pic


def result_rays():
    """Light fanning out behind the podium: sixteen wedges fading towards the rim."""
    size = 720
    pic = Picture("UIArt/result_rays", size, size)
    d = pic.doc
    c = size / 2
    p = Path()
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        p.M(c, c)
        p.L(c + c * math.cos(a0), c + c * math.sin(a0))
        p.L(c + c * math.cos(a1), c + c * math.sin(a1))
        p.Z()
    d.circle(c, c, c, d.radial([(0, "#fff3b0", 0.55), (0.6, "#ffe070", 0.12), (1, "#ffe070", 0)], 0.5, 0.5, 0.5))
    d.path(p, d.radial([(0, "#fff6c8", 0.7), (0.7, "#ffe07a", 0.18), (1, "#ffe07a", 0)], 0.5, 0.5, 0.5))
    return pic


def _ribbon(key, colour):
    """A banner with folded tails for the result word, sliced across."""
    w, h = 360, 110
    pic = Picture(key, w, h, (100, 34, 100, 30))
    d = pic.doc
    tail = darken(colour, 0.25)
    d.poly([(4, 40), (72, 40), (72, 100), (4, 100), (28, 70)], tail, OUTLINE, 5)
    d.poly([(w - 4, 40), (w - 72, 40), (w - 72, 100), (w - 4, 100), (w - 28, 70)], tail, OUTLINE, 5)
    d.poly([(56, 84), (72, 100), (72, 84)], darken(colour, 0.55), OUTLINE, 4)
    d.poly([(w - 56, 84), (w - 72, 100), (w - 72, 84)], darken(colour, 0.55), OUTLINE, 4)
    d.rect(48, 10, w - 96, 76, darken(colour, 0.45), radius=12)
    d.rect(48, 6, w - 96, 76, d.linear([(0, lighten(colour, 0.35)), (0.6, colour), (1, darken(colour, 0.1))]), OUTLINE,
           6, radius=12)
    d.rect(66, 14, w - 132, 6, HIGHLIGHT, radius=3, opacity=0.45)
    return pic


def ribbon_win():
    return _ribbon("UIArt/ribbon_win", "#f5a623")


def ribbon_lose():
    return _ribbon("UIArt/ribbon_lose", "#7a8fb0")


def header_strip():
    """The dark band behind the scoreboard's column names, sliced across."""
    w, h = 120, 44
    pic = Picture("UIArt/header_strip", w, h, (22, 18, 22, 18))
    d = pic.doc
    d.rect(2, 2, w - 4, h - 4, mix(OUTLINE, "#3f7fd8", 0.35), radius=14, opacity=0.85)
    return pic


def row_arrow():
    """The marker on the player's own row: a fat yellow arrow pointing at the name."""
    pic = Picture("UIArt/row_arrow", 40, 44)
    d = pic.doc
    d.poly([(4, 12), (20, 12), (20, 3), (37, 22), (20, 41), (20, 32), (4, 32)], d.shade("#ffd23f", 0.4, 0.2), OUTLINE,
           4)
    return pic


def _row(key, colour, rim):
    """A scoreboard row: a rounded bar with a bright rim, sliced both ways."""
    w, h = 160, 64
    pic = Picture(key, w, h, (30, 24, 30, 24))
    d = pic.doc
    d.rect(3, 6, w - 6, h - 8, darken(rim, 0.45), radius=18)
    d.rect(3, 3, w - 6, h - 8, d.linear([(0, lighten(colour, 0.25)), (1, colour)]), rim, 4, radius=18)
    d.rect(22, 8, w - 44, 4, HIGHLIGHT, radius=2, opacity=0.45)
    return pic


def tips_play():
    return _row("UI/tips_Play", "#ffe07a", "#d08a10")


def tips_players():
    return _row("UI/tips_Players", "#f4f1e8", "#8a93a8")


def tips_play1():
    return _row("UI/tips_Play1", "#7cc0f8", "#2a6ab8")


def tips_play2():
    return _row("UI/tips_Play2", "#f8867a", "#b83a30")


def tips_play_safe_blue():
    """A blue side's row in the colour-blind look."""
    return _row("UI/tips_PlaySafeBlue", "#5aa6e0", "#005a8e")


def tips_play_safe_orange():
    """The other side's row in the colour-blind look."""
    return _row("UI/tips_PlaySafeOrange", "#f8c050", "#b07800")


def summary_exp_frame():
    """The experience bar's track, sliced across."""
    w, h = 120, 38
    pic = Picture("UIArt/summary_exp_frame", w, h, (20, 16, 20, 16))
    d = pic.doc
    d.rect(3, 3, w - 6, h - 6, "#3a3040", OUTLINE, 5, radius=(h - 6) / 2)
    d.rect(10, 9, w - 20, h - 18, "#1e1826", radius=(h - 18) / 2)
    return pic


def summary_exp_fill():
    """The bar's fill at the size the summary shows it: a filled image is cut, not stretched."""
    w, h = 284, 18
    pic = Picture("UIArt/summary_exp_fill", w, h)
    d = pic.doc
    d.rect(0, 0, w, h, d.linear([(0, "#9af06a"), (0.55, "#4cc83a"), (1, "#2e9a2a")]), radius=h / 2)
    d.rect(8, 3, w - 16, 4, HIGHLIGHT, radius=2, opacity=0.5)
    return pic


def reward_box():
    """The sunken box a reward's icon and count sit in, sliced both ways."""
    w, h = 120, 84
    pic = Picture("UIArt/reward_box", w, h, (30, 30, 30, 30))
    d = pic.doc
    d.rect(3, 3, w - 6, h - 6, "#f3dcae", darken("#f0a030", 0.35), 4, radius=22)
    d.rect(9, 9, w - 18, 8, darken("#f3dcae", 0.12), radius=4, opacity=0.7)
    return pic


def btn_video():
    """The double-reward button: a green slab the video sign (the revive window's) and its words
    sit on."""
    return button("UIArt/btn_video", GREEN)


PICTURES = (podium_single, stage_gold, stage_silver, medal_gold, medal_silver, medal_bronze, mvp_badge, name_plate,
            result_rays, ribbon_win, ribbon_lose, header_strip, row_arrow, tips_play, tips_players, tips_play1,
            tips_play2, tips_play_safe_blue, tips_play_safe_orange, summary_exp_frame, summary_exp_fill, reward_box,
            btn_video)

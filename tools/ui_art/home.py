"""The home screen: round-cornered icon plates for every button (the label is a text in the
layout), the two big mode buttons, the red point, the stage the fighter stands on and the two
treasure chests of the wallet buttons. Icons reuse the battle's coin, diamond, guns, heads and
rank badges, so the home screen shows the same things the battle does."""
import math
import os
import sys

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten, mix

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

import guns  # noqa: E402
import icons  # noqa: E402
import ui_effects  # noqa: E402
from animals import BY_RES  # noqa: E402

PLATE = 104
WEAPON_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Config",
                            "WeaponTable.json")


def _star(cx, cy, r, inner=0.45, points=5, turn=-90):
    return ui_effects.star(cx, cy, r, inner, points, turn)


def _plate(key, colour, size=PLATE):
    """A chunky rounded tile with a darker lip below and a shine along the top."""
    pic = Picture(key, size, size)
    d = pic.doc
    r = size * 0.26
    d.rect(4, 9, size - 8, size - 12, darken(colour, 0.45), OUTLINE, 5, radius=r)
    d.rect(4, 4, size - 8, size - 13, d.radial([(0, lighten(colour, 0.45)), (0.6, colour), (1, darken(colour, 0.12))],
                                               0.4, 0.25, 0.9), OUTLINE, 5, radius=r)
    d.rect(size * 0.24, 10, size * 0.52, 6, HIGHLIGHT, radius=3, opacity=0.5)
    return pic, d


def _place(d, other, box):
    """Embeds `other` scaled to fit the square box (x, y, size), centred."""
    x0, y0, x1, y1 = other.bounds
    x, y, s = box
    k = s / max(x1 - x0, y1 - y0)
    ox = x + (s - (x1 - x0) * k) / 2 - x0 * k
    oy = y + (s - (y1 - y0) * k) / 2 - y0 * k
    d.embed(other, (k, 0, 0, k, ox, oy))


def _gun(gun_id, gilded=False):
    return guns.draw(gun_id, guns.mounts(WEAPON_TABLE)[gun_id], gilded)


def icon_sign():
    """A calendar page with a tick: the seven-day sign-in."""
    pic, d = _plate("UIArt/Home/icon_sign", "#4fb3f0")
    d.rect(22, 26, 60, 56, "#ffffff", OUTLINE, 4, radius=8)
    d.rect(22, 26, 60, 16, d.shade("#e8504a", 0.3, 0.1), OUTLINE, 4, radius=6)
    for x in (36, 68):
        d.rect(x - 3, 20, 6, 14, "#f4f4fa", OUTLINE, 3, radius=3)
    d.line([(36, 62), (47, 72), (68, 50)], "#3fae5a", 7)
    return pic


def icon_activity():
    """A gold trophy: the activity goals."""
    pic, d = _plate("UIArt/Home/icon_activity", "#9a6ae0")
    gold = "#ffc62e"
    d.path(_cup(), d.shade(gold, 0.45, 0.12), OUTLINE, 4)
    d.rect(44, 66, 16, 8, darken(gold, 0.2), OUTLINE, 3)
    d.rect(34, 74, 36, 10, d.shade("#a86a30", 0.3, 0.1), OUTLINE, 4, radius=3)
    d.poly(_star(52, 44, 9), "#fff6c8", darken(gold, 0.4), 2)
    return pic


def _cup():
    from svg import Path
    p = Path().M(30, 24).L(74, 24).C(74, 50, 66, 64, 52, 66).C(38, 64, 30, 50, 30, 24).Z()
    p.M(30, 30).C(18, 30, 18, 48, 32, 50)
    p.M(74, 30).C(86, 30, 86, 48, 72, 50)
    return p


def icon_rank():
    """The rank badge of a corporal on a green tile."""
    pic, d = _plate("UIArt/Home/icon_rank", "#4caf50")
    _place(d, icons.rank_badge(8), (12, 10, 80))
    return pic


def icon_draw():
    """The lucky wheel: coloured slices, a hub and the pointer on top."""
    pic, d = _plate("UIArt/Home/icon_draw", "#f08a3a")
    cx, cy, r = 52, 56, 30
    colours = ("#e8504a", "#ffd23f", "#3f9fe0", "#5fd04a", "#9a6ae0", "#ff8fc0")
    for i, c in enumerate(colours):
        a0, a1 = math.radians(i * 60 - 90), math.radians((i + 1) * 60 - 90)
        d.poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos((a0 + a1) / 2) * 1.0,
                                                                              cy + r * math.sin((a0 + a1) / 2)),
                (cx + r * math.cos(a1), cy + r * math.sin(a1))], c)
    d.circle(cx, cy, r, None, OUTLINE, 5)
    d.circle(cx, cy, 8, d.shade("#ffd23f"), OUTLINE, 3)
    d.poly([(cx - 8, 18), (cx + 8, 18), (cx, 32)], d.shade("#e8504a"), OUTLINE, 3)
    return pic


def icon_gold_gun():
    """The golden gun offer: a gilded assault rifle on a royal purple tile."""
    pic, d = _plate("UIArt/Home/icon_gold_gun", "#7a4ad0")
    _place(d, _gun(5, gilded=True), (12, 18, 80))
    d.poly(_star(80, 26, 8, 0.4, 4, 0), "#fff6c8")
    return pic


def icon_limited_role():
    """A fighter's head with a clock: the fighter offered for a limited time."""
    pic, d = _plate("UIArt/Home/icon_limited_role", "#e8504a")
    _place(d, icons.head_icon(BY_RES["Tiger"]), (14, 14, 66))
    d.circle(74, 72, 16, "#ffffff", OUTLINE, 4)
    d.line([(74, 72), (74, 62)], OUTLINE, 3.5)
    d.line([(74, 72), (81, 76)], OUTLINE, 3.5)
    return pic


def icon_intensify():
    """Talents: a star on a rising arrow."""
    pic, d = _plate("UIArt/Home/icon_intensify", "#2fb8a8")
    d.poly([(52, 16), (80, 46), (64, 46), (64, 84), (40, 84), (40, 46), (24, 46)], d.shade("#ffd23f", 0.45, 0.12),
           OUTLINE, 4)
    d.poly(_star(52, 58, 12), "#fff6c8", darken("#ffd23f", 0.45), 2.5)
    return pic


def icon_weapons():
    """The gun shop: an assault rifle."""
    pic, d = _plate("UIArt/Home/icon_weapons", "#3f7fd8")
    _place(d, _gun(5), (10, 14, 84))
    return pic


def icon_role():
    """The fighter shop: a dog's head."""
    pic, d = _plate("UIArt/Home/icon_role", "#f0a030")
    _place(d, icons.head_icon(BY_RES["Dog"]), (14, 12, 76))
    return pic


def icon_sidebar():
    """The platform's side bar: a panel sliding in from the side with an arrow."""
    pic, d = _plate("UIArt/Home/icon_sidebar", "#3fae5a")
    d.rect(52, 20, 32, 64, "#ffffff", OUTLINE, 4, radius=8)
    for y in (34, 48, 62):
        d.rect(60, y, 16, 6, "#9ad0ff", radius=3)
    d.poly([(18, 52), (38, 36), (38, 46), (48, 46), (48, 58), (38, 58), (38, 68)], d.shade("#ffd23f"), OUTLINE, 3.5)
    return pic


def icon_more_game():
    """More games: four little tiles."""
    pic, d = _plate("UIArt/Home/icon_more_game", "#ff6fa0")
    for i, c in enumerate(("#ffd23f", "#5fd04a", "#3f9fe0", "#ffffff")):
        x, y = 24 + (i % 2) * 30, 24 + (i // 2) * 30
        d.rect(x, y, 24, 24, d.shade(c, 0.3, 0.1), OUTLINE, 3.5, radius=6)
    return pic


def _chest(d, x, y, w, h, wood, band):
    """A treasure chest with an open lid; its top edge at y."""
    lid_h = h * 0.34
    d.rect(x, y + lid_h, w, h - lid_h, d.shade(wood, 0.25, 0.15), OUTLINE, 4, radius=6)
    d.rect(x - 2, y + lid_h - 6, w + 4, 12, d.shade(band, 0.4, 0.1), OUTLINE, 3.5, radius=4)
    d.rect(x + w / 2 - 7, y + lid_h, 14, 16, d.shade(band, 0.4, 0.1), OUTLINE, 3, radius=3)
    d.poly([(x + 4, y + lid_h - 6), (x + 10, y), (x + w - 10, y), (x + w - 4, y + lid_h - 6)],
           d.shade(darken(wood, 0.1), 0.2, 0.15), OUTLINE, 4)


def icon_gold_box():
    """A chest full of coins: the coin page of the wallet."""
    pic, d = _plate("UIArt/Home/icon_gold_box", "#ffb02e")
    _chest(d, 20, 46, 64, 40, "#a8642e", "#ffd23f")
    for cx, cy in ((38, 42), (54, 36), (66, 44)):
        _place(d, ui_effects.coin(48), (cx - 12, cy - 12, 24))
    return pic


def icon_diamond_box():
    """A chest full of diamonds: the diamond page of the wallet."""
    pic, d = _plate("UIArt/Home/icon_diamond_box", "#5fb0f0")
    _chest(d, 20, 46, 64, 40, "#7a4ad0", "#9ad0ff")
    for cx, cy in ((38, 42), (56, 36), (68, 45)):
        _place(d, ui_effects.diamond(48), (cx - 12, cy - 12, 24))
    return pic


def _mode_button(key, colour, draw, w=250, h=150):
    pic = Picture(key, w, h)
    d = pic.doc
    d.rect(4, 12, w - 8, h - 16, darken(colour, 0.45), OUTLINE, 6, radius=30)
    d.rect(4, 4, w - 8, h - 18, d.linear([(0, lighten(colour, 0.4)), (0.55, colour), (1, darken(colour, 0.12))]),
           OUTLINE, 6, radius=30)
    d.rect(36, 12, w - 72, 8, HIGHLIGHT, radius=4, opacity=0.5)
    draw(d)
    return pic


def btn_athletics():
    """The competitive modes: two rifles crossed behind a crosshair, on a red card. The label
    sits on the lower part."""
    def draw(d):
        gun = _gun(10)
        for turn in (-28, 28):
            a = math.radians(turn)
            x0, y0, x1, y1 = gun.bounds
            k = 130 / (x1 - x0)
            cx, cy = 125, 50
            ox = cx - k * ((x0 + x1) / 2 * math.cos(a) - (y0 + y1) / 2 * math.sin(a))
            oy = cy - k * ((x0 + x1) / 2 * math.sin(a) + (y0 + y1) / 2 * math.cos(a))
            d.embed(gun, (k * math.cos(a), k * math.sin(a), -k * math.sin(a), k * math.cos(a), ox, oy))
        d.circle(125, 50, 22, None, OUTLINE, 9)
        d.circle(125, 50, 22, None, "#ffffff", 4)
        for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
            d.line([(125 + dx * 14, 50 + dy * 14), (125 + dx * 32, 50 + dy * 32)], OUTLINE, 8)
            d.line([(125 + dx * 15, 50 + dy * 15), (125 + dx * 31, 50 + dy * 31)], "#ffffff", 3.5)
    return _mode_button("UIArt/Home/btn_athletics", "#e8504a", draw)


def btn_leisure():
    """The leisure modes: a ringed planet and a grenade on a green card."""
    def draw(d):
        d.ellipse(105, 50, 46, 12, None, OUTLINE, 9, rotation=-14)
        d.circle(105, 50, 28, d.shade("#9a78e0", 0.4, 0.15), OUTLINE, 5)
        d.ellipse(105, 50, 46, 12, None, "#ffd23f", 4.5, rotation=-14)
        d.circle(96, 42, 6, lighten("#9a78e0", 0.4), opacity=0.8)
        d.circle(168, 56, 18, d.shade("#5d7a3a", 0.35, 0.15), OUTLINE, 4.5)
        d.rect(160, 30, 16, 10, d.shade("#9aa0b4"), OUTLINE, 3.5, radius=2)
        d.line([(176, 34), (188, 44)], OUTLINE, 4)
        d.circle(190, 46, 5, None, OUTLINE, 3)
        for x in (160, 168, 176):
            d.line([(x, 46), (x, 68)], darken("#5d7a3a", 0.35), 2.5)
    return _mode_button("UIArt/Home/btn_leisure", "#3fae5a", draw)


def red_point():
    """The dot that marks a button with a reward waiting."""
    pic = Picture("UIArt/Home/red_point", 30, 30)
    d = pic.doc
    d.circle(15, 15, 11.5, d.shade("#ff3a30", 0.4, 0.15), "#ffffff", 3.5)
    d.ellipse(11, 10.5, 4, 2.5, "#ffffff", opacity=0.75, rotation=-30)
    return pic


def stage():
    """The round platform the fighter stands on: a lit top and a stepped rim."""
    w, h = 440, 110
    pic = Picture("UIArt/Home/stage", w, h)
    d = pic.doc
    d.ellipse(w / 2, 62, 210, 40, darken("#3f7fd8", 0.45), OUTLINE, 6)
    d.rect(10, 44, w - 20, 18, darken("#3f7fd8", 0.3))
    d.ellipse(w / 2, 44, 210, 38, d.radial([(0, lighten("#6ab0ff", 0.45)), (0.7, "#4f90e0"), (1, "#2f6ab8")],
                                            0.5, 0.35, 0.7), OUTLINE, 6)
    d.ellipse(w / 2, 44, 160, 26, None, "#ffffff", 4, opacity=0.35)
    d.ellipse(w / 2 - 60, 34, 50, 8, "#ffffff", opacity=0.3)
    return pic


def title_plate():
    """The bar behind a menu's title: a gold ribbon, sliced across."""
    w, h = 240, 70
    pic = Picture("UIArt/Home/title_plate", w, h, (46, 18, 46, 18))
    d = pic.doc
    gold = "#ffc62e"
    d.rect(4, 10, w - 8, h - 16, darken(gold, 0.45), radius=22)
    d.rect(4, 4, w - 8, h - 16, d.linear([(0, lighten(gold, 0.35)), (1, darken(gold, 0.1))]), OUTLINE, 5, radius=22)
    d.rect(30, 10, w - 60, 5, HIGHLIGHT, radius=2.5, opacity=0.5)
    return pic


def label_plate():
    """The dark pill under a home button's icon, where its name sits; sliced across."""
    w, h = 120, 34
    pic = Picture("UIArt/Home/label_plate", w, h, (17, 8, 17, 8))
    d = pic.doc
    d.rect(2, 2, w - 4, h - 4, mix(OUTLINE, "#3a2a50", 0.5), "#ffffff", 2.5, radius=(h - 4) / 2)
    return pic


PICTURES = (icon_sign, icon_activity, icon_rank, icon_draw, icon_gold_gun, icon_limited_role, icon_intensify,
            icon_weapons, icon_role, icon_sidebar, icon_more_game, icon_gold_box, icon_diamond_box, btn_athletics,
            btn_leisure, red_point, stage, title_plate, label_plate)

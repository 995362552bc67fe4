"""The battle controls and the overlays over the units: the stick's ring and knob, the round
fire, jump, grenade, reload, plant and defuse buttons with their signs, the radial fill over a
button, the counters' plates, the key caps, and the health bars ("UI/blood_Blue", "UI/blood_Red")
with their frame, the shield over them, the name plate and the reload mark."""
import math

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

GOLD = "#ffd23f"
BLUE = "#3f8fe8"
RED = "#e8504a"
BONE = "#f4f0e6"

# The buttons' diameters as the layout shows them; each picture is drawn at that size.
FIRE, JUMP, GRENADE, RELOAD, BOMB = 150, 108, 96, 84, 104


def _p(key):
    return "UIArt/PlayUI/" + key


# The stick -----------------------------------------------------------------------------------------

def stick_ring():
    """The stick's base: a see-through dark disc in a bright rim, with the two ways it steers."""
    size = 200
    pic = Picture(_p("stick_ring"), size, size)
    d = pic.doc
    c = size / 2
    d.circle(c, c, 92, "#1a2238", OUTLINE, 5, opacity=0.45)
    d.circle(c, c, 86, None, HIGHLIGHT, 5, opacity=0.7)
    d.circle(c, c, 58, None, HIGHLIGHT, 2.5, opacity=0.25)
    for s in (-1, 1):
        x = c + s * 66
        d.poly([(x + s * 12, c), (x - s * 6, c - 16), (x - s * 6, c + 16)], HIGHLIGHT, OUTLINE, 3, opacity=0.85)
    return pic


def stick_knob():
    """The knob: a glossy ball the finger pushes around inside the ring."""
    size = 96
    pic = Picture(_p("stick_knob"), size, size)
    d = pic.doc
    c = size / 2
    d.circle(c, c + 3, 42, darken("#c8d2e6", 0.4))
    d.circle(c, c, 42, d.shade("#eef2fa", 0.3, 0.2), OUTLINE, 5)
    d.circle(c, c, 26, None, darken("#c8d2e6", 0.15), 3)
    d.ellipse(c - 10, c - 20, 16, 7, HIGHLIGHT, opacity=0.7, rotation=-20)
    return pic


# Round buttons -------------------------------------------------------------------------------------

def round_button(key, size, colour, sign):
    """A round slab with a darker lip below it, lit from above; `sign(d, c, r)` draws its sign
    around the centre c with the face's radius r."""
    pic = Picture(_p(key), size, size)
    d = pic.doc
    c = size / 2
    r = size / 2 - 6
    d.circle(c, c + 4, r, darken(colour, 0.45), OUTLINE, 5)
    d.circle(c, c, r, d.linear([(0, lighten(colour, 0.35)), (0.6, colour), (1, darken(colour, 0.12))]), OUTLINE, 5)
    d.circle(c, c, r - 7, None, lighten(colour, 0.45), 2.5, opacity=0.6)
    d.ellipse(c, c - r * 0.58, r * 0.5, r * 0.16, HIGHLIGHT, opacity=0.45)
    sign(d, c, r)
    return pic


def _crosshair(d, c, r):
    k = r / 60
    d.circle(c, c, 30 * k, None, OUTLINE, 14 * k)
    d.circle(c, c, 30 * k, None, HIGHLIGHT, 7 * k)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        a, b = (c + dx * 16 * k, c + dy * 16 * k), (c + dx * 44 * k, c + dy * 44 * k)
        d.line([a, b], OUTLINE, 14 * k)
        d.line([a, b], HIGHLIGHT, 7 * k)
    d.circle(c, c, 6 * k, HIGHLIGHT, OUTLINE, 3 * k)


def btn_fire():
    """Fire: the biggest button, hot red with a white crosshair."""
    return round_button("btn_fire", FIRE, "#f05a3c", _crosshair)


def _arrow_up(d, c, r):
    k = r / 48
    d.poly([(c, c - 30 * k), (c + 26 * k, c - 2 * k), (c + 11 * k, c - 2 * k), (c + 11 * k, c + 28 * k),
            (c - 11 * k, c + 28 * k), (c - 11 * k, c - 2 * k), (c - 26 * k, c - 2 * k)], HIGHLIGHT, OUTLINE, 5 * k)


def btn_jump():
    """Jump: blue, a fat arrow up."""
    return round_button("btn_jump", JUMP, "#3f9fe0", _arrow_up)


def _grenade(d, c, r):
    k = r / 42
    body = "#4a6a32"
    d.ellipse(c - 2 * k, c + 6 * k, 17 * k, 19 * k, d.shade(body, 0.4), OUTLINE, 4 * k)
    for dy in (-3, 7, 17):
        d.line([(c - 14 * k, c + dy * k), (c + 10 * k, c + dy * k)], darken(body, 0.35), 2.5 * k)
    d.rect(c - 9 * k, c - 19 * k, 14 * k, 9 * k, "#9aa0aa", OUTLINE, 3.5 * k, radius=2 * k)
    d.line([(c + 4 * k, c - 16 * k), (c + 16 * k, c - 10 * k), (c + 15 * k, c + 4 * k)], "#d8dce2", 4 * k)
    d.circle(c + 15 * k, c - 21 * k, 5 * k, None, GOLD, 3 * k)
    d.ellipse(c - 9 * k, c - 2 * k, 5 * k, 3 * k, HIGHLIGHT, opacity=0.5, rotation=-30)


def btn_grenade():
    """Grenade: green, a pineapple grenade with its pin."""
    return round_button("btn_grenade", GRENADE, "#58b848", _grenade)


def _arc(cx, cy, radius, start, end, steps=10):
    """Points along a circle from `start` to `end` degrees (screen angles, clockwise)."""
    return [(cx + radius * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + radius * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def _circling_arrows(d, c, r, colour, k):
    """Two arrows chasing each other round a circle: the reload sign."""
    for start in (200, 20):
        arc = _arc(c, c, r, start, start + 125)
        d.line(arc, OUTLINE, 11 * k, smooth=True)
        d.line(arc, colour, 5.5 * k, smooth=True)
        x, y = arc[-1]
        a = math.radians(start + 125)
        tx, ty = -math.sin(a), math.cos(a)  # along the way round
        nx, ny = math.cos(a), math.sin(a)   # outwards
        head = [(x + tx * 10 * k, y + ty * 10 * k), (x + nx * 9 * k, y + ny * 9 * k), (x - nx * 9 * k, y - ny * 9 * k)]
        d.poly(head, colour, OUTLINE, 3 * k)


def btn_reload():
    """Reload: yellow, two arrows chasing each other."""
    return round_button("btn_reload", RELOAD, "#ffc62e", lambda d, c, r: _circling_arrows(d, c, r * 0.5, HIGHLIGHT, r / 36))


def _c4(d, c, r):
    k = r / 46
    d.rect(c - 24 * k, c - 12 * k, 48 * k, 30 * k, "#b8844a", OUTLINE, 4 * k, radius=4 * k)
    for x in (-12, 0, 12):
        d.line([(c + x * k, c - 10 * k), (c + x * k, c + 16 * k)], darken("#b8844a", 0.3), 3 * k)
    d.rect(c - 10 * k, c - 22 * k, 20 * k, 12 * k, "#2e3440", OUTLINE, 3.5 * k, radius=2 * k)
    d.circle(c + 4 * k, c - 16 * k, 3 * k, "#ff4040")
    d.line([(c - 22 * k, c - 4 * k), (c - 30 * k, c - 16 * k), (c - 16 * k, c - 24 * k)], RED, 3.5 * k, smooth=True)


def btn_plant():
    """Plant the bomb: orange, the explosive block with its timer."""
    return round_button("btn_plant", BOMB, "#f0a030", _c4)


def _pliers(d, c, r):
    k = r / 46
    for s in (-1, 1):
        # One arm: the grip from the bottom corner up across the middle to the jaw.
        d.poly([(c - s * 22 * k, c + 26 * k), (c - s * 14 * k, c + 30 * k), (c + s * 8 * k, c - 6 * k),
                (c + s * 4 * k, c - 26 * k), (c - s * 2 * k, c - 24 * k), (c - s * 2 * k, c - 4 * k)],
               RED if s < 0 else "#e8a23a", OUTLINE, 3.5 * k)
    d.circle(c, c - 6 * k, 5 * k, "#d8dce2", OUTLINE, 3 * k)
    d.line([(c - 4 * k, c - 26 * k), (c + 4 * k, c - 26 * k)], "#d8dce2", 4 * k)


def btn_defuse():
    """Defuse the bomb: teal, a pair of wire cutters."""
    return round_button("btn_defuse", BOMB, "#38b8c8", _pliers)


def btn_fill():
    """Laid over a button by a radial fill: a warm glow that sweeps round as it fills."""
    size = 100
    pic = Picture(_p("btn_fill"), size, size)
    d = pic.doc
    d.circle(size / 2, size / 2, 43, "#fff4b0", opacity=0.55)
    d.circle(size / 2, size / 2, 43, None, GOLD, 4, opacity=0.9)
    return pic


# Counters and key caps ----------------------------------------------------------------------------

def count_plate():
    """The rounds left: a dark pill with a gold edge under the fire button, sliced across."""
    w, h = 64, 34
    pic = Picture(_p("count_plate"), w, h, (17, 16, 17, 16))
    d = pic.doc
    d.rect(2.5, 2.5, w - 5, h - 5, "#1c2236", darken(GOLD, 0.15), 3, radius=(h - 5) / 2, opacity=0.92)
    d.rect(14, 6, w - 28, 3, HIGHLIGHT, radius=1.5, opacity=0.25)
    return pic


def count_badge():
    """The grenades held: a small dark disc with a gold edge on the grenade button."""
    size = 38
    pic = Picture(_p("count_badge"), size, size)
    d = pic.doc
    d.circle(size / 2, size / 2, 16, "#1c2236", OUTLINE, 4)
    d.circle(size / 2, size / 2, 13, None, GOLD, 2.5)
    return pic


def key_cap():
    """The keyboard key of a control: a little bone-white cap with a darker lip."""
    size = 30
    pic = Picture(_p("key_cap"), size, size)
    d = pic.doc
    d.rect(2.5, 5, size - 5, size - 7.5, darken(BONE, 0.4), OUTLINE, 2.5, radius=6)
    d.rect(2.5, 2.5, size - 5, size - 8, BONE, OUTLINE, 2.5, radius=6)
    return pic


# Over the units -----------------------------------------------------------------------------------

BAR_W, BAR_H = 92, 12


def hp_frame():
    """The health bar's groove and outline, sliced across."""
    w, h = 48, 18
    pic = Picture(_p("hp_frame"), w, h, (9, 8, 9, 8))
    d = pic.doc
    d.rect(1.5, 1.5, w - 3, h - 3, "#141a2c", OUTLINE, 3, radius=(h - 3) / 2, opacity=0.9)
    return pic


def blood(key, colour):
    """A side's health, drawn at the size it shows; the bar fills part of it from the left."""
    pic = Picture(key, BAR_W, BAR_H)
    d = pic.doc
    d.rect(0, 0, BAR_W, BAR_H, d.linear([(0, lighten(colour, 0.45)), (0.55, colour), (1, darken(colour, 0.25))]),
           radius=BAR_H / 2)
    d.rect(6, 2, BAR_W - 12, 3, HIGHLIGHT, radius=1.5, opacity=0.55)
    return pic


def blood_blue():
    return blood("UI/blood_Blue", BLUE)


def blood_red():
    return blood("UI/blood_Red", RED)


def shield_bar():
    """The shield over the health: a pale glassy band with a bright top edge."""
    pic = Picture(_p("shield_bar"), BAR_W, BAR_H)
    d = pic.doc
    d.rect(0, 0, BAR_W, BAR_H, d.linear([(0, "#ffffff"), (0.5, "#bff0ff"), (1, "#7fd6f0")]), radius=BAR_H / 2,
           opacity=0.9)
    d.rect(6, 2, BAR_W - 12, 3, HIGHLIGHT, radius=1.5, opacity=0.8)
    return pic


def name_plate():
    """Behind a fighter's name: a soft dark capsule, sliced across."""
    w, h = 40, 24
    pic = Picture(_p("name_plate"), w, h, (12, 11, 12, 11))
    d = pic.doc
    d.rect(0, 0, w, h, "#141a2c", radius=h / 2, opacity=0.5)
    return pic


def reload_mark():
    """At the end of a fighter's bar while its gun reloads: the gold reload sign."""
    size = 26
    pic = Picture(_p("reload_mark"), size, size)
    d = pic.doc
    d.circle(size / 2, size / 2, 11.5, "#1c2236", OUTLINE, 2, opacity=0.85)
    _circling_arrows(d, size / 2, 6.5, GOLD, 0.42)
    return pic


def icon_record():
    """Start recording: a red dot in a white ring."""
    size = 28
    pic = Picture(_p("icon_record"), size, size)
    d = pic.doc
    d.circle(14, 14, 11, HIGHLIGHT, OUTLINE, 3)
    d.circle(14, 14, 6.5, "#ff3b3b")
    return pic


def icon_stop():
    """Stop recording: a white square in a red disc."""
    size = 28
    pic = Picture(_p("icon_stop"), size, size)
    d = pic.doc
    d.circle(14, 14, 11, "#ff3b3b", OUTLINE, 3)
    d.rect(9.5, 9.5, 9, 9, HIGHLIGHT, radius=1.5)
    return pic


PICTURES = (stick_ring, stick_knob, btn_fire, btn_jump, btn_grenade, btn_reload, btn_plant, btn_defuse, btn_fill,
            count_plate, count_badge, key_cap, hp_frame, blood_blue, blood_red, shield_bar, name_plate, reload_mark,
            icon_record, icon_stop)

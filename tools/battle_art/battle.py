"""Battle objects: projectiles, effects, the bomb and the item pictures. A picture whose object's
origin is not its middle (the muzzle, the rocket's tip, the bomb's foot) sits on a canvas that is
symmetric about that origin, since sprites pivot on their centre."""
import math

from paint import INK, Path, burst, darken, lighten, star_shape

BLUE, RED = "#3f8ef0", "#ef4b4b"


def gun_fire(pic):
    d, w, h = pic.doc, pic.w, pic.h
    x0, cy = w / 2, h / 2
    d.poly(burst(x0 + 14, cy, 18, 8, 7, pic.rng, 0.2), "#ffb020", opacity=0.9)
    d.poly([(x0 - 2, cy - 9), (w - 2, cy), (x0 - 2, cy + 9)], "#ffd54a")
    d.poly([(x0 - 2, cy - 5), (x0 + 28, cy), (x0 - 2, cy + 5)], "#fffbe0")
    d.circle(x0 + 6, cy, 7, "#ffffff")


def _tracer(pic, color):
    d, w, h = pic.doc, pic.w, pic.h
    # The tip is at the middle: the streak fills the top half (behind the bullet) and the bottom
    # half stays empty, so stretching the picture to the tracer's length grows it backwards only.
    tip = h / 2
    d.rect(w * 0.1, 0, w * 0.8, tip, d.linear([(0, color, 0), (0.7, color, 0.6), (1, color, 0.95)]),
           radius=w * 0.4)
    d.rect(w * 0.34, tip * 0.15, w * 0.32, tip * 0.85,
           d.linear([(0, "#ffffff", 0), (0.6, "#ffffff", 0.9), (1, "#ffffff", 1)]), radius=w * 0.16)


def bullet_blue(pic):
    _tracer(pic, "#6fd0ff")


def bullet_red(pic):
    _tracer(pic, "#ff6a4a")


def bullet_safe_blue(pic):
    """The colour-blind look's blue tracer: its head is a round bead."""
    _tracer(pic, "#0072b2")
    d, w, h = pic.doc, pic.w, pic.h
    d.circle(w / 2, h / 2 - w * 0.3, w * 0.3, "#ffffff", "#0072b2", w * 0.08)


def bullet_safe_orange(pic):
    """The colour-blind look's orange tracer: its head is a triangle pointing along the flight."""
    _tracer(pic, "#e69f00")
    d, w, h = pic.doc, pic.w, pic.h
    tip = h / 2
    d.poly([(w * 0.5, tip), (w * 0.9, tip - w * 0.7), (w * 0.1, tip - w * 0.7)], "#ffffff", "#e69f00", w * 0.08)


def bullet_shell(pic):
    d, w, h = pic.doc, pic.w, pic.h
    d.rect(0.5, 0.5, w - 1, h - 1, d.linear([(0, "#ffe08a"), (1, "#c8902a")]), radius=1.5)
    d.rect(0.5, 0.5, 2, h - 1, "#a8741f")


def grenade(pic):
    d, c = pic.doc, pic.w / 2
    d.path(Path().M(c + 3, c - 9).Q(c + 12, c - 14, c + 12, c - 4), None, "#9aa3b5", 2.5)
    d.circle(c, c, 10, d.shade("#5f8f3a", 0.35, 0.25), INK, 2.5)
    d.line([(c - 9, c), (c + 9, c)], "#3f6a24", 1.5)
    d.line([(c, c - 9), (c, c + 9)], "#3f6a24", 1.5)
    d.rect(c - 4, c - 13, 8, 5, "#7f889c", INK, 1.5, radius=1)


def c4_bomb(pic):
    d, w, h = pic.doc, pic.w, pic.h
    top = h / 2 - 30
    d.rect(2, top + 6, w - 4, 23, d.shade("#c9a86a", 0.25, 0.2), INK, 2.5, radius=3)
    for x in (12, 24):
        d.rect(x - 4, top + 8, 8, 20, "#a8874a")
    d.rect(w - 22, top + 10, 16, 10, "#1f2630", INK, 2, radius=2)
    d.rect(w - 20, top + 12, 12, 6, "#ff4040")
    d.line([(10, top + 6), (14, top), (26, top + 2), (30, top + 6)], "#ef4b4b", 2)
    d.line([(w - 14, top + 6), (w - 8, top + 1)], "#3f8ef0", 2)


def c4_bar_bg(pic):
    pic.doc.rect(1, 1, pic.w - 2, pic.h - 2, "#1f2630", "#ffffff", 2, radius=(pic.h - 2) / 2, opacity=0.85)


def c4_bar_fill(pic):
    pic.doc.rect(0, 0, pic.w, pic.h, pic.doc.linear([(0, "#ffe08a"), (1, "#ff8a1a")]), radius=pic.h / 2)


def rpg_ammo(pic):
    d, w, h = pic.doc, pic.w, pic.h
    tip, cy = w / 2, h / 2
    d.poly([(4, cy - 8), (10, cy - 3), (10, cy + 3), (4, cy + 8)], "#ef4b4b", INK, 1.5)
    d.rect(6, cy - 4, tip - 18, 8, d.linear([(0, "#9aa86a"), (1, "#5f6a3a")]), INK, 1.5, radius=2)
    d.path(Path().M(tip - 13, cy - 5).Q(tip, cy - 4, tip, cy).Q(tip, cy + 4, tip - 13, cy + 5).Z(), "#7f889c", INK, 1.5)
    d.ellipse(2, cy, 3, 3, "#ffb020")


def item_light(pic):
    d, c = pic.doc, pic.w / 2
    d.circle(c, c, c - 1, d.radial([(0, "#fff6c0", 0.95), (0.55, "#ffe27a", 0.45), (1, "#ffd54a", 0)], 0.5, 0.5, 0.5))
    for i in range(8):
        a = math.radians(i * 45)
        d.poly([(c, c), (c + math.cos(a - 0.12) * c * 0.95, c + math.sin(a - 0.12) * c * 0.95),
                (c + math.cos(a + 0.12) * c * 0.95, c + math.sin(a + 0.12) * c * 0.95)], "#fffbe0", opacity=0.35)


def _bubble(d, c, color):
    d.circle(c, c, c - 2, d.shade(color, 0.35, 0.2), INK, 3)
    d.ellipse(c - c * 0.35, c - c * 0.45, c * 0.25, c * 0.13, "#ffffff", opacity=0.6, rotation=-30)


def item_Enlarge(pic):
    d, c = pic.doc, pic.w / 2
    _bubble(d, c, "#9b59d0")
    for sx, sy in ((-1, -1), (1, 1)):
        tip = (c + sx * 16, c + sy * 16)
        d.line([(c + sx * 4, c + sy * 4), tip], "#ffffff", 5)
        d.poly([tip, (tip[0] - sx * 10, tip[1]), (tip[0], tip[1] - sy * 10)], "#ffffff")


def item_Shield(pic):
    d, c = pic.doc, pic.w / 2
    _bubble(d, c, "#3fa7f0")
    d.path(Path().M(c, c - 17).L(c + 14, c - 11).Q(c + 14, c + 8, c, c + 18).Q(c - 14, c + 8, c - 14, c - 11).Z(),
           "#e8f6ff", INK, 2.5)
    d.path(Path().M(c, c - 11).L(c + 8, c - 7).Q(c + 8, c + 5, c, c + 11).Z(), "#9fd6ff")


def item_Cure(pic):
    d, c = pic.doc, pic.w / 2
    _bubble(d, c, "#4fc35a")
    d.rect(c - 5, c - 15, 10, 30, "#ffffff", INK, 2, radius=2)
    d.rect(c - 15, c - 5, 30, 10, "#ffffff", INK, 2, radius=2)
    d.rect(c - 3.5, c - 13.5, 7, 27, "#ffffff")


def item_Rpg(pic):
    d, c = pic.doc, pic.w / 2
    _bubble(d, c, "#e07a3a")
    d.rect(c - 18, c - 2, 26, 9, "#5f6a3a", INK, 2, radius=2)
    d.path(Path().M(c + 8, c - 6).Q(c + 20, c - 5, c + 20, c).Q(c + 20, c + 5, c + 8, c + 6).Z(), "#c4ccd6", INK, 2)
    d.poly([(c - 18, c - 7), (c - 12, c - 2), (c - 12, c + 3), (c - 18, c + 8)], "#ef4b4b", INK, 1.5)


def item_Accelerate(pic):
    d, c = pic.doc, pic.w / 2
    _bubble(d, c, "#f5c431")
    d.poly([(c + 3, c - 18), (c - 10, c + 2), (c - 1, c + 2), (c - 4, c + 18), (c + 11, c - 3), (c + 2, c - 3)],
           "#ffffff", INK, 2.5)


def item_Grenade(pic):
    d, c = pic.doc, pic.w / 2
    _bubble(d, c, "#8a9a52")
    d.circle(c, c + 3, 12, d.shade("#4f7f2a", 0.35, 0.25), INK, 2.5)
    d.rect(c - 5, c - 14, 10, 6, "#c4ccd6", INK, 2, radius=1)
    d.path(Path().M(c + 4, c - 12).Q(c + 15, c - 18, c + 14, c - 4), None, "#ffffff", 2.5)


def item_Hurt(pic):
    d, c = pic.doc, pic.w / 2
    _bubble(d, c, "#e84a4a")
    d.poly([(c - 14, c + 14), (c + 8, c - 8), (c + 12, c - 4), (c - 10, c + 18)], "#ffffff", INK, 2)
    d.poly([(c + 6, c - 10), (c + 18, c - 18), (c + 14, c - 6)], "#ffe08a", INK, 2)
    d.poly(star_shape(c + 10, c + 10, 7, 3), "#ffe08a", INK, 1.5)


def item_UnlimitedAmmo(pic):
    d, c = pic.doc, pic.w / 2
    _bubble(d, c, "#2fb8a8")
    for dx in (-9, 0, 9):
        d.rect(c + dx - 3.5, c - 6, 7, 16, "#ffd54a", INK, 1.5, radius=1)
        d.path(Path().M(c + dx - 3.5, c - 6).Q(c + dx, c - 16, c + dx + 3.5, c - 6).Z(), "#c8902a", INK, 1.5)
    d.path(Path().M(c - 6, c + 16).C(c - 14, c + 10, c - 14, c + 22, c - 6, c + 16)
           .C(c + 2, c + 10, c + 10, c + 22, c + 14, c + 16).C(c + 10, c + 10, c + 2, c + 22, c - 6, c + 16),
           None, "#ffffff", 2.5)

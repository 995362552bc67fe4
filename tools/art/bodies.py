"""Fighter bodies: torso with clothes, arms, hands, legs and feet, tails; and the pictures every
fighter shares (worn bomb, flags, halo, dizzy stars, ground shadow).

Each function draws around its bone's pivot in pixels, y down (see skeletons.py for where the
pivots sit). The fighter faces right.
"""
import math

from svg import Doc, Path, darken, ink, lighten, mix

W = 2.5

# Clothes that cover the arms; the others leave them bare.
SLEEVED = {"shirt", "hoodie", "sailor", "pyjamas", "stripes", "cloak", "suit", "uniform", "royal", "parka",
           "captain", "jacket", "aviator", "overalls"}
# Clothes with trousers of the outfit's colour.
TROUSERS = {"suit", "uniform", "royal", "captain", "jacket", "aviator", "pyjamas", "parka", "stripes", "cloak"}

TORSO_TOP = -36
TORSO_BOTTOM = 6


def torso_outline(top=TORSO_TOP, bottom=TORSO_BOTTOM, half_bottom=19, half_top=14):
    return [(-half_top, top + 2), (0, top - 1), (half_top + 1, top + 2), (half_bottom - 1, top + 18),
            (half_bottom + 1, bottom - 6), (10, bottom), (-10, bottom), (-half_bottom - 1, bottom - 6),
            (-half_bottom + 1, top + 18)]


def sleeve_color(a):
    if a.wear == "sailor":
        return "#f7f7fb"
    if a.wear == "overalls":
        return lighten(a.outfit, 0.55)
    return a.outfit if a.wear in SLEEVED else a.fur


def pants_color(a):
    if a.wear in TROUSERS:
        return darken(a.outfit, 0.25) if a.wear not in ("pyjamas", "parka") else a.outfit
    if a.wear == "overalls":
        return a.outfit
    return a.fur


def _belly(doc, a):
    doc.ellipse(5, -13, 11.5, 14, doc.shade(a.fur2, 0.3, 0.06))


def _belt(doc, a, y=-2, color="#4a3628"):
    doc.path(Path().M(-19, y - 1).C(-6, y + 2, 8, y + 2, 20, y - 1).L(20, y + 3).C(8, y + 6, -6, y + 6, -19, y + 3).Z(),
             color, ink(color), 1.6)
    doc.rect(6, y, 6, 5, a.accent, ink(a.accent), 1.4, radius=1)


def _full(doc, a, color=None):
    c = color or a.outfit
    doc.blob(torso_outline(), doc.shade(c), ink(c), W, tension=0.9)


def _buttons(doc, a, x=7, ys=(-26, -17, -8), color=None):
    for y in ys:
        doc.circle(x, y, 1.8, color or a.accent, ink(color or a.accent), 1)


def _collar(doc, a, color):
    doc.path(Path().M(-12, -35).L(2, -28).L(14, -35).L(10, -38).L(2, -33).L(-8, -38).Z(), color, ink(color), 1.6)


def torso(a, prefix="t"):
    doc = Doc(prefix)
    w = a.wear
    fur = a.fur
    body_fill = a.outfit if w in SLEEVED and w != "overalls" else fur
    if w == "cloak":
        cape = darken(a.outfit, 0.15)
        doc.path(Path().M(-14, -34).C(-26, -20, -30, 0, -26, 8).L(4, 8).L(0, -34).Z(), doc.shade(cape), ink(cape), W)
    if w == "hoodie":
        doc.ellipse(-12, -33, 12, 7, doc.shade(a.outfit), ink(a.outfit), W, rotation=-15)
    doc.blob(torso_outline(), doc.shade(body_fill), ink(body_fill), W, tension=0.9)
    if w in ("vest", "scarf", "bandana", "bowtie", "tank") or body_fill == fur and w != "overalls":
        _belly(doc, a)
    if w == "vest":
        p = Path().M(-14, -34).C(-20, -18, -22, -6, -19, 2).L(-4, 5).C(-4, -10, -2, -24, -4, -34).Z()
        doc.path(p, doc.shade(a.outfit), ink(a.outfit), W)
        p = Path().M(12, -34).C(14, -28, 19, -16, 20, -2).L(15, 2).C(12, -12, 10, -24, 8, -34).Z()
        doc.path(p, doc.shade(a.outfit), ink(a.outfit), W)
        doc.rect(-16, -16, 8, 6, darken(a.outfit, 0.15), ink(a.outfit), 1.4, radius=1.5)
        _belt(doc, a)
    elif w == "shirt":
        _collar(doc, a, lighten(a.outfit, 0.6))
        _buttons(doc, a, 3, color="#f7f7fb")
        _belt(doc, a)
    elif w == "hoodie":
        doc.path(Path().M(-6, -14).L(16, -14).L(18, -2).L(-8, -2).Z(), darken(a.outfit, 0.12), ink(a.outfit), 1.6)
        doc.line([(4, -34), (2, -24)], "#ffffff", 1.6)
        doc.line([(9, -34), (9, -23)], "#ffffff", 1.6)
    elif w == "overalls":
        doc.path(Path().M(-12, -20).L(18, -20).L(20, 4).L(-16, 4).Z(), doc.shade(a.outfit), ink(a.outfit), W)
        for x0, x1 in ((-10, -6), (10, 14)):
            doc.path(Path().M(x0, -20).L(x0 - 2, -36).L(x1 - 2, -36).L(x1, -20).Z(), a.outfit, ink(a.outfit), 1.6)
        for x in (-8, 12):
            doc.circle(x, -20, 2, a.accent, ink(a.accent), 1)
        doc.rect(-2, -14, 10, 7, darken(a.outfit, 0.12), ink(a.outfit), 1.4, radius=1.5)
    elif w == "sailor":
        doc.path(Path().M(-15, -36).L(-20, -18).L(-4, -22).L(4, -14).L(12, -22).L(14, -36).Z(), "#2e5cb8", ink("#2e5cb8"), 1.8)
        doc.line([(-17, -21), (-5, -25)], "#ffffff", 1.4)
        doc.poly([(2, -20), (8, -20), (7, -10), (3, -10)], "#e0433a", ink("#e0433a"), 1.4)
        _belt(doc, a, color="#2e5cb8")
    elif w == "scarf":
        s = a.outfit
        doc.path(Path().M(-16, -34).C(-6, -28, 10, -28, 16, -34).L(16, -28).C(8, -22, -8, -22, -16, -28).Z(),
                 doc.shade(s), ink(s), 2)
        doc.path(Path().M(-12, -28).L(-18, -10).L(-10, -10).L(-6, -26).Z(), doc.shade(s), ink(s), 2)
        for y in (-20, -14):
            doc.line([(-15, y), (-9, y)], lighten(s, 0.4), 1.4)
    elif w == "bowtie":
        c = a.outfit
        doc.poly([(2, -33), (-6, -37), (-6, -28)], c, ink(c), 1.6)
        doc.poly([(2, -33), (10, -37), (10, -28)], c, ink(c), 1.6)
        doc.circle(2, -33, 2.4, darken(c, 0.15), ink(c), 1.2)
    elif w == "pyjamas":
        for x, y in ((-10, -24), (6, -28), (12, -12), (-4, -8), (-14, -6), (2, -18)):
            doc.circle(x, y, 2.2, "#ffffff", opacity=0.75)
        _collar(doc, a, lighten(a.outfit, 0.4))
    elif w == "stripes":
        for y in (-28, -20, -12, -4):
            doc.path(Path().M(-19, y).C(-6, y + 2, 8, y + 2, 20, y).L(20, y + 3).C(8, y + 5, -6, y + 5, -19, y + 3).Z(),
                     "#e8e8f0", opacity=0.9)
        doc.rect(8, -12, 9, 9, "#9a7a4a", ink("#9a7a4a"), 1.4, radius=2)
    elif w == "cloak":
        doc.circle(2, -33, 3, a.accent, ink(a.accent), 1.2)
        _buttons(doc, a, 3, ys=(-22, -12), color=lighten(a.outfit, 0.4))
    elif w == "bandana":
        c = a.outfit
        doc.path(Path().M(-15, -34).C(-4, -28, 10, -28, 16, -34).L(6, -18).Z(), doc.shade(c), ink(c), 2)
        for x, y in ((0, -30), (7, -27), (4, -23)):
            doc.circle(x, y, 1.2, "#ffffff", opacity=0.8)
    elif w == "suit":
        doc.poly([(-6, -35), (2, -20), (10, -35)], "#f7f7fb", ink("#f7f7fb"), 1.4)
        doc.poly([(2, -31), (0, -16), (2, -12), (4, -16)], a.accent, ink(a.accent), 1.2)
        doc.poly([(-8, -35), (2, -20), (-4, -18), (-10, -30)], darken(a.outfit, 0.15), ink(a.outfit), 1.4)
        doc.poly([(12, -35), (2, -20), (8, -18), (14, -30)], darken(a.outfit, 0.15), ink(a.outfit), 1.4)
        _buttons(doc, a, 3, ys=(-12, -6), color=darken(a.outfit, 0.4))
    elif w == "uniform":
        _collar(doc, a, darken(a.outfit, 0.15))
        _buttons(doc, a, 4)
        doc.rect(-16, -36, 12, 4, a.accent, ink(a.accent), 1.2, radius=1.5)
        for i, c in enumerate(("#e0433a", "#3f6fc4", a.accent)):
            doc.rect(-14 + i * 4, -26, 3.4, 3, c)
        _belt(doc, a, color="#3a3024")
    elif w == "royal":
        doc.path(Path().M(-16, -36).C(-8, -30, 10, -30, 16, -36).L(16, -30).C(8, -25, -8, -25, -16, -30).Z(), "#fbf6ee", ink("#e8e0d0"), 1.8)
        for x in (-10, -2, 6, 12):
            doc.circle(x, -31, 1, "#2b2030")
        doc.line([(3, -27), (3, 4)], "#fbf6ee", 3)
        _buttons(doc, a, 3, ys=(-20, -12), color=a.accent)
    elif w == "parka":
        doc.path(Path().M(-17, -36).C(-8, -28, 10, -28, 17, -36).L(17, -28).C(8, -22, -8, -22, -17, -28).Z(), "#f6f2ea", ink("#e6dcc8"), 1.8)
        doc.line([(3, -24), (3, 4)], darken(a.outfit, 0.3), 1.8)
        for y in (-14, -4):
            doc.path(Path().M(-19, y).C(-6, y + 2, 8, y + 2, 20, y), None, darken(a.outfit, 0.18), 1.4)
    elif w == "tank":
        c = a.outfit
        doc.path(Path().M(-12, -32).L(-6, -32).C(-4, -24, 8, -24, 10, -32).L(15, -32).L(19, 2).L(-17, 2).Z(),
                 doc.shade(c), ink(c), 2)
        doc.circle(3, -14, 4, darken(c, 0.2))
        _belt(doc, a, color="#2b2630")
    elif w == "captain":
        for x in (-2, 10):
            _buttons(doc, a, x, ys=(-26, -18, -10))
        doc.rect(-17, -36, 12, 4, a.accent, ink(a.accent), 1.2, radius=1.5)
        doc.line([(-17, -34), (-5, -34)], "#f7f7fb", 0.8)
        _belt(doc, a, color="#2b2630")
    elif w == "jacket":
        _collar(doc, a, darken(a.outfit, 0.2))
        doc.line([(4, -30), (6, 4)], "#c8ccd4", 1.6)
        doc.line([(-16, -16), (-6, -14)], darken(a.outfit, 0.3), 1.4)
        _belt(doc, a, color="#1e1a1a")
    elif w == "aviator":
        doc.path(Path().M(-16, -36).C(-10, -26, 12, -26, 16, -36).L(12, -22).L(2, -26).L(-10, -22).Z(), "#f3e6cc", ink("#e0d0b0"), 1.8)
        doc.line([(3, -24), (3, 4)], darken(a.outfit, 0.35), 1.8)
        doc.rect(-15, -10, 8, 7, darken(a.outfit, 0.15), ink(a.outfit), 1.2, radius=1.5)
    if "collar" in a.extras:
        doc.path(Path().M(-14, -35).C(-4, -30, 8, -30, 15, -35).L(15, -31).C(8, -26, -4, -26, -14, -31).Z(),
                 a.accent, ink(a.accent), 1.6)
        doc.circle(4, -27, 3, "#f5cf3a", ink("#f5cf3a"), 1.2)
    return doc


# Arms and hands: on the gun bone, whose pivot is the shoulder -----------------------------------

HAND_NEAR = (5, 17)
HAND_FAR = (20, 15)


def _limb(doc, x0, y0, x1, y1, r0, r1, color, shade=0.0):
    c = darken(color, shade)
    ang = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(ang), math.cos(ang)
    p = Path().M(x0 + nx * r0, y0 + ny * r0).L(x1 + nx * r1, y1 + ny * r1)
    p.C(x1 + nx * r1 + math.cos(ang) * r1 * 1.3, y1 + ny * r1 + math.sin(ang) * r1 * 1.3,
        x1 - nx * r1 + math.cos(ang) * r1 * 1.3, y1 - ny * r1 + math.sin(ang) * r1 * 1.3, x1 - nx * r1, y1 - ny * r1)
    p.L(x0 - nx * r0, y0 - ny * r0)
    p.C(x0 - nx * r0 - math.cos(ang) * r0 * 1.3, y0 - ny * r0 - math.sin(ang) * r0 * 1.3,
        x0 + nx * r0 - math.cos(ang) * r0 * 1.3, y0 + ny * r0 - math.sin(ang) * r0 * 1.3, x0 + nx * r0, y0 + ny * r0).Z()
    doc.path(p, doc.shade(c), ink(c), W)


def arm(a, far=False, prefix="a"):
    doc = Doc(prefix)
    hx, hy = HAND_FAR if far else HAND_NEAR
    c = sleeve_color(a)
    _limb(doc, 0, 0, hx * 0.72, hy * 0.72, 6.5, 5.2, c, 0.18 if far else 0.0)
    if a.wear in SLEEVED and a.wear not in ("overalls",):
        cx, cy = hx * 0.66, hy * 0.66
        doc.circle(cx, cy, 5.4, darken(c, 0.25 if far else 0.08), ink(c), 1.6)
    return doc


def hand(a, far=False, prefix="n"):
    doc = Doc(prefix)
    c = darken(a.hand_color, 0.15) if far else a.hand_color
    doc.circle(0, 0, 6.8, doc.shade(c), ink(c), W)
    doc.ellipse(4, -3.5, 3, 2.4, doc.shade(c), ink(c), 1.8, rotation=-30)
    return doc


# Legs and feet: on the leg bones at the hip, the sole 22 px below --------------------------------

def leg(a, far=False, prefix="l"):
    doc = Doc(prefix)
    shade = 0.2 if far else 0.0
    pants = darken(pants_color(a), shade)
    foot = darken(a.foot_color, shade)
    doc.rect(-6.5, -3, 13, 17, doc.shade(pants), ink(pants), W, radius=5)
    webbed = a.res in ("Duck", "Penguin")
    if webbed:
        doc.path(Path().M(-6, 16).L(14, 15).L(16, 21).L(10, 19).L(8, 22).L(3, 19).L(0, 22).L(-7, 21).Z(),
                 doc.shade(foot), ink(foot), 2.2)
    else:
        doc.path(Path().M(-8, 20).C(-9, 13, -2, 11, 6, 12).C(14, 12, 17, 16, 16, 20).C(16, 23, -8, 23, -8, 20).Z(),
                 doc.shade(foot), ink(foot), W)
        doc.line([(-7, 20.5), (15, 20.5)], darken(foot, 0.3), 1.4, opacity=0.7)
    return doc


# Tails: on the tail bone at the lower back, pointing back and up ----------------------------------

def tail(a, prefix="q"):
    k = a.tail
    if k == "none":
        return None
    doc = Doc(prefix)
    f = a.fur
    if k in ("bushy", "bushy_tip"):
        p = Path().M(2, 2).C(-10, 10, -30, 6, -34, -12).C(-36, -22, -28, -30, -22, -24).C(-24, -12, -14, -4, 2, -6).Z()
        doc.path(p, doc.shade(f), ink(f), W)
        if k == "bushy_tip":
            tip = Path().M(-30, -4).C(-36, -12, -34, -24, -26, -26).C(-22, -26, -20, -22, -22, -18).C(-28, -16, -28, -8, -30, -4).Z()
            doc.path(tip, a.fur2, ink(a.fur2), 1.8)
    elif k == "ringed":
        p = Path().M(2, 2).C(-10, 8, -28, 4, -32, -12).C(-34, -22, -26, -28, -20, -22).C(-22, -12, -12, -6, 2, -6).Z()
        doc.path(p, doc.shade(f), ink(f), W)
        for t in (0.35, 0.62, 0.86):
            x, y = -34 * t + 2, -18 * t
            doc.ellipse(x, y + 2, 3.2, 7, "#3a3538", rotation=-40 + t * 30)
    elif k == "long_curl":
        doc.path(Path().M(0, 0).C(-18, 2, -26, -14, -18, -26).C(-12, -34, -4, -28, -8, -24), None, ink(f), 8.5)
        doc.path(Path().M(0, 0).C(-18, 2, -26, -14, -18, -26).C(-12, -34, -4, -28, -8, -24), None, f, 4.5)
    elif k == "thin_pink":
        doc.path(Path().M(0, 0).C(-14, 6, -30, 0, -30, -14).C(-30, -22, -22, -22, -22, -16), None, ink("#f7a6bb"), 5)
        doc.path(Path().M(0, 0).C(-14, 6, -30, 0, -30, -14).C(-30, -22, -22, -22, -22, -16), None, "#f7a6bb", 2.4)
    elif k == "striped":
        path = Path().M(0, 0).C(-16, 4, -30, -6, -28, -22).C(-27, -30, -20, -32, -17, -28)
        doc.path(path, None, ink(f), 9)
        doc.path(path, None, f, 5)
        for x, y in ((-10, 2), (-22, -4), (-28, -16)):
            doc.circle(x, y, 2.4, "#3b3642")
        doc.circle(-17, -28, 4, "#3b3642", ink("#3b3642"), 1.4)
    elif k == "short_curl":
        doc.path(Path().M(0, 0).C(-10, -2, -16, -14, -10, -18).C(-6, -20, -4, -16, -6, -14), None, ink(f), 9)
        doc.path(Path().M(0, 0).C(-10, -2, -16, -14, -10, -18).C(-6, -20, -4, -16, -6, -14), None, f, 5)
    elif k == "curly":
        c = "#f28ca0"
        doc.path(Path().M(0, 0).C(-8, 0, -12, -8, -8, -10).C(-4, -12, -4, -6, -8, -6).C(-12, -6, -14, -2, -16, -4), None, ink(c), 4.5)
        doc.path(Path().M(0, 0).C(-8, 0, -12, -8, -8, -10).C(-4, -12, -4, -6, -8, -6).C(-12, -6, -14, -2, -16, -4), None, c, 2.2)
    elif k == "puff":
        c = "#f6efe0" if "wool" in a.extras else a.fur2
        doc.circle(-4, -2, 8, doc.shade(c, 0.4, 0.1), ink(mix(c, "#c8b8a8", 0.5)), 2.2)
    elif k in ("stub", "stub_dark"):
        c = "#2f2c33" if k == "stub_dark" else f
        doc.ellipse(-4, -1, 6, 5, doc.shade(c), ink(c), 2.2)
    elif k == "tuft":
        doc.path(Path().M(0, 0).C(-12, 2, -22, -6, -26, -14), None, ink(f), 5)
        doc.path(Path().M(0, 0).C(-12, 2, -22, -6, -26, -14), None, f, 2.4)
        tuft = darken(f, 0.35) if a.res == "Lion" else darken(f, 0.3)
        doc.blob([(-26, -10), (-32, -14), (-28, -22), (-22, -18)], doc.shade(tuft), ink(tuft), 1.8)
    elif k == "feathers":
        c = darken(f, 0.1)
        for ang in (-150, -170, -130):
            t = math.radians(ang)
            tip = (math.cos(t) * 18, math.sin(t) * 18)
            doc.blob([(0, -3), (tip[0] * 0.5 - 3, tip[1] * 0.5 - 2), tip, (tip[0] * 0.5 + 2, tip[1] * 0.5 + 3), (0, 3)],
                     doc.shade(c), ink(c), 2, tension=0.6)
    elif k == "croc":
        p = Path().M(4, -8).C(-14, -8, -30, -2, -40, 10).C(-30, 6, -14, 8, 4, 8).Z()
        doc.path(p, doc.shade(f), ink(f), W)
        for i in range(4):
            x = -6 - i * 8
            doc.poly([(x - 3, -6 + i * 2.5), (x, -10 + i * 2.5), (x + 3, -6 + i * 2.5)], darken(f, 0.2), ink(f), 1.2)
    return doc


# Shared pictures --------------------------------------------------------------------------------

def bomb(prefix="c"):
    doc = Doc(prefix)
    doc.rect(-13, -10, 26, 20, doc.shade("#8a7a5a"), ink("#8a7a5a"), W, radius=3)
    for x in (-8, 0, 8):
        doc.rect(x - 3, -8, 6, 16, doc.shade("#c9b98a", 0.2, 0.1), ink("#8a7a5a"), 1.2, radius=2)
    doc.rect(-6, -5, 12, 7, "#1e2a24", ink("#1e2a24"), 1.4, radius=1)
    doc.rect(-4, -3, 8, 3, "#5af07a")
    doc.circle(9, -6, 2.2, "#ff3a3a", ink("#ff3a3a"), 1)
    doc.path(Path().M(-13, 4).C(-20, 6, -20, -4, -14, -6), None, "#e0433a", 1.8)
    doc.path(Path().M(13, 5).C(19, 8, 20, -2, 14, -4), None, "#3f6fc4", 1.8)
    return doc


def flag(color, prefix="f"):
    doc = Doc(prefix)
    # The pole leans back, so the cloth flies clear of the head behind the wearer.
    tx, ty = -30, -52
    doc.line([(0, 6), (tx, ty)], ink("#6a4a2e"), 5)
    doc.line([(0, 6), (tx, ty)], "#8a6238", 2.8)
    doc.circle(tx, ty - 1, 2.8, "#f5cf3a", ink("#f5cf3a"), 1.2)
    p = Path().M(tx + 1, ty + 2).C(tx - 10, ty - 2, tx - 20, ty + 8, tx - 34, ty + 4).L(tx - 30, ty + 26)
    p.C(tx - 18, ty + 30, tx - 8, ty + 20, tx + 8, ty + 24).Z()
    doc.path(p, doc.linear([(0, lighten(color, 0.3)), (1, color)], 0, 0, 1, 0), ink(color), 2)
    sx, sy = tx - 13, ty + 13
    doc.poly([(sx + 6 * math.cos(math.radians(-90 + k * 36)) * (1 if k % 2 == 0 else 0.45),
               sy + 6 * math.sin(math.radians(-90 + k * 36)) * (1 if k % 2 == 0 else 0.45)) for k in range(10)],
             "#ffffff", opacity=0.9)
    return doc


def halo(prefix="o"):
    doc = Doc(prefix)
    doc.ellipse(0, 0, 50, 64, doc.radial([(0, "#bff4ff", 0.0), (0.72, "#8fe8ff", 0.05), (1, "#5fd8ff", 0.3)], 0.5, 0.5, 0.5),
                "#8ff0ff", 2.6, opacity=0.85)
    doc.ellipse(-20, -36, 10, 5, "#ffffff", opacity=0.5, rotation=-30)
    return doc


def dizzy(prefix="z"):
    doc = Doc(prefix)
    doc.ellipse(0, 0, 26, 7, None, "#ffe27a", 1.6, opacity=0.8)
    for i, (x, y) in enumerate(((-24, 0), (-8, 6), (12, 5), (24, -1), (4, -7))):
        r = 5 if i % 2 == 0 else 4
        pts = []
        for k in range(10):
            t = math.radians(-90 + k * 36)
            rr = r if k % 2 == 0 else r * 0.45
            pts.append((x + math.cos(t) * rr, y + math.sin(t) * rr))
        doc.poly(pts, "#ffd43e", ink("#ffd43e"), 1.2)
    return doc


def shadow(prefix="s"):
    doc = Doc(prefix)
    doc.ellipse(0, 0, 30, 6, doc.radial([(0, "#000000", 0.35), (1, "#000000", 0.0)], 0.5, 0.5, 0.5))
    return doc

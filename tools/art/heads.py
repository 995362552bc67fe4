"""Fighter heads in a three-quarter view facing right: ears, skull, markings, snout, headwear.

Coordinates are pixels around the skull's centre, y down. The face sits FACE_X to the right of
the centre; the eyes are a separate picture (faces.py) placed at eye_positions().
"""
import math

from svg import Doc, Path, darken, ellipse_points, ink, lighten, mix

FACE_X = 8
W = 2.6  # outline width


def eye_positions(a):
    """Centres of the near (left) and far (right) eye, and the eye scale."""
    if a.eyes == "frog":
        return (-3, -21), (19, -23), 1.0
    if a.eyes == "owl":
        return (-3, -2), (20, -3), 1.0
    if "wool" in a.extras:
        return (-1, 0), (17, -1), 0.95
    return (-1, -1), (19, -2), 1.0


def skull(a):
    """The head outline: an ellipse a little wider at the cheeks."""
    def wobble(i):
        a_ = 2 * math.pi * i / 20
        return 1.0 + 0.05 * max(0.0, math.sin(a_)) ** 2
    return ellipse_points(0, 0, a.head_w, a.head_h, 20, wobble=wobble)


def on_skull(a, degrees, out=0.0):
    t = math.radians(degrees)
    return (math.cos(t) * (a.head_w + out), math.sin(t) * (a.head_h + out))


def head_fill(doc, a):
    base = a.fur2 if "eagle_head" in a.extras else a.fur
    if "ice_shadow" in a.extras:
        return doc.radial([(0, "#ffffff"), (0.6, base), (1, "#c3d6ea")], 0.4, 0.3, 0.8)
    return doc.shade(base)


# Ears ------------------------------------------------------------------------------------------

def _pointy(doc, a, degrees, size, tipped=False, tilt=0.0):
    bx, by = on_skull(a, degrees, -4)
    t = math.radians(degrees + tilt)
    nx, ny = math.cos(t), math.sin(t)         # outwards
    px, py = -ny, nx                           # along the base
    h, w = 22 * size, 11 * size
    tip = (bx + nx * h, by + ny * h)
    l = (bx + px * w, by + py * w)
    r = (bx - px * w, by - py * w)
    p = Path().M(*l).Q(bx + px * w * 0.6 + nx * h * 0.7, by + py * w * 0.6 + ny * h * 0.7, *tip)
    p.Q(bx - px * w * 0.6 + nx * h * 0.7, by - py * w * 0.6 + ny * h * 0.7, *r).Z()
    doc.path(p, doc.shade(a.fur), ink(a.fur), W)
    ih, iw = h * 0.68, w * 0.5
    itip = (bx + nx * ih, by + ny * ih)
    q = Path().M(bx + px * iw, by + py * iw).Q(bx + px * iw * 0.5 + nx * ih * 0.7, by + py * iw * 0.5 + ny * ih * 0.7, *itip)
    q.Q(bx - px * iw * 0.5 + nx * ih * 0.7, by - py * iw * 0.5 + ny * ih * 0.7, bx - px * iw, by - py * iw).Z()
    doc.path(q, a.ear_inner)
    if tipped:
        k = 0.62
        s = Path().M(bx + px * w * 0.36 + nx * h * k, by + py * w * 0.36 + ny * h * k)
        s.Q(bx + px * w * 0.2 + nx * h * 0.9, by + py * w * 0.2 + ny * h * 0.9, *tip)
        s.Q(bx - px * w * 0.2 + nx * h * 0.9, by - py * w * 0.2 + ny * h * 0.9,
            bx - px * w * 0.36 + nx * h * k, by - py * w * 0.36 + ny * h * k).Z()
        doc.path(s, "#4a2a22", ink("#4a2a22"), 1.5)


def _round(doc, a, degrees, r, fill=None, inner=None, out=0.0):
    cx, cy = on_skull(a, degrees, out)
    f = fill or a.fur
    doc.circle(cx, cy, r, doc.shade(f), ink(f), W)
    if inner:
        ix, iy = on_skull(a, degrees, out - r * 0.15)
        doc.circle(ix, iy, r * 0.55, inner)


def back_ears(doc, a):
    e = a.ears
    if e in ("pointy", "pointy_tipped"):
        for d, s in ((-122, 0.95), (-60, 1.0)):
            _pointy(doc, a, d, s, e == "pointy_tipped", tilt=-8 if d < -90 else 8)
    elif e in ("round", "round_tiger"):
        _round(doc, a, -128, 10, inner=a.ear_inner, out=-2)
        _round(doc, a, -58, 10.5, inner=a.ear_inner, out=-2)
    elif e == "round_dark":
        _round(doc, a, -130, 11, fill="#2f2c33", out=-2)
        _round(doc, a, -56, 11.5, fill="#2f2c33", out=-2)
    elif e == "big_round":
        _round(doc, a, -135, 15, inner=a.ear_inner, out=-1)
        _round(doc, a, -52, 16, inner=a.ear_inner, out=-1)
    elif e == "fluffy":
        for d, r in ((-150, 15), (-40, 15.5)):
            cx, cy = on_skull(a, d, -1)
            pts = ellipse_points(cx, cy, r, r, 14, wobble=lambda i: 1.0 + 0.09 * (i % 2))
            doc.blob(pts, doc.shade(a.fur), ink(a.fur), W)
            doc.blob(ellipse_points(cx + 1, cy + 1, r * 0.6, r * 0.6, 12, wobble=lambda i: 1.0 + 0.12 * (i % 2)), a.ear_inner)
    elif e == "long":
        for d, tilt, sc in ((-106, -14, 0.95), (-74, 12, 1.0)):
            bx, by = on_skull(a, d, -4)
            cx, cy = bx + math.sin(math.radians(tilt)) * 20 * sc, by - 20 * sc
            doc.ellipse(cx, cy, 8 * sc, 23 * sc, doc.shade(a.fur), ink(a.fur), W, rotation=tilt)
            doc.ellipse(cx, cy + 2, 4.2 * sc, 16 * sc, a.ear_inner, rotation=tilt)
    elif e == "folded":
        for d, flip in ((-125, -1), (-55, 1)):
            bx, by = on_skull(a, d, -3)
            pts = [(bx - 9, by + 3), (bx + flip * 4, by - 15), (bx + 10, by + 2)]
            doc.blob(pts, doc.shade(a.fur), ink(a.fur), W, tension=0.5)
            doc.blob([(bx - 4, by + 1), (bx + flip * 3, by - 8), (bx + 5, by + 1)], a.ear_inner, tension=0.5)
    elif e == "side_dark":
        for cx, cy, rot in ((-30, -8, -25), (28, -12, 28)):
            doc.ellipse(cx, cy, 13, 6, doc.shade(a.fur), ink(a.fur), W, rotation=rot)
            doc.ellipse(cx, cy, 7, 2.8, a.ear_inner, rotation=rot)
    elif e == "tufts":
        for d, lean in ((-128, -1), (-52, 1)):
            bx, by = on_skull(a, d, -5)
            pts = [(bx - 8, by + 2), (bx + lean * 8, by - 18), (bx + 8, by + 2)]
            doc.blob(pts, doc.shade(darken(a.fur, 0.15)), ink(a.fur), W, tension=0.4)
    elif e == "tiny":
        _round(doc, a, -128, 6, inner=a.ear_inner, out=-1)
        _round(doc, a, -62, 6.5, inner=a.ear_inner, out=-1)
    elif e == "side_small":
        _round(doc, a, -175, 7, inner=a.ear_inner)
    elif e == "elephant":
        pts = ellipse_points(-25, 4, 21, 25, 18, wobble=lambda i: 1.0 + 0.06 * math.sin(i * 1.7))
        doc.blob(pts, doc.shade(a.fur), ink(a.fur), W)
        doc.blob(ellipse_points(-27, 5, 14, 18, 14), a.ear_inner, opacity=0.85)
        doc.ellipse(27, -6, 9, 15, doc.shade(a.fur), ink(a.fur), W, rotation=15)


def front_ears(doc, a):
    if a.ears != "floppy":
        return
    dark = "#8a5a34"
    far = Path().M(14, -24).C(30, -30, 40, -14, 36, 2).C(34, 10, 26, 4, 24, -4).Z()
    doc.path(far, doc.shade(dark), ink(dark), W)
    near = Path().M(-26, -16).C(-42, -18, -44, 6, -36, 20).C(-30, 28, -20, 20, -20, 8).C(-20, -2, -16, -12, -26, -16).Z()
    doc.path(near, doc.shade(dark), ink(dark), W)


# Behind the skull ------------------------------------------------------------------------------

def behind(doc, a):
    if "mane" in a.extras:
        mane = darken(a.fur, 0.3)
        pts = ellipse_points(-2, 2, a.head_w + 14, a.head_h + 14, 22, wobble=lambda i: 1.0 + 0.08 * (i % 2))
        doc.blob(pts, doc.radial([(0, lighten(mane, 0.2)), (0.7, mane), (1, darken(mane, 0.2))], 0.5, 0.5, 0.6),
                 ink(mane), W)
    if "wool" in a.extras:
        wool = "#f6efe0"
        for cx, cy, r in ((-22, -14, 15), (-4, -24, 16), (16, -20, 14), (-26, 6, 14), (24, -4, 12), (-14, 20, 13), (10, 18, 11)):
            doc.circle(cx, cy, r, doc.shade(wool, 0.5, 0.1), ink("#d8ccb4"), W)
    if "spikes" in a.extras:
        dark = darken(a.fur, 0.15)
        for i in range(9):
            t = math.radians(-160 + i * 24 + 10)
            bx, by = math.cos(t) * (a.head_w - 6), math.sin(t) * (a.head_h - 6)
            tx, ty = math.cos(t) * (a.head_w + 14), math.sin(t) * (a.head_h + 14)
            if tx > 18:
                continue
            n = (-math.sin(t) * 8, math.cos(t) * 8)
            doc.poly([(bx + n[0], by + n[1]), (tx, ty), (bx - n[0], by - n[1])], doc.shade(dark), ink(dark), 2.2)
        for i in range(6):
            t = math.radians(150 + i * 18)
            bx, by = math.cos(t) * (a.head_w - 8), math.sin(t) * (a.head_h - 8)
            tx, ty = math.cos(t) * (a.head_w + 12), math.sin(t) * (a.head_h + 8)
            n = (-math.sin(t) * 7, math.cos(t) * 7)
            doc.poly([(bx + n[0], by + n[1]), (tx, ty), (bx - n[0], by - n[1])], doc.shade(dark), ink(dark), 2.2)


# Markings on the skull -------------------------------------------------------------------------

def markings(doc, a):
    ex = a.extras
    (nx, ny), (fx, fy), _ = eye_positions(a)
    if "panda_patches" in ex:
        doc.ellipse(nx - 1, ny + 1, 8, 10, "#2f2c33", rotation=28)
        doc.ellipse(fx + 1, fy + 1, 7, 9, "#2f2c33", rotation=-28)
    if "penguin_face" in ex:
        p = Path().M(FACE_X, -10).C(FACE_X - 6, -22, -22, -20, -20, -2).C(-18, 16, -2, 24, FACE_X + 2, 24)
        p.C(22, 24, 34, 14, 30, -4).C(28, -20, FACE_X + 6, -22, FACE_X, -10).Z()
        doc.path(p, doc.shade(a.fur2, 0.2, 0.06))
    if "owl_disc" in ex:
        doc.circle(nx, ny + 1, 13, lighten(a.fur2, 0.2), ink(a.fur2), 1.6)
        doc.circle(fx, fy + 1, 12, lighten(a.fur2, 0.2), ink(a.fur2), 1.6)
    if "white_chin" in ex:
        p = Path().M(-14, 8).C(-8, 26, 30, 26, 32, 8).C(24, 14, -6, 14, -14, 8).Z()
        doc.path(p, a.fur2)
    if "bandit_mask" in ex:
        p = Path().M(-20, -4).C(-16, -14, 0, -10, FACE_X, -8).C(16, -10, 30, -12, 30, -4)
        p.C(30, 6, 16, 6, FACE_X, 2).C(0, 6, -18, 8, -20, -4).Z()
        doc.path(p, "#2b2630")
    if "tiger_stripes" in ex:
        s = "#3b3642"
        for pts in (
            [(-6, -27), (-2, -18), (2, -27)], [(6, -28), (9, -20), (12, -28)], [(15, -27), (17, -21), (20, -26)],
            [(-30, -2), (-20, 0), (-30, 4)], [(-29, 8), (-19, 9), (-27, 14)], [(28, -8), (22, -4), (29, -2)],
        ):
            doc.poly(pts, s, opacity=0.9)
    if "frog_spots" in ex:
        for cx, cy, r in ((-18, -8, 3.5), (-24, 4, 2.5), (30, -4, 2.5)):
            doc.circle(cx, cy, r, darken(a.fur, 0.2), opacity=0.7)
    if "brow" in ex:
        p = Path().M(-14, -10).C(-6, -20, 14, -20, 30, -12).C(30, -6, 20, -8, FACE_X, -6).C(0, -6, -10, -4, -14, -10).Z()
        doc.path(p, darken(a.fur, 0.25))
    if "scales" in ex:
        for cx in (-10, -2, 6):
            doc.circle(cx, -a.head_h + 6, 2.4, darken(a.fur, 0.18))
    if "scar" in ex:
        doc.line([(fx - 4, fy - 11), (fx + 5, fy + 9)], "#f3d6d6", 2.2)
        for t in (0.3, 0.6):
            x = fx - 4 + 9 * t
            y = fy - 11 + 20 * t
            doc.line([(x - 3, y + 1), (x + 3, y - 1)], "#f3d6d6", 1.6)


# Snouts ----------------------------------------------------------------------------------------

def _nose(doc, x, y, rx, ry, color):
    doc.ellipse(x, y, rx, ry, doc.shade(color, 0.3, 0.1), ink(color), 1.6)
    doc.ellipse(x - rx * 0.3, y - ry * 0.35, rx * 0.35, ry * 0.25, "#ffffff", opacity=0.6)


def _smile(doc, x, y, w=6, color="#3a2628"):
    doc.line([(x - w, y), (x - w * 0.5, y + 3), (x, y), (x + w * 0.5, y + 3), (x + w, y)], color, 1.8, smooth=True)


def _muzzle_long(doc, a, tip_x, color, height=1.0):
    """The pale lower face of foxes and wolves, running out into a snout."""
    p = Path().M(-22, 8).C(-14, 2, 0, 6, 8, 4).C(16, -6, tip_x - 14, -6 * height, tip_x - 4, 0)
    p.C(tip_x + 3, 4, tip_x + 1, 12, tip_x - 8, 15).C(18, 24 * height, -10, 24, -22, 8).Z()
    doc.path(p, doc.shade(color, 0.3, 0.05), ink(color), W)


def snout(doc, a):
    s = a.snout
    if s == "fox":
        _muzzle_long(doc, a, 42, a.fur2)
        _nose(doc, 38, 4, 4.5, 3.5, a.nose)
        doc.line([(24, 13), (30, 15), (35, 12)], "#3a2628", 1.8, smooth=True)
    elif s == "wolf":
        _muzzle_long(doc, a, 44, a.fur2)
        _nose(doc, 40, 4, 5, 4, "#2a2630")
        doc.line([(24, 14), (31, 16), (37, 13)], "#2a2630", 1.8, smooth=True)
    elif s == "raccoon":
        _muzzle_long(doc, a, 38, a.fur2, 0.9)
        _nose(doc, 34, 4, 4.5, 3.5, "#1c1a1c")
        doc.line([(22, 13), (27, 15), (31, 12)], "#1c1a1c", 1.8, smooth=True)
    elif s == "dog":
        doc.ellipse(20, 11, 15, 10, doc.shade(a.fur2, 0.3, 0.05), ink(a.fur2), W)
        _nose(doc, 27, 5, 6.5, 4.5, a.nose)
        doc.line([(27, 9), (27, 13)], "#3a2628", 1.8)
        _smile(doc, 27, 13, 7)
    elif s in ("cat", "tiger", "lion"):
        for cx in (15, 25):
            doc.circle(cx, 11, 6.5, doc.shade(a.fur2, 0.3, 0.05), ink(a.fur2), 1.8)
        nose = a.nose if s != "lion" else "#6a3a2a"
        doc.poly([(16.5, 5), (23.5, 5), (20, 9)], nose, ink(nose), 1.6)
        doc.line([(20, 9), (20, 12)], "#3a2628", 1.5)
        _smile(doc, 20, 12, 5)
    elif s == "panda":
        doc.ellipse(19, 11, 12, 8.5, doc.shade(a.fur2, 0.3, 0.08), ink(a.fur2), 1.8)
        _nose(doc, 20, 6, 4.5, 3.2, a.nose)
        _smile(doc, 20, 11, 5)
    elif s == "bear":
        doc.ellipse(20, 11, 13, 9, doc.shade(a.fur2, 0.3, 0.08), "#b8c8da", 1.8)
        _nose(doc, 22, 5.5, 5.5, 4, a.nose)
        _smile(doc, 22, 11, 5)
    elif s == "rabbit":
        for cx in (15, 24):
            doc.circle(cx, 11, 5.5, doc.shade(a.fur2, 0.3, 0.05), ink("#e8dcd4"), 1.6)
        doc.rect(17, 14, 5, 5, "#ffffff", ink("#ffffff"), 1.4, radius=1)
        doc.ellipse(19.5, 7, 3.6, 2.8, a.nose, ink(a.nose), 1.4)
    elif s == "duck_bill":
        bill = "#f5932b"
        p = Path().M(12, 2).C(22, -2, 40, 0, 46, 6).C(48, 12, 40, 16, 30, 16).C(22, 16, 14, 14, 12, 10).Z()
        doc.path(p, doc.shade(bill, 0.35, 0.1), ink(bill), W)
        doc.line([(16, 9), (28, 10), (44, 8)], ink(bill), 1.6, smooth=True)
        doc.circle(33, 4, 1.4, ink(bill))
    elif s == "pig":
        sn = "#f28ca0"
        doc.ellipse(25, 8, 10, 8, doc.shade(sn, 0.3, 0.08), ink(sn), W)
        for cx in (22, 28.5):
            doc.ellipse(cx, 8, 1.8, 3, darken(sn, 0.45))
        _smile(doc, 22, 18, 5)
    elif s == "sheep":
        doc.ellipse(15, 12, 10, 7.5, doc.shade(a.fur2, 0.2, 0.05), ink(a.fur2), 1.8)
        doc.poly([(12, 9), (18, 9), (15, 12)], a.nose)
        _smile(doc, 15, 13, 4, "#2a1c1c")
    elif s == "mouse":
        p = Path().M(4, 6).C(14, 0, 30, 2, 36, 6).C(38, 10, 30, 16, 20, 16).C(10, 16, 4, 12, 4, 6).Z()
        doc.path(p, doc.shade(a.fur2, 0.3, 0.05), ink(a.fur2), 1.8)
        _nose(doc, 35, 6, 3.6, 3, a.nose)
        _smile(doc, 24, 13, 4)
    elif s == "beak_small":
        beak = "#f5a030"
        p = Path().M(16, 4).C(24, 2, 34, 6, 36, 9).C(30, 12, 22, 13, 16, 11).Z()
        doc.path(p, doc.shade(beak, 0.35, 0.1), ink(beak), 2)
        doc.line([(18, 8), (34, 9)], ink(beak), 1.3)
    elif s == "koala":
        doc.ellipse(21, 6, 7, 9.5, doc.radial([(0, "#6a6472"), (0.5, a.nose), (1, "#1e1b22")], 0.35, 0.3, 0.8),
                    ink(a.nose), 1.8)
        doc.ellipse(19, 2, 2.2, 3, "#ffffff", opacity=0.5)
        _smile(doc, 21, 18, 4)
    elif s == "owl_beak":
        beak = "#f0b43a"
        p = Path().M(13, 3).C(17, 1, 24, 2, 25, 6).C(25, 11, 21, 15, 19, 17).C(16, 12, 13, 8, 13, 3).Z()
        doc.path(p, doc.shade(beak, 0.35, 0.1), ink(beak), 2)
    elif s == "frog":
        doc.line([(-12, 8), (2, 14), (20, 14), (36, 6)], "#2f4a1c", 2.4, smooth=True)
        for cx in (26, 31):
            doc.circle(cx, -2, 1.3, a.nose)
    elif s == "hippo":
        doc.ellipse(20, 11, 18, 13, doc.shade(a.fur2, 0.3, 0.08), ink(a.fur2), W)
        for cx in (16, 28):
            doc.ellipse(cx, 4, 2.4, 3.4, darken(a.fur2, 0.45))
        doc.line([(8, 17), (20, 19), (32, 16)], ink(a.fur2), 1.8, smooth=True)
    elif s == "gorilla":
        doc.ellipse(12, 7, 21, 17, doc.shade(a.fur2, 0.25, 0.1), ink(a.fur2), 2)
        for cx in (14, 21):
            doc.ellipse(cx, 8, 2.2, 1.8, a.nose)
        doc.line([(8, 16), (17, 18), (26, 15)], a.nose, 2, smooth=True)
    elif s == "hedgehog":
        p = Path().M(2, 4).C(14, -2, 34, 2, 40, 6).C(42, 10, 34, 16, 22, 16).C(10, 16, 2, 12, 2, 4).Z()
        doc.path(p, doc.shade(a.fur2, 0.3, 0.05), ink(a.fur2), 1.8)
        _nose(doc, 40, 6, 4, 3.4, a.nose)
        _smile(doc, 26, 13, 4)
    elif s == "croc":
        p = Path().M(-8, 2).C(10, -6, 44, -4, 54, 2).C(60, 6, 58, 16, 50, 18).C(34, 22, 6, 22, -8, 14).Z()
        doc.path(p, doc.shade(a.fur, 0.3, 0.12), ink(a.fur), W)
        for cx in (47, 52):
            doc.circle(cx, 0, 2.2, darken(a.fur, 0.1), ink(a.fur), 1.4)
        teeth = [(8 + i * 7, 16.5) for i in range(6)]
        for tx, ty in teeth:
            doc.poly([(tx - 2.4, ty - 1), (tx, ty + 3.6), (tx + 2.4, ty - 1)], "#ffffff", ink("#ffffff"), 1.2)
        doc.line([(0, 14), (26, 15), (52, 12)], ink(a.fur), 1.8, smooth=True)
    elif s == "eagle_beak":
        beak = "#f5b52e"
        p = Path().M(12, -2).C(24, -8, 40, -4, 44, 6).C(46, 14, 40, 20, 36, 20).C(38, 14, 34, 10, 28, 10)
        p.C(22, 12, 16, 10, 12, 6).Z()
        doc.path(p, doc.shade(beak, 0.35, 0.12), ink(beak), W)
        doc.line([(16, 5), (30, 6)], ink(beak), 1.4)
    elif s == "trunk":
        trunk = Path().M(18, 4).C(24, 18, 30, 28, 40, 28).C(46, 28, 48, 22, 46, 18)
        doc.path(trunk, None, ink(a.fur), 15)
        doc.path(trunk, None, a.fur, 10)
        for t in (0.3, 0.5, 0.7):
            x, y = 18 + 24 * t, 4 + 24 * t
            doc.line([(x - 3, y + 2), (x + 2, y - 3)], ink(a.fur), 1.2, opacity=0.5)
        doc.circle(46, 18, 5.5, a.fur, ink(a.fur), 1.8)
        doc.circle(46.5, 17.5, 2, darken(a.fur, 0.45))
        _smile(doc, 10, 14, 4)


# On top of the face ----------------------------------------------------------------------------

def _whiskers(doc, a):
    c = "#ffffff" if a.fur in ("#3e3a4c",) else ink(a.fur2)
    for dy in (-2, 2):
        doc.line([(8, 10 + dy), (-6, 8 + dy * 2)], c, 1.2, opacity=0.8)
        doc.line([(30, 10 + dy), (42, 8 + dy * 2)], c, 1.2, opacity=0.8)


def _crown(doc, a):
    gold = a.accent
    y = -a.head_h - 6
    p = Path().M(-8, y + 12).L(-10, y - 4).L(-2, y + 4).L(5, y - 8).L(12, y + 4).L(20, y - 4).L(18, y + 12).Z()
    doc.path(p, doc.shade(gold, 0.4, 0.15), ink(gold), W)
    for cx, cy, c in ((-10, y - 4, "#e84a5a"), (5, y - 8, "#4ab0e8"), (20, y - 4, "#e84a5a")):
        doc.circle(cx, cy, 2.6, c, ink(c), 1.2)
    doc.rect(-8, y + 7, 26, 4, darken(gold, 0.15))


def _general_cap(doc, a):
    cap = "#4d5a2c"
    top = -a.head_h
    p = Path().M(-26, top + 16).C(-30, top - 4, -10, top - 14, 8, top - 12).C(26, top - 10, 34, top, 30, top + 14)
    p.C(10, top + 8, -12, top + 10, -26, top + 16).Z()
    doc.path(p, doc.shade(cap, 0.3, 0.2), ink(cap), W)
    doc.path(Path().M(-24, top + 15).C(-4, top + 8, 18, top + 8, 31, top + 13).L(31, top + 18).C(16, top + 13, -6, top + 13, -24, top + 20).Z(),
             a.accent, ink(a.accent), 1.6)
    visor = Path().M(18, top + 16).C(30, top + 12, 44, top + 16, 46, top + 22).C(36, top + 22, 26, top + 21, 18, top + 20).Z()
    doc.path(visor, "#2a2a24", ink("#2a2a24"), 1.8)
    doc.poly([(4, top - 6), (8, top + 3), (12, top - 6), (8, top - 3)], a.accent, ink(a.accent), 1.2)
    doc.circle(8, top + 1, 4, a.accent, ink(a.accent), 1.4)


def _pirate_hat(doc, a):
    hat = "#23232c"
    top = -a.head_h
    p = Path().M(-32, top + 12).C(-26, top - 6, -10, top - 16, 6, top - 14).C(22, top - 16, 36, top - 6, 40, top + 12)
    p.C(24, top + 4, -16, top + 4, -32, top + 12).Z()
    doc.path(p, doc.shade(hat, 0.25, 0.2), ink(hat), W)
    doc.path(Path().M(-30, top + 10).C(-14, top + 2, 22, top + 2, 38, top + 10), None, a.accent, 2.4)
    doc.circle(6, top - 2, 5.5, "#f4f1e8", ink("#f4f1e8"), 1.4)
    doc.line([(2, top + 4), (10, top - 8)], "#23232c", 1.4)
    doc.line([(2, top - 8), (10, top + 4)], "#23232c", 1.4)


def _beanie(doc, a):
    cap = "#2f2f3c"
    top = -a.head_h
    p = Path().M(-28, top + 16).C(-30, top - 4, -12, top - 12, 4, top - 12).C(22, top - 12, 32, top, 30, top + 14).Z()
    doc.path(p, doc.shade(cap, 0.3, 0.2), ink(cap), W)
    doc.path(Path().M(-29, top + 12).C(-8, top + 4, 16, top + 4, 31, top + 10).L(31, top + 17).C(14, top + 12, -8, top + 12, -29, top + 19).Z(),
             "#4a4a5c", ink(cap), 1.8)
    for x in (-16, -4, 8, 20):
        doc.line([(x, top - 6), (x + 1, top + 8)], "#4a4a5c", 1.4)


def _goggles(doc, a):
    strap = "#5a3a22"
    top = -a.head_h + 10
    doc.path(Path().M(-a.head_w + 2, top + 4).C(-10, top - 6, 20, top - 8, a.head_w, top), None, strap, 4.5)
    for cx in (0, 17):
        doc.circle(cx, top - 2, 7.5, "#c89a4a", ink("#c89a4a"), 2)
        doc.circle(cx, top - 2, 5, doc.radial([(0, "#d8f2ff"), (1, "#4a90c0")], 0.35, 0.3, 0.8))
        doc.ellipse(cx - 1.5, top - 4, 1.8, 1.2, "#ffffff", opacity=0.8)


def front(doc, a):
    ex = a.extras
    if "whiskers" in ex:
        _whiskers(doc, a)
    if "blush" in ex:
        doc.ellipse(-12, 12, 6, 3.5, "#ff7e9a", opacity=0.45)
        doc.ellipse(33, 11, 4.5, 3, "#ff7e9a", opacity=0.45)
    if "tongue" in ex:
        doc.path(Path().M(25, 14).C(25, 22, 33, 22, 33, 14).Z(), "#f26a7e", ink("#f26a7e"), 1.5)
    if "mustache" in ex:
        m = "#6a4a2e"
        p = Path().M(20, 9).C(14, 6, 4, 8, 2, 14).C(8, 12, 14, 14, 20, 12).C(26, 14, 32, 12, 38, 14).C(36, 8, 26, 6, 20, 9).Z()
        doc.path(p, doc.shade(m, 0.2, 0.1), ink(m), 1.4)
    if "head_tuft" in ex:
        for dx, h in ((-4, 14), (2, 18), (8, 13)):
            doc.path(Path().M(dx - 3, -a.head_h + 3).Q(dx - 6, -a.head_h - h * 0.6, dx + 2, -a.head_h - h)
                     .Q(dx + 1, -a.head_h - h * 0.4, dx + 4, -a.head_h + 3).Z(), doc.shade(a.fur), ink(a.fur), 2)
    if "wool" in ex:
        for cx, cy, r in ((-10, -24, 9), (2, -27, 10), (13, -23, 8)):
            doc.circle(cx, cy, r, doc.shade("#f6efe0", 0.5, 0.1), ink("#d8ccb4"), 2)
    if "crown" in ex:
        _crown(doc, a)
    if "general_cap" in ex:
        _general_cap(doc, a)
    if "pirate_hat" in ex:
        _pirate_hat(doc, a)
    if "beanie" in ex:
        _beanie(doc, a)
    if "goggles" in ex:
        _goggles(doc, a)


def frog_bulges(doc, a):
    if a.eyes != "frog":
        return
    (nx, ny), (fx, fy), _ = eye_positions(a)
    for cx, cy, r in ((nx, ny, 10), (fx, fy, 9.5)):
        doc.circle(cx, cy, r, doc.shade(a.fur), ink(a.fur), W)


def draw_head(a, prefix="h"):
    doc = Doc(prefix)
    behind(doc, a)
    back_ears(doc, a)
    frog_bulges(doc, a)
    pts = skull(a)
    doc.blob(pts, head_fill(doc, a), ink(a.fur2 if "eagle_head" in a.extras else a.fur), W)
    markings(doc, a)
    snout(doc, a)
    front_ears(doc, a)
    front(doc, a)
    return doc

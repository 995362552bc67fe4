"""Arena props, each on a canvas of the size the arena draws it at."""
import math

from paint import INK, Path, darken, lighten, star_shape, wrapped

BLUE, RED = "#3f8ef0", "#ef4b4b"


def spring(pic):
    d, w, h = pic.doc, pic.w, pic.h
    d.rect(4, h - 5, w - 8, 5, "#4b5563", radius=2)
    for i in range(3):
        y = h - 5 - (i + 1) * 2.2
        d.line([(14, y + 1), (w - 14, y - 1)], "#c4ccd6", 2)
    d.rect(2, 0, w - 4, 6, d.linear([(0, "#ff7a59"), (1, "#d9442b")]), INK, 2, radius=3)


def crate(pic):
    d, w = pic.doc, pic.w
    wood, dark = "#d9a05b", "#9c6531"
    d.rect(2, 2, w - 4, w - 4, d.shade(wood, 0.2, 0.15), INK, 3.5, radius=4)
    for y in (w * 0.36, w * 0.64):
        d.line([(8, y), (w - 8, y)], dark, 2)
    d.line([(12, 12), (w - 12, w - 12)], dark, 9)
    d.line([(12, 12), (w - 12, w - 12)], "#e8b878", 5)
    d.rect(2, 2, w - 4, 12, "#b57a3d", INK, 3, radius=3)
    d.rect(2, w - 14, w - 4, 12, "#b57a3d", INK, 3, radius=3)
    for x in (9, w - 9):
        for y in (8, w - 8):
            d.circle(x, y, 2.2, "#5b3b20")


def crate_debris(pic):
    d, w = pic.doc, pic.w
    d.poly([(3, w - 4), (3, 14), (w * 0.55, 4), (w * 0.7, 18), (w - 3, 12), (w - 3, w - 4)],
           d.shade("#d9a05b", 0.2, 0.15), INK, 3)
    d.line([(8, w * 0.55), (w - 8, w * 0.5)], "#9c6531", 2)
    d.rect(3, w - 13, w - 6, 9, "#b57a3d", INK, 2.5, radius=2)
    d.circle(9, w - 8.5, 2, "#5b3b20")


def _bird(pic, body, belly, beak, wing, extra=None):
    d, w, h = pic.doc, pic.w, pic.h
    cx, cy = w * 0.5, h * 0.58
    # Flying left: the head is on the left.
    d.poly([(cx + 12, cy - 2), (w - 3, cy - 12), (w - 5, cy + 6)], darken(body, 0.15), INK, 2.5)
    d.ellipse(cx + 4, cy, 24, 13, d.shade(body, 0.3, 0.2), INK, 2.5)
    d.ellipse(cx + 2, cy + 5, 14, 6, belly)
    d.circle(cx - 20, cy - 8, 11, d.shade(body, 0.3, 0.2), INK, 2.5)
    d.poly([(cx - 30, cy - 11), (cx - 40, cy - 6), (cx - 30, cy - 3)], beak, INK, 2)
    d.circle(cx - 23, cy - 11, 3.6, "#ffffff", INK, 1.5)
    d.circle(cx - 24, cy - 11, 1.8, INK)
    d.poly([(cx - 4, cy - 6), (cx + 4, 3), (cx + 22, 6), (cx + 12, cy - 4)], d.shade(wing, 0.3, 0.2), INK, 2.5)
    if extra:
        extra(d, cx, cy)


def bird(pic):
    _bird(pic, "#4fa8e8", "#e8f6ff", "#f5a623", "#3a8fd0")


def bird_pigeon(pic):
    _bird(pic, "#9aa3b5", "#c8d0de", "#e8c070", "#7f889c",
          lambda d, cx, cy: d.ellipse(cx - 14, cy - 1, 6, 4, "#6fc0a0", opacity=0.8))


def bird_crow(pic):
    _bird(pic, "#3a3450", "#54496e", "#f0b43c", "#2a2540")


def bird_vulture(pic):
    _bird(pic, "#8a5a3c", "#e8d8c0", "#e8c070", "#6e4529",
          lambda d, cx, cy: d.ellipse(cx - 12, cy - 3, 7, 5, "#f4e9d8", INK, 1.5))


def _cloud(pic, top, bottom, edge):
    d, w, h = pic.doc, pic.w, pic.h
    fill = d.linear([(0, top), (1, bottom)])
    d.rect(w * 0.1, h * 0.5, w * 0.8, h * 0.42, fill, radius=h * 0.2)
    for fx, fy, fr in ((0.2, 0.62, 0.3), (0.38, 0.45, 0.4), (0.6, 0.42, 0.45), (0.8, 0.6, 0.3)):
        d.circle(w * fx, h * fy, min(h * fr, w * 0.2), fill)
    d.ellipse(w * 0.5, h * 0.86, w * 0.38, h * 0.06, edge, opacity=0.6)


def cloud(pic):
    _cloud(pic, "#ffffff", "#e3f0fb", "#c9dff2")


def cloud_snow(pic):
    _cloud(pic, "#f4f8fc", "#ccd9e6", "#aebfd0")


def cloud_dark(pic):
    _cloud(pic, "#6a5a82", "#3f3552", "#2c2440")


def _tower(pic, wall, roof, trim, broken=False):
    d, w, h = pic.doc, pic.w, pic.h
    d.poly([(w * 0.3, 0), (w * 0.7, 0), (w - 3, h - 3), (3, h - 3)], d.shade(wall, 0.2, 0.2), INK, 4)
    for k in range(1, 6):
        y = h * k / 6
        x = 3 + (w * 0.3 - 3) * (1 - y / h)
        d.line([(x + 4, y), (w - x - 4, y)], darken(wall, 0.15), 3)
    d.rect(w * 0.35, h - h * 0.12, w * 0.3, h * 0.12 - 3, trim, INK, 3, radius=w * 0.15)
    d.circle(w / 2, h * 0.35, w * 0.1, "#ffe9a0", INK, 3)
    if broken:
        d.poly([(w * 0.6, h * 0.5), (w * 0.75, h * 0.55), (w * 0.66, h * 0.62)], "#2a2236", INK, 2)
        d.line([(w * 0.4, h * 0.7), (w * 0.45, h * 0.78), (w * 0.41, h * 0.85)], INK, 2.5)
    d.circle(w / 2, 14, 12, roof, INK, 3)


def windmill_tower(pic):
    _tower(pic, "#f2e6d0", "#d9534f", "#8b5a2b")


def windmill_snow_tower(pic):
    _tower(pic, "#e8eef5", "#4f7fc0", "#7b5130")
    pic.doc.ellipse(pic.w / 2, pic.h * 0.02 + 6, pic.w * 0.24, 6, "#ffffff")


def windmill_old_tower(pic):
    _tower(pic, "#a89a86", "#6b5a4a", "#5b4a3a", broken=True)


def _vane(pic, sail, frame, missing=()):
    d, s = pic.doc, pic.w
    c = s / 2
    for i in range(4):
        if i in missing:
            continue
        a = math.radians(45 + 90 * i)
        ux, uy, vx, vy = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)
        p = lambda t, k: (c + ux * t * c + vx * k * c, c + uy * t * c + vy * k * c)
        d.line([p(0, 0), p(0.97, 0)], INK, 9)
        d.line([p(0, 0), p(0.97, 0)], frame, 5)
        d.poly([p(0.25, 0.03), p(0.97, 0.03), p(0.97, 0.2), p(0.25, 0.14)], sail, INK, 3)
        for t in (0.5, 0.75):
            d.line([p(t, 0.03), p(t, 0.03 + 0.18 * t)], frame, 2)
    d.circle(c, c, s * 0.05, "#6b4a30", INK, 3)


def windmill_vane(pic):
    _vane(pic, "#fff8ec", "#8b5a2b")


def windmill_snow_vane(pic):
    _vane(pic, "#f0f6ff", "#5a6f8a")


def windmill_old_vane(pic):
    _vane(pic, "#cbbf9f", "#5b4a3a", missing=(2,))


def moon_radar_tower(pic):
    d, w, h = pic.doc, pic.w, pic.h
    for k in range(4):
        y0, y1 = h * k / 4, h * (k + 1) / 4
        d.line([(w * 0.35, y0), (w * 0.65, y1)], "#9aa3b5", 3)
        d.line([(w * 0.65, y0), (w * 0.35, y1)], "#9aa3b5", 3)
    d.line([(w * 0.35, 0), (w * 0.35, h)], "#d6dbe4", 6)
    d.line([(w * 0.65, 0), (w * 0.65, h)], "#d6dbe4", 6)
    d.rect(6, h - 30, w - 12, 28, "#c4ccd6", INK, 3, radius=5)
    d.circle(w * 0.5, h - 16, 5, "#ff5a5a")


def moon_radar_vane(pic):
    d, s = pic.doc, pic.w
    c = s / 2
    d.ellipse(c, c, s * 0.46, s * 0.16, d.shade("#e6ebf2", 0.3, 0.25), INK, 4)
    d.ellipse(c, c - s * 0.03, s * 0.36, s * 0.08, "#b8c2d0")
    d.line([(c, c), (c, c - s * 0.3)], INK, 5)
    d.circle(c, c - s * 0.3, s * 0.035, "#ff5a5a", INK, 2.5)
    d.circle(c, c, s * 0.045, "#7f889c", INK, 3)


def snow_floe(pic):
    d, w, h = pic.doc, pic.w, pic.h
    d.poly([(4, 6), (w - 4, 6), (w - 30, h - 3), (30, h - 3)], d.linear([(0, "#e6f5ff"), (1, "#8fc6ea")]), INK, 3)
    d.rect(2, 2, w - 4, 12, "#ffffff", INK, 2.5, radius=6)
    d.line([(60, 20), (90, 30)], "#ffffff", 3, opacity=0.8)


def forest_log(pic):
    d, w, h = pic.doc, pic.w, pic.h
    d.rect(h / 2, 2, w - h, h - 4, d.linear([(0, "#a8764a"), (1, "#6b4528")]), INK, 3)
    for x in range(40, w - 40, 60):
        d.line([(x, 10), (x + 30, 12)], "#58391f", 2)
    d.ellipse(w - h / 2, h / 2, h * 0.3, h / 2 - 2, "#e0b884", INK, 3)
    d.ellipse(w - h / 2, h / 2, h * 0.15, h * 0.25, "#b58552")
    d.ellipse(h / 2, h / 2, h * 0.3, h / 2 - 2, "#8a5a34", INK, 3)
    d.ellipse(w * 0.4, 4, 18, 5, "#5fae45")


def _hatch(pic, color, opacity):
    """A 1 m seamless tile of diagonal stripes."""
    d = pic.doc
    for k in range(-2, 3):
        x = k * 50
        d.poly([(x, 0), (x + 25, 0), (x + 125, 100), (x + 100, 100)], color, opacity=opacity)


def bomb_site(pic):
    pic.doc.rect(0, 0, pic.w, pic.h, "#ff5a3c", opacity=0.12)
    _hatch(pic, "#ffb020", 0.3)


def bomb_fire(pic):
    d, rng = pic.doc, pic.rng
    d.rect(0, 0, pic.w, pic.h, "#ff7a1a", opacity=0.35)
    for _ in range(9):
        x, y, r = rng.uniform(0, 100), rng.uniform(0, 100), rng.uniform(12, 22)
        wrapped(pic, x, y, r * 1.8, lambda cx, cy: (
            d.blob([(cx - r, cy + r * 0.6), (cx - r * 0.5, cy - r * 0.4), (cx, cy - r * 1.6), (cx + r * 0.5, cy - r * 0.4),
                    (cx + r, cy + r * 0.6), (cx, cy + r)], "#ffb52e", opacity=0.8),
            d.circle(cx, cy + r * 0.2, r * 0.45, "#fff1a0", opacity=0.9)))


def flag_base_blue(pic):
    pic.doc.rect(0, 0, pic.w, pic.h, BLUE, opacity=0.12)
    _hatch(pic, BLUE, 0.14)


def flag_base_red(pic):
    pic.doc.rect(0, 0, pic.w, pic.h, RED, opacity=0.12)
    _hatch(pic, RED, 0.14)


def _flag(pic, color):
    d, w, h = pic.doc, pic.w, pic.h
    pole = 8
    d.ellipse(w / 2, h - 6, w * 0.4, 5, "#5b5f6b", INK, 2.5)
    d.rect(pole - 3, 8, 6, h - 14, d.linear([(0, "#f2f4f8"), (1, "#9aa3b5")], 0, 0, 1, 0), INK, 2)
    d.circle(pole, 8, 6, "#ffd54a", INK, 2.5)
    p = Path().M(pole + 3, 14).C(w * 0.5, 6, w * 0.7, 26, w - 2, 18).L(w - 6, 44) \
        .C(w * 0.7, 52, w * 0.5, 36, pole + 3, 46).Z()
    d.path(p, d.shade(color, 0.3, 0.2), INK, 2.5)
    d.poly(star_shape(w * 0.58, 30, 8, 3.5), "#ffffff")


def flag_blue(pic):
    _flag(pic, BLUE)


def flag_red(pic):
    _flag(pic, RED)

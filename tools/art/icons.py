"""Square pictures for the panels: fighter portraits and head icons, the 60 player avatars and
the 15 military rank badges."""
import colorsys
import math
from dataclasses import replace

import bodies
import faces
import heads
from animals import ANIMALS
from svg import Doc, Path, darken, ink, lighten, mix, rgb, hexcolor

ROLE_ICON = 160
HEAD_ICON = 100
USER_ICON = 100
RANK_ICON = 100


def _head_doc(a, prefix):
    doc = Doc(prefix)
    doc.embed(heads.draw_head(a, prefix + "h"), (1, 0, 0, 1, 0, 0))
    doc.embed(faces.eyes(a, prefix + "e"), (1, 0, 0, 1, 0, 0))
    return doc


def _fit(doc, size, margin, anchor=(0.5, 0.5)):
    """Scale and offset that fit `doc`'s drawn extent into a square of `size` with a margin."""
    x0, y0, x1, y1 = doc.bounds
    k = (size - 2 * margin) / max(x1 - x0, y1 - y0)
    ox = margin + ((size - 2 * margin) - (x1 - x0) * k) * anchor[0] - x0 * k
    oy = margin + ((size - 2 * margin) - (y1 - y0) * k) * anchor[1] - y0 * k
    return (k, 0, 0, k, ox, oy)


def _backdrop(doc, size, color, radius):
    doc.rect(0, 0, size, size, doc.radial([(0, lighten(color, 0.45)), (0.7, lighten(color, 0.1)), (1, darken(color, 0.15))],
                                          0.5, 0.35, 0.75), darken(color, 0.35), 3, radius=radius)
    doc.ellipse(size / 2, size * 0.9, size * 0.42, size * 0.1, "#ffffff", opacity=0.25)


def role_icon(a):
    """A bust on a card in the fighter's colour."""
    doc = Doc("ri")
    _backdrop(doc, ROLE_ICON, a.outfit if a.outfit not in ("#2f2f3c", "#3b2d2d", "#3a2e52") else lighten(a.outfit, 0.35), 18)
    bust = Doc("rb")
    bust.embed(bodies.torso(a, "rbt"), (1, 0, 0, 1, 0, 34))
    bust.embed(_head_doc(a, "rbh"), (1, 0, 0, 1, 2, -24))
    k, _, _, _, ox, oy = _fit(bust, ROLE_ICON, 12, (0.5, 1.0))
    doc.embed(bust, (k, 0, 0, k, ox, oy + 6))
    doc.bounds = [0, 0, ROLE_ICON, ROLE_ICON]
    return doc


def head_icon(a):
    doc = Doc("hi")
    head = _head_doc(a, "hih")
    doc.embed(head, _fit(head, HEAD_ICON, 4))
    doc.bounds = [0, 0, HEAD_ICON, HEAD_ICON]
    return doc


# Player avatars --------------------------------------------------------------------------------

def _turn(color, degrees, light=0.0):
    r, g, b = (v / 255 for v in rgb(color))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    if s < 0.18:  # greys, whites and blacks keep their hue
        return hexcolor(*(min(255, v * 255 + 255 * light * 0.5) for v in (r, g, b)))
    h = (h + degrees / 360) % 1.0
    l = min(0.95, max(0.08, l + light))
    return hexcolor(*(v * 255 for v in colorsys.hls_to_rgb(h, l, s)))


VARIANTS = [(0, 0.0), (32, 0.06), (-38, -0.05)]
BACKDROPS = ["#f5b841", "#5ac8e8", "#f27aa8", "#7ccd6a", "#9a86e8", "#f08a5a", "#4ab8a8", "#e85a6a",
             "#6a9ae8", "#c8d84a", "#e8a0d8", "#58c090", "#f0c878", "#7ab0f0", "#e07848"]


def avatar(n):
    base = ANIMALS[n % len(ANIMALS)]
    turn, light = VARIANTS[n // len(ANIMALS) % len(VARIANTS)]
    a = base if not turn else replace(base, fur=_turn(base.fur, turn, light), fur2=_turn(base.fur2, turn / 3, light / 2),
                                      outfit=_turn(base.outfit, -turn * 2), ear_inner=_turn(base.ear_inner, turn))
    doc = Doc("ua")
    bg = BACKDROPS[(n * 7) % len(BACKDROPS)]
    doc.rect(0, 0, USER_ICON, USER_ICON, doc.radial([(0, lighten(bg, 0.4)), (1, bg)], 0.5, 0.4, 0.8), darken(bg, 0.3), 3, radius=16)
    for i in range(3):
        doc.circle(18 + i * 32 + (n % 3) * 5, 86 - (i % 2) * 8, 10 + (n + i) % 4 * 2, "#ffffff", opacity=0.18)
    head = _head_doc(a, "uah")
    doc.embed(head, _fit(head, USER_ICON, 9, (0.5, 0.65)))
    doc.bounds = [0, 0, USER_ICON, USER_ICON]
    return doc


# Rank badges -----------------------------------------------------------------------------------

METALS = {
    "bronze": ("#d08a4a", "#8a5224"), "silver": ("#d8dee8", "#7a8496"), "gold": ("#f5cf3a", "#a8741c"),
    "platinum": ("#e8f4ff", "#6a8ab4"), "diamond": ("#8ff0ff", "#3a7ac8"),
}


def _star(cx, cy, r, inner=0.45, points=5, turn=-90):
    out = []
    for k in range(points * 2):
        t = math.radians(turn + k * 180 / points)
        rr = r if k % 2 == 0 else r * inner
        out.append((cx + math.cos(t) * rr, cy + math.sin(t) * rr))
    return out


def _shield(doc, metal, cx=50, cy=50, w=30, h=36, fill=None):
    light, dark = METALS[metal]
    p = Path().M(cx - w, cy - h * 0.75).C(cx - w * 0.4, cy - h * 0.95, cx + w * 0.4, cy - h * 0.95, cx + w, cy - h * 0.75)
    p.C(cx + w, cy + h * 0.1, cx + w * 0.6, cy + h * 0.7, cx, cy + h).C(cx - w * 0.6, cy + h * 0.7, cx - w, cy + h * 0.1, cx - w, cy - h * 0.75).Z()
    doc.path(p, doc.linear([(0, lighten(light, 0.35)), (0.5, light), (1, dark)], 0, 0, 0.3, 1), ink(dark), 3)
    inner = Path().M(cx - w * 0.8, cy - h * 0.6).C(cx - w * 0.3, cy - h * 0.78, cx + w * 0.3, cy - h * 0.78, cx + w * 0.8, cy - h * 0.6)
    inner.C(cx + w * 0.8, cy + h * 0.05, cx + w * 0.5, cy + h * 0.55, cx, cy + h * 0.8)
    inner.C(cx - w * 0.5, cy + h * 0.55, cx - w * 0.8, cy + h * 0.05, cx - w * 0.8, cy - h * 0.6).Z()
    doc.path(inner, fill or doc.linear([(0, "#3a4a8a"), (1, "#1e2650")]), ink(dark), 1.6)


def _chevrons(doc, count, metal, cx=50, cy=50, spread=11):
    light, dark = METALS[metal]
    top = cy - (count - 1) * spread / 2
    for i in range(count):
        y = top + i * spread
        doc.poly([(cx - 20, y - 2), (cx, y - 12), (cx + 20, y - 2), (cx + 20, y + 5), (cx, y - 5), (cx - 20, y + 5)],
                 doc.linear([(0, lighten(light, 0.3)), (1, light)]), ink(dark), 2)


def _stars(doc, count, metal, cy, r=8, gap=18, cx=50):
    light, dark = METALS[metal]
    x0 = cx - (count - 1) * gap / 2
    for i in range(count):
        doc.poly(_star(x0 + i * gap, cy, r), doc.radial([(0, "#ffffff"), (0.5, light), (1, dark)], 0.4, 0.35, 0.8), ink(dark), 1.6)


def _laurel(doc, metal, cx=50, cy=56, r=40):
    """Two branches of leaves along the lower circle, each leaf along the branch."""
    light, dark = METALS[metal]
    for side in (-1, 1):
        doc.path(Path().M(cx + side * 4, cy + r * 0.98).Q(cx + side * r * 1.05, cy + r * 0.75, cx + side * r * 0.95, cy - r * 0.35),
                 None, dark, 2)
        for i in range(6):
            t = math.radians(90 - side * (18 + i * 21))
            x, y = cx + math.cos(t) * r * 0.95, cy + math.sin(t) * r * 0.9
            tangent = math.degrees(t) + 90 * side
            doc.ellipse(x, y, 7.5, 3.4, doc.linear([(0, lighten(light, 0.3)), (1, light)]), ink(dark), 1.4,
                        rotation=tangent - side * 28)


def _wings(doc, metal, cx=50, cy=46):
    light, dark = METALS[metal]
    for side in (-1, 1):
        for i in range(4):
            x = cx + side * (24 + i * 6)
            y = cy - 10 + i * 5
            doc.ellipse(x, y, 12 - i * 1.5, 4.5, doc.linear([(0, "#ffffff"), (1, light)]), ink(dark), 1.4,
                        rotation=side * (-25 + i * 12))


def _crown(doc, metal, cx=50, y=16):
    light, dark = METALS[metal]
    p = Path().M(cx - 16, y + 12).L(cx - 19, y - 2).L(cx - 8, y + 5).L(cx, y - 7).L(cx + 8, y + 5).L(cx + 19, y - 2).L(cx + 16, y + 12).Z()
    doc.path(p, doc.linear([(0, "#fff6c0"), (1, light)]), ink(dark), 2)
    for x, yy, c in ((cx - 19, y - 2, "#ff4a6a"), (cx, y - 7, "#4ad0ff"), (cx + 19, y - 2, "#ff4a6a")):
        doc.circle(x, yy, 2.6, c, ink(c), 1)


def _gem(doc, cx, cy, r, color):
    doc.poly([(cx, cy - r), (cx + r * 0.85, cy), (cx, cy + r), (cx - r * 0.85, cy)],
             doc.linear([(0, lighten(color, 0.6)), (0.5, color), (1, darken(color, 0.3))], 0, 0, 1, 1), ink(color), 1.4)
    doc.poly([(cx, cy - r * 0.5), (cx + r * 0.4, cy), (cx, cy + r * 0.5), (cx - r * 0.4, cy)], "#ffffff", opacity=0.35)


def rank_badge(rank):
    """Ranks 1..15: bronze, silver and gold chevrons, then gold, platinum and diamond shields;
    higher ranks also fill more of the square."""
    doc = Doc("rk")
    tier, step = (rank - 1) // 3, (rank - 1) % 3 + 1
    if tier == 0:
        light, dark = METALS["bronze"]
        doc.circle(50, 50, 27, doc.linear([(0, "#3a4a8a"), (1, "#1e2650")]), ink(dark), 2)
        doc.circle(50, 50, 27, None, light, 3.5)
        _chevrons(doc, step, "bronze", spread=10)
    elif tier == 1:
        _shield(doc, "silver", w=26, h=32)
        _chevrons(doc, step, "silver", cy=52, spread=9)
    elif tier == 2:
        _shield(doc, "gold", w=28, h=34)
        _chevrons(doc, 2, "gold", cy=62, spread=8)
        _stars(doc, step, "gold", 34, r=7, gap=15)
    elif tier == 3:
        _laurel(doc, "gold")
        _shield(doc, "gold", w=27, h=33, fill=doc.linear([(0, "#b8283a"), (1, "#6a1020")]))
        _stars(doc, step, "gold", 50, r=9 if step < 3 else 8, gap=16)
    else:
        metal = "platinum" if step < 3 else "diamond"
        _wings(doc, metal)
        _laurel(doc, "gold", r=38)
        _shield(doc, metal, w=26, h=32, cy=54, fill=doc.linear([(0, "#2a2a6a"), (1, "#120c30")]))
        _stars(doc, step, "gold", 56, r=7.5, gap=14)
        _crown(doc, "gold", y=14)
        _gem(doc, 50, 78, 6, "#ff3a7a" if step < 3 else "#3ae0ff")
    out = Doc("rko")
    out.embed(doc, _fit(doc, RANK_ICON, 20 - rank))
    out.bounds = [0, 0, RANK_ICON, RANK_ICON]
    return out

"""Eyes: open, blinking and crossed out, in the head's coordinates (see heads.eye_positions)."""
from heads import eye_positions
from svg import INK, Doc, Path, ink, luminance

SCLERA = "#ffffff"


def _dot(doc, x, y, k):
    doc.ellipse(x, y, 4.4 * k, 5.6 * k, "#241a1e")
    doc.circle(x - 1.4 * k, y - 2 * k, 1.8 * k, "#ffffff")
    doc.circle(x + 1.5 * k, y + 2 * k, 0.8 * k, "#ffffff", opacity=0.8)


def _iris(doc, x, y, k, color, slit=False, sclera=1.0):
    doc.ellipse(x, y, 5.6 * k * sclera, 6.6 * k * sclera, SCLERA, ink("#b8b8c8"), 1.4)
    doc.circle(x + 0.6 * k, y + 0.3 * k, 4.3 * k, doc.radial([(0, color), (1, ink(color))], 0.45, 0.35, 0.8))
    if slit:
        doc.ellipse(x + 0.6 * k, y + 0.3 * k, 1.2 * k, 3.6 * k, "#15110f")
    else:
        doc.circle(x + 0.6 * k, y + 0.3 * k, 2.2 * k, "#15110f")
    doc.circle(x - 1.2 * k, y - 2 * k, 1.5 * k, "#ffffff")


def _open(doc, a, x, y, k):
    e = a.eyes
    if e == "dot":
        _dot(doc, x, y, k)
    elif e == "iris":
        _iris(doc, x, y, k, a.iris, slit=a.res in ("Cat", "Crocodile"))
    elif e == "patch":
        doc.circle(x, y, 3.8 * k, "#ffffff")
        doc.circle(x + 0.5, y + 0.4, 2.6 * k, "#15110f")
        doc.circle(x - 0.6, y - 1, 1 * k, "#ffffff")
    elif e == "sleepy":
        _dot(doc, x, y + 0.5, k)
        lid = Path().M(x - 5.4 * k, y + 0.8).C(x - 5.4 * k, y - 7 * k, x + 5.4 * k, y - 7 * k, x + 5.4 * k, y + 0.8)
        lid.C(x + 2 * k, y - 0.6, x - 2 * k, y - 0.6, x - 5.4 * k, y + 0.8).Z()
        doc.path(lid, a.fur, ink(a.fur), 1.6)
    elif e == "owl":
        doc.circle(x, y, 9 * k, SCLERA, ink("#b8b8c8"), 1.6)
        doc.circle(x + 0.8, y + 0.5, 7 * k, doc.radial([(0, "#ffe08a"), (0.6, a.iris), (1, ink(a.iris))], 0.45, 0.4, 0.7))
        doc.circle(x + 0.8, y + 0.5, 3.8 * k, "#15110f")
        doc.circle(x - 2.2, y - 3, 2 * k, "#ffffff")
    elif e == "frog":
        doc.circle(x, y, 7 * k, SCLERA)
        doc.ellipse(x + 1, y + 0.5, 4 * k, 2.8 * k, "#15110f")
        doc.circle(x - 1.5, y - 2, 1.5 * k, "#ffffff")


def _shades(doc, a):
    (nx, ny), (fx, fy), _ = eye_positions(a)
    glass = "#16161e"
    doc.line([(nx + 6, ny - 2), (fx - 6, fy - 2)], glass, 2.6)
    doc.line([(nx - 8, ny - 3), (-a.head_w + 2, ny - 5)], glass, 2.6)
    for x, y, w in ((nx, ny, 8.5), (fx, fy, 7.5)):
        p = Path().M(x - w, y - 5).L(x + w, y - 5).C(x + w, y + 4, x + w * 0.4, y + 6, x, y + 6)
        p.C(x - w * 0.5, y + 6, x - w, y + 4, x - w, y - 5).Z()
        doc.path(p, doc.linear([(0, "#3a3f5c"), (1, glass)]), glass, 1.6)
        doc.line([(x - w * 0.5, y - 3), (x - w * 0.1, y + 2)], "#ffffff", 1.6, opacity=0.7)


def _size(a):
    return {"owl": 1.5, "frog": 1.25}.get(a.eyes, 1.0)


def _pair(a, prefix, draw_one):
    """Both eyes, the far one a little smaller; sunglasses hide whatever the eyes do."""
    doc = Doc(prefix)
    if a.eyes == "shades":
        _shades(doc, a)
        return doc
    (nx, ny), (fx, fy), k = eye_positions(a)
    draw_one(doc, nx, ny, k)
    draw_one(doc, fx, fy, k * 0.92)
    return doc


def eyes(a, prefix="e"):
    return _pair(a, prefix, lambda doc, x, y, k: _open(doc, a, x, y, k))


def blink(a, prefix="b"):
    def closed(doc, x, y, k):
        s = _size(a) * k
        doc.line([(x - 5 * s, y + 1), (x, y - 2.5 * s), (x + 5 * s, y + 1)], "#241a1e", 2.4, smooth=True)
    return _pair(a, prefix, closed)


def _face_color(a):
    if a.eyes == "patch":
        return "#2f2c33"
    if "eagle_head" in a.extras or "penguin_face" in a.extras:
        return a.fur2
    return a.fur


def dead(a, prefix="d"):
    """Crossed-out eyes, light on a dark face so they read."""
    doc = Doc(prefix)
    (nx, ny), (fx, fy), k = eye_positions(a)
    s = _size(a) * k
    color = "#ffffff" if luminance(_face_color(a)) < 0.35 else INK
    for x, y, m in ((nx, ny, 1.0), (fx, fy, 0.92)):
        r = 4.6 * s * m
        doc.line([(x - r, y - r), (x + r, y + r)], color, 3)
        doc.line([(x - r, y + r), (x + r, y - r)], color, 3)
    return doc

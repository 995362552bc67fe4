"""A small SVG writer for flat cartoon pictures that nanosvg (SDL2_image) draws faithfully.

Only paths, circles, ellipses, rectangles and linear/radial gradients are written: no filters,
masks, clip paths, CSS or text. Every shape records its extent, so a picture's canvas is the
bounding box of what was drawn (control points included, which only ever makes it larger).
Coordinates are pixels with y down; 100 px is one world unit.
"""
import math

INK = "#2b2030"


def num(v):
    """Two decimals at most, no trailing zeros, never "-0"."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pct(fraction):
    return num(fraction * 100) + "%"


def rgb(color):
    color = color.lstrip("#")
    return tuple(int(color[i:i + 2], 16) for i in (0, 2, 4))


def hexcolor(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return f"#{clamp(r):02x}{clamp(g):02x}{clamp(b):02x}"


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexcolor(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(color, t):
    return mix(color, "#ffffff", t)


def darken(color, t):
    return mix(color, "#000000", t)


def ink(fill):
    """The outline colour for a fill: a deep shade of it, pulled towards the common ink."""
    return mix(darken(fill, 0.62), INK, 0.45)


def luminance(color):
    r, g, b = rgb(color)
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255.0


class Path:
    """Path data built from absolute commands; remembers every point for the extent."""

    def __init__(self):
        self.parts = []
        self.points = []

    def _add(self, cmd, *xy):
        self.parts.append(cmd + " ".join(num(v) for v in xy))
        self.points += list(zip(xy[0::2], xy[1::2]))
        return self

    def M(self, x, y):
        return self._add("M", x, y)

    def L(self, x, y):
        return self._add("L", x, y)

    def Q(self, cx, cy, x, y):
        return self._add("Q", cx, cy, x, y)

    def C(self, c1x, c1y, c2x, c2y, x, y):
        return self._add("C", c1x, c1y, c2x, c2y, x, y)

    def Z(self):
        self.parts.append("Z")
        return self

    def d(self):
        return " ".join(self.parts)


def smooth_closed(points, tension=1.0):
    """A closed Catmull-Rom curve through the points, as cubic Bézier segments."""
    p = Path()
    n = len(points)
    p.M(*points[0])
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        p.C(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    return p.Z()


def smooth_open(points, tension=1.0):
    """An open Catmull-Rom curve through the points (ends clamped)."""
    p = Path()
    n = len(points)
    p.M(*points[0])
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        p.C(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    return p


def ellipse_points(cx, cy, rx, ry, count=16, rotation=0.0, wobble=None):
    """Points around an ellipse, clockwise on screen from the right; `wobble(i)` scales a radius."""
    out = []
    rot = math.radians(rotation)
    for i in range(count):
        a = 2 * math.pi * i / count
        k = wobble(i) if wobble else 1.0
        x, y = math.cos(a) * rx * k, math.sin(a) * ry * k
        out.append((cx + x * math.cos(rot) - y * math.sin(rot), cy + x * math.sin(rot) + y * math.cos(rot)))
    return out


class Doc:
    """One picture: gradient definitions and shapes in drawing order."""

    def __init__(self, prefix="p"):
        self.prefix = prefix
        self.defs = []
        self.body = []
        self.bounds = [math.inf, math.inf, -math.inf, -math.inf]
        self._next = 0

    def _grow(self, x0, y0, x1, y1):
        b = self.bounds
        b[0], b[1], b[2], b[3] = min(b[0], x0), min(b[1], y0), max(b[2], x1), max(b[3], y1)

    def _id(self):
        self._next += 1
        return f"{self.prefix}{self._next}"

    # Gradient geometry is written in percent of the shape's box: nanosvg reads plain numbers
    # there as pixels, while percentages mean the same to every renderer.
    def radial(self, stops, cx=0.35, cy=0.3, r=0.85):
        """A radial gradient over the shape's box; `stops` = [(offset, colour[, opacity])]."""
        gid = self._id()
        self.defs.append(f'<radialGradient id="{gid}" cx="{pct(cx)}" cy="{pct(cy)}" r="{pct(r)}">'
                         + "".join(_stop(s) for s in stops) + "</radialGradient>")
        return f"url(#{gid})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id()
        self.defs.append(f'<linearGradient id="{gid}" x1="{pct(x1)}" y1="{pct(y1)}" x2="{pct(x2)}" y2="{pct(y2)}">'
                         + "".join(_stop(s) for s in stops) + "</linearGradient>")
        return f"url(#{gid})"

    def shade(self, color, light=0.35, dark=0.18, cx=0.38, cy=0.3):
        """The usual fill: lit from the upper left."""
        return self.radial([(0, lighten(color, light)), (0.55, color), (1, darken(color, dark))], cx, cy, 0.8)

    @staticmethod
    def _paint(fill, stroke, width, opacity, extra):
        a = f'fill="{fill or "none"}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{num(width)}" stroke-linejoin="round" stroke-linecap="round"'
        if opacity < 1:
            a += f' opacity="{num(opacity)}"'
        return a + (" " + extra if extra else "")

    def path(self, p, fill=None, stroke=None, width=2.5, opacity=1.0, extra=""):
        pad = width / 2 if stroke else 0
        xs = [x for x, _ in p.points]
        ys = [y for _, y in p.points]
        self._grow(min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)
        self.body.append(f'<path d="{p.d()}" {self._paint(fill, stroke, width, opacity, extra)}/>')

    def blob(self, points, fill, stroke=None, width=2.5, tension=1.0, opacity=1.0):
        self.path(smooth_closed(points, tension), fill, stroke, width, opacity)

    def poly(self, points, fill, stroke=None, width=2.5, opacity=1.0, close=True):
        p = Path().M(*points[0])
        for pt in points[1:]:
            p.L(*pt)
        if close:
            p.Z()
        self.path(p, fill, stroke, width, opacity)

    def line(self, points, stroke, width=2.5, opacity=1.0, smooth=False):
        p = smooth_open(points) if smooth else None
        if p is None:
            p = Path().M(*points[0])
            for pt in points[1:]:
                p.L(*pt)
        self.path(p, None, stroke, width, opacity)

    def circle(self, cx, cy, r, fill, stroke=None, width=2.5, opacity=1.0):
        pad = width / 2 if stroke else 0
        self._grow(cx - r - pad, cy - r - pad, cx + r + pad, cy + r + pad)
        self.body.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
                         f'{self._paint(fill, stroke, width, opacity, "")}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, width=2.5, opacity=1.0, rotation=0.0):
        pad = width / 2 if stroke else 0
        a = math.radians(rotation)
        hx = math.hypot(rx * math.cos(a), ry * math.sin(a))
        hy = math.hypot(rx * math.sin(a), ry * math.cos(a))
        self._grow(cx - hx - pad, cy - hy - pad, cx + hx + pad, cy + hy + pad)
        turn = f' transform="rotate({num(rotation)} {num(cx)} {num(cy)})"' if rotation else ""
        self.body.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
                         f'{self._paint(fill, stroke, width, opacity, "")}{turn}/>')

    def rect(self, x, y, w, h, fill, stroke=None, width=2.5, radius=0.0, opacity=1.0):
        pad = width / 2 if stroke else 0
        self._grow(x - pad, y - pad, x + w + pad, y + h + pad)
        r = f' rx="{num(radius)}"' if radius else ""
        self.body.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r} '
                         f'{self._paint(fill, stroke, width, opacity, "")}/>')

    def embed(self, other, matrix):
        """Draws another picture's shapes through an affine map (a, b, c, d, e, f). Its gradients
        get fresh names, so any picture may be embedded any number of times."""
        self._embeds = getattr(self, "_embeds", 0) + 1
        tag = f"{self.prefix}x{self._embeds}_"
        rename = lambda s: s.replace('id="', f'id="{tag}').replace("url(#", f"url(#{tag}")
        self.defs += [rename(x) for x in other.defs]
        a, b, c, d, e, f = matrix
        corners = [(other.bounds[0], other.bounds[1]), (other.bounds[2], other.bounds[1]),
                   (other.bounds[0], other.bounds[3]), (other.bounds[2], other.bounds[3])]
        pts = [(a * x + c * y + e, b * x + d * y + f) for x, y in corners]
        self._grow(min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))
        values = " ".join([f"{v:.4f}" for v in (a, b, c, d)] + [num(e), num(f)])
        self.body.append(f'<g transform="matrix({values})">' + rename("".join(other.body)) + "</g>")

    def box(self, margin=1.0):
        """The canvas: the drawn extent plus a margin, on whole pixels."""
        b = self.bounds
        return (math.floor(b[0] - margin), math.floor(b[1] - margin),
                math.ceil(b[2] + margin), math.ceil(b[3] + margin))

    def svg(self, box=None):
        x0, y0, x1, y1 = box or self.box()
        w, h = x1 - x0, y1 - y0
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'{defs}<g transform="translate({num(-x0)} {num(-y0)})">{"".join(self.body)}</g></svg>\n')


def _stop(s):
    offset, color = s[0], s[1]
    opacity = f' stop-opacity="{num(s[2])}"' if len(s) > 2 else ""
    return f'<stop offset="{num(offset)}" stop-color="{color}"{opacity}/>'

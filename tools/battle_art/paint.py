"""Shared drawing helpers: fixed canvases, seamless scattering, hills and cartoon outlines."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from svg import INK, Doc, Path, darken, lighten, mix, smooth_closed  # noqa: E402,F401

PX = 100  # pixels per world unit


class Picture:
    """A picture on a fixed canvas of `w` x `h` world units (y down in pixels, origin top left)."""

    def __init__(self, key, w, h):
        self.key, self.w, self.h = key, round(w * PX), round(h * PX)
        self.doc = Doc(key.split("/")[-1][:3])
        self.rng = random.Random(key)

    def svg(self):
        return self.doc.svg((0, 0, self.w, self.h))


def wrapped(pic, x, y, reach, draw, wrap_y=True):
    """Calls draw(x, y) at the copies needed for a seamless tile: a shape within `reach` of an edge
    is drawn again one tile over."""
    xs = [x] + [x + d for d in (-pic.w, pic.w) if abs(x + d - pic.w / 2) < pic.w / 2 + reach]
    ys = [y] + ([y + d for d in (-pic.h, pic.h) if abs(y + d - pic.h / 2) < pic.h / 2 + reach] if wrap_y else [])
    for cx in xs:
        for cy in ys:
            draw(cx, cy)


def ridge(pic, base, amplitude, waves, fill, stroke=None, seed_phase=0.0, sharp=False, step=20):
    """A horizontally seamless skyline of hills: `waves` whole sine periods across the width, so the
    left and right edges meet. `base` is the mean height of the top from the canvas top (px)."""
    pts = []
    n = max(8, pic.w // step)
    for i in range(n + 1):
        x = pic.w * i / n
        t = 2 * math.pi * x / pic.w
        y = base
        for k, (mult, amp) in enumerate(waves):
            y -= amplitude * amp * math.sin(mult * t + seed_phase * (k + 1))
        if sharp and i % 2:
            y -= amplitude * 0.25
        pts.append((x, y))
    p = Path().M(-2, pic.h + 2)
    for x, y in pts:
        p.L(x if x > 0 else -2, y)
    p.L(pic.w + 2, pts[-1][1]).L(pic.w + 2, pic.h + 2).Z()
    pic.doc.path(p, fill, stroke, 4 if stroke else 0)
    return pts


def top_at(pts, x):
    """Height of a ridge at x (linear between its points)."""
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / max(1e-6, x1 - x0)
    return pts[-1][1]


def sky(pic, top, bottom, horizon=1.0):
    pic.doc.rect(0, 0, pic.w, pic.h, pic.doc.linear([(0, top), (horizon, bottom)]))


def stars(pic, count, color="#fffbe0", top=0.0, bottom=1.0, big=3.2):
    for _ in range(count):
        x, y = pic.rng.uniform(4, pic.w - 4), pic.rng.uniform(pic.h * top + 4, pic.h * bottom)
        r = pic.rng.uniform(1.0, big)
        pic.doc.circle(x, y, r, color, opacity=pic.rng.uniform(0.5, 1))
        if r > big * 0.8:
            pic.doc.poly([(x - r * 3, y), (x, y - r * 0.5), (x + r * 3, y), (x, y + r * 0.5)], color, opacity=0.8)
            pic.doc.poly([(x, y - r * 3), (x + r * 0.5, y), (x, y + r * 3), (x - r * 0.5, y)], color, opacity=0.8)


def star_shape(cx, cy, r_out, r_in, points=5, turn=-90):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def burst(cx, cy, r_out, r_in, points, rng, jitter=0.25):
    out = []
    for i in range(points * 2):
        r = (r_out if i % 2 == 0 else r_in) * (1 + rng.uniform(-jitter, jitter))
        a = 2 * math.pi * i / (points * 2)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out

"""The desktop's advertisement placeholders: a made-up sponsor of the arena, "毛毛能量汽水" (a fizzy
energy drink in a red can with a paw on its band), the sunburst its video plays on, sparkles, the
"广告" tag, the round close button and the banner strip. Words are set by the layouts, not drawn."""
import math

from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

RED = "#e8504a"
GOLD = "#ffd23f"
ORANGE = "#ff9a3c"
CREAM = "#fff6dc"


def ad_rays():
    """The video's backdrop: warm rays turning out of a bright middle, drawn at the reference view's
    size because it fills the screen."""
    w, h = 1280, 720
    pic = Picture("UIArt/ad_rays", w, h)
    d = pic.doc
    d.rect(0, 0, w, h, d.radial([(0, "#ffe680"), (0.45, "#ffc24a"), (1, ORANGE)], cx=0.5, cy=0.5, r=0.75))
    count = 18
    for i in range(count):
        a0 = 2 * math.pi * i / count
        d.poly(_wedge(w, h, a0, a0 + math.pi / count), "#fff3b0", opacity=0.35)
    # Bubbles rising through the fizz, thin-outlined so they read as glass, not as buttons.
    for x, y, r in ((120, 560, 34), (210, 150, 20), (1120, 610, 28), (1180, 200, 40), (980, 90, 16),
                    (330, 660, 14), (60, 300, 18), (1240, 430, 14)):
        d.circle(x, y, r, HIGHLIGHT, darken(ORANGE, 0.2), 3, opacity=0.45)
        d.circle(x - r * 0.35, y - r * 0.35, r * 0.25, HIGHLIGHT, opacity=0.8)
    return pic


def _wedge(w, h, a0, a1):
    """The slice of the w×h canvas between two angles around its middle, cut at its edges (so the
    picture draws nothing outside itself)."""
    cx, cy = w / 2, h / 2

    def edge(a):
        dx, dy = math.cos(a), math.sin(a)
        t = min(cx / abs(dx) if dx else math.inf, cy / abs(dy) if dy else math.inf)
        return (cx + dx * t, cy + dy * t)

    corners = [(w, h), (0, h), (0, 0), (w, 0)]
    inside = [c for c in corners if a0 < math.atan2(c[1] - cy, c[0] - cx) % (2 * math.pi) < a1]
    return [(cx, cy), edge(a0)] + inside + [edge(a1)]


def ad_can():
    """The sponsor's can: red, a gold band with a white paw, a silver lid with its ring pull."""
    w, h = 200, 320
    pic = Picture("UIArt/ad_can", w, h)
    d = pic.doc
    x0, x1, top, bottom = 24, 176, 40, 296
    # Cylinder lit from the left: the gradient runs across the can.
    body = d.linear([(0, darken(RED, 0.15)), (0.25, lighten(RED, 0.3)), (0.6, RED), (1, darken(RED, 0.3))],
                    x1=0, y1=0, x2=1, y2=0)
    d.rect(x0, top, x1 - x0, bottom - top, body, OUTLINE, 6, radius=26)
    band = d.linear([(0, darken(GOLD, 0.1)), (0.3, lighten(GOLD, 0.3)), (1, darken(GOLD, 0.25))],
                    x1=0, y1=0, x2=1, y2=0)
    d.rect(x0 + 3, 130, x1 - x0 - 6, 92, band, OUTLINE, 4)
    # The paw: a pad and four toes.
    d.ellipse(100, 190, 24, 19, HIGHLIGHT, OUTLINE, 3.5)
    for tx, ty in ((72, 163), (89, 150), (111, 150), (128, 163)):
        d.ellipse(tx, ty, 8.5, 10, HIGHLIGHT, OUTLINE, 3)
    # Lid and rim.
    d.ellipse(100, 44, 70, 16, d.linear([(0, "#f4f6fa"), (1, "#a8b0bc")]), OUTLINE, 5)
    d.ellipse(100, 44, 52, 9, "#c6ccd6", darken("#a8b0bc", 0.3), 2.5)
    d.rect(86, 30, 34, 16, "#dfe3ea", OUTLINE, 3, radius=8)
    d.rect(95, 35, 16, 6, darken("#a8b0bc", 0.4), radius=3)
    d.rect(x0 + 6, bottom - 16, x1 - x0 - 12, 12, darken(RED, 0.35), radius=6)
    # The shine down the lit side.
    d.rect(44, 62, 12, 60, HIGHLIGHT, radius=6, opacity=0.55)
    d.rect(44, 234, 12, 40, HIGHLIGHT, radius=6, opacity=0.4)
    return pic


def ad_spark():
    """A four-pointed twinkle that pulses around the can."""
    pic = Picture("UIArt/ad_spark", 64, 64)
    d = pic.doc
    c, r, k = 32, 28, 7
    d.poly([(c, c - r), (c + k, c - k), (c + r, c), (c + k, c + k), (c, c + r), (c - k, c + k), (c - r, c),
            (c - k, c - k)], d.shade(GOLD, light=0.6), OUTLINE, 3.5)
    d.circle(c - 3, c - 3, 3.5, HIGHLIGHT, opacity=0.9)
    return pic


def ad_tag():
    """The gold "广告" tag every advertisement carries. Sliced across."""
    w, h = 64, 40
    pic = Picture("UIArt/ad_tag", w, h, (16, 14, 16, 14))
    d = pic.doc
    d.rect(2.5, 2.5, w - 5, h - 5, d.linear([(0, lighten(GOLD, 0.3)), (1, darken(GOLD, 0.1))]), OUTLINE, 3,
           radius=10)
    return pic


def ad_close():
    """The round close button in an advertisement's corner: a dark glass disc with a white ring and
    cross, readable on any picture behind it."""
    pic = Picture("UIArt/ad_close", 64, 64)
    d = pic.doc
    d.circle(32, 32, 27, OUTLINE, HIGHLIGHT, 4, opacity=0.75)
    d.circle(32, 32, 27, None, HIGHLIGHT, 4)
    d.line([(22, 22), (42, 42)], HIGHLIGHT, 6)
    d.line([(42, 22), (22, 42)], HIGHLIGHT, 6)
    return pic


def ad_banner():
    """The banner strip: a cream card with a red edge, sliced across and down."""
    w, h = 160, 60
    pic = Picture("UIArt/ad_banner", w, h, (30, 16, 30, 18))
    d = pic.doc
    d.rect(3, 3, w - 6, h - 6, RED, OUTLINE, 4, radius=14)
    d.rect(9, 9, w - 18, h - 18, d.linear([(0, "#ffffff"), (1, CREAM)]), darken(RED, 0.3), 2, radius=9)
    return pic


PICTURES = (ad_rays, ad_can, ad_spark, ad_tag, ad_close, ad_banner)

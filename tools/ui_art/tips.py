"""Message furniture: the short-tip pill and the news strip with its megaphone."""
from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

GOLD = "#ffd23f"


def tip_pill():
    """A dark pill with a gold edge; white words sit on it. Sliced across."""
    w, h = 120, 64
    pic = Picture("UIArt/tip_pill", w, h, (32, 30, 32, 30))
    d = pic.doc
    d.rect(3, 3, w - 6, h - 6, OUTLINE, darken(GOLD, 0.2), 4, radius=(h - 6) / 2, opacity=0.88)
    d.rect(18, 9, w - 36, 4, HIGHLIGHT, radius=2, opacity=0.25)
    return pic


def broadcast_strip():
    """The news strip across the top: a translucent band between two gold rules, its ends fading
    out inside the left and right borders."""
    w, h = 240, 48
    pic = Picture("UIArt/broadcast_strip", w, h, (60, 8, 60, 8))
    d = pic.doc
    fade = [(0, OUTLINE, 0), (0.25, OUTLINE, 0.8), (0.75, OUTLINE, 0.8), (1, OUTLINE, 0)]
    d.rect(0, 4, w, h - 8, d.linear(fade, x1=0, y1=0, x2=1, y2=0))
    rule = [(0, GOLD, 0), (0.25, GOLD, 1), (0.75, GOLD, 1), (1, GOLD, 0)]
    d.rect(0, 2, w, 3, d.linear(rule, x1=0, y1=0, x2=1, y2=0))
    d.rect(0, h - 5, w, 3, d.linear(rule, x1=0, y1=0, x2=1, y2=0))
    return pic


def broadcast_icon():
    """A megaphone that leads the news line."""
    pic = Picture("UIArt/broadcast_icon", 48, 48)
    d = pic.doc
    red = "#e8504a"
    d.poly([(10, 18), (26, 10), (26, 38), (10, 30)], d.shade(red), OUTLINE, 4)
    d.rect(4, 17, 8, 14, d.shade(lighten(red, 0.2)), OUTLINE, 4, radius=3)
    d.poly([(26, 10), (40, 4), (40, 44), (26, 38)], d.shade(GOLD), OUTLINE, 4)
    d.line([(14, 31), (17, 42), (22, 42)], OUTLINE, 4)
    d.circle(41, 24, 3, HIGHLIGHT, OUTLINE, 2)
    return pic


PICTURES = (tip_pill, broadcast_strip, broadcast_icon)

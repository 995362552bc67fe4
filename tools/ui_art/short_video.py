"""The short-video platform's two panels: the record button laid over a battle (a red camera
disc, and its stop face while recording), the clip card of the share dialog, and the side-bar
guide (a phone whose side bar slides out with the game's icon in it). Words are set by the
layouts, not drawn."""
from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten
from svg import Path

RED = "#ff4a5a"
CORAL = "#ff7a59"
GOLD = "#ffd23f"
TEAL = "#3cd2c8"
NIGHT = "#2b2d4a"


def _disc(d, cx, cy, r, colour):
    """A glossy round button face, shaded like the battle's buttons, with a drop below it."""
    d.circle(cx, cy + 4, r, darken(colour, 0.45))
    d.circle(cx, cy, r, d.shade(colour), OUTLINE, 5)
    d.ellipse(cx - r * 0.3, cy - r * 0.45, r * 0.42, r * 0.2, HIGHLIGHT, opacity=0.45, rotation=-20)


def record_button():
    """Start recording: a film camera in white on a red disc, a small red light on its side."""
    pic = Picture("UIArt/record_button", 96, 100)
    d = pic.doc
    _disc(d, 48, 46, 40, RED)
    d.rect(24, 34, 34, 26, HIGHLIGHT, OUTLINE, 3.5, radius=6)
    d.poly([(58, 42), (72, 34), (72, 60), (58, 52)], HIGHLIGHT, OUTLINE, 3.5)
    d.circle(33, 47, 5, RED, OUTLINE, 2)
    return pic


def record_stop():
    """Recording: the disc turns dark with a white stop square inside a red ring."""
    pic = Picture("UIArt/record_stop", 96, 100)
    d = pic.doc
    _disc(d, 48, 46, 40, NIGHT)
    d.circle(48, 46, 27, None, RED, 6)
    d.rect(37, 35, 22, 22, HIGHLIGHT, OUTLINE, 3, radius=4)
    return pic


def record_dot():
    """The blinking light beside the recording time."""
    pic = Picture("UIArt/record_dot", 24, 24)
    d = pic.doc
    d.circle(12, 12, 9, d.shade(RED), OUTLINE, 2.5)
    return pic


def share_clip():
    """The share dialog's picture: a clip card (a strip of film around a play button) with a heart
    and a star popping out of it, as a post that friends will like."""
    w, h = 260, 170
    pic = Picture("UIArt/share_clip", w, h)
    d = pic.doc
    d.rect(30, 22, 200, 130, darken(NIGHT, 0.3), radius=18)
    d.rect(30, 16, 200, 130, d.linear([(0, lighten(NIGHT, 0.25)), (1, NIGHT)]), OUTLINE, 5, radius=18)
    for x in range(48, 220, 26):
        d.rect(x, 24, 14, 10, lighten(NIGHT, 0.5), radius=3)
        d.rect(x, 128, 14, 10, lighten(NIGHT, 0.5), radius=3)
    d.circle(130, 81, 32, d.shade(CORAL), OUTLINE, 4.5)
    d.poly([(120, 64), (120, 98), (148, 81)], HIGHLIGHT, OUTLINE, 3)
    # The heart, up and to the right.
    heart = Path().M(214, 44).C(206, 30, 186, 34, 190, 50).C(193, 60, 214, 72, 214, 72)
    d.path(heart.C(214, 72, 235, 60, 238, 50).C(242, 34, 222, 30, 214, 44).Z(), d.shade(RED), OUTLINE, 4)
    # The star, down and to the left.
    d.poly([(34, 118), (41, 132), (56, 134), (45, 144), (48, 159), (34, 151), (20, 159), (23, 144), (12, 134),
            (27, 132)], d.shade(GOLD), OUTLINE, 3.5)
    return pic


def sidebar_guide():
    """Where to find the side bar: a phone with the platform's bar slid out from its right edge,
    the game's paw icon shining in it, and an arrow pointing there."""
    w, h = 300, 230
    pic = Picture("UIArt/sidebar_guide", w, h)
    d = pic.doc
    # The phone.
    d.rect(64, 14, 128, 206, darken(NIGHT, 0.3), radius=22)
    d.rect(64, 8, 128, 206, lighten(NIGHT, 0.1), OUTLINE, 5, radius=22)
    d.rect(76, 26, 104, 170, d.linear([(0, "#7ec8ff"), (1, "#4a8fe0")]), OUTLINE, 3, radius=10)
    d.rect(110, 16, 36, 5, OUTLINE, radius=2.5)
    # Its video feed: a blurred hill and a play mark.
    d.blob([(76, 160), (110, 140), (150, 150), (180, 132), (180, 196), (76, 196)], "#59c96b", tension=0.6)
    d.circle(128, 96, 18, HIGHLIGHT, opacity=0.5)
    d.poly([(122, 86), (122, 106), (138, 96)], HIGHLIGHT)
    # The side bar, slid out past the screen's edge.
    d.rect(158, 40, 62, 150, darken(HIGHLIGHT, 0.04), OUTLINE, 4, radius=14)
    for i, colour in enumerate(("#ffb347", "#9b8cff", TEAL)):
        d.rect(171, 112 + i * 26, 36, 18, lighten(colour, 0.2), OUTLINE, 2.5, radius=6)
    # The game's icon at the top of the bar, with a gold glow.
    d.circle(189, 76, 28, GOLD, opacity=0.35)
    d.rect(171, 58, 36, 36, d.shade(CORAL), OUTLINE, 3.5, radius=9)
    d.ellipse(189, 81, 8, 6.5, HIGHLIGHT, OUTLINE, 2)
    for tx, ty in ((180, 71), (186, 67), (193, 67), (199, 71)):
        d.ellipse(tx, ty, 2.8, 3.4, HIGHLIGHT, OUTLINE, 1.5)
    # The arrow from the left, curving in to the icon.
    d.path(Path().M(20, 128).C(26, 84, 70, 56, 150, 70), None, OUTLINE, 13)
    d.path(Path().M(20, 128).C(26, 84, 70, 56, 150, 70), None, GOLD, 7)
    d.poly([(140, 54), (164, 72), (138, 86)], GOLD, OUTLINE, 4)
    return pic


def sidebar_coin():
    """The reward: a stack of three coins."""
    pic = Picture("UIArt/sidebar_coin", 80, 80)
    d = pic.doc
    for i, (cx, cy) in enumerate(((30, 52), (50, 48), (40, 32))):
        d.ellipse(cx, cy + 4, 22, 20, darken(GOLD, 0.45))
        d.ellipse(cx, cy, 22, 20, d.shade(GOLD), OUTLINE, 3.5)
        d.ellipse(cx, cy, 13, 11, None, darken(GOLD, 0.3), 2.5)
        if i == 2:
            d.rect(cx - 3, cy - 7, 6, 14, darken(GOLD, 0.3), radius=2)
    return pic


PICTURES = (record_button, record_stop, record_dot, share_clip, sidebar_guide, sidebar_coin)

"""The battle's popups: the zombie revive window's green card, the ring its count-down digit sits
in, the video sign on its revive button and the round close button. The leave confirmation uses
the common popup card, title ribbon and buttons."""
from frames import card
from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

SLIME = "#5aa83a"


def revive_frame():
    return card("UIArt/BattleWindows/revive_frame", SLIME, "#f0fbe6")


def count_ring():
    """A dark disc with a gold rim behind the revive count-down digit."""
    s = 160
    pic = Picture("UIArt/BattleWindows/count_ring", s, s)
    d = pic.doc
    c = s / 2
    d.circle(c, c + 4, 70, darken(SLIME, 0.55))
    d.circle(c, c, 70, d.radial([(0, "#3a4a34"), (1, "#18201a")], 0.5, 0.4, 0.7), OUTLINE, 6)
    d.circle(c, c, 60, None, "#ffd23f", 5)
    d.ellipse(c, c - 46, 30, 7, HIGHLIGHT, opacity=0.25)
    return pic


def icon_video():
    """A film camera with a play mark: the revive is paid for with a video."""
    pic = Picture("UIArt/BattleWindows/icon_video", 52, 40)
    d = pic.doc
    d.rect(3, 8, 34, 26, d.shade("#ffffff", 0.2, 0.1), OUTLINE, 3.5, radius=6)
    d.poly([(37, 17), (49, 10), (49, 32), (37, 25)], "#ffffff", OUTLINE, 3.5)
    d.poly([(15, 14), (27, 21), (15, 28)], "#e8504a", OUTLINE, 2.5)
    return pic


def btn_close():
    pic = Picture("UIArt/BattleWindows/btn_close", 64, 64)
    d = pic.doc
    red = "#e8504a"
    d.circle(32, 35, 27, darken(red, 0.45), OUTLINE, 4)
    d.circle(32, 31, 27, d.linear([(0, lighten(red, 0.35)), (1, darken(red, 0.1))]), OUTLINE, 4)
    for a, b in (((22, 21), (42, 41)), ((42, 21), (22, 41))):
        d.line([a, b], OUTLINE, 10)
        d.line([a, b], "#ffffff", 5)
    d.ellipse(32, 13, 13, 4, HIGHLIGHT, opacity=0.4)
    return pic


PICTURES = (revive_frame, count_ring, icon_video, btn_close)

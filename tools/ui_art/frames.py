"""Panel frames: the full-screen panel card and the popup card, both nine-slice."""
from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

SIZE = 160
BORDER = 52  # every side: the rounded corner, the rim and the inner edge fit inside it


def card(key, rim, inside, outline_width=6, radius=34, rim_width=14):
    """A rounded card: a thick outline, a bright rim lit from above and a calm inner field."""
    pic = Picture(key, SIZE, SIZE, (BORDER, BORDER, BORDER, BORDER))
    d = pic.doc
    pad = outline_width / 2 + 1
    d.rect(pad, pad + 4, SIZE - 2 * pad, SIZE - 2 * pad - 4, darken(rim, 0.45), radius=radius)  # drop lip
    d.rect(pad, pad, SIZE - 2 * pad, SIZE - 2 * pad - 4,
           d.linear([(0, lighten(rim, 0.25)), (0.5, rim), (1, darken(rim, 0.12))]), OUTLINE, outline_width,
           radius=radius)
    inner = pad + rim_width
    d.rect(inner, inner, SIZE - 2 * inner, SIZE - 2 * inner - 4, inside, darken(rim, 0.35), 3,
           radius=radius - rim_width + 4)
    # A soft shine along the top of the rim, inside the top border and clear of the round corners.
    d.rect(pad + radius, pad + 5, SIZE - 2 * (pad + radius), 4, HIGHLIGHT, radius=2, opacity=0.45)
    return pic


def panel_frame():
    return card("UIArt/panel_frame", "#3f7fd8", "#eaf3ff")


def popup_frame():
    return card("UIArt/popup_frame", "#f0a030", "#fff4d8")


def title_bar():
    """A ribbon for a popup's title, sliced across."""
    w, h = 200, 64
    pic = Picture("UIArt/title_bar", w, h, (40, 20, 40, 20))
    d = pic.doc
    colour = "#e8504a"
    d.rect(4, 8, w - 8, h - 14, darken(colour, 0.45), radius=18)
    d.rect(4, 4, w - 8, h - 14, d.linear([(0, lighten(colour, 0.3)), (1, darken(colour, 0.1))]), OUTLINE, 5,
           radius=18)
    d.rect(22, 9, w - 44, 5, HIGHLIGHT, radius=2.5, opacity=0.4)
    return pic


PICTURES = (panel_frame, popup_frame, title_bar)

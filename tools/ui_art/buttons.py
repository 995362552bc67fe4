"""Buttons: a rounded slab with a darker lip below it, lit from above; sliced across and down."""
from picture import HIGHLIGHT, OUTLINE, Picture, darken, lighten

W, H = 120, 80
BORDER = (34, 34, 34, 30)  # left, bottom, right, top: the corners, the lip and the shine


def button(key, colour):
    pic = Picture(key, W, H, BORDER)
    d = pic.doc
    d.rect(4, 14, W - 8, H - 18, darken(colour, 0.45), OUTLINE, 5, radius=26)  # the lip
    d.rect(4, 4, W - 8, H - 18, d.linear([(0, lighten(colour, 0.35)), (0.6, colour), (1, darken(colour, 0.08))]),
           OUTLINE, 5, radius=26)
    d.rect(22, 10, W - 44, 8, HIGHLIGHT, radius=4, opacity=0.55)
    return pic


def btn_yellow():
    return button("UIArt/btn_yellow", "#ffc62e")


def btn_blue():
    return button("UIArt/btn_blue", "#3f9fe0")


PICTURES = (btn_yellow, btn_blue)

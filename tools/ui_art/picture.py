"""A UI picture on a fixed canvas, optionally nine-slice: the border (left, bottom, right, top,
in pixels) is written on the SVG root as data-border, where the game's loader reads it for sliced
images. Corners live inside the border and stay unstretched; everything between them is drawn so
that stretching it along the edge keeps its look (flat fills, gradients across the edge only)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from svg import INK, Doc, darken, lighten, mix  # noqa: E402,F401

# The battle's banner outline and highlight, so the screens match it.
OUTLINE = "#2a2230"
HIGHLIGHT = "#ffffff"


class Picture:
    def __init__(self, key, w, h, border=None):
        self.key, self.w, self.h = key, w, h
        self.border = border  # (left, bottom, right, top) or None
        if border:
            left, bottom, right, top = border
            assert left + right < w and bottom + top < h, f"{key}: the border leaves no middle"
        self.doc = Doc(key.split("/")[-1][:3])

    def svg(self):
        text = self.doc.svg((0, 0, self.w, self.h))
        if self.border:
            values = " ".join(str(v) for v in self.border)
            text = text.replace("<svg ", f'<svg data-border="{values}" ', 1)
        return text

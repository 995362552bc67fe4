#!/usr/bin/env python3
"""Draws the program's icon, the fox fighter's head on a sunny badge with a muzzle-flash star,
with the fighters' own drawing code (tools/art), and writes it where the install rules take it:

    tools/icon/generate.py    # packaging/linux/icons/scrapfur.svg and scrapfur-48/128/256.png,
                              # and assets/App/Icon.png (the window's own icon, 128 px)

The PNGs come from rsvg-convert (apt-get install librsvg2-bin). Same bytes on every run; the
output is checked in, so neither the build nor CI runs this tool.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import icons  # noqa: E402  (tools/art)
from animals import ANIMALS  # noqa: E402
from svg import Doc, darken, lighten  # noqa: E402

SIZE = 256
OUT = os.path.join(ROOT, "packaging", "linux", "icons")
BADGE = "#f5b841"


def icon():
    doc = Doc("ic")
    # The badge: a rounded square in the wallet's gold with a soft light from the top-left.
    doc.rect(6, 6, SIZE - 12, SIZE - 12,
             doc.radial([(0, lighten(BADGE, 0.5)), (0.65, BADGE), (1, darken(BADGE, 0.2))], 0.35, 0.3, 0.9),
             darken(BADGE, 0.45), 8, radius=48)
    # A muzzle flash behind the head, the battle's spark shape.
    doc.poly(icons._star(SIZE * 0.5, SIZE * 0.47, SIZE * 0.46, inner=0.62, points=9, turn=-70),
             lighten("#ff8a3a", 0.35), None, opacity=0.55)
    doc.ellipse(SIZE / 2, SIZE * 0.86, SIZE * 0.3, SIZE * 0.07, darken(BADGE, 0.35), opacity=0.35)
    fox = next(a for a in ANIMALS if a.res == "Fox")
    head = icons._head_doc(fox, "ich")
    doc.embed(head, icons._fit(head, SIZE, 30, (0.5, 0.55)))
    doc.bounds = [0, 0, SIZE, SIZE]
    return doc


def main():
    os.makedirs(OUT, exist_ok=True)
    svg_path = os.path.join(OUT, "scrapfur.svg")
    with open(svg_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(icon().svg())
    for size in (48, 128, 256):
        png = os.path.join(OUT, f"scrapfur-{size}.png")
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", png, svg_path], check=True)
        print(png)
    window_icon = os.path.join(ROOT, "assets", "App", "Icon.png")
    subprocess.run(["rsvg-convert", "-w", "128", "-h", "128", "-o", window_icon, svg_path], check=True)
    print(window_icon)
    print(svg_path)


if __name__ == "__main__":
    main()

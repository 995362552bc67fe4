#!/usr/bin/env python3
"""Writes the screens' pictures under assets/UIArt and the named ones in assets/UI (same bytes on
every run); with --sheets also
the contact sheet docs/art/ui.png. Each module lists its pictures in PICTURES: add a module's
name to MODULES to have it written."""
import importlib
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OWNED = "UIArt"
# Pictures the game asks for by a name it builds ("UI/img_" + a side colour) sit beside the panel
# layouts in assets/UI: the tool owns every SVG directly in that folder, and nothing else there.
NAMED = "UI"
MODULES = ("frames", "buttons", "tips", "demo_ads", "battle_bar", "kill_feed", "digits",
           "battle_popups", "scenes", "progression", "wallet", "home", "modes", "match", "battle_hud", "results",
           "draw_signin", "shop", "short_video", "offers", "controls")


def pictures():
    out = {}
    for name in MODULES:
        for make in importlib.import_module(name).PICTURES:
            pic = make()
            named = pic.key.startswith(NAMED + "/") and pic.key.count("/") == 1
            assert pic.key.startswith(OWNED + "/") or named, pic.key
            assert pic.key not in out, f"{pic.key} is drawn twice"
            out[pic.key] = pic
    return out


def write_assets(pics):
    shutil.rmtree(os.path.join(ASSETS, OWNED), ignore_errors=True)
    named = os.path.join(ASSETS, NAMED)
    for name in os.listdir(named) if os.path.isdir(named) else []:
        if name.endswith(".svg"):
            os.remove(os.path.join(named, name))
    for key, pic in sorted(pics.items()):
        path = os.path.join(ASSETS, key + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(pic.svg())


def write_sheet(pics, path):
    """Each picture at its own size (shrunk when larger than its cell) and, when sliced, stretched to
    up to three times its width."""
    cell_w, cell_h, cols = 760, 200, 2
    keys = sorted(pics)
    rows = (len(keys) + cols - 1) // cols
    parts = [f'<rect width="{cols * cell_w}" height="{rows * cell_h}" fill="#8fa8c0"/>']
    for i, key in enumerate(keys):
        pic = pics[key]
        x0, y0 = (i % cols) * cell_w + 10, (i // cols) * cell_h + 10
        body = pic.svg()
        # Pictures larger than a cell (full-screen backdrops) are shown shrunk to fit it.
        fit = min(1, (cell_w - 20) / pic.w, (cell_h - 40) / pic.h)
        parts.append(f'<g transform="translate({x0} {y0}) scale({fit:.4f})">{_inner(body, "a" + str(i))}</g>')
        if pic.border:
            # Three times as wide, or as much as the rest of the cell holds.
            stretch = max(1.0, min(3.0, (cell_w - pic.w - 40) / pic.w))
            parts.append(_stretched(pic, x0 + pic.w + 20, y0, "b" + str(i), stretch))
        parts.append(f'<text x="{x0}" y="{y0 + cell_h - 16}" font-family="sans-serif" font-size="13" '
                     f'fill="#1a2030">{key}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{cols * cell_w}" height="{rows * cell_h}">'
           + "".join(parts) + "</svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    try:
        subprocess.run(["rsvg-convert", f.name, "-o", path], check=True)
    finally:
        os.unlink(f.name)
    if shutil.which("pngquant"):
        subprocess.run(["pngquant", "--force", "--skip-if-larger", "--output", path, "256", path], check=False)


def _inner(svg, tag):
    body = svg.strip().split(">", 1)[1].rsplit("</svg>", 1)[0]
    return body.replace('id="', f'id="{tag}').replace("url(#", f"url(#{tag}")


def _stretched(pic, x, y, tag, stretch=3.0):
    """Nine slices of the picture drawn as the game draws a sliced image `stretch` times as wide."""
    left, bottom, right, top = pic.border
    w, h = round(pic.w * stretch), pic.h
    xs = [(0, left, 0, left), (left, pic.w - right, left, w - right), (pic.w - right, pic.w, w - right, w)]
    ys = [(0, top, 0, top), (top, pic.h - bottom, top, h - bottom), (pic.h - bottom, pic.h, h - bottom, h)]
    parts = []
    for k, (sx0, sx1, dx0, dx1) in enumerate(xs):
        for j, (sy0, sy1, dy0, dy1) in enumerate(ys):
            sw, sh = sx1 - sx0, sy1 - sy0
            if sw <= 0 or sh <= 0:
                continue
            parts.append(f'<svg x="{x + dx0}" y="{y + dy0}" width="{dx1 - dx0}" height="{dy1 - dy0}" '
                         f'viewBox="{sx0} {sy0} {sw} {sh}" preserveAspectRatio="none">'
                         f'{_inner(pic.svg(), f"{tag}{k}{j}")}</svg>')
    return "".join(parts)


def main():
    pics = pictures()
    write_assets(pics)
    if "--sheets" in sys.argv[1:]:
        out = os.path.join(ROOT, "docs", "art")
        os.makedirs(out, exist_ok=True)
        write_sheet(pics, os.path.join(out, "ui.png"))
    print(f"{len(pics)} pictures")


if __name__ == "__main__":
    main()

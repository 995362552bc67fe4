#!/usr/bin/env python3
"""Writes the arena and battle pictures under assets/MapArt and assets/BattleArt (same bytes on
every run); with --sheets also the contact sheets in docs/art/."""
import collections
import glob
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

import backdrops
import battle
import props
import tiles
from paint import Doc, Picture

import zombies  # noqa: E402 (tools/art, on the path through paint)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OWNED = ("MapArt", "BattleArt")
THEMES = ("grassland", "desert", "snow", "city", "forest", "moon", "graveyard")
# Area markings are drawn tiled over rectangles of many sizes: 1 m seamless tiles.
AREA_TILES = ("bomb_site", "bomb_fire", "flag_base_blue", "flag_base_red")

BATTLE_SIZES = {
    "gun_fire": (0.8, 0.36), "bullet_blue": (0.3, 0.5), "bullet_red": (0.3, 0.5),
    "bullet_safe_blue": (0.3, 0.5), "bullet_safe_orange": (0.3, 0.5),
    "bullet_shell": (0.1, 0.05), "grenade": (0.3, 0.3), "c4_bomb": (0.5, 0.6), "c4_bar_bg": (0.8, 0.14),
    "c4_bar_fill": (0.76, 0.1), "rpg_ammo": (0.8, 0.18), "item_light": (0.9, 0.9),
}
ITEMS = ("Enlarge", "Shield", "Cure", "Rpg", "Accelerate", "Grenade", "Hurt", "UnlimitedAmmo")


def arena_sizes():
    """Each prop key with the size the arenas draw it at (the most frequent one if several)."""
    seen = collections.defaultdict(collections.Counter)

    def add(key, w, h):
        seen[key][(w, h)] += 1

    for path in sorted(glob.glob(os.path.join(ASSETS, "Map", "*.prefab.json"))):
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        for group in ("springs", "platforms", "birds", "clouds", "parallax"):
            for p in doc.get(group, []):
                add(p["art"], p["width"], p["height"])
        for c in doc.get("crates", []):
            add(c["art"], c["size"], c["size"])
            add(c["debrisArt"], c["size"] / 2, c["size"] / 2)
        for m in doc.get("windmills", []):
            add(m["towerArt"], m["vaneSize"] * 0.3, m["towerHeight"])
            add(m["vaneArt"], m["vaneSize"], m["vaneSize"])
        for team in ("blueFlagPos", "redFlagPos"):
            if team in doc.get("flag", {}):
                add(doc["flag"][team]["flag"]["art"], doc["flag"][team]["flag"]["width"],
                    doc["flag"][team]["flag"]["height"])
    return {k: c.most_common(1)[0][0] for k, c in seen.items()}


def pictures():
    """key -> Picture, drawn."""
    out = {}

    def make(key, w, h, paint, *args):
        pic = Picture(key, w, h)
        paint(pic, *args)
        out[key] = pic

    for theme in THEMES:
        make(f"MapArt/{theme}_floor", 1, 1, tiles.floor, theme)
        make(f"MapArt/{theme}_wall", 1, 1, tiles.wall, theme)
        make(f"MapArt/{theme}_platform", 1, 0.4, tiles.platform, theme)
    for name in AREA_TILES:
        make("MapArt/" + name, 1, 1, getattr(props, name))
    for key, (w, h) in sorted(arena_sizes().items()):
        name = key.split("/", 1)[1]
        theme, _, part = name.partition("_")
        if theme in backdrops.THEMES and not hasattr(props, name):
            make(key, w, h, backdrops.THEMES[theme], part)
        else:
            make(key, w, h, getattr(props, name))
    for name, (w, h) in BATTLE_SIZES.items():
        make("BattleArt/" + name, w, h, getattr(battle, name))
    for kind in (zombies.SMALL, zombies.BIG):
        out[f"BattleArt/{kind.res}Zombie"] = whole_zombie(kind)
    for item in ITEMS:
        make("BattleArt/item_" + item, 0.6, 0.6, getattr(battle, "item_" + item))
    return out


def whole_zombie(kind):
    """The zombie's rig in its setup pose as one picture, on a canvas symmetric about its feet
    (the skin object's origin)."""
    rig, _ = zombies.build(kind)
    probe = Doc("z")
    rig.draw(probe, (0, 0))
    x0, y0, x1, _ = probe.bounds
    half_w, up = math.ceil(max(-x0, x1)) + 1, math.ceil(-y0) + 1
    pic = Picture(f"BattleArt/{kind.res}Zombie", 2 * half_w / 100, 2 * up / 100)
    rig.draw(pic.doc, (half_w, up))
    return pic


def write_assets(pics):
    for folder in OWNED:
        shutil.rmtree(os.path.join(ASSETS, folder), ignore_errors=True)
    for key, pic in sorted(pics.items()):
        path = os.path.join(ASSETS, key + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(pic.svg())


def _nested(pic, x, y, scale, tag):
    """The picture as a clipped nested viewport at (x, y), its gradient names made unique."""
    body = pic.svg().replace('id="', f'id="{tag}').replace("url(#", f"url(#{tag}")
    body = re.sub(r'^<svg [^>]*>', "", body.strip())[:-len("</svg>")]
    w, h = pic.w * scale, pic.h * scale
    return (f'<rect x="{x - 1}" y="{y - 1}" width="{w + 2}" height="{h + 2}" fill="none" stroke="#98a4b4"/>'
            f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="0 0 {pic.w} {pic.h}">{body}</svg>')


def sheet(pics, keys, path, title, cell=(300, 230), cols=4, repeat=()):
    rows = (len(keys) + cols - 1) // cols
    W, H = cols * cell[0], rows * cell[1] + 30
    parts = [f'<rect width="{W}" height="{H}" fill="#dfe8f0"/>',
             f'<text x="8" y="21" font-family="sans-serif" font-size="16" fill="#3a4050">{title}</text>']
    for i, key in enumerate(keys):
        pic = pics[key]
        cx, cy = (i % cols) * cell[0], (i // cols) * cell[1] + 30
        n = 3 if key in repeat else 1
        scale = min((cell[0] - 20) / (pic.w * n), (cell[1] - 34) / pic.h, 2.0)
        for k in range(n):
            x = cx + (cell[0] - pic.w * n * scale) / 2 + k * pic.w * scale
            parts.append(_nested(pic, x, cy + 6, scale, f"s{i}_{k}_"))
        parts.append(f'<text x="{cx + 6}" y="{cy + cell[1] - 8}" font-family="sans-serif" font-size="11" '
                     f'fill="#3a4050">{key.split("/")[1]} {pic.w}x{pic.h}</text>')
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">{"".join(parts)}</svg>'
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    try:
        subprocess.run(["rsvg-convert", f.name, "-o", path], check=True)
    finally:
        os.unlink(f.name)
    if shutil.which("pngquant"):
        subprocess.run(["pngquant", "--force", "--skip-if-larger", "--output", path, "256", path], check=False)


def write_sheets(pics):
    out = os.path.join(ROOT, "docs", "art")
    os.makedirs(out, exist_ok=True)
    themed = set()
    for theme in THEMES:
        keys = sorted(k for k in pics if k.startswith(f"MapArt/{theme}_"))
        themed.update(keys)
        tiled = {k for k in keys if k.endswith(("_floor", "_wall", "_platform"))}
        sheet(pics, keys, os.path.join(out, f"arena_{theme}.png"), f"Arena art: {theme}", repeat=tiled)
    props_keys = sorted(k for k in pics if k.startswith("MapArt/") and k not in themed)
    sheet(pics, props_keys, os.path.join(out, "arena_props.png"), "Arena props", cell=(220, 200), cols=6,
          repeat=set("MapArt/" + n for n in AREA_TILES))
    sheet(pics, sorted(k for k in pics if k.startswith("BattleArt/")), os.path.join(out, "battle_objects.png"),
          "Battle objects", cell=(180, 150), cols=6)


def main():
    pics = pictures()
    write_assets(pics)
    if "--sheets" in sys.argv[1:]:
        write_sheets(pics)
    print(f"{len(pics)} pictures")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes every picture and skeleton of the fighters, zombies, guns, icons, banners and UI effects under
assets/.

    tools/art/generate.py            # the assets (deterministic: same bytes every run)
    tools/art/generate.py --sheets   # also the contact sheets in docs/art/ (needs rsvg-convert)

The folders it writes are its own: they are emptied first, so nothing stale stays behind.
"""
import argparse
import os
import shutil
import sys

import banners
import crab
import fighters
import icons
import sheet_layouts
import ui_effects
import zombies
from animals import ANIMALS

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OWNED = ("RoleArt", "ZombieArt", "BannerArt", "GunIcon", "RoleIcon", "RoleHeadIcon", "UserIcon", "RankIcon", "EffectArt",
         "Skeleton")


def write(key_path, text):
    path = os.path.join(ASSETS, key_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_picture(key, doc, box=None):
    write(key + ".svg", doc.svg(box))


def write_part(part):
    write_picture(part.key, part.doc, part.box)


def build_all():
    """Everything, as (rigs by name, loose pictures by key)."""
    table = os.path.join(ASSETS, "Config", "WeaponTable.json")
    gun_pictures, gun_slot = fighters.gun_table(table)
    common = fighters.common_parts()
    rigs = {}
    for a in ANIMALS:
        rigs[a.res], _ = fighters.build(a, common, gun_slot)
    for k in (zombies.SMALL, zombies.BIG):
        rigs[k.res + "Zombie"], _ = zombies.build(k)
    rigs.update(banners.build())
    rigs.update(crab.build())
    effect_rigs, effect_icons = ui_effects.build()
    rigs.update(effect_rigs)
    pictures = {key: (doc, box) for key, (doc, box) in gun_pictures.items()}
    pictures.update(effect_icons)
    for a in ANIMALS:
        pictures[f"RoleIcon/{a.res}"] = (icons.role_icon(a), (0, 0, icons.ROLE_ICON, icons.ROLE_ICON))
        pictures[f"RoleHeadIcon/{a.res}"] = (icons.head_icon(a), (0, 0, icons.HEAD_ICON, icons.HEAD_ICON))
    for n in range(60):
        pictures[f"UserIcon/pipei_touxiang_{n}"] = (icons.avatar(n), (0, 0, icons.USER_ICON, icons.USER_ICON))
    for r in range(1, 16):
        pictures[f"RankIcon/imgRank_{r}"] = (icons.rank_badge(r), (0, 0, icons.RANK_ICON, icons.RANK_ICON))
    return rigs, pictures


def write_assets(rigs, pictures):
    for folder in OWNED:
        shutil.rmtree(os.path.join(ASSETS, folder), ignore_errors=True)
    for name, rig in rigs.items():
        for skin in rig.skins.values():
            for atts in skin.values():
                for part in atts.values():
                    if not part.key.startswith("GunIcon/"):
                        write_part(part)
        write(f"Skeleton/{rig.name}.skel.json", rig.to_json())
    for key, (doc, box) in pictures.items():
        write_picture(key, doc, box)


def write_sheets(rigs, pictures):
    out = os.path.join(ROOT, "docs", "art")
    # Other tools and tests keep pictures here too: overwrite our sheets, leave theirs.
    os.makedirs(out, exist_ok=True)
    sheet_layouts.all_sheets(rigs, pictures, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sheets", action="store_true", help="also render the contact sheets into docs/art/")
    args = parser.parse_args()
    rigs, pictures = build_all()
    write_assets(rigs, pictures)
    if args.sheets:
        write_sheets(rigs, pictures)
    return 0


if __name__ == "__main__":
    sys.exit(main())

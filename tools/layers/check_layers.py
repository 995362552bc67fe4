#!/usr/bin/env python3
"""Fails on an include that points up the layer order.

Usage: check_layers.py [SRC_DIR]

The layers under src/, lowest first, each may include only itself and the layers below it:
engine, framework, data, services, battle, content, screens, app. Inside battle/ the folders
have an order of their own (BATTLE_ORDER). A folder that is in neither order is reported too:
a new layer or battle folder takes its place in the order here before it is used. Every offending
include is printed as FILE:LINE with the include; the exit code is 1 when there is any.
"""
import os
import re
import sys

LAYERS = ["engine", "framework", "data", "services", "battle", "content", "screens", "app"]

# The battle's folders, lowest first: the vocabulary and the entities' view of the match, then the
# units, their gear, the fighter and the zombie, the HUD seam, the controller and its modes, and
# the headless matches on top.
BATTLE_ORDER = ["core", "presentation", "unit", "explosive", "weapon", "ai", "arena", "role", "zombie",
                "hud", "match", "modes", "headless"]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
DEFAULT_SRC = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src"))


def module_of(path):
    """(layer, battle folder or None) of a path relative to src/ ("battle/unit/unit.h")."""
    parts = path.split("/")
    layer = parts[0]
    folder = parts[1] if layer == "battle" and len(parts) > 2 else None
    return layer, folder


def rank(layer, folder):
    """A sortable place in the order, or None when the layer or battle folder has none."""
    if layer not in LAYERS:
        return None
    if layer != "battle":
        return (LAYERS.index(layer), 0)
    if folder not in BATTLE_ORDER:
        return None
    return (LAYERS.index(layer), BATTLE_ORDER.index(folder) + 1)


def describe(layer, folder):
    return f"{layer}/{folder}" if folder else layer


def problems_in(src_dir):
    """Every include that goes against the order, as printable lines, in path order."""
    out = []
    for dirpath, dirnames, filenames in os.walk(src_dir):
        dirnames.sort()
        for name in sorted(filenames):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, src_dir).replace(os.sep, "/")
            if "/" not in rel:
                continue  # nothing lives at the top of src/
            here = module_of(rel)
            here_rank = rank(*here)
            if here_rank is None:
                if here[0] not in LAYERS:
                    out.append(f"{rel}: src/{here[0]} is not in the layer order ({', '.join(LAYERS)})")
                elif here[1] is None:
                    out.append(f"{rel}: files of battle/ live in one of its folders ({', '.join(BATTLE_ORDER)})")
                else:
                    out.append(f"{rel}: battle/{here[1]} is not in the battle's folder order "
                               f"({', '.join(BATTLE_ORDER)})")
                continue
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if target.split("/")[0] not in LAYERS or "/" not in target:
                        continue  # a system or library header, or one beside the file
                    there = module_of(target)
                    there_rank = rank(*there)
                    if there_rank is None:
                        out.append(f"{rel}:{number}: #include \"{target}\": {describe(*there)} "
                                   "has no place in the order")
                    elif there_rank > here_rank:
                        out.append(f"{rel}:{number}: #include \"{target}\": {describe(*here)} may not include "
                                   f"{describe(*there)}, which is above it")
    return out


def main(argv):
    src_dir = argv[1] if len(argv) > 1 else DEFAULT_SRC
    if not os.path.isdir(src_dir):
        print(f"check_layers: no source folder at {src_dir}")
        return 2
    found = problems_in(src_dir)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against the order: lowest first {' <- '.join(LAYERS)}; "
              f"inside battle {' <- '.join(BATTLE_ORDER)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

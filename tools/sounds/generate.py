#!/usr/bin/env python3
"""Writes every sound and music key under assets/ (run through generate.sh)."""
import os
import sys
from concurrent.futures import ProcessPoolExecutor

import check
import creatures
import effects
import guns
import songs
import voices
from external import read, require, write_ogg, write_wav
from synth import db, level, peak

MUSIC_PEAK_DB = -1.0
MUSIC_QUALITY = 3


def recipes():
    """Key -> (file kind, function making the signal) for every key."""
    table = {}
    for module in (guns, voices, creatures, effects):
        table.update({key: ("wav", make) for key, make in module.recipes().items()})
    table["Sfx/sfx_win"] = ("wav", lambda: level(songs.win(), -1.0, 0.0))
    table["Sfx/sfx_lose"] = ("wav", lambda: level(songs.lose(), -1.0, 0.0))
    table["BGM/bgmMenu"] = ("ogg", songs.menu)
    table["BGM/bgmGame"] = ("ogg", songs.game)
    table["BGM/bgmZombie"] = ("ogg", songs.zombie)
    return table


def write_music(path, left, right):
    """Encodes at the peak target, then once more if the lossy codec overshot it."""
    gain = db(MUSIC_PEAK_DB) / max(peak(left), peak(right))
    for _ in range(2):
        write_ogg(path, [v * gain for v in left], [v * gain for v in right], songs.MUSIC_RATE,
                  MUSIC_QUALITY)
        overshoot = peak(read(path, 2, songs.MUSIC_RATE)) / db(MUSIC_PEAK_DB)
        if overshoot <= 1.0:
            break
        gain /= overshoot * 1.01


def build(key):
    kind, make = recipes()[key]
    path = os.path.join(check.ASSETS, key + "." + kind)
    if kind == "wav":
        write_wav(path, make())
    else:
        write_music(path, *make())
    return key


def main():
    require("espeak-ng")
    require("sox")
    table = recipes()
    missing = set(check.expected()) - set(table)
    extra = set(table) - set(check.expected())
    if missing or extra:
        sys.exit(f"recipes and key list differ: missing {sorted(missing)}, extra {sorted(extra)}")
    # Longest first, so the music loops start at once beside the short effects.
    order = sorted(table, key=lambda key: table[key][0] != "ogg")
    with ProcessPoolExecutor() as pool:
        for key in pool.map(build, order):
            print("wrote", key)


if __name__ == "__main__":
    main()

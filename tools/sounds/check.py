#!/usr/bin/env python3
"""Checks that every sound and music key the game plays has a readable file of a sane length.

  tools/sounds/check.py            check, print problems, exit 1 if any
  tools/sounds/check.py --table    also print duration, peak and RMS of each file (needs sox)

Files are assets/<key>.wav (16-bit PCM mono 22050 Hz) or assets/<key>.ogg (Vorbis).
"""
import argparse
import math
import os
import struct
import subprocess
import sys
import wave

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
SOUND_FOLDERS = ("BGM", "Sfx", "GunShot", "Kill", "Command")

# Gun ids whose guns fire fast: their shots must end before the next one starts.
RAPID_FIRE = {3, 7, 11, 14}

SFX = {
    "sfx_boxBroken": 1.0, "sfx_btn": 0.2, "sfx_bulletDown": 0.6, "sfx_buy": 1.0,
    "sfx_c4CountDown": 0.3, "sfx_dead1": 1.2, "sfx_dead2": 1.2, "sfx_draw": 5.0,
    "sfx_eatItem": 0.6, "sfx_flyCoin": 0.3, "sfx_gameStart": 1.0,
    "sfx_gameStartCountDown": 0.5, "sfx_getAward": 1.5, "sfx_grenadeBomb": 2.0,
    "sfx_jump": 0.5, "sfx_reload": 0.6, "sfx_revenge": 2.5, "sfx_throwGrenade": 0.5,
    "sfx_warning": 2.5, "sfx_zombie1": 1.5, "sfx_zombie2": 1.5, "sfx_zombie3": 1.5,
}


def expected():
    """Key -> (shortest, longest) seconds, following the asset key list."""
    keys = {f"BGM/{name}": (30.0, 60.0) for name in ("bgmMenu", "bgmGame", "bgmZombie")}
    keys["Sfx/sfx_win"] = keys["Sfx/sfx_lose"] = (2.0, 4.0)
    for n in range(17):
        keys[f"GunShot/sfx_gunShot{n}"] = (0.02, 0.15 if n in RAPID_FIRE else 0.5)
    for n in range(1, 6):
        keys[f"Kill/sfx_kill{n}"] = (0.3, 2.5)
    for n in range(1, 13):
        keys[f"Command/sfx_command{n}"] = (0.3, 2.5)
    for name, longest in SFX.items():
        keys[f"Sfx/{name}"] = (0.02, longest)
    return keys


def wav_seconds(path):
    """Duration of a WAV after checking it is the effect format; raises ValueError."""
    with wave.open(path, "rb") as f:
        if (f.getnchannels(), f.getsampwidth(), f.getframerate()) != (1, 2, 22050):
            raise ValueError("not 16-bit mono 22050 Hz (%d ch, %d bytes, %d Hz)"
                             % (f.getnchannels(), f.getsampwidth(), f.getframerate()))
        frames = f.readframes(f.getnframes())
        if len(frames) != 2 * f.getnframes():
            raise ValueError("truncated sample data")
        top = max((abs(v) for (v,) in struct.iter_unpack("<h", frames)), default=0)
        if top >= 32767:
            raise ValueError("clipped")
        return f.getnframes() / f.getframerate()


def ogg_seconds(path):
    """Duration of an Ogg Vorbis stream from its header and last granule; raises ValueError."""
    with open(path, "rb") as f:
        data = f.read()
    pos, rate, last = 0, 0, 0
    while pos < len(data):
        if data[pos:pos + 4] != b"OggS" or len(data) < pos + 27:
            raise ValueError("broken Ogg page at byte %d" % pos)
        granule = struct.unpack_from("<q", data, pos + 6)[0]
        segments = data[pos + 26]
        body_at = pos + 27 + segments
        end = body_at + sum(data[pos + 27:body_at])
        if end > len(data):
            raise ValueError("truncated Ogg page at byte %d" % pos)
        if pos == 0:
            if data[body_at:body_at + 7] != b"\x01vorbis":
                raise ValueError("not a Vorbis stream")
            rate = struct.unpack_from("<I", data, body_at + 12)[0]
        if granule > 0:
            last = granule
        pos = end
    if rate == 0:
        raise ValueError("no sample rate")
    return last / rate


def locate(key):
    found = [os.path.join(ASSETS, key + ext) for ext in (".wav", ".ogg")]
    return [p for p in found if os.path.isfile(p)]


def check():
    problems, durations = [], {}
    for key, (shortest, longest) in expected().items():
        paths = locate(key)
        if len(paths) != 1:
            problems.append(f"{key}: {'no file' if not paths else 'both .wav and .ogg'}")
            continue
        try:
            seconds = (wav_seconds if paths[0].endswith(".wav") else ogg_seconds)(paths[0])
        except (OSError, ValueError, EOFError, wave.Error) as error:
            problems.append(f"{key}: unreadable: {error}")
            continue
        durations[key] = (paths[0], seconds)
        if not shortest <= seconds <= longest:
            problems.append(f"{key}: {seconds:.3f} s outside {shortest}..{longest} s")
    known = {os.path.normpath(os.path.join(ASSETS, k)) for k in expected()}
    for folder in SOUND_FOLDERS:
        for name in sorted(os.listdir(os.path.join(ASSETS, folder))
                           if os.path.isdir(os.path.join(ASSETS, folder)) else []):
            stem = os.path.normpath(os.path.join(ASSETS, folder, os.path.splitext(name)[0]))
            if stem not in known:
                problems.append(f"{folder}/{name}: not a key the game plays")
    return problems, durations


def sox_levels(path):
    """(peak dBFS, RMS dBFS) over all channels, from sox's stats."""
    result = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True)
    fields = {}
    for line in result.stderr.splitlines():
        label, values = line[:14].strip(), line[14:].split()
        if label in ("Pk lev dB", "RMS lev dB") and values:
            fields[label] = float(values[0])
    return fields.get("Pk lev dB", -math.inf), fields.get("RMS lev dB", -math.inf)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", action="store_true", help="print duration and levels")
    args = parser.parse_args()
    problems, durations = check()
    if args.table:
        print(f"{'key':34} {'file':>5} {'seconds':>8} {'peak dB':>8} {'RMS dB':>7} {'KB':>6}")
        for key, (path, seconds) in durations.items():
            top, rms = sox_levels(path)
            print(f"{key:34} {path[-3:]:>5} {seconds:8.3f} {top:8.2f} {rms:7.2f} "
                  f"{os.path.getsize(path) / 1024:6.0f}")
        total = sum(os.path.getsize(p) for p, _ in durations.values())
        print(f"total {total / 1024 / 1024:.2f} MiB in {len(durations)} files")
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"{len(problems)} problem(s) among {len(expected())} sound keys" if problems
          else f"all {len(expected())} sound keys ok")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

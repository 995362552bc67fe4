"""Cartoon cries and zombie groans from a small formant voice: a buzzing source through three
vowel resonances, with the pitch and the vowel both moving over time."""
import math

from synth import (RATE, biquad, envelope, fade, level, lowpass1, mix_into, mul, noise, osc,
                   samples, seeded, sweep, vibrato)

# Vowel -> first three resonances (Hz) of an adult voice; cartoon animals scale them up.
VOWELS = {"a": (800, 1200, 2500), "o": (500, 850, 2400), "u": (330, 700, 2300),
          "e": (480, 1750, 2550), "uh": (620, 1150, 2400)}


def _glide(vowels, n, index, stretch):
    """Per-sample resonance `index` moving through (seconds, vowel) points."""
    return envelope([(t, VOWELS[v][index] * stretch) for t, v in vowels], n)


def voice(pitch, vowels, n, rng, stretch=1.0, breath=0.08, growl=0.0, jitter=0.0):
    """pitch: per-sample Hz; vowels: (seconds, vowel) points; growl: a rough sub-octave buzz;
    jitter: a slow random pitch drift (about 13 times this as a fraction of the pitch)."""
    if jitter:
        wander, drift = 0.0, []
        for _ in range(n):
            wander = wander * 0.999 + rng.uniform(-1, 1) * jitter
            drift.append(wander)
        pitch = [p * (1.0 + d) for p, d in zip(pitch, drift)]
    source = osc(pitch, n, "saw")
    if growl:
        sub = osc([p * 0.5 for p in pitch], n, "pulse25")
        rattle = [0.5 + 0.5 * math.sin(2 * math.pi * 31 * i / RATE) for i in range(n)]
        source = [s + growl * b * r for s, b, r in zip(source, sub, rattle)]
    source = [s + breath * v for s, v in zip(source, noise(n, rng))]
    out = [0.0] * n
    for index, gain in ((0, 1.0), (1, 0.6), (2, 0.3)):
        band = biquad(source, "bandpass", _glide(vowels, n, index, stretch), 5.0)
        out = [o + b * gain for o, b in zip(out, band)]
    return out


def dead1():
    """"Waaah!": a rising then collapsing cry with a wobble."""
    rng = seeded(300)
    n = samples(0.85)
    pitch = sweep(380, 520, samples(0.12)) + sweep(520, 170, n - samples(0.12), 1.3)
    pitch = vibrato(pitch, 0.035, 7)
    out = voice(pitch, [(0.0, "u"), (0.09, "a"), (0.6, "a"), (0.85, "o")], n, rng, 1.3)
    shape = envelope([(0.0, 0.0), (0.03, 1.0), (0.55, 0.8), (0.85, 0.0)], n)
    return fade(mul(out, shape), 0.0, 0.03)


def dead2():
    """"Oh-nooo!": a short yelp and a long falling wail."""
    rng = seeded(301)
    first_n, gap, second_n = samples(0.16), samples(0.05), samples(0.62)
    first = voice(sweep(430, 470, first_n), [(0.0, "o"), (0.16, "o")], first_n, rng, 1.35)
    first = mul(first, envelope([(0.0, 0.0), (0.02, 1.0), (0.12, 0.9), (0.16, 0.0)], first_n))
    fall = sweep(480, 150, second_n, 1.1)
    fall = vibrato(fall, 0.06, 9)
    second = voice(fall, [(0.0, "u"), (0.08, "o"), (0.62, "u")], second_n, rng, 1.35)
    second = mul(second, envelope([(0.0, 0.0), (0.04, 1.0), (0.4, 0.75), (0.62, 0.0)], second_n))
    out = first + [0.0] * gap
    mix_into(out, second, first_n + gap)
    return fade(out, 0.0, 0.03)


def zombie(seed, seconds, pitch_from, pitch_to, vowels, growl, shape):
    rng = seeded(seed)
    n = samples(seconds)
    out = voice(sweep(pitch_from, pitch_to, n), vowels, n, rng, 0.9, breath=0.35,
                growl=growl, jitter=0.004)
    out = lowpass1(out, 2600)
    return fade(mul(out, envelope(shape, n)), 0.0, 0.05)


def recipes():
    return {
        "Sfx/sfx_dead1": lambda: level(dead1()),
        "Sfx/sfx_dead2": lambda: level(dead2()),
        "Sfx/sfx_zombie1": lambda: level(zombie(
            310, 1.1, 95, 75, [(0.0, "u"), (0.5, "uh"), (1.1, "o")], 0.6,
            [(0.0, 0.0), (0.2, 0.8), (0.6, 1.0), (1.1, 0.0)])),
        "Sfx/sfx_zombie2": lambda: level(zombie(
            311, 0.8, 140, 90, [(0.0, "uh"), (0.15, "a"), (0.8, "uh")], 1.2,
            [(0.0, 0.0), (0.05, 1.0), (0.5, 0.9), (0.8, 0.0)])),
        "Sfx/sfx_zombie3": lambda: level(zombie(
            312, 1.2, 80, 105, [(0.0, "o"), (0.6, "u"), (1.2, "uh")], 0.8,
            [(0.0, 0.0), (0.35, 1.0), (0.7, 0.5), (0.85, 0.9), (1.2, 0.0)])),
    }

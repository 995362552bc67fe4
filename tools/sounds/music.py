"""A small sequencer: note lists in beats, a handful of chiptune and band instruments, stereo
mixing, and loops whose echo and reverb tails wrap around to the start so they repeat seamlessly.
"""
import math
import zlib
from dataclasses import dataclass

from external import sox

from synth import (RATE, biquad, decay, envelope, fade, lowpass1, mul, noise, osc, resonator,
                   samples, seeded, sweep, vibrato)

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
                "dim": (0, 3, 6), "sus": (0, 5, 7), "5": (0, 7, 12)}


@dataclass(frozen=True)
class Note:
    start: float        # beats from the start
    length: float       # beats
    pitch: int          # MIDI note number (drums ignore it)
    instrument: str
    velocity: float = 1.0


def midi(name):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_NAMES[letter] + shift


def hz(pitch):
    return 440.0 * 2.0 ** ((pitch - 69) / 12.0)


def chord(name, octave=3):
    """'Am' -> MIDI notes of an A minor triad from A<octave>; the root letter may carry # or b."""
    size = 2 if len(name) > 1 and name[1] in "#b" else 1
    root = midi(name[:size] + str(octave))
    return [root + i for i in CHORD_SHAPES[name[size:]]]


def melody(text, instrument, start=0.0, unit=0.5, velocity=1.0, transpose=0):
    """'E5/2 G5/1 r/1' -> notes; each length counts `unit` beats (eighths by default)."""
    notes, at = [], start
    for token in text.split():
        name, _, count = token.partition("/")
        length = float(count or 1) * unit
        if name != "r":
            notes.append(Note(at, length, midi(name) + transpose, instrument, velocity))
        at += length
    return notes


def pattern(steps, instrument, bar, pitch=60, beats_per_step=0.25, velocity=1.0):
    """Drum grid for one bar: 'x' hit, 'o' soft hit, anything else rest."""
    notes = []
    for i, c in enumerate(steps):
        if c in "xo":
            notes.append(Note(bar * 4 + i * beats_per_step, beats_per_step, pitch, instrument,
                              velocity * (1.0 if c == "x" else 0.5)))
    return notes


def _adsr(n, rate, attack, release, sustain=1.0, hold_decay=None):
    rel = min(samples(release, rate), n)
    env = envelope([(0.0, 0.0), (attack, 1.0)], n, rate)
    if hold_decay:
        env = [e * (sustain + (1.0 - sustain) * d)
               for e, d in zip(env, decay(n, hold_decay, rate))]
    for i in range(rel):
        env[n - 1 - i] *= i / rel
    return env


def _lead(shape, f, n, rate, detune=0.0):
    wobble = [f] * samples(0.12, rate) + vibrato([f] * n, 0.012, 5.5, rate)
    tone = osc(wobble[:n], n, shape, rate)
    if detune:
        tone = [a + b for a, b in zip(tone, osc(f * (1 + detune), n, shape, rate, 0.3))]
    return mul(lowpass1(tone, 5000, rate), _adsr(n, rate, 0.006, 0.06, 0.7, 0.25))


def _pluck(shape, f, n, rate, ring=0.18):
    return mul(lowpass1(osc(f, n, shape, rate), 4200, rate), _adsr(n, rate, 0.003, 0.03, 0.0, ring))


def _bass_saw(f, n, rate):
    closing = [min(200 + 1800 * d, rate * 0.4) for d in decay(n, 0.09, rate)]
    tone = biquad(osc(f, n, "saw", rate), "lowpass", closing, 1.2, rate)
    return mul(tone, _adsr(n, rate, 0.004, 0.03, 0.6, 0.15))


def _pad(f, n, rate):
    layers = zip(osc(f, n, "saw", rate), osc(f * 1.006, n, "saw", rate, 0.4),
                 osc(f * 0.497, n, "triangle", rate, 0.7))
    tone = [a + b + c for a, b, c in layers]
    return mul(lowpass1(lowpass1(tone, 1400, rate), 1400, rate), _adsr(n, rate, 0.35, 0.4))


def bell(f, n, rate=RATE):
    """Struck metal: inharmonic partials, the higher ones dying sooner; those past the
    band edge are left out rather than folded back."""
    out = [0.0] * n
    partials = ((1.0, 1.0, 0.9), (2.76, 0.4, 0.35), (5.4, 0.2, 0.15), (8.93, 0.1, 0.08))
    for ratio, gain, ring in partials:
        if f * ratio > rate * 0.45:
            break
        tone = resonator(f * ratio, n, ring, rate)
        out = [o + t * gain for o, t in zip(out, tone)]
    return mul(out, _adsr(n, rate, 0.002, 0.05))


def _trombone(f, n, rate):
    """Sad brass: a saw with a late, widening vibrato and a 'wah' from the closing filter."""
    depth = [0.0] * samples(0.18, rate) + [min(0.03, 0.03 * i / (0.4 * rate)) for i in range(n)]
    w = 2.0 * math.pi * 6.0 / rate
    freqs = [f * (1.0 + depth[i] * math.sin(w * i)) for i in range(n)]
    wah = [700 + 1500 * (0.5 + 0.5 * math.sin(2 * math.pi * 1.8 * i / rate)) for i in range(n)]
    tone = biquad(osc(freqs, n, "saw", rate), "lowpass", wah, 2.0, rate)
    return mul(tone, _adsr(n, rate, 0.04, 0.12))


def _kick(n, rate, rng):
    body = osc(sweep(160, 45, samples(0.12, rate), 0.5) + [45.0] * n, n, "sine", rate)
    click = mul(biquad(noise(n, rng), "highpass", 3000, 0.7, rate), decay(n, 0.004, rate))
    return [b * d + c * 0.4 for b, d, c in zip(body, decay(n, 0.16, rate), click)]


def _snare(n, rate, rng):
    rattle = mul(biquad(noise(n, rng), "bandpass", 3500, 0.6, rate), decay(n, 0.08, rate))
    tone = mul(osc(sweep(260, 180, n), n, "triangle", rate), decay(n, 0.05, rate))
    return [r * 1.4 + t * 0.7 for r, t in zip(rattle, tone)]


def _hat(n, rate, rng, ring):
    return mul(biquad(noise(n, rng), "highpass", 7500, 0.7, rate), decay(n, ring, rate))


def _tom(f, n, rate):
    return mul(osc(sweep(f * 1.6, f, samples(0.1, rate), 0.5) + [f] * n, n, "sine", rate),
               decay(n, 0.2, rate))


# Tones last as long as the note; drums and struck sounds ring for their own time.
TONES = {
    "lead": lambda f, n, r: _lead("square", f, n, r),
    "lead_thin": lambda f, n, r: _lead("pulse25", f, n, r),
    "lead_saw": lambda f, n, r: _lead("saw", f, n, r, detune=0.005),
    "arp": lambda f, n, r: _pluck("pulse12", f, n, r, 0.12),
    "pluck": lambda f, n, r: _pluck("pulse25", f, n, r),
    "bass": lambda f, n, r: mul(osc(f, n, "triangle", r), _adsr(n, r, 0.004, 0.03, 0.8, 0.3)),
    "bass_saw": _bass_saw,
    "pad": _pad,
    "trombone": _trombone,
}
STRUCK = {
    "bell": (1.6, lambda f, n, r, g: bell(f, n, r)),
    "kick": (0.35, lambda f, n, r, g: _kick(n, r, g)),
    "snare": (0.3, lambda f, n, r, g: _snare(n, r, g)),
    "hat": (0.06, lambda f, n, r, g: _hat(n, r, g, 0.02)),
    "open_hat": (0.3, lambda f, n, r, g: _hat(n, r, g, 0.12)),
    "crash": (1.8, lambda f, n, r, g: _hat(n, r, g, 0.6)),
    "tom": (0.4, lambda f, n, r, g: _tom(f, n, r)),
}


class Mix:
    """A stereo buffer of loop_beats plus a tail; instruments have a gain and a pan."""

    def __init__(self, bpm, beats, rate, tail=3.0, seed=1):
        self.rate = rate
        self.beat = 60.0 / bpm
        self.length = samples(beats * self.beat, rate)
        total = self.length + samples(tail, rate)
        self.left = [0.0] * total
        self.right = [0.0] * total
        self.rng = seeded(seed)
        self._cache = {}

    def _render(self, note):
        n = samples(note.length * self.beat, self.rate)
        if note.instrument in STRUCK:
            ring, make = STRUCK[note.instrument]
            # Noise drums get a few takes each so repeats are not identical copies.
            key = (note.instrument, note.pitch, self.rng.randrange(4))
            n = samples(ring, self.rate)
            if key not in self._cache:
                rng = seeded(zlib.crc32(repr(key).encode()))
                self._cache[key] = make(hz(note.pitch), n, self.rate, rng)
        else:
            key = (note.instrument, note.pitch, n)
            if key not in self._cache:
                self._cache[key] = TONES[note.instrument](hz(note.pitch), n, self.rate)
        return self._cache[key]

    def add(self, notes, gain=1.0, pan=0.0, bus=None):
        """Mixes notes in; pan -1 is left, +1 right. bus, when given, collects a mono copy."""
        gl = gain * math.cos((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        gr = gain * math.sin((pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        for note in notes:
            sound = self._render(note)
            at = samples(note.start * self.beat, self.rate)
            end = min(at + len(sound), len(self.left))
            part = sound[:end - at]
            v = note.velocity
            self.left[at:end] = [a + s * gl * v for a, s in zip(self.left[at:end], part)]
            self.right[at:end] = [a + s * gr * v for a, s in zip(self.right[at:end], part)]
            if bus is not None:
                bus[at:end] = [a + s * gain * v for a, s in zip(bus[at:end], part)]

    def buffer(self):
        return [0.0] * len(self.left)

    def add_echo(self, bus, beats_left, beats_right, feedback, wet):
        """Echoes of a mono bus, a different delay on each side for width."""
        for side, beats in ((self.left, beats_left), (self.right, beats_right)):
            d = samples(beats * self.beat, self.rate)
            line = [0.0] * len(bus)
            for i in range(d, len(bus)):
                line[i] = (bus[i - d] + line[i - d] * feedback)
            damped = lowpass1(line, 3500, self.rate)
            side[:] = [s + e * wet for s, e in zip(side, damped)]

    def wrapped(self):
        """Folds the tail back onto the start and cuts to the loop length. The tail's last
        second fades out so whatever still rings there stops without a step."""
        out = []
        for side in (self.left, self.right):
            loop = side[:self.length]
            tail = fade(side[self.length:], 0.0, 1.0, self.rate)
            loop[:len(tail)] = [a + b for a, b in zip(loop, tail)]
            out.append(loop)
        return out

    def reverb(self, effects):
        """Runs both sides through a sox effect chain (a reverb, mostly) of the same length."""
        both = [0.0] * (2 * len(self.left))
        both[0::2] = self.left
        both[1::2] = self.right
        out = sox(both, effects, self.rate, 2)
        self.left, self.right = out[0::2], out[1::2]

    def mono(self):
        """Mono mix for jingles: the whole buffer up to its last sound, with a short fade out."""
        x = [(a + b) * 0.5 for a, b in zip(self.left, self.right)]
        while x and abs(x[-1]) < 1e-4:
            x.pop()
        return fade(x, 0.0, 0.05, self.rate)

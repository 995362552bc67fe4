"""Sample-level building blocks: oscillators, noise, envelopes, filters, mixing and levels.

A signal is a plain list of floats in -1..1 at a given sample rate (effects use RATE).
"""
import math
import random

RATE = 22050
TABLE_SIZE = 2048
MAX_HARMONICS = 64

_SINE = [math.sin(2.0 * math.pi * i / TABLE_SIZE) for i in range(TABLE_SIZE)]
_tables = {}


def samples(seconds, rate=RATE):
    return max(0, int(round(seconds * rate)))


def silence(seconds, rate=RATE):
    return [0.0] * samples(seconds, rate)


def _harmonic_gain(shape, k):
    """Fourier amplitude of harmonic k for the named wave shape (pulse widths as 'pulse25')."""
    if shape == "sine":
        return 1.0 if k == 1 else 0.0
    if shape == "saw":
        return 1.0 / k
    if shape == "square":
        return 1.0 / k if k % 2 else 0.0
    if shape == "triangle":
        return (1.0 if (k // 2) % 2 == 0 else -1.0) / (k * k) if k % 2 else 0.0
    if shape.startswith("pulse"):
        duty = int(shape[5:]) / 100.0
        return math.sin(math.pi * k * duty) / k
    raise ValueError("unknown wave shape " + shape)


def _table(shape, harmonics):
    """One band-limited cycle, built from the sine table and normalised to peak 1."""
    key = (shape, harmonics)
    if key not in _tables:
        cycle = [0.0] * TABLE_SIZE
        for k in range(1, harmonics + 1):
            gain = _harmonic_gain(shape, k)
            if gain == 0.0:
                continue
            for i in range(TABLE_SIZE):
                cycle[i] += gain * _SINE[(k * i) % TABLE_SIZE]
        top = max(abs(v) for v in cycle) or 1.0
        _tables[key] = [v / top for v in cycle]
    return _tables[key]


def osc(freq, n, shape="sine", rate=RATE, phase=0.0):
    """n samples of a band-limited oscillator; freq is a number or a per-sample list (Hz).

    The harmonic count follows the highest frequency so a sweep never aliases.
    """
    if isinstance(freq, (int, float)):
        freqs = None
        top = float(freq)
    else:
        freqs = freq
        top = max(freq[:n]) if n else 1.0
    harmonics = max(1, min(MAX_HARMONICS, int(rate / 2.0 / max(top, 1.0))))
    cycle = _table(shape, harmonics)
    out = [0.0] * n
    pos = phase * TABLE_SIZE
    step = float(freq) * TABLE_SIZE / rate if freqs is None else 0.0
    per_hz = TABLE_SIZE / rate
    size = TABLE_SIZE
    for i in range(n):
        j = int(pos)
        frac = pos - j
        a = cycle[j % size]
        out[i] = a + (cycle[(j + 1) % size] - a) * frac
        pos += step if freqs is None else freqs[i] * per_hz
        if pos >= size:
            pos -= size * int(pos / size)
    return out


def sweep(f0, f1, n, curve=1.0):
    """Per-sample frequencies gliding from f0 to f1 on a log scale; curve > 1 bends late."""
    if n <= 1:
        return [float(f0)] * n
    ratio = math.log(f1 / f0)
    return [f0 * math.exp(ratio * (i / (n - 1)) ** curve) for i in range(n)]


def vibrato(freqs, depth, speed, rate=RATE):
    """Adds a sinusoidal pitch wobble of depth (fraction of the frequency) at speed Hz."""
    w = 2.0 * math.pi * speed / rate
    return [f * (1.0 + depth * math.sin(w * i)) for i, f in enumerate(freqs)]


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def seeded(seed):
    return random.Random(seed)


def decay(n, seconds, rate=RATE):
    """Exponential fall to 1/e after the given seconds."""
    k = math.exp(-1.0 / max(seconds * rate, 1e-9))
    out = [0.0] * n
    v = 1.0
    for i in range(n):
        out[i] = v
        v *= k
    return out


def envelope(points, n, rate=RATE):
    """Piecewise-linear envelope through (seconds, value) points; holds the last value."""
    out = [0.0] * n
    marks = [(samples(t, rate), v) for t, v in points]
    for (s0, v0), (s1, v1) in zip(marks, marks[1:]):
        span = max(s1 - s0, 1)
        for i in range(max(s0, 0), min(s1, n)):
            out[i] = v0 + (v1 - v0) * (i - s0) / span
    last_at, last = marks[-1]
    for i in range(max(last_at, 0), n):
        out[i] = last
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, gain):
    return [x * gain for x in a]


def mix_into(dst, src, at=0, gain=1.0):
    """Adds src into dst starting at sample `at`, growing dst when src runs past its end."""
    end = at + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    dst[at:end] = [d + s * gain for d, s in zip(dst[at:end], src)]
    return dst


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def fade(x, fade_in=0.0, fade_out=0.0, rate=RATE):
    """Linear fades at both ends, so a cut never clicks."""
    n = len(x)
    a = min(samples(fade_in, rate), n)
    b = min(samples(fade_out, rate), n)
    for i in range(a):
        x[i] *= i / a
    for i in range(b):
        x[n - 1 - i] *= i / b
    return x


def lowpass1(x, cutoff, rate=RATE):
    """One-pole low-pass (6 dB/octave)."""
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff / rate)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def _biquad_coefficients(kind, cutoff, q, rate):
    w = 2.0 * math.pi * min(cutoff, rate * 0.45) / rate
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "lowpass":
        b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
    elif kind == "highpass":
        b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
    elif kind == "bandpass":
        b = (alpha, 0.0, -alpha)
    else:
        raise ValueError("unknown filter " + kind)
    a0 = 1 + alpha
    return (b[0] / a0, b[1] / a0, b[2] / a0, -2 * cw / a0, (1 - alpha) / a0)


def biquad(x, kind, cutoff, q=0.707, rate=RATE):
    """12 dB/octave filter; cutoff is a number or a per-sample list (refreshed every 16 samples)."""
    moving = not isinstance(cutoff, (int, float))
    c = _biquad_coefficients(kind, cutoff[0] if moving else cutoff, q, rate)
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        if moving and i % 16 == 0:
            c = _biquad_coefficients(kind, cutoff[min(i, len(cutoff) - 1)], q, rate)
        b0, b1, b2, a1, a2 = c
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def resonator(freq, n, seconds, rate=RATE, phase=0.0):
    """A struck mode: a sine at freq dying away over the given seconds."""
    return mul(osc(freq, n, "sine", rate, phase), decay(n, seconds, rate))


def soft_clip(x, drive):
    """tanh saturation that keeps unit peaks at unit level; drive > 1 thickens transients."""
    norm = math.tanh(drive)
    return [math.tanh(drive * v) / norm for v in x]


def echo(x, delay, feedback, wet, rate=RATE, tail=0.0):
    """Feedback delay line, extended by `tail` seconds so the repeats can ring out."""
    d = max(1, samples(delay, rate))
    out = list(x) + [0.0] * samples(tail, rate)
    line = [0.0] * len(out)
    for i in range(len(out)):
        back = line[i - d] if i >= d else 0.0
        line[i] = (out[i] if i < len(x) else 0.0) + back * feedback
        out[i] += back * wet
    return out


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def loudest_rms(x, window=0.1, rate=RATE):
    """RMS of the loudest window: the short-term loudness used to even effects out."""
    w = max(1, samples(window, rate))
    if len(x) <= w:
        return math.sqrt(sum(v * v for v in x) / max(len(x), 1))
    acc = sum(v * v for v in x[:w])
    best = acc
    for i in range(w, len(x)):
        acc += x[i] * x[i] - x[i - w] * x[i - w]
        best = max(best, acc)
    return math.sqrt(max(best, 0.0) / w)


def db(value):
    return 10.0 ** (value / 20.0)


def level(x, peak_db=-1.0, loudness_db=-12.0, rate=RATE):
    """Scales to the peak target, then turns down anything whose loudest 100 ms window
    would stand out above loudness_db, so dense sounds do not shout over sparse ones."""
    top = peak(x)
    if top == 0.0:
        return x
    gain = db(peak_db) / top
    loud = loudest_rms(x, 0.1, rate) * gain
    if loud > db(loudness_db):
        gain *= db(loudness_db) / loud
    return [v * gain for v in x]

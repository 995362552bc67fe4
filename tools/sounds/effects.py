"""Interface, pick-up, explosive and movement effects under "Sfx/"."""
from music import bell, hz, midi
from synth import (RATE, biquad, concat, decay, envelope, fade, level, lowpass1, mix_into, mul,
                   noise, osc, peak, resonator, samples, scale, seeded, silence, soft_clip, sweep,
                   vibrato)


def _ding(note, seconds, gain=1.0):
    n = samples(seconds)
    return scale(bell(hz(midi(note)), n), gain)


def _beep(freq, seconds, shape="sine", attack=0.004):
    n = samples(seconds)
    body = osc(freq, n, shape)
    return mul(lowpass1(body, 5000), envelope([(0.0, 0.0), (attack, 1.0), (seconds * 0.6, 0.8),
                                                (seconds, 0.0)], n))


def _knock(rng, freqs, ring):
    """A struck body: a few modes around the given frequencies plus a noise tick; it lasts
    eight times its ring time, by when the modes have died away (-70 dB)."""
    n = samples(ring * 8)
    out = mul(biquad(noise(n, rng), "bandpass", freqs[0] * 2.5, 1.0), decay(n, 0.004))
    for f in freqs:
        out = [o + r * 0.5 for o, r in zip(out, resonator(f * rng.uniform(0.95, 1.05), n, ring))]
    return out


def box_broken():
    """A wooden crate: a hollow thock, a crackle of splitting boards, planks clattering down."""
    rng = seeded(200)
    out = silence(0.75)
    mix_into(out, _knock(rng, (190, 260, 410), 0.06), 0, 1.0)
    for _ in range(16):
        n = samples(rng.uniform(0.002, 0.008))
        snap = mul(biquad(noise(n + samples(0.02), rng), "bandpass", rng.uniform(900, 3000), 1.2),
                   decay(n + samples(0.02), n / RATE))
        mix_into(out, snap, samples(rng.uniform(0.0, 0.09)), rng.uniform(0.5, 1.0))
    for _ in range(9):
        at = samples(rng.uniform(0.08, 0.6))
        plank = _knock(rng, (rng.uniform(300, 700), rng.uniform(800, 1500)), 0.03)
        mix_into(out, plank, at, rng.uniform(0.2, 0.5))
    return fade(out[:samples(0.75)], 0.0, 0.05)


def button():
    """A soft UI tick: a falling blip and a tiny click."""
    rng = seeded(201)
    n = samples(0.07)
    blip = mul(osc(sweep(1900, 1100, n), n, "triangle"), decay(n, 0.018))
    click = mul(biquad(noise(n, rng), "highpass", 4000), decay(n, 0.002))
    return fade([b + c * 0.5 for b, c in zip(blip, click)], 0.0, 0.01)


def bullet_down():
    """A brass casing bouncing: bright inharmonic tinks, each weaker and sooner."""
    rng = seeded(202)
    out = silence(0.45)
    for at, gain in ((0.0, 1.0), (0.11, 0.55), (0.19, 0.32), (0.24, 0.18), (0.275, 0.1)):
        n = samples(0.12)
        tink = [0.0] * n
        for f, g, ring in ((3150, 1.0, 0.05), (4720, 0.7, 0.035), (6890, 0.5, 0.02),
                           (8400, 0.3, 0.015)):
            mix_into(tink, resonator(f * rng.uniform(0.97, 1.03), n, ring), 0, g)
        mix_into(out, tink, samples(at), gain)
    return fade(out[:samples(0.45)], 0.0, 0.03)


def buy():
    """Cha-ching: a drawer rattle and two bright bells over a little coin shimmer."""
    rng = seeded(203)
    out = silence(0.8)
    cha = biquad(noise(samples(0.09), rng), "bandpass", 4000, 1.2)
    mix_into(out, mul(cha, decay(len(cha), 0.03)), 0, 0.8)
    mix_into(out, _ding("E6", 0.7), samples(0.08), 0.8)
    mix_into(out, _ding("B6", 0.65), samples(0.13), 0.6)
    for k in range(6):
        mix_into(out, _ding(("E7", "G#7", "B7")[k % 3], 0.15), samples(0.16 + 0.05 * k), 0.15)
    return fade(out[:samples(0.8)], 0.0, 0.08)


def c4_count_down():
    """The bomb's tick: a short square beep with a hard edge."""
    beep = _beep(1950, 0.09, "square", 0.001)
    return fade(concat(beep, silence(0.06)), 0.0, 0.02)


def draw():
    """The lucky wheel: pointer ticks slowing over the spin, a soft sparkle, a last ding."""
    rng = seeded(204)
    out = silence(4.9)
    t, gap = 0.0, 0.045
    while t < 4.5:
        tick = _knock(rng, (2300, 3600), 0.006)
        mix_into(out, tick, samples(t), 0.6)
        t += gap
        gap *= 1.055
    mix_into(out, _ding("C7", 0.5), samples(t), 0.4)
    sparkle = biquad(noise(samples(4.5), rng), "bandpass", 7000, 4.0)
    wobble = [0.5 + 0.5 * v for v in osc(3.0, len(sparkle))]
    fading = envelope([(0.0, 0.0), (0.3, 1.0), (3.5, 0.5), (4.5, 0.0)], len(sparkle))
    mix_into(out, mul(mul(sparkle, wobble), fading), 0, 0.12)
    return fade(out[:samples(4.9)], 0.0, 0.1)


def eat_item():
    """Pick-up: a quick rising triad of chip notes with a ding on top."""
    out = silence(0.45)
    for k, note in enumerate(("C6", "E6", "G6")):
        n = samples(0.14)
        tone = mul(osc(hz(midi(note)), n, "pulse25"), decay(n, 0.05))
        mix_into(out, lowpass1(tone, 6000), samples(0.055 * k), 0.5)
    mix_into(out, _ding("C7", 0.3), samples(0.165), 0.5)
    return fade(out[:samples(0.45)], 0.0, 0.04)


def fly_coin():
    """Coin: two quick square notes, the second ringing out."""
    first = mul(osc(hz(midi("B5")), samples(0.05), "square"), [0.8] * samples(0.05))
    n = samples(0.22)
    second = mul(osc(hz(midi("E6")), n, "square"), decay(n, 0.07))
    return fade(lowpass1(concat(first, second), 6000), 0.002, 0.03)


def game_start_count_down():
    """Count-down beep: a clean mid tone (the go beep sits an octave up)."""
    return fade(_beep(880, 0.16, "triangle") + silence(0.05), 0.0, 0.01)


def game_start():
    """Go: a bright stacked beep with a rising swish behind it."""
    rng = seeded(205)
    out = silence(0.9)
    for note, gain in (("A5", 1.0), ("E6", 0.6), ("A6", 0.4)):
        mix_into(out, _beep(hz(midi(note)), 0.55, "triangle"), 0, gain)
    n = samples(0.5)
    swish = biquad(noise(n, rng), "bandpass", sweep(1500, 7000, n), 2.0)
    mix_into(out, mul(swish, envelope([(0.0, 0.0), (0.35, 1.0), (0.5, 0.0)], n)), 0, 0.25)
    mix_into(out, _ding("A7", 0.4), samples(0.05), 0.2)
    return fade(out[:samples(0.9)], 0.0, 0.1)


def get_award():
    """Reward: a sparkling arpeggio up to a held high chord."""
    out = silence(1.3)
    for k, note in enumerate(("G5", "C6", "E6", "G6", "C7")):
        mix_into(out, _ding(note, 0.9), samples(0.06 * k), 0.5)
    for note in ("C6", "E6", "G6"):
        n = samples(0.9)
        pad = mul(osc(vibrato([hz(midi(note))] * n, 0.004, 5.0), n, "triangle"),
                  envelope([(0.0, 0.0), (0.1, 1.0), (0.9, 0.0)], n))
        mix_into(out, pad, samples(0.3), 0.25)
    return fade(out[:samples(1.3)], 0.0, 0.1)


def grenade_bomb():
    """Explosion: a crack, a closing roar, a sub rumble and falling debris."""
    rng = seeded(206)
    n = samples(1.6)
    out = mul(biquad(noise(n, rng), "highpass", 2000), decay(n, 0.012))
    closing = sweep(5000, 150, n, 0.5)
    roar = biquad(noise(n, rng), "lowpass", closing, 0.8)
    mix_into(out, mul(roar, decay(n, 0.35)), 0, 2.0)
    sub = osc(sweep(70, 28, samples(0.6), 0.6) + [28.0] * n, n)
    mix_into(out, mul(sub, decay(n, 0.45)), 0, 1.2)
    rumble = lowpass1(lowpass1(noise(n, rng), 250), 250)
    mix_into(out, mul(rumble, envelope([(0.0, 0.0), (0.05, 1.0), (1.6, 0.0)], n)), 0, 6.0)
    for _ in range(14):
        bit = _knock(rng, (rng.uniform(900, 2500),), 0.01)
        mix_into(out, bit, samples(rng.uniform(0.15, 1.2)), rng.uniform(0.05, 0.2))
    out = soft_clip(scale(out[:n], 1.0 / peak(out)), 2.0)
    return fade(out, 0.0, 0.2)


def jump():
    """Boing: a springy rising twang whose wobble settles."""
    n = samples(0.38)
    rise = sweep(170, 620, samples(0.16), 0.7) + [620.0] * n
    wobble = [1.0 + 0.09 * d * v for d, v in zip(decay(n, 0.12), osc(24.0, n))]
    freqs = [f * w for f, w in zip(rise, wobble)]
    tone = osc(freqs, n, "triangle")
    return fade(mul(tone, envelope([(0.0, 0.0), (0.01, 1.0), (0.2, 0.6), (0.38, 0.0)], n)),
                0.0, 0.02)


def reload():
    """Magazine out (click), a short slide, magazine in (heavier clack)."""
    rng = seeded(207)
    out = silence(0.5)
    mix_into(out, _knock(rng, (1800, 3200, 5000), 0.02), 0, 0.7)
    n = samples(0.08)
    slide = mul(biquad(noise(n, rng), "bandpass", 2500, 1.5),
                envelope([(0.0, 0.0), (0.03, 1.0), (0.08, 0.0)], n))
    mix_into(out, slide, samples(0.12), 0.35)
    mix_into(out, _knock(rng, (1200, 2400, 3900), 0.025), samples(0.3), 1.0)
    thud = mul(osc(sweep(220, 120, samples(0.15)), samples(0.15)), decay(samples(0.15), 0.02))
    mix_into(out, thud, samples(0.3), 0.6)
    return fade(out[:samples(0.5)], 0.0, 0.03)


def throw_grenade():
    """The pin's ping, then the arm's whoosh rising and falling past."""
    rng = seeded(208)
    n = samples(0.4)
    out = scale(resonator(4300, n, 0.04), 0.2)
    centre = envelope([(0.0, 500), (0.16, 1900), (0.4, 700)], n)
    whoosh = biquad(noise(n, rng), "bandpass", centre, 1.4)
    mix_into(out, mul(whoosh, envelope([(0.0, 0.0), (0.15, 1.0), (0.4, 0.0)], n)), 0, 1.0)
    return fade(out, 0.0, 0.02)


def warning():
    """Alarm: three rounds of a two-tone siren."""
    out = []
    for _ in range(3):
        for freq in (880, 660):
            out.extend(_beep(freq, 0.3, "square", 0.01))
    return fade(biquad(out, "lowpass", 3000), 0.0, 0.02)


def recipes():
    table = {
        "Sfx/sfx_boxBroken": box_broken, "Sfx/sfx_btn": button,
        "Sfx/sfx_bulletDown": bullet_down, "Sfx/sfx_buy": buy,
        "Sfx/sfx_c4CountDown": c4_count_down, "Sfx/sfx_draw": draw,
        "Sfx/sfx_eatItem": eat_item, "Sfx/sfx_flyCoin": fly_coin,
        "Sfx/sfx_gameStart": game_start, "Sfx/sfx_gameStartCountDown": game_start_count_down,
        "Sfx/sfx_getAward": get_award, "Sfx/sfx_grenadeBomb": grenade_bomb,
        "Sfx/sfx_jump": jump, "Sfx/sfx_reload": reload,
        "Sfx/sfx_throwGrenade": throw_grenade, "Sfx/sfx_warning": warning,
    }
    return {key: (lambda make=make: level(make())) for key, make in table.items()}

"""Gun shots "GunShot/sfx_gunShot<N>": 0 is the rocket launcher, 1 to 16 the guns by id.

Each shot layers a high crack, a noise body, a low thump and a noise tail; the families set
those layers and each gun shifts its family's tone and weight so no two shots sound alike.
"""
from dataclasses import dataclass, replace

from synth import (biquad, decay, envelope, fade, level, lowpass1, mix_into, mul, noise, osc,
                   peak, resonator, samples, scale, seeded, soft_clip, sweep, echo)


@dataclass(frozen=True)
class Shot:
    length: float          # seconds, the hard limit of the file
    crack: float           # gain of the high transient
    crack_decay: float     # seconds
    body_cutoff: float     # Hz, where the body's low-pass starts before it closes
    body_decay: float      # seconds
    thump: float           # gain of the low sine drop
    thump_from: float      # Hz
    thump_to: float        # Hz
    thump_decay: float     # seconds
    tail: float            # gain of the late rumble
    tail_decay: float      # seconds
    slide: float = 0.0     # gain of the pistol slide click after the shot
    pew: float = 0.0       # gain of the cartoon "pew" tone on top
    echo: float = 0.0      # gain of the distant slap-back (sniper)
    drive: float = 2.0     # saturation, thickens the transient


FAMILIES = {
    "pistol": Shot(0.30, 0.8, 0.006, 3800, 0.035, 0.8, 190, 70, 0.03, 0.25, 0.07,
                   slide=0.22, pew=0.18, drive=2.2),
    "rifle": Shot(0.42, 0.9, 0.008, 2800, 0.06, 1.0, 150, 50, 0.06, 0.3, 0.15),
    "machinegun": Shot(0.14, 0.7, 0.005, 3200, 0.022, 0.9, 170, 75, 0.022, 0.2, 0.03,
                       drive=2.6),
    "shotgun": Shot(0.50, 1.0, 0.012, 1900, 0.09, 1.2, 115, 38, 0.11, 0.5, 0.22, drive=2.2),
    "sniper": Shot(0.50, 1.3, 0.012, 4500, 0.04, 0.9, 135, 45, 0.05, 0.4, 0.3, echo=0.35,
                   drive=2.2),
}

# Gun id -> (family, tone, weight). Tone scales every frequency, weight every decay.
GUNS = {
    1: ("pistol", 1.00, 1.00),
    2: ("pistol", 0.78, 1.30),
    3: ("machinegun", 1.25, 0.85),
    4: ("shotgun", 1.10, 0.90),
    5: ("rifle", 1.00, 1.00),
    6: ("rifle", 0.85, 1.15),
    7: ("machinegun", 0.90, 1.05),
    8: ("sniper", 1.10, 0.90),
    9: ("shotgun", 0.90, 1.10),
    10: ("rifle", 1.15, 0.90),
    11: ("machinegun", 1.35, 0.80),
    12: ("pistol", 0.70, 1.40),
    13: ("rifle", 0.78, 1.25),
    14: ("machinegun", 0.75, 1.15),
    15: ("sniper", 0.85, 1.20),
    16: ("rifle", 1.25, 0.85),
}


def shot(p, seed):
    rng = seeded(seed)
    n = samples(p.length)
    out = [0.0] * n

    crack = biquad(noise(n, rng), "highpass", 2500)
    mix_into(out, mul(crack, decay(n, p.crack_decay)), 0, p.crack)

    closing = [p.body_cutoff * (0.25 + 0.75 * v) for v in decay(n, p.body_decay * 1.5)]
    body = biquad(noise(n, rng), "lowpass", closing, 0.9)
    mix_into(out, mul(body, decay(n, p.body_decay)), 0, 1.0)

    thump = osc(sweep(p.thump_from, p.thump_to, samples(0.12), 0.6) + [p.thump_to] * n, n)
    mix_into(out, mul(thump, decay(n, p.thump_decay)), 0, p.thump)

    rumble = lowpass1(lowpass1(noise(n, rng), 900), 900)
    swell = envelope([(0.0, 0.0), (0.012, 1.0)], n)
    mix_into(out, mul(mul(rumble, swell), decay(n, p.tail_decay)), 0, p.tail * 3.0)

    if p.pew:
        pew_n = samples(0.09)
        pew = mul(osc(sweep(1500, 420, pew_n), pew_n, "square"), decay(pew_n, 0.03))
        mix_into(out, lowpass1(pew, 3000), 0, p.pew)
    if p.slide:
        at = samples(0.055)
        click = [0.0] * samples(0.05)
        for f, g in ((2900, 1.0), (4300, 0.6), (6100, 0.4)):
            mix_into(click, resonator(f * rng.uniform(0.95, 1.05), len(click), 0.008), 0, g)
        mix_into(out, click, at, p.slide)
        del out[n:]
    if p.echo:
        slap = lowpass1(out, 1800)
        wet = echo(slap, 0.085, 0.45, 1.0)
        mix_into(out, [w - s for w, s in zip(wet, slap)][:n], 0, p.echo)

    out = soft_clip(scale(out, 1.0 / peak(out)), p.drive)
    return fade(out, 0.0, min(0.04, p.length * 0.3))


def gun(gun_id):
    family, tone, weight = GUNS[gun_id]
    base = FAMILIES[family]
    p = replace(base,
                body_cutoff=base.body_cutoff * tone,
                thump_from=base.thump_from * tone, thump_to=base.thump_to * tone,
                crack_decay=base.crack_decay * weight, body_decay=base.body_decay * weight,
                thump_decay=base.thump_decay * weight, tail_decay=base.tail_decay * weight)
    return shot(p, 1000 + gun_id)


def rocket():
    """Launch: a low thump and puff, then the rocket's whoosh rising away."""
    rng = seeded(1000)
    n = samples(0.5)
    out = [0.0] * n
    thump = osc(sweep(95, 34, samples(0.18), 0.7) + [34.0] * n, n)
    mix_into(out, mul(thump, decay(n, 0.12)), 0, 1.2)
    puff = lowpass1(lowpass1(noise(n, rng), 500), 500)
    mix_into(out, mul(puff, decay(n, 0.06)), 0, 5.0)
    whoosh_n = samples(0.47)
    centre = sweep(450, 3200, whoosh_n, 0.8)
    whoosh = biquad(noise(whoosh_n, rng), "bandpass", centre, 1.6)
    shape = envelope([(0.0, 0.0), (0.05, 0.3), (0.16, 1.0), (0.47, 0.0)], whoosh_n)
    mix_into(out, mul(whoosh, shape), samples(0.03), 1.4)
    crackle = [v if abs(v) > 0.97 else 0.0 for v in noise(whoosh_n, rng)]
    mix_into(out, mul(biquad(crackle, "highpass", 3000), shape), samples(0.03), 0.25)
    del out[n:]
    return fade(soft_clip(scale(out, 1.0 / peak(out)), 1.8), 0.0, 0.05)


def recipes():
    """Key -> function returning the finished, levelled signal."""
    table = {"GunShot/sfx_gunShot0": lambda: level(rocket())}
    for gun_id in GUNS:
        table[f"GunShot/sfx_gunShot{gun_id}"] = (lambda i=gun_id: level(gun(i)))
    return table

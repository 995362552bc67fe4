"""Mandarin voices: the kill-streak announcer, the revenge call and the twelve team radio calls."""
from external import sox, speak
from synth import (biquad, concat, decay, fade, level, mix_into, mul, noise, osc,
                   resonator, samples, seeded, silence, sweep)

# Streak voice number -> (text, pinyin). Number 5 also serves the Legendary streak.
STREAKS = {
    1: ("击杀!", "ji1 sha1!"),
    2: ("双杀!", "shuang1 sha1!"),
    3: ("三杀!", "san1 sha1!"),
    4: ("四杀!", "si4 sha1!"),
    5: ("五杀!超神!", "wu3 sha1, chao1 shen2!"),
}
REVENGE = ("复仇成功!", "fu4 chou2 cheng2 gong1!")

# Radio call number -> (text, pinyin).
RADIO = {
    1: ("跟我来!", "gen1 wo3 lai2!"),
    2: ("掩护我!", "yan3 hu4 wo3!"),
    3: ("全体冲锋!", "quan2 ti3 chong1 feng1!"),
    4: ("发现敌人!", "fa1 xian4 di2 ren2!"),
    5: ("需要支援!", "xu1 yao4 zhi1 yuan2!"),
    6: ("守住这里!", "shou3 zhu4 zhe4 li3!"),
    7: ("快集合!", "kuai4 ji2 he2!"),
    8: ("撤退,撤退!", "che4 tui4, che4 tui4!"),
    9: ("收到!", "shou1 dao4!"),
    10: ("小心手雷!", "xiao3 xin1 shou3 lei2!"),
    11: ("干得漂亮!", "gan4 de5 piao4 liang4!"),
    12: ("区域安全!", "qu1 yu4 an1 quan2!"),
}

ANNOUNCER = ["highpass", "90", "equalizer", "2800", "1.2q", "4",
             "compand", "0.005,0.12", "6:-50,-50,-30,-14,-10,-6,0,-3", "-2", "-90", "0.005",
             "pad", "0", "0.45", "reverb", "30", "50", "40", "100", "8", "-6"]
RADIO_BAND = ["highpass", "320", "highpass", "320", "lowpass", "3200", "lowpass", "3200",
              "overdrive", "8", "compand", "0.003,0.08", "6:-40,-40,-20,-8,0,-4", "-3", "-90"]


def _trim(x, threshold=0.01):
    """Drops the silence espeak leaves around a line."""
    first = next((i for i, v in enumerate(x) if abs(v) > threshold), 0)
    last = next((i for i in range(len(x) - 1, -1, -1) if abs(x[i]) > threshold), len(x) - 1)
    return x[max(0, first - samples(0.01)):last + samples(0.04)]


def _impact(n, seed):
    """A low boom and a bright swish under the first syllable."""
    rng = seeded(seed)
    boom = mul(osc(sweep(120, 40, samples(0.2), 0.6) + [40.0] * n, n), decay(n, 0.18))
    swish = mul(biquad(noise(n, rng), "highpass", 5000), decay(n, 0.12))
    return [b + s * 0.25 for b, s in zip(boom, swish)]


def announcer(pinyin, number):
    """Energetic announcer line: fast, high, compressed, a small hall and an impact."""
    dry = _trim(speak(pinyin, speed=165, pitch=62))
    wet = sox(dry, ANNOUNCER)
    out = silence(0.03) + wet
    mix_into(out, _impact(samples(0.6), 500 + number), 0, 0.35 + 0.05 * number)
    return fade(out, 0.0, 0.08)


def _click(seed):
    """The press-to-talk click: a short metallic tick with a burst of static."""
    rng = seeded(seed)
    n = samples(0.035)
    tick = mul(biquad(noise(n, rng), "bandpass", 2200, 1.5), decay(n, 0.006))
    return [t + r * 0.4 for t, r in zip(tick, resonator(1400, n, 0.01))]


def radio(pinyin, number):
    """Team radio: band-limited, driven voice over static, a click at each end."""
    voice = sox(_trim(speak(pinyin, speed=185, pitch=42, voice="cmn-latn-pinyin+m3")), RADIO_BAND)
    rng = seeded(700 + number)
    body = concat(silence(0.07), voice, silence(0.06))
    hiss = biquad(biquad(noise(len(body), rng), "lowpass", 3000), "highpass", 400)
    mix_into(body, hiss, 0, 0.05)
    out = concat(_click(800 + number), body, _click(900 + number))
    return fade(out, 0.002, 0.005)


def recipes():
    table = {f"Kill/sfx_kill{n}": (lambda n=n: level(announcer(STREAKS[n][1], n)))
             for n in STREAKS}
    table["Sfx/sfx_revenge"] = lambda: level(announcer(REVENGE[1], 6))
    table.update({f"Command/sfx_command{n}": (lambda n=n: level(radio(RADIO[n][1], n)))
                  for n in RADIO})
    return table

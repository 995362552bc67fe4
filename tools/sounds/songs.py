"""The three music loops and the two result jingles, written as chords, melodies and drum grids."""
from music import Mix, Note, chord, melody, midi, pattern

MUSIC_RATE = 32000
JINGLE_RATE = 22050


def timeline(bars, first_bar=0):
    """[['C'], ['F', 'G']] -> (start beat, length in beats, chord) with each bar split evenly."""
    out = []
    for b, names in enumerate(bars):
        part = 4.0 / len(names)
        for i, name in enumerate(names):
            out.append(((first_bar + b) * 4 + i * part, part, name))
    return out


def each_step(spans, step):
    """(beat, chord) at every `step` beats through the spans."""
    for start, length, name in spans:
        t = start
        while t < start + length - 1e-9:
            yield t, name
            t += step


def bass_line(spans, instrument, octave, moves, step=0.5, length=None):
    """Walks `moves` (semitones from the chord root, 'r' = rest) at each step."""
    notes = []
    for i, (t, name) in enumerate(each_step(spans, step)):
        move = moves[i % len(moves)]
        if move != "r":
            notes.append(Note(t, length or step, chord(name, octave)[0] + move, instrument))
    return notes


def arpeggio(spans, instrument, octave, order, step=0.25):
    """Chord tones at every step in the given order of indexes (3 = root an octave up)."""
    notes = []
    for i, (t, name) in enumerate(each_step(spans, step)):
        tones = chord(name, octave)
        k = order[i % len(order)]
        pitch = tones[k % len(tones)] + 12 * (k // len(tones))
        notes.append(Note(t, step, pitch, instrument))
    return notes


def stabs(spans, instrument, octave, grid, shape=None):
    """Whole chords struck on the 16th-note grid ('x') of every bar."""
    notes = []
    for start, length, name in spans:
        for i, c in enumerate(grid):
            t = start + i * 0.25
            if c == "x" and t < start + length - 1e-9:
                tones = chord(shape(name) if shape else name, octave)
                notes.extend(Note(t, 0.22, p, instrument) for p in tones)
    return notes


def held(spans, instrument, octave):
    return [Note(start, length, p, instrument) for start, length, name in spans
            for p in chord(name, octave)]


def drums(bars, grids):
    """grids: instrument -> 16-step grid, or a list of grids cycled bar by bar."""
    notes = []
    for bar in bars:
        for instrument, grid in grids.items():
            steps = grid if isinstance(grid, str) else grid[bar % len(grid)]
            notes.extend(pattern(steps, instrument, bar))
    return notes


def fill(bar, instrument="snare", steps="........xxxxxxxx", pitch=60):
    return pattern(steps, instrument, bar, pitch)


def finish(mix, reverb):
    mix.reverb(reverb)
    return mix.wrapped()


def menu():
    """Cheerful loop in C major: A B A', 24 bars at 120 beats a minute (48 s)."""
    a = [["C"], ["G"], ["Am"], ["F"], ["C"], ["G"], ["F", "G"], ["C"]]
    b = [["F"], ["G"], ["Em"], ["Am"], ["F"], ["G"], ["C"], ["C", "G"]]
    tune_a = ("E5/2 G5/2 C6/2 G5/2  D5/2 G5/2 B5/3 A5/1  C6/2 A5/2 E5/2 A5/2  A5/3 G5/1 F5/2 C5/2 "
              "E5/2 G5/2 C6/2 E6/2  D6/3 C6/1 B5/2 G5/2  A5/2 C6/2 B5/2 D6/2  C6/6 r/2")
    tune_b = ("A5/1 A5/1 C6/2 A5/2 F5/2  G5/1 G5/1 B5/2 D6/4  E5/2 G5/2 B5/2 G5/2  A5/2 C6/2 E6/4 "
              "F6/2 E6/2 D6/2 C6/2  D6/2 C6/2 B5/2 G5/2  C6/2 G5/2 E5/2 G5/2  C6/4 D6/2 B5/2")
    spans = timeline(a + b + a)
    mix = Mix(120, 24 * 4, MUSIC_RATE, seed=11)
    lead = mix.buffer()
    mix.add(melody(tune_a, "lead") + melody(tune_b, "lead", 32) + melody(tune_a, "lead", 64),
            0.30, 0.0, lead)
    mix.add(melody(tune_a, "lead_thin", 64, transpose=-12), 0.14, -0.3, lead)
    mix.add(bass_line(spans, "bass", 2, [0, "r", 12, "r", 7, "r", 12, 7]), 0.55)
    mix.add(arpeggio(spans, "arp", 4, [0, 1, 2, 3, 2, 1]), 0.09, 0.55)
    mix.add(stabs(spans, "pluck", 4, "..x...x...x...x."), 0.07, -0.5)
    bars = range(24)
    mix.add(drums(bars, {"kick": "x.......x.x.....", "snare": "....x.......x...",
                         "hat": "x.o.x.o.x.o.x.o."}), 0.5, 0.0)
    mix.add(drums([15, 23], {"snare": "....x.....xxxxxx"}), 0.35, 0.1)
    mix.add([Note(0, 1, 60, "crash"), Note(32, 1, 60, "crash"), Note(64, 1, 60, "crash")],
            0.22, 0.3)
    mix.add_echo(lead, 0.75, 1.0, 0.3, 0.28)
    return finish(mix, ["reverb", "30", "50", "60", "100", "8", "-10"])


def game():
    """Driving loop in A minor: A B A B', 32 bars at 150 beats a minute (51.2 s)."""
    a = [["Am"], ["F"], ["G"], ["Em"], ["Am"], ["F"], ["G"], ["E"]]
    b = [["F"], ["G"], ["Am"], ["Am"], ["F"], ["G"], ["E"], ["E"]]
    tune_a = ("A4/1 A4/1 C5/1 E5/2 A5/1 G5/1 E5/1  F5/2 E5/1 C5/1 A4/2 C5/2 "
              "D5/1 D5/1 G5/1 B5/2 A5/1 G5/1 D5/1  E5/3 D5/1 B4/2 G4/2 "
              "A4/1 A4/1 C5/1 E5/2 A5/1 B5/1 C6/1  C6/2 A5/1 F5/1 C6/2 A5/2 "
              "B5/1 A5/1 G5/1 D5/1 G5/2 B5/2  G#5/2 E5/2 B5/4")
    tune_b = ("C6/3 A5/1 F5/2 A5/2  B5/3 G5/1 D5/2 G5/2  A5/2 C6/2 E6/2 C6/2  A5/6 E5/2 "
              "F5/2 A5/2 C6/2 F6/2  D6/3 C6/1 B5/2 G5/2  G#5/2 B5/2 E6/2 D6/2  B5/4 G#5/4")
    spans = timeline(a + b + a + b)
    mix = Mix(150, 32 * 4, MUSIC_RATE, seed=12)
    lead = mix.buffer()
    tune = (melody(tune_a, "lead") + melody(tune_b, "lead", 32) + melody(tune_a, "lead", 64)
            + melody(tune_b, "lead", 96))
    mix.add(tune, 0.26, 0.0, lead)
    mix.add(melody(tune_a, "lead_saw", 64, transpose=12) + melody(tune_b, "lead_saw", 96),
            0.10, 0.35, lead)
    mix.add(bass_line(spans, "bass_saw", 2, [0, 12, 0, 12, 0, 12, 7, 12]), 0.42)
    mix.add(stabs(spans, "pluck", 3, "x..x..x...x..x..", lambda n: n.rstrip("m") + "5"),
            0.06, -0.45)
    mix.add(arpeggio(spans[16:], "arp", 5, [0, 2, 1, 3]), 0.05, 0.6)
    bars = range(32)
    mix.add(drums(bars, {"kick": ["x...x...x...x...", "x...x...x...x.x."],
                         "snare": "....x.......x...", "hat": "xoxoxoxoxoxoxoxo",
                         "open_hat": "..............x."}), 0.5)
    for bar in (7, 15, 23, 31):
        mix.add(fill(bar, "tom", "........x.x.x.x.", midi("A2")), 0.4, -0.2)
        mix.add(fill(bar, "snare", "............xxxx"), 0.3)
    mix.add([Note(t, 1, 60, "crash") for t in (0, 32, 64, 96)], 0.22, 0.35)
    mix.add_echo(lead, 0.75, 0.5, 0.25, 0.22)
    return finish(mix, ["reverb", "25", "50", "50", "100", "5", "-10"])


def zombie():
    """Dark loop in D minor: a calling motif, then the full theme; 16 bars at 84 (45.7 s)."""
    bars8 = [["Dm"], ["Dm"], ["Bb"], ["A"], ["Dm"], ["Gm"], ["Bb"], ["A"]]
    call = "r/8  r/4 A5/2 Bb5/2  r/8  r/4 G#5/2 A5/2  r/8  r/4 D6/2 C#6/2  r/8  r/4 E5/2 C#5/2"
    theme = ("D5/4 F5/2 A5/2  E5/2 F5/2 D5/4  r/2 D5/2 F5/2 Bb5/2  A5/6 C#5/2 "
             "D5/4 F5/2 A5/2  Bb5/4 A5/2 G5/2  F5/2 G5/2 Bb5/2 D6/2  C#6/4 A5/4")
    spans = timeline(bars8 + bars8)
    mix = Mix(84, 16 * 4, MUSIC_RATE, tail=4.0, seed=13)
    lead = mix.buffer()
    mix.add(melody(call, "bell"), 0.22, 0.2, lead)
    mix.add(melody(theme, "bell", 32) + melody(theme, "lead_thin", 32, transpose=-12), 0.18,
            -0.1, lead)
    mix.add(held(spans, "pad", 3), 0.07, 0.0)
    mix.add(bass_line(spans, "bass_saw", 2, [0], step=4.0), 0.5)
    mix.add(arpeggio(spans, "arp", 3, [0, 2, 3, 2], step=0.5), 0.08, -0.4)
    bars = range(16)
    mix.add(drums(bars, {"kick": "x..x............", "hat": "o...o...o...o..."}), 0.5)
    mix.add(drums(range(8, 16), {"snare": "........x......."}), 0.3, 0.2)
    mix.add(fill(15, "tom", "........x..x.xxx", midi("D2")), 0.45, -0.2)
    mix.add([Note(0, 1, 60, "crash"), Note(32, 1, 60, "crash")], 0.15, -0.3)
    mix.add_echo(lead, 1.5, 0.75, 0.4, 0.35)
    return finish(mix, ["reverb", "70", "60", "100", "100", "20", "-6"])


def win():
    """Fanfare: a rising run into a held C major with a crash."""
    mix = Mix(150, 8, JINGLE_RATE, seed=21)
    mix.add(melody("G4/1 C5/1 E5/1 G5/1 C6/4 r/2 A5/1 B5/1 C6/12", "lead", unit=0.25), 0.35)
    mix.add(melody("E4/1 G4/1 C5/1 E5/1 G5/4 r/2 F5/1 G5/1 E5/12", "lead_thin", unit=0.25), 0.2)
    mix.add([Note(1, 1, p, "pluck") for p in chord("C", 4)]
            + [Note(2.5, 0.5, p, "pluck") for p in chord("G", 4)]
            + [Note(3, 3, p, "pad") for p in chord("C", 4)], 0.12)
    mix.add([Note(1, 1, midi("C3"), "bass"), Note(2.5, 0.5, midi("G2"), "bass"),
             Note(3, 3, midi("C3"), "bass")], 0.5)
    mix.add(pattern("oooooxxx", "snare", 0, 60, 0.125), 0.3)
    mix.add([Note(1, 1, 60, "kick"), Note(3, 1, 60, "kick")], 0.6)
    mix.add([Note(1, 1, 60, "crash"), Note(3, 1, 60, "crash")], 0.25)
    mix.reverb(["reverb", "30", "50", "60", "100", "5", "-10"])
    return mix.mono()


def lose():
    """Sad trombone: three falling steps and a long wobbling last note."""
    mix = Mix(100, 6, JINGLE_RATE, tail=1.0, seed=22)
    mix.add(melody("D4/3 C#4/3 C4/3 B3/11", "trombone", unit=0.25), 0.5)
    mix.add([Note(2.25, 2.75, midi("B2"), "bass"), Note(2.25, 2.75, midi("G2"), "bass")], 0.25)
    mix.reverb(["reverb", "25", "50", "50", "100", "5", "-10"])
    return mix.mono()

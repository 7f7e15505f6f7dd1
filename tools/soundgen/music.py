"""Looping music: chord charts and hand-written melodies arranged by a tiny sequencer.

Every note is mixed around the loop (its tail wraps to the start), and the echo runs around the loop
too, so the last sample leads into the first one without a click.
"""
import math

from synth import (SR, adsr, circular_echo, exp_decay, fm, highpass, karplus, lowpass, midi_hz, mix_into, mul,
                   noise, osc, samples, sine, sweep)

MAJOR = [0, 2, 4, 5, 7, 9, 11]
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def chord(symbol):
    """'Am' -> (root pitch class, [intervals])."""
    pc = NOTE_NAMES[symbol[0]]
    rest = symbol[1:]
    if rest.startswith("#"):
        pc, rest = pc + 1, rest[1:]
    elif rest.startswith("b"):
        pc, rest = pc - 1, rest[1:]
    minor = rest.startswith("m")
    return pc % 12, [0, 3 if minor else 4, 7]


def place(pc, low):
    """The pitch of class pc at or above low (within one octave)."""
    return low + (pc - low) % 12


def parse_melody(bars_text, root):
    """Bars of 'degree:beats' tokens ('-' is a rest) -> list of bars of (midi or None, beats)."""
    bars = []
    for text in bars_text:
        bar = []
        for token in text.split():
            deg, beats = token.split(":")
            beats = float(beats)
            if deg == "-":
                bar.append((None, beats))
            else:
                d = int(deg)
                bar.append((root + MAJOR[d % 7] + 12 * (d // 7), beats))
        bars.append(bar)
    return bars


# ---------------------------------------------------------------- instruments (cached renders)

_cache = {}


def _cached(key, make):
    if key not in _cache:
        _cache[key] = make()
    return _cache[key]


def inst_pluck(note, seconds, rng):
    def make():
        n = samples(seconds + 0.35)
        tone = karplus(midi_hz(note), n / SR, rng, brightness=0.45, decay=0.994)
        env = [1.0 if i < samples(seconds) else max(0.0, 1.0 - (i - samples(seconds)) / samples(0.35))
               for i in range(n)]
        return mul(tone, env)
    return _cached(("pluck", note, round(seconds, 3)), make)


def inst_glock(note, seconds, rng):
    def make():
        ring = max(seconds, 0.9)
        n = samples(ring)
        body = mul(fm(midi_hz(note), 3.5, 1.6, n, exp_decay(n, 0.25)), exp_decay(n, ring))
        fund = mul(sine(midi_hz(note), n), exp_decay(n, ring * 1.2))
        return [0.6 * a + 0.5 * b for a, b in zip(body, fund)]
    return _cached(("glock", note, round(seconds, 3)), make)


def inst_musicbox(note, seconds, rng):
    def make():
        n = samples(1.6)
        tine = mul(fm(midi_hz(note), 5.0, 1.1, n, exp_decay(n, 0.15)), exp_decay(n, 1.5, attack=0.001))
        octave = mul(sine(midi_hz(note) * 2.0, n), exp_decay(n, 0.6))
        return [0.75 * a + 0.2 * b for a, b in zip(tine, octave)]
    return _cached(("musicbox", note), make)


def inst_marimba(note, seconds, rng):
    def make():
        n = samples(0.7)
        bar = mul(sine(midi_hz(note), n), exp_decay(n, 0.6, attack=0.001))
        click = mul(fm(midi_hz(note) * 4.0, 1.0, 0.8, n), exp_decay(n, 0.07, attack=0.0005))
        return [0.8 * a + 0.25 * b for a, b in zip(bar, click)]
    return _cached(("marimba", note), make)


def inst_lead(note, seconds, rng):
    def make():
        n = samples(seconds + 0.08)
        vib = [0.0] * n
        env = adsr(n, 0.01, 0.12, 0.7, 0.08)
        f = midi_hz(note)
        for i in range(n):
            depth = min(1.0, i / samples(0.25)) * 0.006
            vib[i] = f * (1.0 + depth * math.sin(2 * math.pi * 5.5 * i / SR))
        tone = osc("square", vib, n, max_harmonics=9)
        tone2 = osc("saw", [v * 1.004 for v in vib], n, max_harmonics=7)
        return mul(lowpass([0.7 * a + 0.3 * b for a, b in zip(tone, tone2)], 3200), env)
    return _cached(("lead", note, round(seconds, 3)), make)


def inst_bass(note, seconds, rng):
    def make():
        n = samples(seconds + 0.05)
        env = adsr(n, 0.004, 0.15, 0.65, 0.05)
        tri = osc("triangle", midi_hz(note), n, max_harmonics=9)
        saw = lowpass(osc("saw", midi_hz(note), n, max_harmonics=12), [300 + 900 * e for e in env])
        return mul([0.7 * a + 0.45 * b for a, b in zip(tri, saw)], env)
    return _cached(("bass", note, round(seconds, 3)), make)


def inst_pad(note, seconds, rng):
    def make():
        n = samples(seconds + 0.4)
        env = adsr(n, 0.25, 0.3, 0.8, 0.4)
        a = osc("saw", midi_hz(note) * 0.997, n, max_harmonics=6)
        b = osc("saw", midi_hz(note) * 1.003, n, max_harmonics=6, phase=0.37)
        return mul(lowpass([x + y for x, y in zip(a, b)], 1400), env)
    return _cached(("pad", note, round(seconds, 3)), make)


def drum_kick(rng):
    def make():
        n = samples(0.3)
        f = sweep(140, 48, samples(0.05)) + [48.0] * (n - samples(0.05))
        body = mul(sine(f, n), exp_decay(n, 0.28, attack=0.001))
        tick = mul(highpass(noise(samples(0.01), rng), 2000), exp_decay(samples(0.01), 0.01))
        mix_into(body, tick, 0, 0.3)
        return body
    return _cached("kick", make)


def drum_snare(rng):
    def make():
        n = samples(0.2)
        tone = mul(sine(sweep(240, 170, n), n), exp_decay(n, 0.1, attack=0.001))
        sn = mul(highpass(noise(n, rng), 1200), exp_decay(n, 0.18, attack=0.001))
        return [0.5 * a + 0.6 * b for a, b in zip(tone, sn)]
    return _cached("snare", make)


def drum_clap(rng):
    def make():
        n = samples(0.22)
        out = [0.0] * n
        src = highpass(lowpass(noise(n, rng), 3500), 800)
        for k, t in enumerate((0.0, 0.011, 0.022)):
            burst = mul(src[: samples(0.2 - t)], exp_decay(samples(0.2 - t), 0.03 if k < 2 else 0.16))
            mix_into(out, burst, samples(t), 0.7)
        return out
    return _cached("clap", make)


def drum_hat(rng, open_=False):
    def make():
        n = samples(0.25 if open_ else 0.05)
        return mul(highpass(noise(n, rng), 6000), exp_decay(n, 0.22 if open_ else 0.04, attack=0.0005))
    return _cached(("hat", open_), make)


def drum_shaker(rng):
    def make():
        n = samples(0.07)
        env = [math.sin(math.pi * i / n) ** 3 for i in range(n)]
        return mul(highpass(noise(n, rng), 4000), env)
    return _cached("shaker", make)


DRUMS = {"kick": drum_kick, "snare": drum_snare, "clap": drum_clap, "hat": drum_hat,
         "ohat": lambda rng: drum_hat(rng, True), "shaker": drum_shaker}


# ---------------------------------------------------------------- arrangement


class Song:
    def __init__(self, name, bpm, beats_per_bar, rng):
        self.name = name
        self.bpm = bpm
        self.bpb = beats_per_bar
        self.rng = rng
        self.chords = []
        self.melody = []
        self.buses = {}

    @property
    def spb(self):
        return SR * 60.0 / self.bpm

    def length(self):
        return int(round(len(self.chords) * self.bpb * self.spb))

    def section(self, chords, melody=None):
        for bar in melody or []:
            if abs(sum(beats for _, beats in bar) - self.bpb) > 1e-9:
                raise ValueError(f"{self.name}: a melody bar does not fill {self.bpb} beats: {bar}")
        self.chords += chords
        self.melody += melody if melody else [[] for _ in chords]

    def note(self, bus, beat, sound, g):
        buf = self.buses.setdefault(bus, [0.0] * self.length())
        mix_into(buf, sound, int(round(beat * self.spb)), g * self.rng.uniform(0.88, 1.0), wrap=True)

    def play_melody(self, bus, inst, g, transpose=0, legato=0.92, bars=None):
        beat = 0.0
        for index, bar in enumerate(self.melody):
            for pitch, beats in bar:
                if pitch is not None and (bars is None or index in bars):
                    sound = inst(pitch + transpose, beats * legato * 60.0 / self.bpm, self.rng)
                    self.note(bus, beat, sound, g)
                beat += beats
            beat = (index + 1) * self.bpb

    def play_chords(self, bus, inst, pattern, low, g, tones=(0, 1, 2, 3), step=0.5, length=None):
        """pattern: chord-tone indexes per step (None = rest); tone 3 is the root an octave up."""
        for index, symbol in enumerate(self.chords):
            pc, ints = chord(symbol)
            root = place(pc, low)
            voicing = [root + ints[0], root + ints[1], root + ints[2], root + 12, root + ints[1] + 12]
            for k, tone in enumerate(pattern):
                if tone is None:
                    continue
                beat = index * self.bpb + k * step
                dur = (length or step) * 60.0 / self.bpm
                for t in tone if isinstance(tone, tuple) else (tone,):
                    self.note(bus, beat, inst(voicing[t], dur, self.rng), g)

    def play_bass(self, bus, pattern, low, g):
        """pattern: (beat, beats, interval above the root)."""
        for index, symbol in enumerate(self.chords):
            pc, _ = chord(symbol)
            root = place(pc, low)
            for beat, beats, interval in pattern:
                sound = inst_bass(root + interval, beats * 0.85 * 60.0 / self.bpm, self.rng)
                self.note(bus, index * self.bpb + beat, sound, g)

    def play_drums(self, pattern, g, bars=None):
        """pattern: name -> list of (beat, velocity)."""
        for index in range(len(self.chords)):
            if bars is not None and index not in bars:
                continue
            for name, hits in pattern.items():
                for beat, vel in hits:
                    self.note("drums", index * self.bpb + beat, DRUMS[name](self.rng), g * vel)

    def mixdown(self, levels, echo=None):
        out = [0.0] * self.length()
        for bus, buf in self.buses.items():
            if echo and bus in echo:
                delay_beats, feedback, wet = echo[bus]
                wet_buf = circular_echo(buf, delay_beats * 60.0 / self.bpm, feedback)
                buf = [(1 - wet) * d + wet * w for d, w in zip(buf, wet_buf)]
            mix_into(out, buf, 0, levels.get(bus, 1.0))
        mean = sum(out) / len(out)
        return [v - mean for v in out]


def _eighths(hits):
    return [(b, v) for b, v in hits]


def home_1(rng):
    s = Song("MusicHome1", 112, 4, rng)
    root = 72
    a = parse_melody([
        "2:.5 4:.5 7:1 6:.5 7:.5 4:1", "5:1.5 4:.5 2:1 0:1", "3:.5 5:.5 7:1 5:1 3:1",
        "4:1.5 5:.5 6:1 8:1", "2:.5 4:.5 7:1 6:.5 7:.5 4:1", "7:1.5 6:.5 5:1 2:1",
        "3:.5 4:.5 5:1 7:.5 5:.5 4:1", "8:1 6:1 4:2"], root)
    b = parse_melody([
        "5:1 7:1 10:1.5 9:.5", "8:1 6:1 4:2", "4:.5 6:.5 9:1 6:.5 4:.5 2:1", "5:1 7:1 9:2",
        "10:1 9:.5 8:.5 7:1 5:1", "6:1 8:1 11:2", "9:1.5 8:.5 7:2", "4:.5 2:.5 4:.5 7:.5 -:2"], root)
    s.section(["C", "Am", "F", "G"])
    s.section(["C", "Am", "F", "G", "C", "Am", "F", "G"], a)
    s.section(["F", "G", "Em", "Am", "F", "G", "C", "C"], b)
    s.play_melody("melody", inst_glock, 0.55)
    s.play_chords("arp", inst_pluck, [0, 1, 2, 3, 4, 3, 2, 1], 55, 0.35)
    s.play_chords("pad", inst_pad, [(0, 1, 2)], 60, 0.08, step=4.0)
    s.play_bass("bass", [(0, 1.5, 0), (1.5, 0.5, 0), (2, 1.5, 7), (3.5, 0.5, 12)], 40, 0.5)
    groove = {"kick": [(0, 1.0), (2, 0.9), (2.5, 0.5)], "clap": [(1, 0.6), (3, 0.6)],
              "shaker": [(k * 0.5, 0.35 if k % 2 else 0.2) for k in range(8)]}
    s.play_drums(groove, 0.55, bars=range(2, 20))
    s.play_drums({"shaker": groove["shaker"], "kick": [(0, 0.8)]}, 0.55, bars=range(0, 2))
    return s.mixdown({"melody": 1.0, "arp": 1.3, "pad": 0.8, "bass": 0.7, "drums": 0.9},
                     echo={"melody": (0.75, 0.35, 0.35), "arp": (0.5, 0.25, 0.2)})


def home_2(rng):
    s = Song("MusicHome2", 144, 3, rng)
    root = 65
    a = parse_melody([
        "2:1 4:1 7:1", "6:2 4:1", "5:1 7:1 9:1", "10:2 9:1",
        "7:1 9:1 11:1", "13:2 11:1", "10:1 9:1 8:1", "6:1 4:1 8:1"], root)
    b = parse_melody([
        "9:2 7:1", "8:1 7:1 5:1", "7:1 9:1 11:1", "10:2 8:1",
        "9:2 12:1", "10:1 9:1 8:1", "6:1 8:1 10:1", "7:3"], root)
    s.section(["F", "C", "Bb", "C"])
    s.section(["F", "C", "Dm", "Bb", "F", "C", "Bb", "C"], a)
    s.section(["Dm", "Bb", "F", "C", "Dm", "Bb", "C", "F"], b)
    s.section(["F", "C", "Dm", "Bb", "F", "C", "Bb", "C"], a)
    s.play_melody("melody", inst_musicbox, 0.6)
    s.play_melody("harmony", inst_glock, 0.18, transpose=-12, bars=range(20, 28))
    s.play_chords("arp", inst_pluck, [None, (1, 2, 3), (1, 2, 3)], 57, 0.22, step=1.0)
    s.play_chords("pad", inst_pad, [(0, 1, 2)], 57, 0.07, step=3.0)
    s.play_bass("bass", [(0, 1, 0), (2, 1, 7)], 41, 0.5)
    s.play_drums({"kick": [(0, 0.6)], "shaker": [(1, 0.3), (2, 0.3), (2.5, 0.15)]}, 0.5)
    return s.mixdown({"melody": 1.0, "harmony": 1.0, "arp": 1.3, "pad": 0.8, "bass": 0.65, "drums": 0.9},
                     echo={"melody": (1.0, 0.3, 0.3)})


def game_1(rng):
    s = Song("MusicGame1", 132, 4, rng)
    root = 67
    a = parse_melody([
        "4:.5 4:.5 7:1 4:.5 7:.5 9:1", "8:1.5 7:.5 6:1 4:1", "2:.5 4:.5 6:.5 7:.5 9:1 7:1",
        "7:1 4:1 2:.5 4:.5 3:1", "4:.5 4:.5 7:1 4:.5 7:.5 9:1", "8:.5 9:.5 8:1 6:1 4:1",
        "3:.5 4:.5 7:1 9:1 7:1", "8:1.5 7:.5 6:1 -:1"], root)
    b = parse_melody([
        "10:1.5 9:.5 7:1 5:1", "8:1.5 7:.5 6:1 4:1", "6:.5 7:.5 9:1 6:.5 4:.5 2:1", "5:1 7:1 9:2",
        "10:1 9:1 7:1 5:1", "6:1 8:1 11:2", "9:1.5 8:.5 7:2", "4:.5 6:.5 7:.5 8:.5 9:1 -:1"], root)
    s.section(["G", "D", "Em", "C"])
    s.section(["G", "D", "Em", "C", "G", "D", "C", "D"], a)
    s.section(["C", "D", "Bm", "Em", "C", "D", "G", "G"], b)
    s.section(["G", "D", "Em", "C", "G", "D", "C", "D"], a)
    s.play_melody("melody", inst_lead, 0.42, legato=0.85)
    s.play_melody("harmony", inst_glock, 0.2, transpose=12, bars=range(20, 28))
    s.play_chords("arp", inst_pluck, [0, 2, 3, 2, 1, 2, 3, 2], 55, 0.3)
    s.play_bass("bass", [(k * 0.5, 0.5, 12 if k in (3, 7) else 0) for k in range(8)], 43, 0.42)
    groove = {"kick": [(0, 1.0), (1.5, 0.6), (2, 1.0)], "snare": [(1, 0.7), (3, 0.7)],
              "hat": [(k * 0.5, 0.45 if k % 2 else 0.3) for k in range(8)], "ohat": [(3.5, 0.25)]}
    s.play_drums(groove, 0.6, bars=range(0, 28))
    return s.mixdown({"melody": 1.0, "harmony": 1.0, "arp": 1.2, "bass": 0.7, "drums": 0.9},
                     echo={"melody": (0.75, 0.3, 0.25)})


def game_2(rng):
    s = Song("MusicGame2", 120, 4, rng)
    root = 65
    a = parse_melody([
        "5:.5 -:.5 5:.5 7:.5 9:1 7:1", "10:1 9:.5 7:.5 5:1 3:1", "4:.5 -:.5 4:.5 7:.5 9:1 11:1",
        "10:1.5 9:.5 8:1 6:1", "5:.5 -:.5 5:.5 7:.5 9:1 7:1", "10:.5 12:.5 10:.5 9:.5 7:1 5:1",
        "6:.5 8:.5 11:1 10:.5 8:.5 6:1", "4:2 -:2"], root)
    b = parse_melody([
        "7:1 10:1 12:1.5 10:.5", "11:1 8:1 6:2", "9:.5 11:.5 13:1 11:1 9:1", "12:1.5 11:.5 9:1 7:1",
        "10:1 12:1 14:1 12:1", "13:1 11:1 8:1 10:1", "9:1.5 8:.5 7:2", "4:.5 5:.5 6:.5 7:.5 -:2"], root)
    s.section(["Dm", "Bb", "F", "C"])
    s.section(["Dm", "Bb", "F", "C", "Dm", "Bb", "C", "C"], a)
    s.section(["Bb", "C", "Am", "Dm", "Bb", "C", "F", "F"], b)
    s.play_melody("melody", inst_marimba, 0.6)
    s.play_melody("double", inst_pluck, 0.25, transpose=-12, legato=0.6)
    s.play_chords("arp", inst_pluck, [(0, 2), None, 1, (0, 2), None, 1, 3, None], 53, 0.22)
    s.play_chords("pad", inst_pad, [(0, 1, 2)], 57, 0.06, step=4.0)
    s.play_bass("bass", [(0, 0.5, 0), (0.75, 0.25, 0), (1.5, 0.5, 7), (2, 0.5, 0), (3, 0.5, 12),
                         (3.5, 0.5, 7)], 38, 0.5)
    groove = {"kick": [(0, 1.0), (2, 0.9), (2.75, 0.5)], "snare": [(1, 0.55), (3, 0.55)],
              "hat": [(k * 0.5, 0.35 if k % 2 else 0.22) for k in range(8)]}
    s.play_drums(groove, 0.55, bars=range(4, 20))
    s.play_drums({"hat": groove["hat"], "kick": [(0, 0.9), (2, 0.7)]}, 0.55, bars=range(0, 4))
    return s.mixdown({"melody": 1.4, "double": 1.2, "arp": 1.4, "pad": 0.8, "bass": 0.7, "drums": 0.9},
                     echo={"melody": (0.75, 0.3, 0.25)})


TRACKS = [
    # name, builder, group, what it is for
    ("MusicHome1", home_1, "home", "home screen music"),
    ("MusicHome2", home_2, "home", "home screen music"),
    ("MusicGame1", game_1, "game", "in-game music"),
    ("MusicGame2", game_2, "game", "in-game music"),
]

"""Small offline synthesizer: oscillators, envelopes, filters and mixing on plain float lists.

Everything is deterministic for a given seed, mono, at SR samples per second.
"""
import math
import random
import struct
import wave

SR = 22050
TAU = 2.0 * math.pi

_TABLE_SIZE = 2048
_tables = {}


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def db(gain_db):
    return 10.0 ** (gain_db / 20.0)


def silence(seconds):
    return [0.0] * int(round(seconds * SR))


def samples(seconds):
    return int(round(seconds * SR))


def _table(kind, harmonics):
    key = (kind, harmonics)
    if key in _tables:
        return _tables[key]
    amps = []
    for h in range(1, harmonics + 1):
        if kind == "saw":
            amps.append(1.0 / h)
        elif kind == "square":
            amps.append(1.0 / h if h % 2 else 0.0)
        elif kind == "triangle":
            amps.append((1.0 / (h * h)) * (1 if (h // 2) % 2 == 0 else -1) if h % 2 else 0.0)
        elif kind == "organ":
            amps.append({1: 1.0, 2: 0.5, 3: 0.3, 4: 0.25, 6: 0.12}.get(h, 0.0))
        else:
            amps.append(1.0 if h == 1 else 0.0)
    table = []
    for i in range(_TABLE_SIZE + 1):
        x = TAU * i / _TABLE_SIZE
        table.append(sum(a * math.sin(h * x) for h, a in enumerate(amps, 1) if a))
    peak = max(abs(v) for v in table) or 1.0
    table = [v / peak for v in table]
    _tables[key] = table
    return table


def osc(kind, freq, n, max_harmonics=40, vibrato=0.0, vib_rate=5.5, phase=0.0):
    """Band-limited wavetable oscillator; freq may be a number or a per-sample list."""
    base = freq if not isinstance(freq, list) else max(freq)
    harmonics = max(1, min(max_harmonics, int((SR * 0.45) / max(base, 1.0))))
    table = _table(kind, harmonics)
    out = [0.0] * n
    pos = phase * _TABLE_SIZE
    scale = _TABLE_SIZE / SR
    per_sample = isinstance(freq, list)
    for i in range(n):
        f = freq[i] if per_sample else freq
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vib_rate * i / SR)
        idx = int(pos)
        frac = pos - idx
        out[i] = table[idx] + (table[idx + 1] - table[idx]) * frac
        pos += f * scale
        while pos >= _TABLE_SIZE:
            pos -= _TABLE_SIZE
    return out


def sine(freq, n, phase=0.0):
    return osc("sine", freq, n, phase=phase)


def sweep(f0, f1, n, curve="exp"):
    if n <= 1:
        return [f0] * n
    if curve == "exp":
        r = math.log(f1 / f0)
        return [f0 * math.exp(r * i / (n - 1)) for i in range(n)]
    return [f0 + (f1 - f0) * i / (n - 1) for i in range(n)]


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def adsr(n, a=0.005, d=0.1, s=0.7, r=0.1, hold=None):
    """Attack, decay, sustain until hold seconds (default: until release), release to 0 at n."""
    env = [0.0] * n
    na, nd, nr = samples(a), samples(d), samples(r)
    nh = n - nr if hold is None else min(n, samples(hold))
    for i in range(n):
        if i < na:
            v = i / max(na, 1)
        elif i < na + nd:
            v = 1.0 - (1.0 - s) * (i - na) / max(nd, 1)
        else:
            v = s
        if i >= nh:
            v_at_release = v
            v = v_at_release * max(0.0, 1.0 - (i - nh) / max(nr, 1))
        env[i] = v
    return env


def exp_decay(n, seconds, attack=0.002):
    na = samples(attack)
    k = math.log(1000.0) / max(seconds * SR, 1.0)
    return [(i / na if i < na else 1.0) * math.exp(-k * i) for i in range(n)]


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def gain(a, g):
    return [x * g for x in a]


def mix_into(dest, src, offset=0, g=1.0, wrap=False):
    n = len(dest)
    for i, v in enumerate(src):
        j = offset + i
        if wrap:
            j %= n
        elif j >= n:
            break
        if j >= 0:
            dest[j] += v * g


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def lowpass(a, cutoff):
    """One-pole low-pass; cutoff may be a number or a per-sample list."""
    out = [0.0] * len(a)
    y = 0.0
    per_sample = isinstance(cutoff, list)
    k = 1.0 - math.exp(-TAU * (cutoff if not per_sample else cutoff[0]) / SR)
    for i, x in enumerate(a):
        if per_sample:
            k = 1.0 - math.exp(-TAU * cutoff[i] / SR)
        y += k * (x - y)
        out[i] = y
    return out


def highpass(a, cutoff):
    low = lowpass(a, cutoff)
    return [x - y for x, y in zip(a, low)]


def bandpass(a, freq, q=4.0):
    """Two-pole resonator (state-variable filter); freq may be a per-sample list."""
    out = [0.0] * len(a)
    low = band = 0.0
    damp = 1.0 / q
    per_sample = isinstance(freq, list)
    f = 2.0 * math.sin(math.pi * min(freq if not per_sample else freq[0], SR / 6) / SR)
    for i, x in enumerate(a):
        if per_sample:
            f = 2.0 * math.sin(math.pi * min(freq[i], SR / 6) / SR)
        high = x - low - damp * band
        band += f * high
        low += f * band
        out[i] = band
    return out


def fm(carrier, ratio, index, n, index_env=None, rng_phase=0.0):
    """Two-operator FM: sin(wc t + I(t) sin(wm t)); carrier may be a per-sample list."""
    out = [0.0] * n
    pc = rng_phase
    pm = 0.0
    per_sample = isinstance(carrier, list)
    for i in range(n):
        fc = carrier[i] if per_sample else carrier
        ind = index * (index_env[i] if index_env else 1.0)
        out[i] = math.sin(pc + ind * math.sin(pm))
        pc += TAU * fc / SR
        pm += TAU * fc * ratio / SR
    return out


def karplus(freq, seconds, rng, brightness=0.5, decay=0.996):
    """Plucked string; the loop delay is fractional so high notes stay in tune."""
    n = samples(seconds)
    delay = SR / freq - 0.5  # the two-point average in the loop adds half a sample
    burst = max(2, int(delay) + 2)
    excite = lowpass([rng.uniform(-1.0, 1.0) for _ in range(burst)], 800 + 6000 * brightness)
    mean = sum(excite) / burst
    out = [0.0] * n
    for i in range(min(n, burst)):
        out[i] = excite[i] - mean
    whole = int(delay)
    frac = delay - whole
    for i in range(burst, n):
        j = i - whole
        a = out[j] * (1.0 - frac) + out[j - 1] * frac
        b = out[j - 1] * (1.0 - frac) + out[j - 2] * frac
        out[i] = decay * 0.5 * (a + b)
    return out


def fade_edges(a, fade_in=0.002, fade_out=0.01):
    n = len(a)
    ni, no = min(n, samples(fade_in)), min(n, samples(fade_out))
    out = list(a)
    for i in range(ni):
        out[i] *= i / max(ni, 1)
    for i in range(no):
        out[n - 1 - i] *= i / max(no, 1)
    return out


def peak(a):
    return max((abs(v) for v in a), default=0.0)


def rms(a):
    return math.sqrt(sum(v * v for v in a) / max(len(a), 1))


def normalize(a, peak_db):
    p = peak(a)
    if p <= 0.0:
        return list(a)
    return gain(a, db(peak_db) / p)


def soft_knee(a, headroom_db=3.0, knee=0.6):
    """Scales the peak to headroom_db above full scale, then rounds off only what lies above the knee."""
    scale = db(headroom_db) / max(peak(a), 1e-9)
    out = [0.0] * len(a)
    span = 1.0 - knee
    for i, v in enumerate(a):
        x = v * scale
        m = abs(x)
        if m > knee:
            m = knee + span * math.tanh((m - knee) / span)
            x = m if x > 0 else -m
        out[i] = x
    return out


def remove_dc(a):
    mean = sum(a) / max(len(a), 1)
    return [v - mean for v in a]


def circular_echo(a, delay_s, feedback, passes=4):
    """Feedback delay applied around the loop so the result stays seamless."""
    n = len(a)
    d = samples(delay_s)
    y = list(a)
    for _ in range(passes):
        for i in range(n):
            y[i] = a[i] + feedback * y[i - d]  # i - d < 0 wraps to the loop's end
    return y


def write_wav(path, data):
    frames = bytearray()
    for v in data:
        s = int(round(max(-1.0, min(1.0, v)) * 32767))
        frames += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(bytes(frames))


def make_rng(name, seed=2026):
    return random.Random(f"{seed}:{name}")

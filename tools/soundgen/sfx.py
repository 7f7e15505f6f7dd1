"""Sound effects. Each builder returns raw samples; the driver trims, fades and sets the level."""
import math

from synth import (SR, TAU, adsr, bandpass, concat, exp_decay, fm, gain, highpass, karplus,
                   lowpass, midi_hz, mix_into, mul, noise, osc, samples, silence, sine, sweep)


def _tone(kind, note, seconds, a=0.003, d=0.08, s=0.6, r=0.06, harmonics=12, vibrato=0.0):
    n = samples(seconds)
    return mul(osc(kind, midi_hz(note), n, max_harmonics=harmonics, vibrato=vibrato),
               adsr(n, a, d, s, r))


def _bell(note, seconds, ratio=3.5, index=2.5, decay=None):
    n = samples(seconds)
    env = exp_decay(n, decay or seconds, attack=0.001)
    index_env = exp_decay(n, (decay or seconds) * 0.4, attack=0.0005)
    return mul(fm(midi_hz(note), ratio, index, n, index_env), env)


def _seq(parts):
    """parts: (offset seconds, samples); returns the mix."""
    total = max(samples(t) + len(p) for t, p in parts)
    out = [0.0] * total
    for t, p in parts:
        mix_into(out, p, samples(t))
    return out


def _thump(f0, f1, seconds, drop=0.06):
    n = samples(seconds)
    f = sweep(f0, f1, samples(drop)) + [f1] * (n - samples(drop))
    return mul(sine(f[:n], n), exp_decay(n, seconds, attack=0.001))


def _noise_burst(rng, seconds, low=None, high=None, decay=None):
    n = samples(seconds)
    x = noise(n, rng)
    if high:
        x = highpass(x, high)
    if low:
        x = lowpass(x, low)
    return mul(x, exp_decay(n, decay or seconds, attack=0.001))


def click(rng):
    n = samples(0.07)
    body = mul(sine(sweep(1800, 900, n), n), exp_decay(n, 0.05, attack=0.0005))
    tick = _noise_burst(rng, 0.015, high=3000)
    return _seq([(0, body), (0, gain(tick, 0.5))])


def coin(rng):
    a = _tone("square", 83, 0.09, d=0.05, s=0.8, r=0.01, harmonics=10)
    b = mul(osc("square", midi_hz(88), samples(0.42), max_harmonics=10), exp_decay(samples(0.42), 0.4))
    sparkle = gain(_bell(100, 0.3, ratio=2.0, index=1.2), 0.25)
    return _seq([(0, gain(a, 0.6)), (0.08, gain(b, 0.6)), (0.1, sparkle)])


def gem(rng):
    parts = []
    for i, note in enumerate([88, 92, 95, 100]):
        parts.append((i * 0.055, gain(_bell(note, 0.7, ratio=1.5, index=1.8), 0.55)))
    for i in range(8):
        parts.append((0.2 + i * 0.045, gain(_bell(100 + rng.choice([0, 3, 7, 12]), 0.15,
                                                  ratio=2.0, index=1.0), 0.18)))
    return _seq(parts)


def power_up(rng):
    parts = []
    for i, note in enumerate([60, 64, 67, 72, 76, 79, 84]):
        parts.append((i * 0.05, gain(_tone("square", note, 0.12, harmonics=8, vibrato=0.004), 0.45)))
    n = samples(0.5)
    swell = mul(osc("saw", sweep(300, 1400, n), n, max_harmonics=8), adsr(n, 0.05, 0.1, 0.6, 0.25))
    parts.append((0.0, gain(lowpass(swell, 2500), 0.35)))
    parts.append((0.35, gain(_bell(96, 0.5, ratio=2.0, index=1.4), 0.35)))
    return _seq(parts)


def power_down(rng):
    n = samples(0.7)
    f = sweep(700, 140, n)
    wob = [v * (1.0 + 0.04 * math.sin(TAU * 9 * i / SR)) for i, v in enumerate(f)]
    tone = mul(osc("square", wob, n, max_harmonics=10), adsr(n, 0.005, 0.2, 0.7, 0.2))
    return lowpass(tone, 2200)


def _swish(rng, seconds, f0, f1, q=2.0):
    n = samples(seconds)
    x = bandpass(noise(n, rng), sweep(f0, f1, n), q)
    env = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    return mul(x, env)


def hit_fist(rng):
    thump = _thump(180, 60, 0.22)
    smack = _noise_burst(rng, 0.06, low=3000, high=300)
    return _seq([(0, thump), (0, gain(smack, 0.7))])


def _metal(freq, partials, seconds, rng):
    n = samples(seconds)
    out = [0.0] * n
    for k, (ratio, amp, dec) in enumerate(partials):
        tone = mul(sine(freq * ratio, n, phase=rng.random()), exp_decay(n, seconds * dec, attack=0.0005))
        mix_into(out, tone, 0, amp)
    return out


def hit_blade(rng):
    swish = _swish(rng, 0.12, 1500, 5000, q=1.5)
    clang = _metal(620, [(1, 0.6, 0.8), (2.76, 0.45, 0.5), (5.4, 0.3, 0.3), (8.93, 0.2, 0.2)], 0.45, rng)
    chk = _noise_burst(rng, 0.04, high=2000)
    return _seq([(0, gain(swish, 0.4)), (0.09, clang), (0.09, gain(chk, 0.6)),
                 (0.09, gain(_thump(150, 70, 0.12), 0.5))])


def hit_heavy(rng):
    swish = _swish(rng, 0.18, 400, 1800, q=1.2)
    thud = _thump(120, 45, 0.35)
    crunch = _noise_burst(rng, 0.12, low=1800, high=120)
    ring = _metal(240, [(1, 0.3, 0.6), (2.4, 0.2, 0.4), (3.9, 0.1, 0.3)], 0.35, rng)
    return _seq([(0, gain(swish, 0.5)), (0.14, thud), (0.14, gain(crunch, 0.8)), (0.14, ring)])


def hit_magic(rng):
    n = samples(0.4)
    zap = mul(fm(sweep(1600, 300, n), 1.41, 4.0, n, exp_decay(n, 0.3)), exp_decay(n, 0.4))
    parts = [(0, gain(zap, 0.6)), (0.02, gain(_thump(160, 60, 0.18), 0.6))]
    for i in range(6):
        parts.append((0.05 + i * 0.04, gain(_bell(96 + rng.choice([0, 4, 7, 12]), 0.14, 2.0, 1.0), 0.2)))
    return _seq(parts)


def hit_pierce(rng):
    swish = _swish(rng, 0.1, 2500, 7000, q=3.0)
    thwack = _thump(300, 110, 0.12, drop=0.03)
    twang = mul(osc("saw", sweep(420, 380, samples(0.25)), samples(0.25), max_harmonics=10),
                exp_decay(samples(0.25), 0.22))
    return _seq([(0, gain(swish, 0.5)), (0.08, thwack), (0.08, gain(lowpass(twang, 2000), 0.35)),
                 (0.08, gain(_noise_burst(rng, 0.03, high=1500), 0.5))])


def enemy_die(rng):
    n = samples(0.55)
    squeak = mul(osc("triangle", sweep(900, 180, n), n, max_harmonics=8), adsr(n, 0.005, 0.1, 0.7, 0.2))
    poof = mul(bandpass(noise(n, rng), sweep(2500, 300, n), 1.5), exp_decay(n, 0.5, attack=0.01))
    return _seq([(0, gain(squeak, 0.5)), (0.05, gain(poof, 0.9)), (0, gain(_thump(140, 50, 0.2), 0.5))])


def key(rng):
    parts = []
    t = 0.0
    for _ in range(7):
        f = rng.uniform(3000, 5200)
        ping = _metal(f, [(1, 0.5, 1.0), (1.52, 0.3, 0.6), (2.33, 0.2, 0.4)], 0.16, rng)
        parts.append((t, gain(ping, rng.uniform(0.5, 1.0))))
        t += rng.uniform(0.025, 0.07)
    parts.append((0.0, gain(_bell(91, 0.6, ratio=3.0, index=1.5), 0.45)))
    return _seq(parts)


def princess_happy(rng):
    parts = []
    for i, note in enumerate([72, 76, 79, 84]):
        parts.append((i * 0.09, gain(_bell(note, 0.9, ratio=1.0, index=1.2), 0.5)))
    parts.append((0.36, gain(_bell(88, 1.0, ratio=1.0, index=1.0), 0.5)))
    voice = _vowel(rng, [(0.0, 520), (0.25, 700), (0.45, 760)], 0.5, formants=(850, 1600, 2900))
    parts.append((0.05, gain(voice, 0.45)))
    for i in range(6):
        parts.append((0.45 + i * 0.06, gain(_bell(100 + (i % 3) * 4, 0.2, 2.0, 0.8), 0.18)))
    return _seq(parts)


def _vowel(rng, pitch_points, seconds, formants=(800, 1200, 2500), breath=0.06):
    """A sung vowel: band-limited pulse train through three formant resonators."""
    n = samples(seconds)
    f = [0.0] * n
    for i in range(n):
        t = i / SR
        for (t0, p0), (t1, p1) in zip(pitch_points, pitch_points[1:] + [(seconds, pitch_points[-1][1])]):
            if t0 <= t <= t1:
                f[i] = p0 + (p1 - p0) * (t - t0) / max(t1 - t0, 1e-6)
                break
    src = osc("saw", f, n, max_harmonics=30, vibrato=0.012, vib_rate=6.0)
    src = [v + breath * rng.uniform(-1, 1) for v in src]
    out = [0.0] * n
    for k, fr in enumerate(formants):
        mix_into(out, bandpass(src, fr, q=6.0 + 2 * k), 0, [1.0, 0.6, 0.25][k])
    return mul(out, adsr(n, 0.02, 0.05, 0.85, 0.12))


def teleport(rng):
    n = samples(0.75)
    base = sweep(200, 1600, n)
    wobble = [v * (1.0 + 0.08 * math.sin(TAU * 18 * i / SR)) for i, v in enumerate(base)]
    tone = mul(fm(wobble, 2.01, 2.5, n), adsr(n, 0.05, 0.2, 0.7, 0.3))
    shimmer = mul(bandpass(noise(n, rng), sweep(1000, 6000, n), 4.0), adsr(n, 0.1, 0.2, 0.6, 0.3))
    return _seq([(0, gain(tone, 0.55)), (0, gain(shimmer, 0.5))])


def jump(rng):
    n = samples(0.22)
    return mul(osc("square", sweep(260, 720, n), n, max_harmonics=8), adsr(n, 0.003, 0.05, 0.7, 0.08))


def door(rng):
    n = samples(0.55)
    creak_f = [180 + 40 * math.sin(TAU * 2.5 * i / SR) + rng.uniform(-15, 15) for i in range(n)]
    pulses = [1.0 if (i % samples(0.012)) < 40 else 0.15 for i in range(n)]
    creak = mul(mul(osc("saw", creak_f, n, max_harmonics=20), pulses), adsr(n, 0.05, 0.1, 0.8, 0.15))
    creak = bandpass(creak, 900, q=3.0)
    thud = _thump(110, 45, 0.3)
    knock = _noise_burst(rng, 0.08, low=1200)
    return _seq([(0, gain(creak, 0.6)), (0.5, thud), (0.5, gain(knock, 0.6))])


def _brass(note, seconds, rng):
    n = samples(seconds)
    env = adsr(n, 0.03, 0.1, 0.75, 0.12)
    cut = [400 + 3200 * e for e in env]
    return mul(lowpass(osc("saw", midi_hz(note), n, max_harmonics=24, vibrato=0.003), cut), env)


def victory(rng):
    parts = []
    melody = [(0.0, 67, 0.14), (0.15, 72, 0.14), (0.3, 76, 0.14), (0.45, 79, 0.3),
              (0.78, 76, 0.14), (0.93, 79, 0.9)]
    for t, note, d in melody:
        parts.append((t, gain(_brass(note, d + 0.08, rng), 0.5)))
        parts.append((t, gain(_bell(note + 12, d + 0.4, 2.0, 1.2), 0.2)))
    for t, chord in [(0.45, [60, 64, 67]), (0.93, [60, 64, 67, 72])]:
        for note in chord:
            parts.append((t, gain(_brass(note - 12, 1.0 if t > 0.9 else 0.33, rng), 0.22)))
    for t in (0.0, 0.45, 0.93):
        parts.append((t, gain(_thump(150, 50, 0.25), 0.6)))
    n = samples(1.2)
    crash = mul(highpass(noise(n, rng), 4000), exp_decay(n, 1.1))
    parts.append((0.93, gain(crash, 0.25)))
    for i in range(10):
        parts.append((1.0 + i * 0.07, gain(_bell(96 + rng.choice([0, 4, 7, 12]), 0.3, 2.0, 0.9), 0.15)))
    return _seq(parts)


def defeat(rng):
    parts = []
    notes = [(0.0, 67, 0.35), (0.4, 66, 0.35), (0.8, 65, 0.35), (1.2, 64, 1.1)]
    for t, note, d in notes:
        n = samples(d)
        bend = [midi_hz(note) * (1.0 - (0.03 * i / n if d > 1 else 0.0)) for i in range(n)]
        env = adsr(n, 0.04, 0.1, 0.8, 0.15)
        wah = [500 + 1500 * e * (0.6 + 0.4 * math.sin(TAU * 5 * i / SR)) for i, e in enumerate(env)]
        tone = mul(lowpass(osc("saw", bend, n, max_harmonics=20, vibrato=0.006 if d > 1 else 0.0), wah), env)
        parts.append((t, gain(tone, 0.6)))
        parts.append((t, gain(_tone("triangle", note - 24, d, harmonics=6), 0.35)))
    parts.append((1.2, gain(_thump(90, 40, 0.5), 0.4)))
    return _seq(parts)


def wheel_tick(rng):
    n = samples(0.035)
    body = mul(sine(2600, n), exp_decay(n, 0.02, attack=0.0003))
    snap = _noise_burst(rng, 0.01, high=4000)
    return _seq([(0, gain(body, 0.6)), (0, gain(snap, 0.6))])


def bell(rng):
    partials = [(0.5, 0.35, 1.0), (1.0, 0.6, 0.8), (1.19, 0.3, 0.6), (1.5, 0.3, 0.5),
                (2.0, 0.35, 0.45), (2.51, 0.2, 0.3), (3.0, 0.15, 0.25), (4.07, 0.1, 0.15)]
    ring = _metal(midi_hz(76), partials, 1.6, rng)
    strike = _noise_burst(rng, 0.01, high=2000)
    return _seq([(0, ring), (0, gain(strike, 0.3))])


def kick(rng):
    whoosh = _swish(rng, 0.15, 600, 2200, q=1.5)
    thud = _thump(160, 55, 0.3)
    slap = _noise_burst(rng, 0.05, low=4000, high=500)
    return _seq([(0, gain(whoosh, 0.4)), (0.12, thud), (0.12, gain(slap, 0.8))])


def fall(rng):
    n = samples(1.1)
    f = sweep(1400, 220, n)
    whistle = mul(osc("sine", f, n, vibrato=0.01, vib_rate=7.0), adsr(n, 0.03, 0.2, 0.8, 0.3))
    air = mul(lowpass(noise(n, rng), 1200), adsr(n, 0.2, 0.2, 0.5, 0.4))
    return _seq([(0, gain(whistle, 0.6)), (0, gain(air, 0.25))])


def laugh(rng):
    parts = []
    pitch = 420.0
    for i in range(5):
        d = 0.13 if i < 4 else 0.2
        syl = _vowel(rng, [(0.0, pitch * 1.08), (d, pitch * 0.95)], d, formants=(900, 1450, 2800))
        h = _noise_burst(rng, 0.04, low=3000, high=500)
        t = i * 0.17
        parts.append((t, gain(h, 0.12)))
        parts.append((t + 0.02, syl))
        pitch *= 0.95
    return _seq(parts)


def landing(rng):
    thud = _thump(100, 40, 0.3)
    dust = mul(lowpass(noise(samples(0.35), rng), 900), exp_decay(samples(0.35), 0.3, attack=0.01))
    return _seq([(0, thud), (0, gain(dust, 0.6))])


def room_open(rng):
    n = samples(0.6)
    rise = mul(bandpass(noise(n, rng), sweep(400, 3500, n), 3.0), adsr(n, 0.2, 0.1, 0.8, 0.2))
    parts = [(0, gain(rise, 0.6))]
    for i, note in enumerate([79, 84, 88]):
        parts.append((0.35 + i * 0.06, gain(_bell(note, 0.7, ratio=1.0, index=1.0), 0.35)))
    return _seq(parts)


def item_pickup(rng):
    a = _tone("square", 76, 0.07, harmonics=6, d=0.04, s=0.7, r=0.02)
    b = mul(osc("square", midi_hz(83), samples(0.2), max_harmonics=6), exp_decay(samples(0.2), 0.18))
    pop = mul(sine(sweep(300, 900, samples(0.05)), samples(0.05)), exp_decay(samples(0.05), 0.05))
    return _seq([(0, gain(pop, 0.5)), (0.02, gain(a, 0.5)), (0.08, gain(b, 0.5))])


def weapon_pickup(rng):
    n = samples(0.5)
    shing = mul(bandpass(noise(n, rng), sweep(3000, 7000, n), 6.0), exp_decay(n, 0.35, attack=0.01))
    ring = _metal(1250, [(1, 0.5, 1.0), (2.0, 0.3, 0.7), (3.01, 0.2, 0.5), (4.2, 0.1, 0.3)], 0.6, rng)
    parts = [(0, gain(shing, 0.5)), (0.03, gain(ring, 0.6))]
    for i, note in enumerate([79, 86, 91]):
        parts.append((0.12 + i * 0.06, gain(_bell(note, 0.4, ratio=2.0, index=1.0), 0.3)))
    return _seq(parts)


def hurt(rng):
    n = samples(0.3)
    buzz = mul(osc("saw", sweep(320, 150, n), n, max_harmonics=14), adsr(n, 0.003, 0.1, 0.6, 0.12))
    return _seq([(0, gain(lowpass(buzz, 1800), 0.6)), (0, hit_fist(rng))])


def bump(rng):
    n = samples(0.25)
    boing = mul(sine(sweep(180, 420, n), n, ), exp_decay(n, 0.22))
    wob = [v * (1.0 + 0.3 * math.sin(TAU * 30 * i / SR)) for i, v in enumerate(boing)]
    return _seq([(0, gain(wob, 0.7)), (0, gain(_thump(140, 60, 0.12), 0.5))])


def whoosh(rng):
    return _swish(rng, 0.3, 500, 4000, q=2.0)


# Other names that data files use for the same clips.
ALIASES = {"power_up": "PowerUp", "power_down": "PowerDown", "get_weapon": "WeaponPickup"}

# Which clip each authored sound field of the game gets.
ROLES = {
    "SoundManager.soundButton": "Click",
    "HeroSound.hr_Win": "Victory",
    "HeroSound.hr_Lose": "Defeat",
    "HeroSound.tingTing": "PowerUp",
    "HeroSound.decrePower": "PowerDown",
    "HeroSound.getItem": "ItemPickup",
    "HeroSound.getDame": "Hurt",
    "HarmfulBase.soundUp": "PowerUp",
    "HarmfulBase.soundDown": "PowerDown",
    "WeaponBase.GetWPSound": "WeaponPickup",
    "VictoryFrame.sound": "Victory",
    "LoserFrame.sound": "Defeat",
    "SpinArrow.audioSound": "WheelTick",
    "Bell.reng": "Bell",
    "CollectionItem.audioClip": "Whoosh",
    "CreativeManager.soundLaugh": "Laugh",
    "CreativeManager.soundKick": "Kick",
    "CreativeManager.soundFall": "Fall",
    "CreativeManager.soundCol": "Bump",
    "CreativeManager.soundGround": "Landing",
    "CreativeManager.soundOpenRoom": "RoomOpen",
}

EFFECTS = [
    # name, builder, level in dBFS (peak), what it is for
    ("Click", click, -4.0, "button click"),
    ("Coin", coin, -2.0, "coin taken or counted"),
    ("Gem", gem, -2.0, "gem taken or counted"),
    ("PowerUp", power_up, -1.0, "hero power gained"),
    ("PowerDown", power_down, -5.0, "hero power lost"),
    ("Hit_weapon00", hit_fist, -1.0, "fist hit"),
    ("Hit_weapon01", hit_blade, -1.0, "sword hit (weapon01 family)"),
    ("Hit_weapon02", hit_heavy, -1.0, "axe hit (weapon02 family)"),
    ("Hit_weapon03", hit_pierce, -1.0, "spear hit (weapon03 family)"),
    ("Hit_weapon04", hit_magic, -1.0, "staff hit (weapon04 family)"),
    ("EnemyDie", enemy_die, -1.0, "enemy defeated"),
    ("Key", key, -2.0, "key taken"),
    ("PrincessHappy", princess_happy, -1.0, "princess freed"),
    ("Teleport", teleport, -2.0, "hero teleports"),
    ("Jump", jump, -5.0, "hero jumps"),
    ("Door", door, -2.0, "door or lock opens"),
    ("Victory", victory, -1.0, "victory jingle"),
    ("Defeat", defeat, -1.0, "defeat jingle"),
    ("WheelTick", wheel_tick, -4.0, "lucky-spin arrow tick"),
    ("Bell", bell, -2.0, "bell"),
    ("Kick", kick, -1.0, "kick"),
    ("Fall", fall, -6.0, "fall"),
    ("Laugh", laugh, -2.0, "laugh"),
    ("Landing", landing, -1.0, "landing on the ground"),
    ("RoomOpen", room_open, -2.0, "room opening"),
    ("ItemPickup", item_pickup, -3.0, "item picked up"),
    ("WeaponPickup", weapon_pickup, -2.0, "weapon taken"),
    ("Hurt", hurt, -1.0, "hero takes damage"),
    ("Bump", bump, -3.0, "bounce off a waypoint"),
    ("Whoosh", whoosh, -4.0, "reward icon flies"),
]

"""The levels' music: six loops of whole bars, 24-32 s each, that meet
themselves seamlessly. Every note is rendered into a buffer of the loop's
length with its tail wrapped round to the start, so the last sample leads
into the first as any two neighbours do.

Each loop is a tempo, a minor key and a four-chord progression played by a
pad, a bass and an arpeggio; the boss fight adds drums, the grove a
breathy noise bed. Seeds are fixed, so the files come out alike each run.
"""
import tempfile

import numpy as np

# name: (bpm, bars, root MIDI note, progression in scale degrees, seed, colour)
LOOPS = {
    "Music_Sanitarium": (72, 8, 45, (0, 5, 3, 4), 901, "hollow"),
    "Music_RatDen": (96, 12, 40, (0, 3, 4, 3), 902, "drip"),
    "Music_HissingGrove": (84, 10, 43, (0, 6, 5, 4), 903, "breath"),
    "Music_Nocturnum": (66, 8, 38, (0, 5, 6, 4), 904, "hollow"),
    "Music_Elevator": (100, 12, 47, (0, 3, 5, 4), 905, "drip"),
    "Music_BossFight": (140, 16, 41, (0, 5, 6, 4), 906, "drums"),
}

MINOR = (0, 2, 3, 5, 7, 8, 10)


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def chord_notes(root, degree):
    """A minor-scale triad on the degree, in MIDI notes."""
    notes = []
    for step in (0, 2, 4):
        d = degree + step
        notes.append(root + MINOR[d % 7] + 12 * (d // 7))
    return notes


class Loop:
    def __init__(self, kit, seconds):
        self.rate = kit.RATE
        self.n = int(round(seconds * self.rate))
        self.buf = np.zeros(self.n)

    def add(self, start, sound):
        """Adds a sound at a sample offset, wrapping what passes the end round to the start."""
        i = int(start) % self.n
        while len(sound):
            room = self.n - i
            self.buf[i:i + min(room, len(sound))] += sound[:room]
            sound = sound[room:]
            i = 0


def voice(rate, hz, secs, attack, decay, partials):
    m = int(rate * secs)
    t = np.arange(m) / rate
    x = sum(a * np.sin(2 * np.pi * hz * (k + 1) * t) for k, a in enumerate(partials))
    shape = np.minimum(1.0, t / max(attack, 1e-4)) * np.exp(-t / decay)
    # A short fade at the end so no note stops on a click.
    fade = min(m, int(rate * 0.02))
    shape[m - fade:] *= np.linspace(1.0, 0.0, fade)
    return x * shape


def render(kit, name):
    bpm, bars, root, progression, seed, colour = LOOPS[name]
    rng = np.random.default_rng(seed)
    beat = 60.0 / bpm
    bar = 4 * beat
    loop = Loop(kit, bars * bar)
    rate = loop.rate
    for b in range(bars):
        degree = progression[b % len(progression)]
        notes = chord_notes(root + 12, degree)
        start = b * bar * rate
        # Pad: the triad held over the bar, ringing into the next.
        for note in notes:
            detune = 1.0 + rng.uniform(-0.002, 0.002)
            loop.add(start, 0.16 * voice(rate, midi_hz(note) * detune, bar * 1.4, bar * 0.3, bar * 0.8,
                                         (1.0, 0.35, 0.12)))
        # Bass: the root on beats 1 and 3.
        for k in (0, 2):
            loop.add(start + k * beat * rate,
                     0.35 * voice(rate, midi_hz(notes[0] - 24), beat * 1.8, 0.01, beat * 0.9, (1.0, 0.5, 0.2)))
        # Arpeggio: eighth notes up and down the chord, an octave above.
        order = (0, 1, 2, 1, 0, 2, 1, 2)
        for k, idx in enumerate(order):
            if colour == "hollow" and k % 2:
                continue
            loop.add(start + k * beat / 2 * rate,
                     0.10 * voice(rate, midi_hz(notes[idx] + 12), beat, 0.004, beat * 0.35, (1.0, 0.2, 0.3, 0.1)))
        if colour == "drip":
            for _ in range(3):
                at = rng.uniform(0, bar)
                loop.add(start + at * rate, 0.08 * voice(rate, rng.uniform(1400, 2200), 0.15, 0.001, 0.03, (1.0,)))
        if colour == "drums":
            for k in range(4):
                loop.add(start + k * beat * rate, 0.6 * kit.sweep(110, 40, int(rate * 0.25)) * kit.env(int(rate * 0.25), 0.001, 0.08))
                if k % 2:
                    m = int(rate * 0.2)
                    loop.add(start + k * beat * rate, 0.25 * kit.lowpass(kit.noise(rng, m), 5000) * kit.env(m, 0.001, 0.05))
            for k in range(8):
                m = int(rate * 0.05)
                loop.add(start + k * beat / 2 * rate, 0.05 * kit.noise(rng, m) * kit.env(m, 0.0005, 0.01))
    if colour == "breath":
        # A noise bed whose swell has whole cycles in the loop.
        raw = kit.noise(rng, loop.n)
        bed = kit.lowpass(np.concatenate([raw, raw, raw]), 900)[loop.n:2 * loop.n]  # filtered round the seam
        t = np.arange(loop.n) / loop.n
        loop.buf += 0.12 * bed * (0.6 + 0.4 * np.sin(2 * np.pi * 2 * t))
    x = loop.buf - np.mean(loop.buf)
    return x / np.max(np.abs(x)) * kit.PEAK


def generate(out, kit):
    with tempfile.TemporaryDirectory() as scratch:
        for name in LOOPS:
            kit.write_sound(out, name, render(kit, name), scratch)

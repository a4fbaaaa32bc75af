"""The band. A pitched instrument takes a note and how long it is held, and returns its samples."""
from functools import cache

import numpy as np

from synth import envelope, harmonics, hertz, noise, phase, timeline


def struck(note, seconds, partials, attack):
    """Partials that each die away: (multiple of the pitch, strength, seconds to fall to a third)."""
    t = timeline(seconds)
    angle = 2 * np.pi * hertz(note) * t
    sound = sum(strength * np.sin(ratio * angle) * np.exp(-t / decay) for ratio, strength, decay in partials)
    return sound * envelope(t, attack, seconds / 3)


def blown(note, held, strengths, vibrato, breath):
    """A wind instrument: it slides into the pitch, and its vibrato and breath come with the note."""
    t = timeline(held + 0.08)
    pitch = hertz(note)
    bend = vibrato * np.clip((t - 0.2) / 0.4, 0, 1) * np.sin(2 * np.pi * 5.1 * t) - 0.008 * np.exp(-t / 0.03)
    air = breath * noise(t, pitch, 3 * pitch) * (0.4 + np.exp(-t / 0.08))
    swell = (0.65 + 0.35 * np.exp(-t / 0.7)) * (1 + 8 * bend)
    return (harmonics(phase(pitch * (1 + bend)), strengths) + air) * swell * envelope(t, 0.045, 0.14)


@cache
def flute(note, held):
    return blown(note, held, [1, 0.36, 0.17, 0.06, 0.025], vibrato=0.005, breath=0.03)


@cache
def clarinet(note, held):
    return blown(note, held, [1, 0.08, 0.4, 0.07, 0.15, 0.03, 0.04], vibrato=0.002, breath=0.012)


@cache
def marimba(note, held):
    partials = [(1, 1.7, 0.42), (2, 0.12, 0.2), (4, 0.3, 0.07), (9.2, 0.03, 0.02)]
    return struck(note, held + 0.6, partials, attack=0.005)


@cache
def music_box(note, held):
    partials = [(1, 1.1, 0.8), (1.003, 0.25, 1.0), (2, 0.3, 0.45), (3, 0.08, 0.25), (5.4, 0.04, 0.08)]
    return struck(note, held + 0.9, partials, attack=0.005)


@cache
def harp(note, held):
    partials = [(n * (1 + 0.0002 * n * n), np.sin(0.8 * n) / n**1.4, 0.7 / n**0.75) for n in range(1, 11)]
    return struck(note, held + 0.9, partials, attack=0.006)


@cache
def bass(note, held):
    # Strong overtones carry the line on a phone, whose speaker has no lows.
    partials = [(1, 1, 0.8), (2, 0.65, 0.5), (3, 0.32, 0.3), (4, 0.16, 0.2), (5, 0.07, 0.12)]
    return struck(note, held + 0.05, partials, attack=0.012)


@cache
def strings(note, held):
    t = timeline(held + 0.5)
    pitch = hertz(note)
    strengths = [np.exp(-n * pitch / 1300) / n for n in range(1, 8)]
    players = (harmonics(2 * np.pi * pitch * detune * t + offset, strengths) * gain
               for detune, offset, gain in [(0.9965, 1, 0.5), (1, 0, 1), (1.003, 4, 0.5)])
    return sum(players) * envelope(t, 0.45, 0.6)


@cache
def drum(high, low, decay):
    """A soft skin whose pitch drops as it is struck."""
    t = timeline(5 * decay)
    pitch = low + (high - low) * np.exp(-3 * t / decay)
    return harmonics(phase(pitch), [1, 0.2]) * np.exp(-t / decay) * envelope(t, 0.004, decay)


@cache
def puff(low, high, decay, attack=0.004):
    """A burst of noise: a shaker, a brush or a cloud of dust."""
    t = timeline(attack + 5 * decay)
    return noise(t, low, high) * np.exp(-t / decay) * envelope(t, attack, decay)


def whistle(pitches, seconds):
    """A round tone that glides through the pitches."""
    t = timeline(seconds)
    pitch = np.exp(np.interp(t, np.linspace(0, seconds, len(pitches)), np.log(pitches)))
    return harmonics(phase(pitch), [1, 0.22, 0.06]) * envelope(t, 0.008, 0.75 * seconds)

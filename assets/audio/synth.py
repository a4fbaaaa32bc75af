"""The workbench: pitches, envelopes, filters, a room and a stereo track. Times are in seconds."""
import re

import numpy as np

RATE = 32000  # the rate at which the game mixes


def hertz(note):
    """The pitch of a note such as "A4", "Bb3" or "C#5"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    semitones = "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitones - 57) / 12)


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def envelope(t, attack, release):
    """Rises from silence and returns to it along smooth curves, so that no sound starts or ends with a click."""
    def ease(x):
        return np.sin(np.pi / 2 * np.clip(x, 0, 1)) ** 2
    return ease(t / attack) * ease((t[-1] - t) / release)


def phase(frequencies):
    """The phase of an oscillator whose pitch is given sample by sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def harmonics(angle, strengths):
    return sum(strength * np.sin(number * angle) for number, strength in enumerate(strengths, 1))


def noise(t, low, high, seed=0):
    """Noise of unit power between two frequencies, with gentle slopes."""
    frequency = np.fft.rfftfreq(len(t), 1 / RATE)
    shape = frequency**2 / (frequency**2 + low**2) / (1 + (frequency / high) ** 4)
    band = np.fft.irfft(np.fft.rfft(np.random.default_rng(seed).standard_normal(len(t))) * shape, len(t))
    return band / band.std()


def room(seed):
    """One ear's echo of a wooden hall, in which the highs die away first."""
    t = timeline(2.0)
    echo = noise(t, 200, 1500, seed) * np.exp(-t / 0.27) + 0.6 * noise(t, 1500, 5000, seed + 10) * np.exp(-t / 0.14)
    echo *= envelope(t, 0.03, 0.3)
    return echo / np.linalg.norm(echo)


class Track:
    """Stereo sound on a circle: what rings past the end comes in at the start, so a loop has no seam."""

    def __init__(self, seconds):
        self.samples = np.zeros((2, round(seconds * RATE)))

    def add(self, at, sound, gain=1.0, pan=0.0):
        """`pan` goes from -1 (left) to 1 (right)."""
        angle = (pan + 1) * np.pi / 4
        stereo = np.outer([gain * np.cos(angle), gain * np.sin(angle)], sound)
        start = round(at * RATE) % self.samples.shape[1]
        fits = min(len(sound), self.samples.shape[1] - start)
        self.samples[:, start:start + fits] += stereo[:, :fits]
        self.samples[:, :len(sound) - fits] += stereo[:, fits:]

    def in_room(self, wetness):
        length = self.samples.shape[1]
        source = np.fft.rfft(self.samples.mean(axis=0))
        echoes = [np.fft.irfft(source * np.fft.rfft(room(ear), length), length) for ear in (1, 2)]
        return self.samples + wetness * np.array(echoes)


def loudness(samples, window):
    """The level in dB of each stretch of `window` seconds."""
    size = round(window * RATE)
    power = (samples**2).mean(axis=0)
    power = np.pad(power, (0, -len(power) % size)).reshape(-1, size).mean(axis=1)
    return 10 * np.log10(power + 1e-12)


def at_level(samples, decibels, window):
    """Scaled so that the loudest stretch of `window` seconds has the level."""
    return samples * 10 ** ((decibels - loudness(samples, window).max()) / 20)

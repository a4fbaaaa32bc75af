"""The main tune, "The Road Goes Right": a stroll in F major, forty bars that lead back into the first.

A line of notes is written bar by bar; "C5:3" lasts three eighths, "C5" one, and "r" is a rest.
"""
from dataclasses import dataclass

import numpy as np

from instruments import bass, clarinet, drum, flute, harp, marimba, music_box, puff, strings
from synth import Track, at_level

EIGHTH = 0.3  # 100 beats a minute
BAR = 8 * EIGHTH
SWING = 0.1  # of an eighth, by which the off-beats are late

# The bass note, the note it alternates with, and the voicing above them.
CHORDS = {
    "F": "F2 C3  F3 A3 C4 F4",
    "F/A": "A2 C3  F3 A3 C4 F4",
    "Gm7": "G2 D3  G3 Bb3 D4 F4",
    "G7": "G2 D3  G3 B3 D4 F4",
    "Am": "A2 E2  E3 A3 C4 E4",
    "A7": "A2 E2  G3 A3 C#4 E4",
    "Bb": "Bb2 F2  F3 Bb3 D4 F4",
    "C": "C3 G2  G3 C4 E4 G4",
    "C/E": "E2 G2  G3 C4 E4 G4",
    "Csus": "C3 G2  G3 C4 F4 G4",
    "Dm": "D3 A2  F3 A3 D4 F4",
}


@dataclass
class Strain:
    chords: str
    melody: str


OPENING = "A4:2 C5 F5:3 E5 F5 | G5:3 E5 C5:4 | D5:2 F5 A5:3 G5 F5 | E5:3 D5 C5:3 r | D5:2 F5 Bb5:3 A5 G5 |"
QUESTION = Strain(
    "F | C/E | Dm | Am | Bb | F/A | Gm7 | C",
    OPENING + "A5:3 F5 C5:2 F5:2 | G5:2 F5 D5:3 E5 F5 | G5:6 r:2")
ANSWER = Strain(
    "F | C/E | Dm | Am | Bb | F/A Dm | Gm7 C | F",
    OPENING + "A5:2 C6:2 A5:2 F5:2 | G5:2 D5 F5 E5:2 G5:2 | F5:6 r:2")
BRIDGE = Strain(
    "Bb | C | Am | Dm | Gm7 | A7 | Dm G7 | Csus C",
    """r D5 D5 C5 D5:2 F5:2 | E5:3 D5 C5:2 G4:2 | r C5 C5 B4 C5:2 E5:2 | D5:3 C5 A4:4 |
       r Bb4 Bb4 A4 Bb4:2 D5:2 | C#5:3 D5 E5:2 G5:2 | F5:3 E5 D5:2 B4:2 | C5:6 r:2""")
CAMPFIRE = Strain(
    "Dm | Bb | F | C | Dm | Bb | Gm7 | Csus C",
    """A5:2 F5:2 D5:3 E5 | F5:2 A5:2 D5:4 | C5:2 F5:2 A5:3 G5 | G5:4 E5:4 |
       A5:2 F5:2 D5:3 E5 | F5:2 A5:2 D6:3 C6 | Bb5:3 A5 G5:2 D5:2 | F5:4 E5:2 C5:2""")
UNDER_ANSWER = """C4:4 A3:4 | G3:4 C4:2 E4:2 | F4:6 D4:2 | C4:4 E4:2 A4:2 |
                  F4:4 D4:4 | C4:4 D4:2 F4:2 | Bb3:4 C4:2 Bb3:2 | A3:2 C4 D4 C4:4"""
OVER_BRIDGE = "r:8 | r:4 G5 C6 E6:2 | r:8 | r:4 F5 A5 D6:2 | r:8 | r:8 | r:8 | r:4 E5 G5 Bb5 G5"

# What the harp plays on each eighth: places in the voicing, from the bottom.
ROLLING = ["0", "1", "2", "3", "1", "2", "3", "2"]
SKIPPING = ["0", "", "123", "2", "0", "1", "123", ""]

# How hard the low drum, the brush, the wood block and the shaker are struck on each eighth, from 0 to 9.
KIT = [(drum(130, 62, 0.07), 0.5, 0), (puff(700, 3500, 0.045), 0.17, -0.15),
       (drum(900, 700, 0.018), 0.36, 0.45), (puff(4500, 8500, 0.025, 0.012), 0.13, 0.3)]
RESTING = ["5.......", "........", "........", "..4...4."]
WALKING = ["8...6...", "........", "..5...5.", "53635363"]
TROTTING = ["9..47...", "..7...8.", ".....4..", "64746475"]
FILL = ["8...6...", "..6...58", "....756.", "64746475"]


@dataclass
class Section:
    strain: Strain
    lead: callable
    picking: list
    groove: list
    string_gain: float
    second_voice: tuple = None  # instrument, notes, gain


FORM = [
    Section(QUESTION, flute, ROLLING, WALKING, 0.045),
    Section(ANSWER, flute, ROLLING, TROTTING, 0.05, (clarinet, UNDER_ANSWER, 0.14)),
    Section(BRIDGE, clarinet, SKIPPING, TROTTING, 0.065, (music_box, OVER_BRIDGE, 0.2)),
    Section(ANSWER, marimba, SKIPPING, TROTTING, 0.05, (clarinet, UNDER_ANSWER, 0.15)),
    Section(CAMPFIRE, music_box, ROLLING, RESTING, 0.08),
]
SECTION_BARS = 8


class Band:
    def __init__(self):
        self.track = Track(len(FORM) * SECTION_BARS * BAR)
        self.chance = np.random.default_rng(7)

    def strike(self, eighth, sound, gain, pan):
        """No two notes come quite alike, as with real hands."""
        at = (eighth + SWING * (eighth % 2)) * EIGHTH + self.chance.uniform(0, 0.008)
        self.track.add(at, sound, gain * self.chance.uniform(0.9, 1.05), pan)

    def sing(self, eighth, instrument, line, gain, pan):
        for bar in line.split("|"):
            for word in bar.split():
                note, _, length = word.partition(":")
                length = int(length or 1)
                if note != "r":
                    self.strike(eighth, instrument(note, length * EIGHTH), gain * (0.88 if length == 1 else 1), pan)
                eighth += length
            assert eighth % 8 == 0, f"the bar '{bar}' is not eight eighths long"

    def accompany(self, start, names, section):
        """One bar of one or two chords."""
        span = 8 // len(names)
        for eighth, name in zip(range(start, start + 8, span), names):
            root, other, *voicing = CHORDS[name].split()
            bass_line = [(0, root, 3), (3, root, 1), (4, other, 2), (6, root, 2)]
            if section.groove is RESTING or span < 8:
                bass_line = [(0, root, span)]
            for offset, note, length in bass_line:
                self.strike(eighth + offset, bass(note, length * EIGHTH), 0.2 if offset else 0.3, 0)
            for note, pan in zip(voicing, (-0.3, 0.6, -0.6, 0.3)):
                self.strike(eighth, strings(note, span * EIGHTH), section.string_gain, pan)
            for step in range(eighth, eighth + span):
                places = section.picking[step % 8]
                for place in places:
                    self.strike(step, harp(voicing[int(place)], EIGHTH), 0.2 / len(places) ** 0.5, -0.4)

    def beat(self, start, groove):
        for (sound, gain, pan), strokes in zip(KIT, groove):
            for step, force in enumerate(strokes):
                if force != ".":
                    self.strike(start + step, sound, gain * int(force) / 9, pan)

    def play(self, start, section):
        self.sing(start, section.lead, section.strain.melody, 0.3, 0.1)
        if section.second_voice:
            self.sing(start, *section.second_voice, 0.45)
        for bar, names in enumerate(section.strain.chords.split("|")):
            self.accompany(start + 8 * bar, names.split(), section)
            self.beat(start + 8 * bar, FILL if bar == SECTION_BARS - 1 else section.groove)


def render():
    band = Band()
    for number, section in enumerate(FORM):
        band.play(number * SECTION_BARS * 8, section)
    return at_level(band.track.in_room(0.34), -23, window=BAR)

"""The sound effects. Those with a pitch keep to the main tune's key, and the most frequent are the quietest."""
import numpy as np

from instruments import clarinet, drum, flute, harp, marimba, music_box, puff, strings, whistle
from synth import RATE, Track, at_level, envelope, timeline


def run(instrument, notes, step, at=0.0, gain=1.0, held=0.1):
    return [(at + i * step, instrument(note, held), gain) for i, note in enumerate(notes.split())]


def effect(level, seconds, layers, wetness=0.15):
    """Layers are (start, sound, gain); the level is that of the loudest tenth of a second, in dB."""
    track = Track(seconds + 4)  # long enough for no echo to come round to the start
    for layer in layers:
        track.add(*layer)
    samples = track.in_room(wetness)[:, :round(seconds * RATE)]
    return at_level(samples * envelope(timeline(seconds), 0.002, seconds / 3), level, window=0.1)


def monster_die(squeak, seconds):
    """A squeak, and the pop of the cloud that the monster leaves."""
    return effect(-22, 0.4, [(0, drum(420, 150, 0.035), 0.9), (0, puff(400, 2200, 0.05), 0.22),
                             (0.015, whistle(squeak, seconds), 0.5)])


def boss_die():
    rumbles = [(at, drum(pitch * 3, pitch, 0.16), 1) for at, pitch in [(0, 98), (0.17, 87), (0.36, 65)]]
    dust = [(at, puff(150, 1400, decay, 0.01), 0.4) for at, decay in [(0, 0.08), (0.17, 0.08), (0.36, 0.3)]]
    groan = [(0.02, whistle(np.geomspace(520, 130, 14) * np.resize([1, 1.12], 14), 0.8), 0.45)]
    return effect(-18, 1.9, rumbles + dust + groan + run(music_box, "F5 A5 C6 F6", 0.08, 0.6, 0.14), 0.3)


def stage_clear():
    call = run(flute, "C5 F5 A5", 0.11) + run(flute, "C6", 0, 0.33, held=0.2) + run(flute, "A5", 0, 0.56)
    chord = (run(flute, "C6", 0, 0.68, held=0.7) + run(clarinet, "F4 A4 F5", 0, 0.68, 0.35, 0.7)
             + run(harp, "F3 C4 F4 A4 C5 F5", 0.035, 0.64, 0.5))
    return effect(-16, 2.1, call + chord + [(at, drum(200, 87, 0.1), 0.8) for at in (0, 0.68)], 0.35)


def game_over():
    sigh = run(clarinet, "A4 G4 E4", 0.26, held=0.22) + run(clarinet, "D4", 0, 0.78, held=0.75)
    chord = run(harp, "D3 A3 F4", 0.06, 0.78, 0.6) + run(strings, "F3 A3", 0, 0.6, 0.25, 0.7)
    return effect(-17, 2.2, sigh + chord, 0.35)


def render():
    return {
        "monster_hit": effect(-25, 0.15, [(0, drum(480, 170, 0.025), 1), (0, puff(900, 3800, 0.018), 0.4)], 0.08),
        "monster_die_1": monster_die([700, 880, 520, 300], 0.2),
        "monster_die_2": monster_die([350, 520, 1050], 0.13),
        "monster_die_3": monster_die([590, 440, 660, 390, 520, 290], 0.24),
        "monster_die_4": monster_die([930, 620, 350, 440], 0.17),
        "boss_die": boss_die(),
        "get_item": effect(-18, 0.9, run(music_box, "C6 G6", 0.07) + run(marimba, "C5 G5", 0.07, gain=0.4), 0.25),
        "stage_clear": stage_clear(),
        "game_over": game_over(),
        "level_up": effect(-18, 0.9, run(marimba, "F4 A4 C5 F5", 0.055) + run(music_box, "A5 C6", 0.055, 0.22), 0.25),
        "popup_open": effect(-21, 0.25, [(0, whistle([350, 523, 523], 0.07), 0.7),
                                         (0.05, whistle([523, 698, 698], 0.11), 1)]),
        "popup_close": effect(-22, 0.25, [(0, whistle([587, 523, 523], 0.07), 1),
                                          (0.05, whistle([440, 349, 349], 0.11), 0.8)]),
    }

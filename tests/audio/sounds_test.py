"""sounds_test.py FOLDER: checks that the rendered sounds can be listened to for hours."""
import sys
import unittest
import wave
from pathlib import Path

import numpy as np

from synth import RATE, loudness

FOLDER = Path(sys.argv.pop(1))
TUNE = FOLDER / "main_theme.wav"


def read(file):
    with wave.open(str(file)) as sound:
        return np.frombuffer(sound.readframes(sound.getnframes()), "<i2").reshape(-1, 2).T / 32768


class Sounds(unittest.TestCase):
    def test_each_is_audible_with_headroom_and_effects_start_and_end_in_silence(self):
        files = list(FOLDER.glob("*.wav"))
        self.assertGreater(len(files), 9)
        for file in files:
            with self.subTest(file.name):
                size = np.abs(read(file))
                self.assertTrue(0.04 < size.max() < 0.6, size.max())
                if file != TUNE:
                    self.assertLess(max(size[:, :4].max(), size[:, -4:].max()), 0.001)

    def test_the_tune_is_long_and_even(self):
        tune = read(TUNE)
        self.assertGreaterEqual(tune.shape[1], 60 * RATE)
        self.assertLess(np.ptp(loudness(tune, 4.8)), 4)

    def test_the_tune_loops_without_a_click_or_a_gap(self):
        reach = RATE // 50
        seam = np.roll(read(TUNE), reach, axis=1)[:, :2 * reach]
        # A click is a sharper bend of the wave than any around it.
        bend = np.abs(np.diff(seam, 2)).max(axis=0)
        across = [reach - 2, reach - 1]
        self.assertLessEqual(bend[across].max(), np.delete(bend, across).max())
        self.assertGreater(loudness(seam, 0.01).min(), -45)


if __name__ == "__main__":
    unittest.main()

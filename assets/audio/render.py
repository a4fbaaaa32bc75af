"""render.py FOLDER: replaces the folder's WAV files with the tune and the effects."""
import sys
import wave
from pathlib import Path

import numpy as np

import effects
import main_theme
from synth import RATE


def save(file, samples):
    with wave.open(str(file), "wb") as output:
        output.setparams((2, 2, RATE, 0, "NONE", ""))
        output.writeframes(np.rint(samples.T.clip(-1, 1) * 32767).astype("<i2").tobytes())


if __name__ == "__main__":
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.glob("*.wav"):
        stale.unlink()
    # The tune comes last: the build takes it as the sign that all are there.
    for name, samples in {**effects.render(), "main_theme": main_theme.render()}.items():
        save(folder / f"{name}.wav", samples)

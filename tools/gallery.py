#!/usr/bin/env python3
"""Plays the scripts in tools/gallery/ in each language and gathers their pictures, with a contact sheet for each."""
import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = {"en": "English", "ko": "Korean", "ja": "Japanese", "zh": "Chinese (Traditional)"}


def play(script, code, arguments):
    """Returns what went wrong."""
    folder = ROOT / "build/gallery" / code / script.stem
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.png"):
        old.unlink()
    commands = [line for line in script.read_text(encoding="utf-8").splitlines() if line and line[0] != "#"]
    driver = [ROOT / "build" / arguments.preset / "bin/mirelo-drive", "--language", LANGUAGES[code], "--size", arguments.size]
    run = subprocess.run(driver, input="\n".join(commands), cwd=folder, capture_output=True, encoding="utf-8")
    faults = [f"{command}: {answer}" for command, answer in zip(commands, run.stdout.splitlines()) if '"ok":false' in answer]
    faults += [line for line in run.stderr.splitlines() if "missing " in line]
    for command, answer in zip(commands, run.stdout.splitlines()):
        if command.startswith("shot ") and '"ok":true' in answer:
            value = json.loads(answer)["value"]
            faults += [f"{command}: too small: {text}" for text in value["small"]]
            faults += [f"{command}: too small to press: {button}" for button in value["tiny"]]
    if run.returncode:
        faults.append(f"the driver ended with status {run.returncode}: {run.stderr[-2000:]}")

    pictures = [command.split()[1] for command in commands if command.startswith("shot ")]
    pictures = [name for name in pictures if (folder / name).exists()]
    if pictures:
        sheet = folder.with_suffix(".png")
        subprocess.run(["montage", *pictures, "-tile", "4x", "-geometry", "+6+6", "-background", "black", sheet], cwd=folder)
    return [f"{script.name} ({code}): {fault}" for fault in faults]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("scripts", nargs="*", help="names without .drive; by default all")
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--preset", default="release")
    arguments = parser.parse_args()

    folder = ROOT / "tools/gallery"
    scripts = [folder / f"{name}.drive" for name in arguments.scripts] or sorted(folder.glob("*.drive"))
    runs = [(script, code) for script in scripts for code in arguments.languages.split(",")]
    with ThreadPoolExecutor(int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        faults = [fault for found in pool.map(lambda run: play(*run, arguments), runs) for fault in found]
    print(f"The pictures are in {ROOT / 'build/gallery'}")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()

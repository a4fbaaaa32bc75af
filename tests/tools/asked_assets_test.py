"""asked_assets_test.py ROOT BAKED: every sprite and sound that the code or the tables ask for has been baked.

The game goes on without a missing picture or sound, so nothing else would notice one that no test happens to show.
"""
import csv
import re
import sys
import unittest
from pathlib import Path

BAKED = Path(sys.argv.pop(2))
ROOT = Path(sys.argv.pop(1))
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')

# The rows that are shown by a sprite named after them.
SPRITES_OF_ROWS = [
    *[(table, lambda row: f"Icon_{row['index']}") for table in (
        "ItemTable", "SkillTable", "MarbleTable", "AbilityTable", "ShopTable", "SpiritAwakeningTable",
        "DailyMissionTable")],
    ("ArtifactTable", lambda row: row["iconname"]),
    ("RebirthTable", lambda row: f"Icon_rebirth_{row['index']}"),
    ("AchievementTable", lambda row: f"Icon_{int(row['index']) // 1000 * 1000 + 1}"),  # the first of its series
    *[("StageTable", lambda row, layer=layer: f"Map_{row['mapindex']}_{layer}")
      for layer in ("sky", "clouds", "far", "mid", "near", "ground")],
]


def read(file):
    return list(csv.DictReader(file.read_text(encoding="utf-8").splitlines()))


def sprites(folder):
    return {row["name"] for sheet in (folder / "atlases").glob("*.csv") for row in read(sheet)}


def rows(table):
    return read(ROOT / "assets/tables" / f"{table}.csv")


def literals(folder):
    """(file, line, text) of each string literal outside comments."""
    for file in sorted(folder.rglob("*")):
        if file.suffix not in (".cpp", ".h"):
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            code = "" if line.lstrip().startswith("//") else line
            for text in LITERAL.findall(code):
                yield file.relative_to(ROOT), number, text


def asked_sprites(names, found):
    """The literals that no sprite answers among those of a family of the baked names (their part before the first "_").

    A literal that is completed at run time, as a format or as a start to which "_..." is added, must begin a name.
    """
    families = {name.split("_")[0] for name in names if "_" in name}
    for file, line, text in found:
        if text in names or "_" not in text or text.split("_")[0] not in families:
            continue
        start = text.split("{")[0] if "{" in text else text.rstrip("_") + "_"
        if not any(name.startswith(start) for name in names):
            yield f"{file}:{line} asks for the sprite {text}"


class AskedAssets(unittest.TestCase):
    def test_every_sprite_that_the_code_names_is_baked(self):
        self.assertEqual(list(asked_sprites(sprites(BAKED), literals(ROOT / "src"))), [])

    def test_every_sprite_that_a_table_row_or_a_rig_names_is_baked(self):
        names = sprites(BAKED)
        faults = []
        for table, sprite_of in SPRITES_OF_ROWS:
            for number, row in enumerate(rows(table), 2):
                if (sprite := sprite_of(row)) not in names:
                    faults.append(f"{table}.csv, row {number} (index {row['index']}) asks for the sprite {sprite}")
        rigs = read(ROOT / "assets/art/figures/rigs.csv")
        for number, row in enumerate(rigs, 2):
            if row["sprite"] and row["sprite"] not in names:
                faults.append(f"rigs.csv, row {number} ({row['figure']}) asks for the sprite {row['sprite']}")
        figures = {row["figure"] for row in rigs}
        for number, row in enumerate(rows("MonsterTable"), 2):
            if row["modeltemplate"] not in figures:
                faults.append(f"MonsterTable.csv, row {number} asks for the figure {row['modeltemplate']}")
        self.assertEqual(faults, [])

    def test_every_sound_that_the_code_names_is_baked(self):
        sounds = {file.stem for file in (BAKED / "audio").glob("*.wav")}
        effects = set(re.findall(r"\bFX_(\w+)\b", (ROOT / "src/core/sound_manager.h").read_text(encoding="utf-8")))
        faults = []
        clips = re.compile(r'AudioClip(?: \w+)?[({]"(\w+)"')
        plays = re.compile(r'\b(?:PlayFX\(|Opened\(\w+, )"(\w*)"')
        for file in sorted((ROOT / "src").rglob("*.[ch]*")):
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                where = f"{file.relative_to(ROOT)}:{number}"
                faults += [f"{where} asks for the sound {name}" for name in clips.findall(line) if name not in sounds]
                faults += [f"{where} plays the unknown effect {name}" for name in plays.findall(line)
                           if name not in effects]
        self.assertGreater(len(effects), 8)
        self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()

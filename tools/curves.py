#!/usr/bin/env python3
"""Writes the long, regular tables of assets/tables/ from the named curves below; the others are edited by hand.

usage: tools/curves.py [--check]     (--check writes nothing and fails when a table is out of step)
"""
import argparse
import bisect
import csv
import sys
from pathlib import Path

TABLES = Path(__file__).resolve().parent.parent / "assets" / "tables"


def linear(points):
    """A curve through the points {x: y}, straight between them and level outside them."""
    return _curve(points, lambda a, b, t: a + (b - a) * t)


def geometric(points):
    """A curve through the points {x: y} that grows by a constant factor between two of them."""
    return _curve(points, lambda a, b, t: a * (b / a) ** t)


def _curve(points, blend):
    xs = sorted(points)

    def at(x):
        x = min(max(x, xs[0]), xs[-1])
        right = max(1, bisect.bisect_left(xs, x))
        x0, x1 = xs[right - 1], xs[right]
        return blend(points[x0], points[x1], (x - x0) / (x1 - x0))

    return at


def ramp(step, last, count):
    """A curve that starts at 0 rising by `step`, and bends up to reach `last` at `count`."""
    return lambda n: step * n + (last - step * count) * (n / count) ** 2


def led_in(curve, step, count):
    """`curve` after `count` levels that rise by `step`, going on from its first level above them."""
    skipped = next(n for n in range(1, 10**6) if curve(n) > step * count)
    return lambda n: step * n if n <= count else curve(n - count - 1 + skipped)


# Stages. HP and damage multiply a monster's base figures; these three curves set the pace of the whole game.
LAST_STAGE = 1700
REGION_LENGTH = 25
STAGE_HP = geometric({1: 1, 5: 3.2, 8: 5.95, 10: 8.3, 12: 9.38, 15: 12.8, 20: 17, 25: 42.5, 30: 71.8, 40: 118, 50: 410,
                      75: 1070, 100: 3320, 125: 6040, 150: 8930, 200: 1.71e4, 250: 3.46e4, 300: 8e4, 400: 2.2e5,
                      550: 7.5e5, 700: 1.9e6, 1000: 9.5e6, 1200: 3.2e7, 1400: 8.5e7, 1700: 2.8e8})
STAGE_DAMAGE = geometric({1: 1, 5: 2.4, 10: 3.8, 20: 5.8, 30: 13, 50: 30, 100: 85, 200: 450, 400: 3500, 700: 1.5e4,
                          1000: 4.2e4, 1400: 1.1e5, 1700: 1.5e5})
STAGE_GOLD = geometric({1: 10, 5: 22, 10: 55, 20: 250, 50: 5e3, 100: 1.2e5, 200: 1.5e6, 400: 3e7, 700: 5e8, 1100: 8e9,
                        1700: 4e11})
REGION_WALL = linear({25: 1.5, 50: 1.0})  # The last stage of a region has this much more HP.
# The bosses that end the regions before the rebirth are the walls of the first day: each is a firmer row of its map's
# first boss (3.1, 2 and 1.2 times its health), and the waves of its stage come in hordes of three times as many, each
# a third as firm: a hero held there earns the stones of the kill goals three times as fast with every lost try. Their
# gold stays on the curve, as every reward that scales with the stage is built on it.
REGION_BOSSES = {50: 2002012, 75: 2002013, 100: 2002014}
WALL_HORDES = {50: 2001031, 75: 2001032, 100: 2001033}
STAGE_DODGE = linear({60: 0, 300: 0.12, 1700: 0.55})
STAGE_ACCURACY = linear({100: 0, 1700: 0.25})
STAGE_RESIST_OWN = linear({50: 0, 200: 0.2, 1700: 0.5})  # Against the monsters' own element.
STAGE_RESIST_OTHER = linear({300: 0, 1700: 0.2})
STAGE_PENETRATION = linear({400: 0, 1700: 0.15})
ELEMENTS_FROM_STAGE = 51
PHYSICAL, FIRE, WATER, WIND = range(4)
# For each map: its element, and its wave monsters (2001000 + n) in the order they take turns.
MAPS = [(WIND, [1, 2, 1, 2, 3]), (PHYSICAL, [4, 1, 3, 2, 4]), (WATER, [5, 2, 5, 1, 5]), (FIRE, [6, 7, 1, 7, 2]),
        (PHYSICAL, [8, 9, 2, 10, 1])]
# Up to this stage the waves come in larger groups (2001010 + n, all but the mushroom): more kills a stage
# feed the stones that carry a player past a wall, and the longer stages slow the luckiest. Later they come as before,
# or every rebirth's long way back would take days.
CROWDED_UNTIL = 200
CROWDED = {n: 10 + n for n in range(2, 11)}
# Between the shop and the rebirth they come in throngs (2001020 + n), four more to a group: a stage then lasts about as
# long for a lucky hero as for an unlucky one, who kills as many and so earns the stones that carry him past a boss.
THRONGED_FROM, THRONGED_UNTIL = 21, 100
THRONGED = {n: 20 + n for n in range(2, 11)}

# Dungeons. A dungeon stage is as hard as the stage named here, and recommends the power that beats that stage's boss.
DUNGEON_STAGES = 30
SPEED_MATCH = linear({1: 35, 10: 220, 20: 750, 30: 1600})
RAID_MATCH = linear({1: 95, 10: 340, 20: 880, 30: 1650})
ATTRIBUTE_MATCH = linear({1: 165, 10: 450, 20: 980, 30: 1690})
# Power leaves out skills, marbles and bonuses, which do ever more of the work.
POWER_PER_HP = geometric({35: 4.8, 100: 3.9, 300: 2.4, 700: 1.8, 1700: 1.5})
# What the autoplayer's runs showed each dungeon to ask beyond that: the power at which most runs are won.
SPEED_HONESTY = linear({1: 1.2, 5: 1.3, 10: 1.15, 13: 1.25, 20: 1.1, 30: 1.05})
RAID_HONESTY = linear({1: 1, 5: 1.12, 10: 1.16, 20: 1.2, 30: 1.22})
ATTRIBUTE_HONESTY = linear({1: 1, 10: 1, 20: 1.04, 30: 1.04})
DUNGEON_GEMS = linear({1: 50, 30: 340})
DUNGEON_SPIRITS = linear({1: 10, 30: 126})

SPECIAL_SKILLS_FROM_QUEST = 26

# Achievements: the counter, the number of levels, the step between the first targets, and the last target.
ACHIEVEMENTS = [("maxStage", 200, 5, LAST_STAGE), ("maxCharacterLevel", 400, 5, 5000),
                ("itemGetCount", 400, 20, 200_000), ("skillGetCount", 400, 3, 6000),
                ("monsterKillCount", 400, 200, 2_000_000), ("rebirthCount", 200, 1, 200),
                ("maxComboCount", 400, 10, 10_000), ("totalGachaCount", 400, 5, 4000)]
# A stone for every few kills is the one reward that still comes while a boss holds a player: the kill series begins
# with this many levels of so many kills each, and then goes on as before.
EARLY_KILL_LEVELS, EARLY_KILLS_PER_LEVEL = 250, 8

# Passes: the first and last stage to pass, and the gems of a free level.
PASS_LEVELS = 20
PASSES = [(10, 200, 100), (220, 600, 200), (625, 1100, 300), (1129, 1699, 400)]
PREMIUM_FACTOR = 5

SPIRIT_LEVELS = 75
SPIRIT_PIECES = linear({0: 10, SPIRIT_LEVELS: 310})
SPIRIT_EFFECTS = {  # Two for each spirit: the stat, its first step, and its value at the last level.
    "speed": [("damage", 0.1, 20), ("attackSpeed", 0.008, 0.6)],
    "raid": [("damage", 0.15, 25), ("bossDamageAdd", 0.008, 0.6)],
    "attribute": [("damage", 0.2, 30), ("maxHp", 0.5, 90)],
}

AWAKENING_LEVELS = 199
AWAKENING_CHANCE = linear({0: 100, 50: 80, 120: 50, AWAKENING_LEVELS: 20})
AWAKENING_LINES = [("damage", 0.15, 50), ("maxHp", 0.25, 90), ("criticalChance", 0.0015, 0.2985),
                   ("accuracy", 0.002, 0.398), ("dodge", 0.002, 0.398)]

BOOK_LEVELS = 85
BOOK_SHARE_FOR_LAST_LEVEL = 0.9
BOOK_DAMAGE = ramp(0.03, 70, BOOK_LEVELS - 1)

ARTIFACT_UPGRADES = 70
ARTIFACT_DUST = linear({0: 10, ARTIFACT_UPGRADES: 430})

SEAL_GRADES, SEAL_STEPS_PER_GRADE = 7, 11
SEAL_LINES = [("damage", 0.08, 60), ("maxHp", 0.15, 120), ("criticalDamageRate", 0.015, 1.5)]
SEAL_ITEMS = [2, 2, 3, 3, 3, 2, 1]  # Items per step, by grade.


def hand_table(name):
    with open(TABLES / f"{name}.csv", encoding="utf-8", newline="") as file:
        return list(csv.DictReader(file))


def waves(stage, monster):
    if THRONGED_FROM <= stage <= THRONGED_UNTIL:
        return THRONGED.get(monster, monster)
    return CROWDED.get(monster, monster) if stage <= CROWDED_UNTIL else monster


def stages():
    for stage in range(1, LAST_STAGE + 1):
        region = (stage - 1) // REGION_LENGTH
        place = region % len(MAPS)
        element, monsters = MAPS[place]
        own = element if stage >= ELEMENTS_FROM_STAGE else PHYSICAL
        wall = REGION_WALL(stage) if stage % REGION_LENGTH == 0 else 1
        # Swings are physical and most of the hero's damage, so they never meet the full resistance.
        resisted = [element == own != PHYSICAL for element in range(4)]
        yield dict(
            index=stage, name="", description="", hpmultiplier=STAGE_HP(stage) * wall,
            damagemultiplier=STAGE_DAMAGE(stage),
            monsterindex=WALL_HORDES.get(stage, 2001000 + waves(stage, monsters[(stage - 1) % len(monsters)])),
            bossindex=REGION_BOSSES.get(stage, 2002001 + place + len(MAPS) * ((stage - 1) % REGION_LENGTH % 2)),
            rewardgold=STAGE_GOLD(stage), mapindex=place + 1,
            dodgeadd=round(STAGE_DODGE(stage), 3), accuracyadd=round(STAGE_ACCURACY(stage), 3),
            regionclearrewarditemmaxgrade=7,
            attributereduce=[round((STAGE_RESIST_OWN if full else STAGE_RESIST_OTHER)(stage), 2) for full in resisted],
            attributepenetrate=[round(STAGE_PENETRATION(stage), 2) if element == own else 0 for element in range(4)],
            attribute=own)


def dungeon(name, monster, match, honesty, dodges=False):
    for stage in range(1, DUNGEON_STAGES + 1):
        like = match(stage)
        row = dict(index=stage, monsterindex=monster, hpmultiplier=STAGE_HP(like), damagemultiplier=STAGE_DAMAGE(like),
                   recommendpower=int(float(f"{STAGE_HP(like) * POWER_PER_HP(like) * honesty(stage):.2g}")),
                   firstcleargem=round(DUNGEON_GEMS(stage)), rewardspirit=round(DUNGEON_SPIRITS(stage)))
        if dodges:
            row["dodgeadd"] = round(STAGE_DODGE(like), 2)
        yield row | dict(description=f"dungeon_{name}_desc")


def quests():
    for quest in range(1, LAST_STAGE):
        kinds = 4 if quest >= SPECIAL_SKILLS_FROM_QUEST else 3
        yield dict(index=quest, type="clearStage", parameter0=quest, parameter1=0, rewardtype=int(quest % 5 == 0),
                   rewardcount=1, itemmaxgrade=7,
                   skillindexpool=[7001001 + 1000 * group + kind for group in range(4) for kind in range(kinds)])


def achievements():
    for series, (counter, levels, step, last) in enumerate(ACHIEVEMENTS):
        target, early = ramp(step, last, levels), 0
        if counter == "monsterKillCount":
            target, early = led_in(target, EARLY_KILLS_PER_LEVEL, EARLY_KILL_LEVELS), EARLY_KILL_LEVELS
        for level in range(1, levels + 1):
            unit = EARLY_KILLS_PER_LEVEL if level <= early else step
            yield dict(index=1201000 + 1000 * series + level, type=counter,
                       parameter0=unit * round(target(level) / unit), parameter1=0,
                       rewardstone=5 if level % 10 == 0 else 1)


def passes():
    for number, (first, last, gems) in enumerate(PASSES, 1):
        stage = linear({1: first, PASS_LEVELS: last})
        for level in range(1, PASS_LEVELS + 1):
            free = gems * (2 if level % 5 == 0 else 1)
            yield dict(index=1400000 + 1000 * number + level, passtype=f"gradepass_{number:02}", level=level,
                       conditiontype="clearStage", conditionvalue=round(stage(level)), normalrewardtype="Gem",
                       normalrewardvalue=free, passrewardtype="Gem", passrewardvalue=free * PREMIUM_FACTOR)


def spirit_levels():
    for level in range(SPIRIT_LEVELS + 1):
        row = dict(index=level)
        for spirit, effects in SPIRIT_EFFECTS.items():
            row[f"exp_{spirit}"] = round(SPIRIT_PIECES(level))
            for slot, (stat, step, last) in enumerate(effects):
                row[f"rewardeffecttype_{spirit}_{slot}"] = stat
                row[f"rewardeffectvalue_{spirit}_{slot}"] = round(ramp(step, last, SPIRIT_LEVELS)(level), 3)
        yield row


def awakening_levels():
    for level in range(AWAKENING_LEVELS + 1):
        # A success takes one stone and a reset returns one per attempt, so any other price would be uneven.
        row = dict(index=level, coststone=1, chance=round(AWAKENING_CHANCE(level)))
        for line, (stat, step, last) in enumerate(AWAKENING_LINES, 6001001):
            row[f"type_{line}"] = stat
            row[f"value_{line}"] = round(ramp(step, last, AWAKENING_LEVELS)(level), 4)
        yield row


def full_book_experience():
    once = sum(int(row["bookexp"]) for name in ("ItemTable", "ArtifactTable") for row in hand_table(name))
    # Skills and marbles register each of their levels up to 7, for twice the experience of the level before.
    by_level = sum(int(row["bookexp"]) * 2 ** level for name in ("SkillTable", "MarbleTable")
                   for row in hand_table(name) for level in range(int(row.get("grade", 1)) - 1, 7))
    return once + by_level


def book_levels():
    experience = ramp(30, full_book_experience() * BOOK_SHARE_FOR_LAST_LEVEL, BOOK_LEVELS)
    for level in range(1, BOOK_LEVELS + 1):
        yield dict(index=level, totalexp=10 * round(experience(level) / 10), rewardeffecttype="damage",
                   rewardeffectvalue=round(BOOK_DAMAGE(level - 1), 2))


def artifact_upgrades():
    for level in range(ARTIFACT_UPGRADES + 1):
        yield dict(index=level, costdust=round(ARTIFACT_DUST(level)))


def seals():
    steps = SEAL_GRADES * SEAL_STEPS_PER_GRADE
    for line, (stat, rise, last) in enumerate(SEAL_LINES):
        for step in range(steps):
            grade, progress = step // SEAL_STEPS_PER_GRADE + 1, step % SEAL_STEPS_PER_GRADE
            parts = sorted((line + step + 2 * n) % 5 for n in range(SEAL_ITEMS[grade - 1]))
            yield dict(index=1701000 + 1000 * line + step, grade=grade, progress=progress,
                       materialindex=[3000000 + 1000 * part + grade for part in parts], effecttype=stat,
                       effectvalue=round(ramp(rise, last, steps - 1)(step), 2))


def tables():
    return {
        "StageTable": stages(),
        "SpeedDungeonTable": dungeon("speed", 2003001, SPEED_MATCH, SPEED_HONESTY, dodges=True),
        "RaidDungeonTable": dungeon("raid", 2003002, RAID_MATCH, RAID_HONESTY),
        "AttributeDungeonTable": dungeon("attribute", 2003003, ATTRIBUTE_MATCH, ATTRIBUTE_HONESTY),
        "QuestTable": quests(),
        "AchievementTable": achievements(),
        "PassTable": passes(),
        "SpiritLevelTable": spirit_levels(),
        "CharacterAwakeningTable": awakening_levels(),
        "BookLevelTable": book_levels(),
        "ArtifactUpgradeTable": artifact_upgrades(),
        "SealTable": seals(),
    }


def cell(value):
    if isinstance(value, list):
        return ";".join(map(cell, value))
    if isinstance(value, float):
        return f"{float(f'{value:.4g}'):f}".rstrip("0").rstrip(".")  # Four digits, never an exponent.
    return str(value)


def as_csv(rows):
    rows = list(rows)
    return "".join(",".join(map(cell, line)) + "\n" for line in [rows[0].keys(), *(row.values() for row in rows)])


def main():
    parser = argparse.ArgumentParser(description="Writes the long tables from their curves.")
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a table is out of step")
    check = parser.parse_args().check
    stale = []
    for name, rows in tables().items():
        file, text = TABLES / f"{name}.csv", as_csv(rows)
        if file.exists() and file.read_text(encoding="utf-8") == text:
            continue
        stale.append(file.name)
        if not check:
            file.write_text(text, encoding="utf-8")
    if check and stale:
        sys.exit(f"out of step with tools/curves.py (change the curves there, then run it): {', '.join(stale)}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Has the autoplayer play from a new account, day by day, and writes the pacing to build/campaign/."""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "build/campaign"
LAST_STAGE, LAST_GRADE, REBIRTH_STAGE = 1700, 19, 101
MINUTE, HOUR = 60, 3600
PLAY_PER_DAY = 2 * HOUR
COLOURS = ["#5B4BC4", "#E07B1A", "#1F9D78", "#D23F6B", "#2B86D1"]


class Run:
    """One seed's campaign. Times are seconds of play; tools/driver/autoplayer/diary.h describes the entries."""

    def __init__(self, seed):
        self.seed, self.diary, self.mishaps, self.days, self.seconds, self.error = seed, [], [], [], 0, None

    def entries(self, kind):
        return [(when, value) for when, its_kind, value in self.diary if its_kind == kind]

    def first(self, kind, at_least):
        return next((when for when, value in self.entries(kind) if value >= at_least), None)

    def is_finished(self):
        return self.days[-1]["AchMaxStage"] >= LAST_STAGE and self.days[-1]["RebirthMaxGrade"] >= LAST_GRADE

    def holds(self):
        """How long each best stage stood, as (seconds, stage); the last counts while there is a next."""
        bests = [(0, 1)] + self.entries("best")
        ends = [when for when, _ in bests[1:]] + [self.seconds]
        return [(end - start, stage) for (start, stage), end in zip(bests, ends) if stage < LAST_STAGE]


DAILY = ["AchMaxStage", "RebirthMaxGrade", "RebirthCount", "AchMaxCharacterLevel", "BookTotalLevel", "GachaCount",
         "MarbleGachaCount", "SpeedDungeonStage", "RaidDungeonStage", "AttributeDungeonStage", "Gem", "Dust", "Stone"]


def play(seed, arguments):
    run = Run(seed)
    # The game commits its store whenever it changes, which a disk would make the greater part of the work.
    with tempfile.TemporaryDirectory(dir="/dev/shm" if os.path.isdir("/dev/shm") else None) as profile, \
            open(OUT / f"seed{seed}.log", "w") as log, \
            subprocess.Popen([ROOT / "build/release/bin/mirelo-drive", "--seed", str(seed), "--profile", profile],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, encoding="utf-8") as driver:

        def ask(command):
            print(command, file=driver.stdin, flush=True)
            answer = json.loads(driver.stdout.readline() or '{"ok":false,"error":"the driver has ended"}')
            if not answer["ok"]:
                raise RuntimeError(f"day {len(run.days) + 1}, {command}: {answer['error']}")
            return answer["value"]

        try:
            while len(run.days) < arguments.days and not (run.days and run.is_finished()):
                day = ask(f"play {PLAY_PER_DAY}")
                run.diary += [(run.seconds + min(when, PLAY_PER_DAY), kind, value) for when, kind, value in day["diary"]]
                run.mishaps += [f"day {len(run.days) + 1}: {mishap}" for mishap in day["mishaps"]]
                run.seconds += PLAY_PER_DAY
                run.days.append({key: int(ask(f"get {key}")) for key in DAILY} | {"stats": ask("stats")})
                print(f"seed {seed}, day {len(run.days)}: stage {run.days[-1]['AchMaxStage']}, "
                      f"grade {run.days[-1]['RebirthMaxGrade']}", flush=True)
                ask(f"relaunch {24 * HOUR - round(day['seconds'])}")
        except RuntimeError as error:
            run.error = str(error)
    (OUT / f"seed{seed}.json").write_text(json.dumps(vars(run)))
    return run


def length(seconds):
    if seconds < 2 * MINUTE:
        return f"{seconds:.0f} s"
    if seconds < PLAY_PER_DAY:
        return f"{seconds / MINUTE:.0f} min"
    return f"{seconds / PLAY_PER_DAY:.1f} days"


def moment(seconds):
    if seconds is None:
        return "not reached"
    return length(seconds) if seconds < PLAY_PER_DAY else f"day {1 + int(seconds // PLAY_PER_DAY)}"


# Each measure gives (figure, text) for one run, the figure ordering the runs, or None when there is nothing to measure.
def when(seconds):
    return None if seconds is None else (seconds, moment(seconds))


def longest_hold(run, below):
    seconds, stage = max(hold for hold in run.holds() if hold[1] < below)
    return seconds, f"{length(seconds)} (stage {stage})"


def way_back(run):
    reborn = run.first("rebirth", 0)
    if reborn is None:
        return None
    took, old_best = [(when, stage) for when, stage in run.entries("best") if when <= reborn][-1]
    back = next((when for when, stage in run.entries("stage") if when > reborn and stage >= old_best), None)
    return None if back is None else ((back - reborn) / took, f"{(back - reborn) / took:.0%} (stage {old_best})")


def losses(run):
    until = run.first("best", REBIRTH_STAGE) or run.seconds
    early = sum(when < until for when, _ in run.entries("loss"))
    return early, f"{early} ({len(run.entries('loss'))} in all)"


def first_win(dungeon):
    def measure(run):
        won = run.first(f"{dungeon} won", 0)
        if won is None:
            return None
        return won, f"{moment(won)} (stage {max(stage for when, stage in run.entries('best') if when <= won)})"
    return measure


def honesty(dungeon):
    """The runs won at or above the recommended power, and those won below 80% of it."""
    def measure(run):
        tries = [(percent, end == "won") for end in ("won", "lost") for _, percent in run.entries(f"{dungeon} {end}")]
        above = [won for percent, won in tries if percent >= 100]
        below = [won for percent, won in tries if percent < 80]
        share = sum(above) / max(1, len(above)) - sum(below) / max(1, len(below))
        return share, f"{sum(above)}/{len(above)}, {sum(below)}/{len(below)}"
    return measure


def reaching(stage):
    return lambda run: when(run.first("best", stage))


def at_the_end(run):
    last = run.days[-1]
    return (len(run.days), f"day {len(run.days)}, stage {last['AchMaxStage']}, grade {last['RebirthMaxGrade']}")


MILESTONES = [
    ("first boss beaten", "within 2 min", reaching(2)),
    ("stage 21", "6 to 15 min", reaching(21)),
    ("stage 51", "20 to 60 min", reaching(51)),
    ("stage 101", "1 to 3 hours", reaching(REBIRTH_STAGE)),
    ("longest hold before stage 101", "15 min at most", lambda run: longest_hold(run, REBIRTH_STAGE)),
    ("boss losses before stage 101 (in all)", "3 or more", losses),
    ("first rebirth", "", lambda run: when(run.first("rebirth", 0))),
    ("back at the old best, as a share of the time it took", "under 50%", way_back),
    ("stage 500", "", reaching(500)),
    ("stage 1000", "", reaching(1000)),
    ("stage 1700", "day 30 to 90", reaching(LAST_STAGE)),
    ("rebirth grade 19", "day 30 to 90", lambda run: when(run.first("rebirth", LAST_GRADE))),
    ("longest stretch without a new best", "under 3 days", lambda run: longest_hold(run, LAST_STAGE)),
    ("first win of the speed dungeon", "at stage 51", first_win("speed")),
    ("first win of the raid dungeon", "at stage 121", first_win("raid")),
    ("first win of the attribute dungeon", "at stage 201", first_win("attribute")),
    *((f"{dungeon} dungeon: wins at or above the recommended power, and below 80% of it", "80% or more, 20% at most",
       honesty(dungeon))
      for dungeon in ("speed", "raid", "attribute")),
    ("rebirths", "", lambda run: (len(run.entries("rebirth")), str(len(run.entries("rebirth"))))),
    ("at the end", "", at_the_end),
]


def cell(measure, run):
    figure = measure(run)
    return "not reached" if figure is None else figure[1]


def table(header, rows):
    return "".join("| " + " | ".join(map(str, row)) + " |\n" for row in [header, ["---"] * len(header), *rows])


def milestones(runs):
    return table(["Milestone", "Aim", *(f"Seed {run.seed}" for run in runs)],
                 [[name, aim, *(cell(measure, run) for run in runs)] for name, aim, measure in MILESTONES])


def spread(runs):
    """Each milestone's lowest, median and highest run, the runs that never reached it counting as the highest."""
    rows = []
    for name, aim, measure in MILESTONES:
        figures = sorted(((figure is None, figure and figure[0], run.seed), figure)
                         for run in runs for figure in [measure(run)])
        picks = [figures[0], figures[len(figures) // 2], figures[-1]]
        rows.append([name, aim, *(f"{'not reached' if figure is None else figure[1]}, seed {seed}"
                                  for (_, _, seed), figure in picks)])
    return table(["Milestone", "Aim", "Lowest", "Median", "Highest"], rows)


def day_by_day(run):
    rows = [[number, *(day[key] for key in DAILY), *(f"{day['stats'][stat]:.3g}" for stat in ("damage", "maxHp"))]
            for number, day in enumerate(run.days, 1)]
    return f"## Seed {run.seed}\n\n" + table(["Day", *DAILY, "damage", "maxHp"], rows)


def panel(runs, left, title, seconds, unit, kind):
    """One plot of 440 by 300, with its axes."""
    def ticks(most):
        step = next(step for step in (1, 2, 5, 10, 20, 50, 100, 200, 500) if most / step <= 10)
        return range(0, int(most) + 1, step)

    curves = [[(when, stage) for when, stage in run.entries(kind) if when <= seconds] for run in runs]
    top = 1.05 * max((stage for curve in curves for _, stage in curve), default=1)
    x = lambda when: round(left + 440 * when / seconds)
    y = lambda stage: round(340 - 300 * stage / top)
    parts = [f'<text x="{left}" y="24" font-weight="bold">{title}</text>']
    for stage in ticks(top):
        parts.append(f'<path d="M{left} {y(stage)}h440" stroke="#DDD"/>'
                     f'<text x="{left - 6}" y="{y(stage) + 4}" text-anchor="end">{stage}</text>')
    for tick in ticks(seconds / unit):
        parts.append(f'<text x="{x(tick * unit)}" y="358" text-anchor="middle">{tick}</text>')
    for number, curve in enumerate(curves):
        columns = {x(when): y(stage) for when, stage in curve}
        steps = "".join(f"H{column}V{height}" for column, height in columns.items())
        parts.append(f'<path d="M{left} 340{steps}H{x(min(seconds, runs[number].seconds))}" fill="none" '
                     f'stroke-width="1.5" stroke="{COLOURS[number % len(COLOURS)]}"/>')
    return parts


def plot(runs):
    parts = panel(runs, 50, "The stage being played, by minutes of the first day", PLAY_PER_DAY, MINUTE, "stage")
    parts += panel(runs, 560, "The best stage, by days", max(run.seconds for run in runs), PLAY_PER_DAY, "best")
    per_row = 10  # a key as wide as "seed 12345", ten to a row
    parts += [f'<text x="{50 + 92 * (number % per_row)}" y="{386 + 16 * (number // per_row)}" '
              f'fill="{COLOURS[number % len(COLOURS)]}">seed {run.seed}</text>' for number, run in enumerate(runs)]
    height = 400 + 16 * ((len(runs) - 1) // per_row)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1020 {height}" font-family="sans-serif" '
            f'font-size="13">\n<rect width="1020" height="{height}" fill="#FFF"/>\n' + "\n".join(parts) + "\n</svg>\n")


def seed_range(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main():
    global OUT
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seeds", default="1,2,3", help="seeds and ranges of them, such as 1,2,10-19")
    parser.add_argument("--days", type=int, default=90, help="where a campaign stops that has not reached the end")
    parser.add_argument("--out", type=Path, default=OUT, help="where the results go")
    parser.add_argument("--jobs", type=int, default=3, help="how many seeds play at once, each in a process of its own")
    arguments = parser.parse_args()
    OUT = arguments.out
    OUT.mkdir(parents=True, exist_ok=True)
    seeds, began = [seed for part in arguments.seeds.split(",") for seed in seed_range(part)], time.monotonic()
    with ThreadPoolExecutor(max(1, min(arguments.jobs, len(seeds)))) as pool:
        runs = list(pool.map(lambda seed: play(seed, arguments), seeds))
    faults = [f"seed {run.seed}, {fault}" for run in runs for fault in run.mishaps[:20] + [run.error] if fault]
    if runs := [run for run in runs if run.days]:
        (OUT / "pacing.svg").write_text(plot(runs))
        summary = spread(runs) if len(runs) > 5 else milestones(runs)
        (OUT / "pacing.md").write_text("# Pacing\n\nMeasured by `./dev campaign`. A day is two hours of play.\n\n"
                                       f"{summary}\n![Stage against time](pacing.svg)\n")
        if len(runs) > 5:
            (OUT / "seeds.md").write_text("# Each seed\n\n" + milestones(runs))
        (OUT / "days.md").write_text("# Day by day\n\n" + "\n".join(map(day_by_day, runs)))
        print(f"\n{summary}\nIt took {time.monotonic() - began:.0f} s. The results are in {OUT}")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()

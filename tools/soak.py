#!/usr/bin/env python3
"""Long runs of the driver that show the game stays whole.

  monkey: random play under the sanitizers, split over players and seeds, checking after each stretch that the battle
          still goes on, and now and then drawing a picture. Any fault, sanitizer report or stuck battle fails the run.
  idle:   the game left alone on the main screen for hours, with resident memory, the heap and the scene's nodes
          each hour; without a window unless pictures are asked for.
"""
import argparse
import itertools
import json
import os
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "build/soak"
HOUR = 3600
PICTURE_EVERY = 5  # stretches of monkey steps from one picture to the next


class Driver:
    """One mirelo-drive process on a profile of its own; its log goes to `log`."""

    def __init__(self, preset, seed, profile, log):
        self.process = subprocess.Popen([ROOT / f"build/{preset}/bin/mirelo-drive", "--seed", str(seed),
                                         "--profile", profile], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=log, encoding="utf-8")

    def ask(self, command):
        print(command, file=self.process.stdin, flush=True)
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"{command}: the driver ended with code {self.process.wait()}")
        answer = json.loads(line)
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer["value"]

    def close(self):
        self.process.stdin.close()
        if code := self.process.wait():
            raise RuntimeError(f"the driver ended with code {code}")


def in_memory():
    # The game commits its store whenever it changes, which a disk would make the greater part of the work.
    return tempfile.TemporaryDirectory(dir="/dev/shm" if os.path.isdir("/dev/shm") else None)


def sanitizer_report(log):
    text = log.read_text(errors="replace")
    start = next((text.find(mark) for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")
                  if mark in text), -1)
    return "" if start < 0 else text[start:start + 600]


def monkey(job, arguments):
    player, seed, steps = job
    log = OUT / f"monkey-{player}-{seed}.log"
    done, error, began = 0, None, time.monotonic()
    with in_memory() as profile, open(log, "w") as sink:
        driver = Driver(arguments.preset, seed, profile, sink)
        try:
            for command in ("login", f"player {player}", "start"):
                driver.ask(command)
            for count in itertools.count():
                if done == steps:
                    break
                stretch = min(arguments.stretch, steps - done)
                driver.ask(f"monkey {stretch}")
                done += stretch
                if count % PICTURE_EVERY == 0:  # so that drawing meets whatever the presses left open
                    driver.ask(f"shot {profile}/stretch.png")
                driver.ask("going")
            driver.close()
        except RuntimeError as fault:
            driver.process.kill()
            error = f"after {done} steps, {fault}"
    if report := sanitizer_report(log):
        error = f"{error or 'at the end'}\n{report}"
    print(f"{player}, seed {seed}: {done} steps in {time.monotonic() - began:.0f} s, {error or 'whole'}", flush=True)
    return player, seed, done, error


def idle(job, arguments):
    player, seed = job
    hours = []
    with in_memory() as profile, open(OUT / f"idle-{player}-{seed}.log", "w") as sink:
        driver = Driver(arguments.preset, seed, profile, sink)
        for command in ("login", f"player {player}", "start"):
            driver.ask(command)
        for _ in range(arguments.hours):
            driver.ask(f"wait {HOUR}")
            for _ in range(arguments.pictures):
                driver.ask(f"shot {profile}/hour.png")
                driver.ask("wait 0.02")
            hours.append(driver.ask("memory") | {"stage": int(driver.ask("get LastStage"))})
        driver.close()
    first, last = hours[0], hours[-1]
    growth = {key: last[key] / first[key] - 1 for key in ("resident", "heap", "nodes")}
    print(f"{player}: " + ", ".join(f"{key} {first[key]:.6g} -> {last[key]:.6g} ({growth[key]:+.2%})" for key in growth)
          + f"; resident from {min(hour['resident'] for hour in hours):.1f} to "
          f"{max(hour['resident'] for hour in hours):.1f} MiB", flush=True)
    (OUT / f"idle-{player}-{seed}.json").write_text(json.dumps(hours))
    return player, growth


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("kind", choices=["monkey", "idle"])
    parser.add_argument("--players", help="ready-made players (default: taught,middle,late; for idle late,last)")
    parser.add_argument("--seeds", default="1", help="each player plays each seed in a process of its own")
    parser.add_argument("--jobs", type=int, default=4, help="processes at once")
    parser.add_argument("--steps", type=int, default=1_000_000, help="monkey: in all, shared out evenly")
    parser.add_argument("--stretch", type=int, default=2000, help="monkey: steps between two checks of the battle")
    parser.add_argument("--hours", type=int, default=24, help="idle: of game time")
    parser.add_argument("--pictures", type=int, default=0,
                        help="idle: pictures to draw a frame apart before each hour's figures, so that drawing counts")
    parser.add_argument("--preset", help="the build whose driver runs (default: sanitize for monkey, else release)")
    arguments = parser.parse_args()
    arguments.preset = arguments.preset or ("sanitize" if arguments.kind == "monkey" else "release")
    players = (arguments.players or ("taught,middle,late" if arguments.kind == "monkey" else "late,last")).split(",")
    seeds = [int(seed) for seed in arguments.seeds.split(",")]
    OUT.mkdir(parents=True, exist_ok=True)

    began = time.monotonic()
    with ThreadPoolExecutor(arguments.jobs) as pool:
        if arguments.kind == "monkey":
            runs = len(players) * len(seeds)
            jobs = [(player, seed, arguments.steps // runs + (i < arguments.steps % runs))
                    for i, (player, seed) in enumerate((p, s) for p in players for s in seeds)]
            results = list(pool.map(lambda job: monkey(job, arguments), jobs))
            faults = [f"{player}, seed {seed}: {error}" for player, seed, _, error in results if error]
            print(f"{sum(done for _, _, done, _ in results)} steps in {time.monotonic() - began:.0f} s, "
                  f"{len(faults)} faults")
        else:
            results = list(pool.map(lambda job: idle(job, arguments), [(p, s) for p in players for s in seeds]))
            faults = [f"{player}: {key} grew {growth[key]:+.2%} after the first hour"
                      for player, growth in results for key in growth if abs(growth[key]) > 0.02]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()

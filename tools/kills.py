#!/usr/bin/env python3
"""Kills the game at random moments while it spends, merges and is reborn, and checks every relaunch.

Each round launches mirelo-drive on the same profile, has it do one thing (a draw, a merge, a rebirth, a level up, or
some minutes of the autoplayer) and kills it with SIGKILL at a random moment. The next launch must load the profile
cleanly. What the killed game left must hold together (uids, equipment, balances, counters that only grow), and after
a single action it must be the state from just before the action or from just after it: two copies of the profile
play the same round to its end, one without and one with the action, and the game is the same run for the same seed,
options and commands.
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from datetime import datetime, timedelta
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DRIVE = ROOT / "build/release/bin/mirelo-drive"
STORE = Path("state/embedded/player.db")
AWAY = timedelta(minutes=30)  # between two rounds; longer than any round plays
FRAME = 0.02
FRAME_WALL_SECONDS = 0.0001  # about what a frame takes to run here, so that a kill may land inside one

# What changes by itself while the fight goes on, and so may differ between any two moments.
MOVING = {"Gold", "LastStage", "Quest", "LifeTime", "LastLogOutTime", "LastLogInDay", "AchMaxStage",
          "AchMonsterKillCount", "AchMaxComboCount", "AchievementLevel", "DailyMission", "DailyMissionCleared",
          "AdsBuffTime", "LifeTimeRewardLastTime", "LastRankingRefreshTime", "TempNoti", "EventDataList"}
# Counters that nothing lowers; a relaunch that finds one lower has lost a frame that was already saved.
GROWING = ["RebirthCount", "RebirthMaxGrade", "GachaCount", "MarbleGachaCount", "AchItemGetCount", "AchSkillGetCount",
           "AchMonsterKillCount", "AchMaxStage", "AchMaxCharacterLevel", "BookTotalLevel"]
BALANCES = ["Gold", "Gem", "Stone", "Dust", "BlueCoin", "DungeonCount"]
# What the log says when a store or a value cannot be read, or a write fails.
ALARMS = ["cannot be read", "cannot be used", "could not be saved", "No copy of the damaged save"]

# What closes a popup that the game may show at launch.
CLOSERS = {"OfflineRewardPopup": "press OfflineRewardPopup/Button_Claim"}

# Each is (name, commands, whether it is one action that the store must hold whole or not at all).
ACTIONS = [
    ("draw", ["press Button_Shop", "wait 0.4", "press ShopChestSlot[1]", "press PurchaseConfirmPopup/Confirm",
              "wait 3"], True),
    ("marble draw", ["press Button_Shop", "wait 0.4", "press ShopMarbleChestSlot[1]",
                     "press PurchaseConfirmPopup/Confirm", "wait 3"], True),
    ("merge", ["press Button_Character", "press CharacterPopup/ShowCharacterView[1]", "press ButtonItemMerge",
               "press MergeSlotList[{grade}]/Button_SetMaterial", "press MergeSlotList[{grade}]/Button_SetMerge",
               "wait 2"], True),
    ("level up", ["press Button_LevelUp", "wait 1"], True),
    ("rebirth", ["press Button_Rebirth", "press ButtonRebirth", "press SetRebirth", "wait 8"], True),
    ("merge all", ["press Button_Character", "press CharacterPopup/ShowCharacterView[1]", "press ButtonItemMerge",
                   "press ButtonMergeAll", "wait 6"], False),
    ("play", None, False),
    ("launch", [], False),  # the kill comes while the game starts and logs in
]


def read_store(profile):
    """The store's rows as the game would find them, read from a copy so that the profile stays untouched."""
    with tempfile.TemporaryDirectory() as copy:
        for suffix in ["", "-wal"]:
            source = profile / f"{STORE}{suffix}"
            if source.exists():
                shutil.copy(source, f"{copy}/player.db{suffix}")
        with sqlite3.connect(f"{copy}/player.db") as database:
            verdict = database.execute("PRAGMA integrity_check").fetchone()[0]
            if verdict != "ok":
                raise Fault(f"the store is damaged: {verdict}")
            rows = dict(database.execute("SELECT key, value FROM entries"))
        database.close()
    return {key: json.loads(value) if isinstance(value, str) and value[:1] in "[{" else value
            for key, value in rows.items()}


class Fault(Exception):
    pass


def check_state(state):
    """Whatever does not hold together in one saved state."""
    faults = []
    if state.get("StoreDamaged"):
        faults.append("the store is marked damaged")
    for key in BALANCES:
        if state.get(key, 0) < 0:
            faults.append(f"{key} is {state[key]}")
    items = state.get("ItemInventory", [])
    uids = [item["Uid"] for item in items]
    if any(b <= a for a, b in zip(uids, uids[1:])) or (uids and uids[0] < 1):
        faults.append(f"item uids out of order or repeated: {uids}")
    by_uid = {item["Uid"]: item for item in items}
    equipped = [uid for uid in state.get("ItemEquip", []) if uid]
    if len(set(equipped)) != len(equipped) or any(uid not in by_uid or not by_uid[uid]["IsUse"] for uid in equipped):
        faults.append(f"equipped items {equipped} are not all held and in use")
    if any(item["IsUse"] and item["Uid"] not in equipped for item in items):
        faults.append("an item in use is not equipped")
    for kind, flagged in [("Skill", False), ("Artifact", True), ("Marble", False), ("Ability", False)]:
        owned = {record["Index"]: record for record in state.get(f"{kind}Inventory", [])}
        worn = [index for index in state.get(f"{kind}Equip", []) if index]
        if len(set(worn)) != len(worn) or any(index not in owned for index in worn):
            faults.append(f"{kind}Equip {worn} is not all held")
        if flagged and any(record["IsUse"] != (index in worn) for index, record in owned.items()):
            faults.append(f"{kind} in-use flags differ from {kind}Equip")
    for key in ["ArtifactInventory", "MarbleInventory", "SpiritInventory", "MaterialsInventory"]:
        if any(record.get("Count", 0) < 0 for record in state.get(key, [])):
            faults.append(f"a count in {key} is below zero")
    return faults


def steady(state):
    return {key: value for key, value in state.items() if key not in MOVING}


def differences(a, b):
    return sorted(key for key in a.keys() | b.keys() if a.get(key) != b.get(key))


class Chain:
    """One profile, killed round after round."""

    def __init__(self, number, arguments, work):
        self.number, self.arguments, self.rng = number, arguments, random.Random(arguments.seed * 1000 + number)
        self.profile = work / f"chain{number}"
        self.now = datetime(2026, 3, 9, 9) + AWAY
        self.kills, self.whole, self.before, self.after, self.faults, self.tally = 0, 0, 0, 0, [], {}
        self.done = {}  # the rounds whose action went through to its end
        self.passed = 0  # the kills after which every check held

    def drive(self, profile, seed, ready, commands, kill=None):
        """Runs `start`, closes what shows at launch, runs the ready commands, then the others. Gives the answers,
        the log, and the seconds that the others took. A whole number `kill` kills the game during the frame after
        that many of the others are done; a fraction, that many seconds after the ready commands."""
        with tempfile.TemporaryFile("w+") as log, subprocess.Popen(
                [DRIVE, "--profile", profile, "--seed", str(seed), "--now",
                 self.now.strftime("%Y-%m-%d %H:%M:%S")],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, encoding="utf-8") as game:

            def send(lines, last=False):
                try:
                    game.stdin.write("".join(f"{line}\n" for line in lines))
                    game.stdin.flush()
                    if last:
                        game.stdin.close()
                except BrokenPipeError:
                    pass  # the game has ended, which its answers tell

            def answer():
                return json.loads(game.stdout.readline() or '{"ok":false,"error":"the game has ended"}')

            try:
                send(["start", "popups"])
                answers = [answer(), answer()]
                ready = [CLOSERS.get(popup, "back") for popup in answers[1].get("value") or []] + ready
                send(ready)
                answers += [answer() for _ in ready]
                began = time.monotonic()
                if kill is None:
                    send(commands)
                    answers += [answer() for _ in commands]
                    took = time.monotonic() - began
                    send([], last=True)
                    game.wait()
                elif isinstance(kill, int):
                    for command in commands[:kill]:
                        send([command])
                        answers.append(answer())
                    # Between two frames, or while the next command runs.
                    if kill < len(commands) and self.rng.random() < 0.5:
                        send([commands[kill]])
                        until = time.perf_counter() + self.rng.uniform(0, FRAME_WALL_SECONDS)
                        while time.perf_counter() < until:
                            pass
                    took = time.monotonic() - began
                else:
                    send(commands)
                    time.sleep(kill)
                    took = kill
            finally:
                game.kill()
                game.wait()
                game.stdin = None  # nothing more can be said to it
            log.seek(0)
            text = log.read()
        if kill is None and game.returncode != 0:
            raise Fault(f"the game ended with {game.returncode}: {text[-500:]}")
        if not all(answer["ok"] for answer in answers[:2 + len(ready)]):
            raise Fault(f"the launch failed: {answers[:2 + len(ready)]}, exit {game.returncode}, {text[-500:]}")
        return answers, text, took

    def launch_checked(self, profile, seed, ready, commands, kill=None):
        answers, log, took = self.drive(profile, seed, ready, commands, kill)
        if kill is None and "SaveRestoredPopup" in json.dumps(answers[1]):
            raise Fault("the relaunch restored the backend's copy")
        for alarm in ALARMS:
            if alarm in log:
                raise Fault(f"the log says: {next(line for line in log.splitlines() if alarm in line)}")
        return answers, took

    def set_up(self):
        with subprocess.Popen([DRIVE, "--profile", self.profile, "--seed",
                               str(self.number + 1)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, encoding="utf-8") as game:
            out, _ = game.communicate("login\nplayer middle\nstart\nwait 1\n")
        if any(not json.loads(line)["ok"] for line in out.splitlines()):
            raise Fault(f"the set-up failed: {out}")

    def top_up(self, state):
        """Enough to go on spending, set where the round begins."""
        wants = {"Gem": 50_000, "BlueCoin": 500}
        return [f"set {key} {amount}" for key, amount in wants.items() if state.get(key, 0) < amount // 5]

    def kill_step(self, commands):
        """After how many commands to kill: half the time anywhere, half the time in the few frames after a press,
        where most of the saving happens."""
        presses = [n + 1 for n, command in enumerate(commands) if not command.startswith("wait ")]
        if self.rng.random() < 0.5:
            return self.rng.randint(0, len(commands))
        return min(len(commands), self.rng.choice(presses) + self.rng.randint(-1, 3))

    def round(self):
        name, commands, single = self.rng.choices(ACTIONS, weights=[3, 2, 3, 2, 1, 1, 4, 2])[0]
        if commands is None:
            commands = [f"play {self.rng.choice(self.arguments.plays)}"]
        else:
            grade = self.rng.randrange(4)  # of the items to merge, counted from the lowest
            commands = [command.format(grade=grade) for command in commands]
            # A frame at a time, so that a kill is as likely to land after any frame of the action as any other.
            commands = [step for command in commands for step in (
                [f"wait {FRAME}"] * round(float(command.split()[1]) / FRAME) if command.startswith("wait ")
                else [command])]
        ready = self.top_up(read_store(self.profile)) + ["wait 0.2"]
        seed = self.rng.randrange(1 << 30)
        if name == "launch":
            return self.kill_launch(seed)
        with tempfile.TemporaryDirectory(dir=self.profile.parent) as copies:
            before_copy, after_copy = Path(copies) / "before", Path(copies) / "after"
            shutil.copytree(self.profile, before_copy)
            shutil.copytree(self.profile, after_copy)
            self.launch_checked(before_copy, seed, ready, [])
            answers, took = self.launch_checked(after_copy, seed, ready, commands)
            if all(answer["ok"] for answer in answers[-len(commands):]):
                self.done[name] = self.done.get(name, 0) + 1
            before, after = read_store(before_copy), read_store(after_copy)
        kill = self.rng.uniform(0, took * 1.1) if name == "play" else self.kill_step(commands)
        self.launch_checked(self.profile, seed, ready, commands, kill)
        self.kills += 1
        self.tally[name] = self.tally.get(name, 0) + 1
        killed = read_store(self.profile)
        faults = check_state(killed)
        faults += [f"{key} fell from {before[key]} to {killed.get(key)}" for key in GROWING
                   if killed.get(key, 0) < before.get(key, 0)]
        if single and steady(before) != steady(after):
            self.whole += 1
            if steady(killed) == steady(before):
                self.before += 1
            elif steady(killed) == steady(after):
                self.after += 1
            else:
                faults.append(f"torn: {differences(steady(killed), steady(before))} differ from before, "
                              f"{differences(steady(killed), steady(after))} from after")
        if faults:
            raise Fault(f"after {name}: " + "; ".join(faults))
        self.passed += 1
        self.now += AWAY

    def kill_launch(self, seed):
        before = read_store(self.profile)
        with tempfile.TemporaryDirectory(dir=self.profile.parent) as copies:
            copy = Path(copies) / "launch"
            shutil.copytree(self.profile, copy)
            began = time.monotonic()
            self.launch_checked(copy, seed, [], [])
            took = time.monotonic() - began
        with subprocess.Popen([DRIVE, "--profile", self.profile, "--seed", str(seed), "--now",
                               self.now.strftime("%Y-%m-%d %H:%M:%S")], stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, encoding="utf-8") as game:
            game.stdin.write("start\n")
            game.stdin.flush()
            time.sleep(self.rng.uniform(0, took))
            game.kill()
            game.stdin = None
        self.kills += 1
        self.tally["launch"] = self.tally.get("launch", 0) + 1
        killed = read_store(self.profile)
        faults = check_state(killed) + [f"{key} fell from {before[key]} to {killed.get(key)}" for key in GROWING
                                        if killed.get(key, 0) < before.get(key, 0)]
        if faults:
            raise Fault("after launch: " + "; ".join(faults))
        self.passed += 1
        self.now += AWAY

    def run(self, kills):
        try:
            self.set_up()
            while self.kills < kills:
                self.round()
                if self.kills % 50 == 0:
                    print(f"chain {self.number}: {self.kills} kills", file=sys.stderr, flush=True)
        except Fault as fault:
            self.faults.append(f"chain {self.number}, kill {self.kills}: {fault}")
            keep = ROOT / f"build/kills/chain{self.number}"
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(self.profile, keep)
        return self


def main():
    global DRIVE
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=1000, help="how many kills in all")
    parser.add_argument("--chains", type=int, default=4, help="how many profiles are killed side by side")
    parser.add_argument("--seed", type=int, default=1, help="the seed of the kill moments and the actions")
    parser.add_argument("--plays", type=lambda text: [int(n) for n in text.split(",")], default=[30, 120, 300, 600],
                        help="the seconds that the autoplayer may play in one round, with commas between")
    parser.add_argument("--drive", type=Path, default=DRIVE, help="the mirelo-drive to run")
    arguments = parser.parse_args()
    started = time.monotonic()
    work = Path("/dev/shm") if os.path.isdir("/dev/shm") else None
    DRIVE = arguments.drive.resolve()
    with tempfile.TemporaryDirectory(dir=work) as directory, ThreadPoolExecutor(arguments.chains) as pool:
        # A copy beside the assets, so that a build during the run changes nothing.
        (Path(directory) / "bin").mkdir()
        (Path(directory) / "assets").symlink_to(DRIVE.parent.parent / "assets")
        DRIVE = shutil.copy(DRIVE, Path(directory) / "bin")
        shares = [arguments.kills // arguments.chains + (n < arguments.kills % arguments.chains)
                  for n in range(arguments.chains)]
        chains = list(pool.map(lambda n: Chain(n, arguments, Path(directory)).run(shares[n]),
                               range(arguments.chains)))
    kills = sum(chain.kills for chain in chains)
    tally, done = {}, {}
    for chain in chains:
        for name, count in chain.tally.items():
            tally[name] = tally.get(name, 0) + count
        for name, count in chain.done.items():
            done[name] = done.get(name, 0) + count
    print(f"{kills} kills in {time.monotonic() - started:.0f} s, by what was being done (and how often it could "
          "be done): " + ", ".join(f"{name} {count} ({done.get(name, 0)})" for name, count in sorted(tally.items())))
    whole = sum(chain.whole for chain in chains)
    print(f"{whole} single actions that changed the state: {sum(c.before for c in chains)} found as before, "
          f"{sum(c.after for c in chains)} as after, {whole - sum(c.before + c.after for c in chains)} torn")
    faults = [fault for chain in chains for fault in chain.faults]
    for fault in faults:
        print(fault)
    # A fault may come before its round's kill (a launch that fails), so the kills that passed are counted apart.
    print(f"{sum(chain.passed for chain in chains)} passed, {len(faults)} failed")
    sys.exit(1 if faults or kills < arguments.kills else 0)


if __name__ == "__main__":
    main()

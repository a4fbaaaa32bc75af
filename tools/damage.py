#!/usr/bin/env python3
"""Damages the local store in each way a device can, and checks that the game copes.

A player plays on the embedded backend until it holds a copy of him; then the local store is made newer than that
copy, and damaged. The game must not crash, must say what happened, must load the backend's copy and not defaults,
and must never upload defaults over that copy. A full disk must be told to the player, and what could not be written
must be written once there is room again. Each kind runs on a fresh copy of the same player.
"""
import argparse
import json
import os
import random
import resource
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DRIVE = ROOT / "build/release/bin/mirelo-drive"
STORE = Path("state/embedded/player.db")
RESTORED = "SaveRestoredPopup"
WRITE_FAILED = "Could not save. Check your free storage."
# The backend's copy of these must survive every kind of damage.
KEPT = ["Gem", "LastStage", "CharacterLevel", "ItemInventory", "SkillInventory"]


class Fault(Exception):
    pass


def drive(profile, commands, now, limit=None):
    """Runs the commands, then quits; gives the answers and the log."""
    def limited():
        if limit is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, resource.RLIM_INFINITY))

    with tempfile.TemporaryFile("w+") as log:
        game = subprocess.run([DRIVE, "--profile", profile, "--now", now], input="".join(f"{c}\n" for c in commands),
                              stdout=subprocess.PIPE, stderr=log, encoding="utf-8", preexec_fn=limited)
        log.seek(0)
        text = log.read()
    if game.returncode != 0:
        raise Fault(f"the game ended with {game.returncode}: {text[-800:]}")
    return [json.loads(line) for line in game.stdout.splitlines()], text


def value(answer):
    if not answer["ok"]:
        raise Fault(answer["error"])
    return answer["value"]


def backend_copy(profile):
    with tempfile.TemporaryDirectory() as copy:
        for name in ["backend.db", "backend.db-wal"]:
            if (profile / name).exists():
                shutil.copy(profile / name, copy)
        with sqlite3.connect(f"{copy}/backend.db") as database:
            rows = dict(database.execute("SELECT key, value FROM player_data"))
        database.close()
    return {key: rows.get(key) for key in KEPT}


def edit_store(profile, changes):
    with sqlite3.connect(profile / STORE) as database:
        for key, stored in changes.items():
            database.execute("UPDATE entries SET value = ? WHERE key = ?", (stored, key))
    database.close()


def truncate(profile):
    store = profile / STORE
    os.truncate(store, store.stat().st_size // 2)


def garble(profile):
    """Noise over every page but the first, as a failing flash chip leaves it."""
    store = profile / STORE
    data = bytearray(store.read_bytes())
    noise = random.Random(7)
    for page in range(1024, len(data), 1024):
        for offset in range(page + 8, min(page + 1024, len(data)), 16):
            data[offset] ^= noise.randrange(1, 256)
    store.write_bytes(bytes(data))


def garble_log(profile):
    """A killed game leaves its latest frames in the store's log; a flip of one bit in its middle would lose them."""
    with subprocess.Popen([DRIVE, "--profile", profile, "--now", "2026-03-09 09:15:00"], stdin=subprocess.PIPE,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, encoding="utf-8") as game:
        game.stdin.write("start\nset Gem 31337\nwait 30\n")
        game.stdin.flush()
        for _ in range(3):
            value(json.loads(game.stdout.readline()))
        game.kill()
    log = profile / f"{STORE}-wal"
    data = bytearray(log.read_bytes())
    data[len(data) // 2] ^= 1
    log.write_bytes(bytes(data))


DAMAGES = {
    "garbled log": garble_log,
    "truncated store": truncate,
    "garbled store": garble,
    "garbled values": lambda profile: edit_store(profile, {
        "Gem": "plenty", "ItemInventory": '[{"Index":', "Gold": float("inf"), "LastLogOutTime": "yesterday"}),
    "rows the tables do not have": lambda profile: edit_store(profile, {
        "LastStage": 99999, "SkillInventory": '[{"Index":42,"Level":1}]',
        "ItemInventory": '[{"Index":3999999,"Uid":1,"IsUse":false,"IsLocked":false,"Option":[],"Durability":0}]'}),
}


class Player:
    """A grown player whose backend copy differs from his local state."""

    def __init__(self, work):
        self.profile = work / "player"
        answers, _ = drive(self.profile, ["login", "player middle", "start", "wait 2"], "2026-03-09 09:00:00")
        for answer in answers:
            value(answer)
        # Newer on the device than on the backend, as it is between two uploads.
        answers, _ = drive(self.profile, ["start", "get Gem", "set Gem 1", "wait 0.2"], "2026-03-09 09:10:00")
        self.backend = backend_copy(self.profile)
        if self.backend["Gem"] != value(answers[1]) or self.backend["LastStage"] in (None, "1"):
            raise Fault(f"the backend's copy is not the player's: {self.backend}")

    def copy(self, work, name):
        target = work / name.replace(" ", "-")
        shutil.copytree(self.profile, target)
        return target


def check_damage(player, work, name, damage):
    profile = player.copy(work, name)
    damage(profile)
    backend = backend_copy(profile)  # the damage may have needed the game to run, which uploads
    answers, log = drive(profile, ["login", "popups", "start", "get Gem"], "2026-03-09 09:20:00")
    popups, gem = value(answers[1]), value(answers[3])
    if RESTORED not in popups:
        raise Fault(f"no word of the damage; the popups were {popups}")
    if "cannot be read" not in log:
        raise Fault("the log does not say what could not be read")
    if gem != backend["Gem"]:
        raise Fault(f"{gem} gems, where the backend's copy has {backend['Gem']}")
    if backend_copy(profile) != backend:
        raise Fault(f"the backend's copy was overwritten: {backend_copy(profile)}")
    if not any(profile.glob("state/embedded/player-damaged-*.db")):
        raise Fault("the damaged store was not kept aside")
    answers, log = drive(profile, ["login", "popups", "start", "get Gem"], "2026-03-09 09:30:00")
    if RESTORED in value(answers[1]) or "cannot be read" in log or value(answers[3]) != gem:
        raise Fault("the next launch did not find the repaired store")


def check_full_disk(player, work):
    """A file that may not grow is what a full disk is to the game, and the limit can be lifted while it runs."""
    profile = player.copy(work, "full-disk")
    room = 32 * 1024  # enough for the launch, and soon too little for the log of the store's changes

    def limited():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (room, resource.RLIM_INFINITY))

    with tempfile.TemporaryFile("w+") as log, subprocess.Popen(
            [DRIVE, "--profile", profile, "--now", "2026-03-09 09:20:00"], stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, stderr=log, encoding="utf-8", preexec_fn=limited) as game:

        def ask(command):
            print(command, file=game.stdin, flush=True)
            return json.loads(game.stdout.readline() or '{"ok":false,"error":"the game has ended"}')

        try:
            value(ask("start"))
            value(ask("set Gem 4242"))
            told = False
            for _ in range(240):
                value(ask("wait 0.5"))
                answer = ask("text Label_Message")
                if answer["ok"] and answer["value"] == WRITE_FAILED:
                    told = True
                    break
            if not told:
                raise Fault("the player was not told that the game could not be saved")
            value(ask("wait 5"))  # it goes on, still failing
            resource.prlimit(game.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
            value(ask("wait 0.2"))
        finally:
            game.kill()  # so that only what the retries wrote counts
        log.seek(0)
        text = log.read()
    if text.count("could not be saved") != 1:
        raise Fault(f"the failure was not reported once: {text.count('could not be saved')} times")
    answers, _ = drive(profile, ["login", "popups", "start", "get Gem"], "2026-03-09 09:30:00")
    if RESTORED in value(answers[1]):
        raise Fault("a full disk was taken for damage")
    if value(answers[3]) != "4242":
        raise Fault(f"what was set while the disk was full was not written after: {value(answers[3])} gems")
    if backend_copy(profile)["Gem"] in (None, "0"):
        raise Fault("the backend's copy lost its gems")


def check_full_disk_launch(player, work):
    """A launch that finds no room at all must stop with an error and change nothing, so that the next one loads."""
    profile = player.copy(work, "full-disk-launch")
    before = {path: path.read_bytes() for path in profile.rglob("*") if path.is_file()}

    def no_room():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))

    # The log goes through a pipe, which the limit does not reach.
    game = subprocess.run([DRIVE, "--profile", profile, "--now", "2026-03-09 09:20:00"], input="start\n",
                          capture_output=True, encoding="utf-8", preexec_fn=no_room)
    if game.returncode == 0 or "disk I/O error" not in game.stderr:
        raise Fault(f"the launch on a full disk ended with {game.returncode}: {game.stderr[-400:]}")
    # SQLite may leave an empty log and index beside the database; an empty file holds nothing to tear.
    after = {path: path.read_bytes() for path in profile.rglob("*") if path.is_file()}
    after = {path: data for path, data in after.items() if data or path in before}
    if after != before:
        changed = sorted(str(path.relative_to(profile)) for path in before.keys() | after.keys()
                         if before.get(path) != after.get(path))
        raise Fault(f"the launch on a full disk changed {changed}")
    answers, log = drive(profile, ["login", "popups", "start", "get Gem"], "2026-03-09 09:30:00")
    if RESTORED in value(answers[1]) or "cannot be read" in log:
        raise Fault("the launch after the full disk found damage")
    if value(answers[3]) != "1":
        raise Fault(f"the launch after the full disk has {value(answers[3])} gems, not the device's 1")


def main():
    global DRIVE
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=1, help="how many times each kind runs")
    parser.add_argument("--drive", type=Path, default=DRIVE, help="the mirelo-drive to run")
    arguments = parser.parse_args()
    DRIVE = arguments.drive
    work_root = Path("/dev/shm") if os.path.isdir("/dev/shm") else None
    passed, failed = 0, 0
    with tempfile.TemporaryDirectory(dir=work_root) as directory:
        work = Path(directory)
        player = Player(work)
        checks = [(name, lambda n=name, d=damage: check_damage(player, work, n, d)) for name, damage in DAMAGES.items()]
        checks.append(("full disk", lambda: check_full_disk(player, work)))
        checks.append(("launch on a full disk", lambda: check_full_disk_launch(player, work)))
        for round_number in range(arguments.rounds):
            for name, check in checks:
                try:
                    check()
                    passed += 1
                    print(f"{name}: ok", flush=True)
                except Fault as fault:
                    failed += 1
                    print(f"{name}: {fault}", flush=True)
                for leftover in work.iterdir():
                    if leftover.name != "player":
                        shutil.rmtree(leftover)
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()

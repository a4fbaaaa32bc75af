#!/usr/bin/env python3
"""Fails when a source includes a header from a floor above its own (see docs/architecture.md)."""
import re
import sys
from pathlib import Path

FLOORS = [
    ["engine"],
    ["platform", "server"],
    ["core", "data"],
    ["player"],
    ["shell", "battle", "dungeon", "growth", "meta"],
    ["app"],
]
FLOOR_OF = {folder: floor for floor, folders in enumerate(FLOORS) for folder in folders}


def may_include(folder, included):
    if folder == "server":
        return included == "server"
    return included in FLOOR_OF and FLOOR_OF[included] <= FLOOR_OF[folder]


def main():
    src = Path(__file__).resolve().parent.parent / "src"
    faults = []
    for path in sorted([*src.rglob("*.h"), *src.rglob("*.cpp")]):
        folder = path.relative_to(src).parts[0]
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            include = re.match(r'\s*#\s*include\s*"([^"]+)"', line)
            if include and not may_include(folder, include[1].split("/")[0]):
                faults.append(f"{path.relative_to(src.parent)}:{number}: {folder}/ may not include {include[1]}")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()

"""Runs every rule over the games asked for."""
import argparse
import sys
from pathlib import Path

from .regeln import REGELN, Spiel

GAMES = Path(__file__).resolve().parent.parent.parent / "games"


def spiele(games):
    return sorted(p.name for p in games.iterdir() if (p / "CMakeLists.txt").is_file())


def pruefe(games, name, regeln=None):
    """The findings of one game, in the order of the rules."""
    namen = spiele(games)
    spiel = Spiel(name, games / name, [n for n in namen if n != name])
    befunde = []
    for regel in (regeln or REGELN).values():
        befunde += list(regel(spiel))
    return befunde


def main(argv):
    parser = argparse.ArgumentParser(
        prog="check-shape",
        description="One line per finding, \"<game>: <file>[:<line>]: <what>\"; "
                    "exits 1 when there is one.")
    parser.add_argument("--games", type=Path, default=GAMES, help="the games' folder")
    parser.add_argument("spiel", nargs="*", help="games to check (default: all)")
    args = parser.parse_args(argv)
    namen = spiele(args.games)
    for name in args.spiel:
        if name not in namen:
            print(f"check-shape: no game {name}", file=sys.stderr)
            return 2
    befunde = []
    for name in args.spiel or namen:
        befunde += pruefe(args.games, name)
    for befund in befunde:
        print(befund)
    return 1 if befunde else 0

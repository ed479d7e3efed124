#!/usr/bin/env python3
"""Kills the game at random moments of play and checks that it starts again with what the server kept.

    scripts/restarts.py BUILD_FOLDER [--moments N] [--seed S] [--longest SECONDS]

The game runs in real time against a separate lumbrook-backend, so the server's state outlives each kill. A game
chooses a server, then the monkey plays: purchases, upgrades, tutorials and battles, whatever it taps. At a moment
drawn from the seed it gets SIGKILL; the next game starts on the same data folder, and the balances, goods and
tutorials that it shows once its profile is loaded must be those in the server's database, now and as it was at the
kill. Prints one line for each moment and a last line of totals; the exit code is 1 if anything disagreed, a game did
not start or a game logged an exception.
"""

import argparse
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

START_SECONDS = 180  # Until a game has its profile, on a machine that is busy building.
PLAYING = "playing"
# The requests of a save, a purchase, an upgrade or a battle, as the backend logs them.
CHANGING = ("[Server] POST /player/", "[Server] POST /shop/", "[Server] POST /battle/",
            "[Server] POST /gamble/", "[Server] POST /dailyTasks/")


class Program:
    """A child whose output is collected by a thread, so that waiting for a line never blocks it."""

    def __init__(self, arguments, log_path):
        self.lines = []
        self.read = 0
        self.passed = []
        self.condition = threading.Condition()
        self.log = open(log_path, "w", encoding="utf-8", errors="replace")
        self.process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True, errors="replace")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.log.write(line)
            with self.condition:
                self.lines.append(line.rstrip("\n"))
                self.condition.notify_all()
        with self.condition:
            self.lines.append(None)
            self.condition.notify_all()

    def send(self, text):
        self.process.stdin.write(text + "\n")
        self.process.stdin.flush()

    def wait_for(self, prefix, seconds):
        """The next unread line that starts with `prefix`; None if the program ends or the time runs out first.
        The lines read past on the way are kept in `passed`."""
        end = time.monotonic() + seconds
        with self.condition:
            while True:
                for number in range(self.read, len(self.lines)):
                    line = self.lines[number]
                    if line is None:
                        return None
                    if line.startswith(prefix):
                        self.passed = self.lines[self.read:number]
                        self.read = number + 1
                        return line
                left = end - time.monotonic()
                if left <= 0:
                    return None
                self.condition.wait(left)

    def count(self, prefixes):
        """How many lines so far begin with one of the prefixes."""
        with self.condition:
            return sum(1 for line in self.lines if line and line.startswith(prefixes))

    def first_exception(self):
        """The first exception that the program logged, or None."""
        with self.condition:
            return next((line for line in self.lines if line and line.startswith("exception: ")), None)

    def has_ended(self):
        return self.process.poll() is not None

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.log.close()


# A player with money for whatever the monkey would buy.
RICH_PLAYER = {"server": {"newProfile": {"Gold": 5000, "Silver": 500000}}}


def start_backend(build, folder):
    options = folder / "options.json"
    options.write_text(json.dumps(RICH_PLAYER))
    backend = Program([str(build / "lumbrook-backend"), "--data-dir", str(folder / "backend"), "--options",
                       str(options), "--set", "server.log=true"], folder / "backend.log")
    ready = backend.wait_for("Ready: ", 60)
    if not ready:
        backend.kill()
        sys.exit("lumbrook-backend did not start; see " + str(folder / "backend.log"))
    return backend, ready[len("Ready: "):].split()


def stored_profile(database, player):
    connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True, timeout=30)
    try:
        row = connection.execute("SELECT data FROM profiles WHERE player = ?", (player,)).fetchone()
    finally:
        connection.close()
    return json.loads(row[0]) if row else None


SECONDS_OF_1970 = 365 * 24 * 3600  # The server's clock counts from 1971.
NO_MODULE = "None"  # The awaited module of a unit that awaits none.


def with_upgrades_done(profile, now):
    """The profile as a start finds it at `now` (the server's clock): with every upgrade whose time has come done."""
    done = json.loads(json.dumps(profile))
    for unit in done.get("Tanks", {}).values():
        module = unit.get("awaitedModule")
        if module and module != NO_MODULE and (unit.get("moduleReadyTime") or 0) <= now:
            levels = unit.setdefault("moduleLevels", {})
            levels[module] = levels.get(module, 0) + 1
            unit["awaitedModule"], unit["moduleReadyTime"] = NO_MODULE, 0
    return done


UNIT_MEMBERS = ("moduleLevels", "awaitedModule", "moduleReadyTime", "camouflageId", "ownedCamouflages", "ownedDecals")


def differences(shown, stored):
    """What the client shows and the server does not hold, in words; empty if they agree."""
    found = []
    for member in ("Gold", "Silver", "Experience"):
        if shown[member] != stored.get(member, 0):
            found.append(f"{member} {shown[member]} but the server has {stored.get(member, 0)}")

    shown_units, stored_units = shown["Tanks"], stored.get("Tanks", {})
    if sorted(shown_units) != sorted(stored_units):
        found.append(f"units {sorted(shown_units)} but the server has {sorted(stored_units)}")
    for unit in set(shown_units) & set(stored_units):
        for member in UNIT_MEMBERS:
            mine, theirs = shown_units[unit].get(member), stored_units[unit].get(member)
            owned = [item.get("id") if isinstance(item, dict) else item
                     for item in stored_units[unit].get("ownedCamouflages", [])]
            if member == "camouflageId" and theirs not in owned:
                theirs = 0  # A camouflage that is not owned is shown as none.
            if isinstance(mine, float) or isinstance(theirs, float):
                same = abs((mine or 0) - (theirs or 0)) < 1
            else:
                same = mine == theirs
            if not same:
                found.append(f"unit {unit} {member} {mine} but the server has {theirs}")

    stored_counts = {key: record.get("count", 0) for key, record in stored.get("Consumables", {}).items()}
    shown_counts = {key: count for key, count in shown["Consumables"].items()}
    if {k: v for k, v in shown_counts.items() if v} != {k: v for k, v in stored_counts.items() if v}:
        found.append(f"consumables {shown_counts} but the server has {stored_counts}")

    stored_tutorials = stored.get("CompletedTutorials", {})
    for tutorial, done in shown["CompletedTutorials"].items():
        if stored_tutorials.get(tutorial) is True and not done:
            found.append(f"tutorial {tutorial} not done but the server has it done")
        elif stored_tutorials.get(tutorial) is False and done:
            found.append(f"tutorial {tutorial} done but the server has it not done")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="the build folder, such as build/release")
    parser.add_argument("--moments", type=int, default=100, help="how many kills (100)")
    parser.add_argument("--seed", type=int, default=1, help="draws the moments and the monkey's seeds (1)")
    parser.add_argument("--longest", type=float, default=40, help="the longest play before a kill, in seconds (40)")
    parser.add_argument("--keep", type=Path, help="a folder for the logs; a temporary one is removed unless given")
    arguments = parser.parse_args()
    sys.stdout.reconfigure(line_buffering=True)

    draw = random.Random(arguments.seed)
    folder = Path(tempfile.mkdtemp(prefix="restarts-")) if not arguments.keep else arguments.keep
    folder.mkdir(parents=True, exist_ok=True)
    backend, addresses = start_backend(arguments.build, folder)
    database = folder / "backend" / "server.sqlite"
    faults = 0
    played = 0.0
    after_request = False
    acknowledged = None  # The server's record of the player when the last game was killed.

    def start_game(number):
        game = Program([str(arguments.build / "lumbrook"), "--headless", "--data-dir", str(folder / "game"),
                        *addresses, "--seed", str(draw.randrange(1, 1 << 30)), "--language", "en", "--script", "-"],
                       folder / f"game-{number}.log")
        # The monkey may have asked for the choice of a server at the next start.
        end = time.monotonic() + START_SECONDS
        while time.monotonic() < end and not game.has_ended():
            game.send("tree\nprofile")
            line = game.wait_for("profile ", 30)
            if line is None:
                break
            if line != "profile not loaded":
                game.send(f"print \"{PLAYING}\"\nmonkey 100000")
                return game, line
            if any(l and "Server_Europe [" in l for l in game.passed):
                game.send("wait tappable Server_Europe/Button within 60\ntap Server_Europe/Button")
            time.sleep(1)
        return game, None

    try:
        game, line = start_game(0)
        for moment in range(1, arguments.moments + 2):
            if line is None or game.wait_for(PLAYING, 30) is None:
                faults += 1
                print(f"moment {moment - 1}: the game did not start again; see {folder}/game-{moment - 1}.log")
                game.kill()
                acknowledged = None  # What that game did before it was given up is not known.
                if moment > arguments.moments:
                    break
                game, line = start_game(moment)
                continue
            shown = json.loads(line[len("profile "):])
            if moment > 1:
                stored = stored_profile(database, shown["playerId"])
                found = differences(shown, stored) if stored else ["the server has no profile"]
                # A start that sends back what the game had before an acknowledged change agrees with the database
                # as it is then, and has still lost that change.
                if acknowledged and not found:
                    since_then = with_upgrades_done(acknowledged, time.time() - SECONDS_OF_1970)
                    found = [f"{difference}, when the game was killed"
                             for difference in differences(shown, since_then)]
                faults += bool(found)
                verdict = "; ".join(found) if found else "held"
                print(f"moment {moment - 1}: after {played:.1f} s{' and a request' * after_request}, {verdict}", flush=True)
            if moment > arguments.moments:
                break
            # Half the kills come at random, the other half just after a request that changes the profile.
            started = time.monotonic()
            end = started + draw.uniform(0.5, arguments.longest)
            after_request = draw.random() < 0.5
            lag = draw.uniform(0, 0.3)
            requests = backend.count(CHANGING)
            while time.monotonic() < end and not game.has_ended():
                if after_request and backend.count(CHANGING) > requests:
                    time.sleep(lag)
                    break
                time.sleep(0.02)
            played = time.monotonic() - started
            if game.has_ended():
                faults += 1
                print(f"moment {moment}: the game ended by itself; see {folder}/game-{moment - 1}.log")
            game.kill()
            if exception := game.first_exception():
                faults += 1
                print(f"moment {moment}: the game logged {exception}; see {folder}/game-{moment - 1}.log")
            time.sleep(0.5)  # For the answer to a request that the game sent as it died.
            acknowledged = stored_profile(database, shown["playerId"])
            game, line = start_game(moment)
        game.kill()
    finally:
        backend.process.send_signal(signal.SIGTERM)
        backend.process.wait()
        backend.log.close()

    print(f"{arguments.moments} moments killed, {backend.count(CHANGING)} requests that change the profile, "
          f"{faults} faults")
    if not arguments.keep and faults == 0:
        subprocess.run(["rm", "-rf", str(folder)], check=False)
    elif faults:
        print(f"The logs are in {folder}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

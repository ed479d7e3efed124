#!/usr/bin/env python3
"""Kills the game at random moments of play and checks that it starts again with what the server kept.

    scripts/restarts.py BUILD_FOLDER [--moments N] [--seed S] [--longest SECONDS]

The game runs in real time against a separate lumbrook-backend, so the server's state outlives each kill. A game
chooses a server, then the monkey plays: purchases, upgrades, tutorials and battles, whatever it taps. At a moment
drawn from the seed it gets SIGKILL; the next game starts on the same data folder, and the balances, goods, VIP time
and tutorials that it shows once its profile is loaded must be those in the server's database, now and as it was at
the kill.

The moments are drawn in kinds. Three tenths fall inside a purchase of gold for real money, which the script makes
in the bank itself: on the store's panel before "Pay", after the server has credited the payment and before the
game has been told (the server answers the store late, so that this lasts), and during the saves that follow. There
the server must hold the payment once, and a payment that the killed game never took over is taken over by the next
one. Two tenths come just after an in-game purchase: a module that the script buys in the armory itself, or, once
the unit has every module, the monkey's next purchase, crew, wheel spin or bonus; the rest just after any request
that changes the profile, or at random. Prints one line for each moment and a last line of
totals; the exit code is 1 if anything disagreed, a game did not start or a game logged an exception.
"""

import argparse
import json
import math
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


# The requests of an in-game purchase, a crew, a module's delivery, a wheel spin and the bonuses.
IN_GAME = ("[Server] POST /shop/", "[Server] POST /gamble/", "[Server] POST /player/getDailyBattleBonus",
           "[Server] POST /player/getLevelUpAward", "[Server] POST /player/getNewbieGoldKitReward")
# The gold lots of the local store that the bank's gold tab shows without scrolling.
GOLD_LOTS = ("corvane.100_gold", "corvane.250_gold")
PAYMENT_LATE_SECONDS = 4  # How long the server keeps the store waiting for the answer to a payment it has credited.
SAVES_SECONDS = 2  # The game saves at once on a purchase, and again a second later.
HAND_OVER_SECONDS = 90  # Until a restarted game has asked the store for what it paid and not took over.
CREDITED = "[Server] Payment "
HANDED_OVER = "Purchase OK: "

# The kinds of moment, with the share of them that each gets.
BEFORE_PAY, CREDITED_NOT_TOLD, SAVING = "before Pay", "credited, not yet told", "saving"
IN_GAME_KIND, AFTER_REQUEST, AT_RANDOM = "in-game", "after a request", "at random"
REAL_MONEY = (BEFORE_PAY, CREDITED_NOT_TOLD, SAVING)
SHARES = ((BEFORE_PAY, 0.1), (CREDITED_NOT_TOLD, 0.1), (SAVING, 0.1), (IN_GAME_KIND, 0.2), (AFTER_REQUEST, 0.2))

# A player with money for whatever the monkey would buy, past the tutorials that keep the bank and shops closed.
RICH_PLAYER = {"server": {"newProfile": {
    "Gold": 5000, "Silver": 500000, "NickEntered": True, "IsSocialActivated": True,
    "CompletedTutorials": {"battleTutorial": True, "enterName": True, "goToBattle": True}}}}


def start_backend(build, folder):
    options = folder / "options.json"
    options.write_text(json.dumps(RICH_PLAYER))
    backend = Program([str(build / "lumbrook-backend"), "--data-dir", str(folder / "backend"), "--options",
                       str(options), "--set", "server.log=true",
                       "--set", f"server.faults=POST /store/payment late {PAYMENT_LATE_SECONDS}"],
                      folder / "backend.log")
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


def draw_kinds(draw, moments):
    """The kind of each moment: each share rounded up, the rest at random, in an order drawn from the seed."""
    kinds = [kind for kind, share in SHARES for _ in range(math.ceil(share * moments))][:moments]
    kinds += [AT_RANDOM] * (moments - len(kinds))
    draw.shuffle(kinds)
    return kinds


def payments(database):
    """The purchases that the server has credited, with their product."""
    connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True, timeout=30)
    try:
        return dict(connection.execute("SELECT purchase, product FROM store_payments").fetchall())
    except sqlite3.OperationalError:  # no payment yet, and so no table
        return {}
    finally:
        connection.close()


HANGAR = "Hangar_Lumbrook_Standart"
# Windows that the hangar may show over the bank's button at a start, and the buttons that close them.
POP_UPS = (("AcceptBox/Wrapper", "Accept"), ("FlashSale/Wrapper", "btnClose"),
           ("DailyBonus/Wrapper", "btnReceiveRegularBonus"), ("DailyBonus/Wrapper", "btnOk"),
           ("LevelUpAward/Wrapper", "btnTakeLevelUpAward"))


def active_paths(game):
    """The paths of the game's active objects, from its `tree`."""
    game.send("tree\nprint \"tree done\"")
    if game.wait_for("tree done", 60) is None:
        return []
    paths, stack = [], []
    for line in game.passed:
        if not line or not line.startswith("  ") or line.startswith("   " * 40):
            continue
        depth = (len(line) - len(line.lstrip(" "))) // 2 - 1
        name = line.strip().split(" [")[0]
        stack[depth:] = [name]
        paths.append("/".join(stack))
    return paths


def close_pop_ups(game):
    """Closes what lies over the hangar's main menu, as a player who wants the bank would."""
    # The profile comes before the hangar, and the windows a moment after it.
    game.send(f"wait scene {HANGAR} within 120\nwait object MainMenu within 60\nsleep 3")
    for _ in range(6):
        paths = active_paths(game)
        closer = next((path for window, button in POP_UPS for path in paths
                       if f"/{window}/" in f"/{path}" and path.endswith(f"/{button}")), None)
        if closer is None:
            return
        game.send(f"wait tappable /{closer} within 20\ntap /{closer}\nsleep 1")


def buy_gold(game, backend, draw, kind):
    """Buys a lot of gold in the bank and stops at the moment of the kind; gives whether it got there."""
    close_pop_ups(game)
    lot = draw.choice(GOLD_LOTS)
    game.send("wait tappable btnBank within 90\ntap btnBank\n"
              "wait tappable Bank/Wrapper/Tabs/btnGoldMode within 30\ntap Bank/Wrapper/Tabs/btnGoldMode\n"
              f"wait tappable {lot} within 30\ntap {lot}\n"
              "wait tappable LocalStorePanel/Window/btnPay within 30\nprint \"panel\"")
    if game.wait_for("panel", 150) is None:
        return False
    if kind == BEFORE_PAY:
        time.sleep(draw.uniform(0, 2))
        return True
    credits = backend.count((CREDITED,))
    game.send("tap LocalStorePanel/Window/btnPay")
    if kind == CREDITED_NOT_TOLD:
        end = time.monotonic() + 60
        while backend.count((CREDITED,)) == credits and time.monotonic() < end and not game.has_ended():
            time.sleep(0.01)
        time.sleep(draw.uniform(0, PAYMENT_LATE_SECONDS - 1))
        return backend.count((CREDITED,)) > credits and game.count((HANDED_OVER,)) == 0
    if game.wait_for(HANDED_OVER, 60) is None:
        return False
    time.sleep(draw.uniform(0, SAVES_SECONDS))
    return True


def buy_module(game, backend, draw):
    """Buys the next module of the unit in the armory and stops just after its request, while the module is on its
    way; gives whether it got there. A unit with nothing left to buy leaves it to the monkey."""
    close_pop_ups(game)
    game.send("wait tappable btnArmory within 90\ntap btnArmory\n"
              "wait tappable BuyingBox/btnBuy within 30\nprint \"armory\"")
    if game.wait_for("armory", 150) is None:
        return False
    requests = backend.count(IN_GAME)
    game.send("tap BuyingBox/btnBuy")
    end = time.monotonic() + 60
    while backend.count(IN_GAME) == requests and time.monotonic() < end and not game.has_ended():
        time.sleep(0.01)
    time.sleep(draw.uniform(0, 0.3))
    return backend.count(IN_GAME) > requests


UNIT_MEMBERS = ("moduleLevels", "awaitedModule", "moduleReadyTime", "camouflageId", "ownedCamouflages", "ownedDecals")


def crew_records(crews):
    """The crews of a stored profile, which keeps them in a list or by unit and crew, as comparable rows."""
    records = crews.values() if isinstance(crews, dict) else crews or []
    return sorted((record.get("crewId"), record.get("tankId"), record.get("level"), record.get("awaitedLevel"))
                  for record in records if isinstance(record, dict))


def differences(shown, stored):
    """What the client shows and the server does not hold, in words; empty if they agree."""
    found = []
    if crew_records(shown["Crews"]) != crew_records(stored.get("Crews")):
        found.append(f"crews {crew_records(shown['Crews'])} but the server has {crew_records(stored.get('Crews'))}")
    for member in ("Gold", "Silver", "Experience", "VipExpiration"):
        if shown[member] != stored.get(member, 0) and (member != "VipExpiration" or stored.get(member)):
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


def play_until(game, backend, draw, kind, longest):
    """Lets the monkey play up to the moment of the kind; gives whether a request of that kind came first."""
    game.send("monkey 100000")
    watched = IN_GAME if kind == IN_GAME_KIND else CHANGING
    # The monkey needs longer to come to an in-game purchase than to any request.
    end = time.monotonic() + (longest * 3 if kind == IN_GAME_KIND else draw.uniform(0.5, longest))
    lag = draw.uniform(0, 0.3)
    requests = backend.count(watched)
    while time.monotonic() < end and not game.has_ended():
        if kind != AT_RANDOM and backend.count(watched) > requests:
            time.sleep(lag)
            return True
        time.sleep(0.02)
    return kind == AT_RANDOM


def handed_over_once(game, database, paid_before, player):
    """After a kill inside a paid purchase: the server holds each payment once, and a payment that the killed game
    never took over is taken over now, with the balance that the server has."""
    found = []
    paid = payments(database)
    new = [purchase for purchase in paid if purchase not in paid_before]
    if len(new) > 0:
        found.append(f"the server credited {len(new)} payments after the kill")
    if game.count((HANDED_OVER,)) == 0 and game.wait_for(HANDED_OVER, HAND_OVER_SECONDS) is None:
        # The store may rightly have nothing to hand over: one it was told of before the kill was taken over then.
        if not any(f"purchased not confirmed" in line for line in game.lines if line):
            return found
        found.append("the paid purchase was not taken over after the restart")
    game.send("profile")
    line = game.wait_for("profile ", 30)
    stored = stored_profile(database, player)
    if line and stored:
        found += [f"{difference}, after the hand-over" for difference in differences(json.loads(line[8:]), stored)]
    if len(payments(database)) != len(paid):
        found.append("the hand-over credited the payment again")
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
    kinds = draw_kinds(draw, arguments.moments)
    kind = None
    inside = {kind: 0 for kind, _ in SHARES}
    acknowledged = None  # The server's record of the player when the last game was killed.
    paid_before = {}  # The payments that the server had credited when the last game was killed.
    loaded_between = (0.0, 0.0)  # When the last game started and when it was asked for its profile, Unix time.

    def start_game(number):
        nonlocal loaded_between
        game = Program([str(arguments.build / "lumbrook"), "--headless", "--data-dir", str(folder / "game"),
                        *addresses, "--seed", str(draw.randrange(1, 1 << 30)), "--language", "en", "--script", "-"],
                       folder / f"game-{number}.log")
        # The monkey may have asked for the choice of a server at the next start.
        end = time.monotonic() + START_SECONDS
        started = time.time()
        while time.monotonic() < end and not game.has_ended():
            asked = time.time()
            game.send("tree\nprofile")
            line = game.wait_for("profile ", 30)
            if line is None:
                break
            if line != "profile not loaded":
                game.send(f"print \"{PLAYING}\"")
                # A module due between the start and this answer may show as on its way or as delivered.
                loaded_between = (started, asked)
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
                    found = min(([f"{difference}, when the game was killed"
                                  for difference in differences(shown, with_upgrades_done(acknowledged,
                                                                                          then - SECONDS_OF_1970))]
                                 for then in loaded_between), key=len)
                if kind in (CREDITED_NOT_TOLD, SAVING) and was_inside:
                    found += handed_over_once(game, database, paid_before, shown["playerId"])
                faults += bool(found)
                verdict = "; ".join(found) if found else "held"
                where = kind if was_inside else f"{kind}, not reached"
                print(f"moment {moment - 1}: {where}, after {played:.1f} s, {verdict}", flush=True)
            if moment > arguments.moments:
                break
            kind = kinds[moment - 1]
            started = time.monotonic()
            if kind in REAL_MONEY:
                was_inside = buy_gold(game, backend, draw, kind)
            elif kind == IN_GAME_KIND:
                # The monkey's own purchases, crews, spins and bonuses come too seldom to count on.
                was_inside = buy_module(game, backend, draw) or play_until(game, backend, draw, kind, arguments.longest)
            else:
                was_inside = play_until(game, backend, draw, kind, arguments.longest)
            inside[kind] = inside.get(kind, 0) + was_inside
            played = time.monotonic() - started
            if game.has_ended() and not (kind in REAL_MONEY and not was_inside):
                faults += 1
                print(f"moment {moment}: the game ended by itself; see {folder}/game-{moment - 1}.log")
            game.kill()
            if exception := game.first_exception():
                faults += 1
                print(f"moment {moment}: the game logged {exception}; see {folder}/game-{moment - 1}.log")
            time.sleep(0.5)  # For the answer to a request that the game sent as it died.
            acknowledged = stored_profile(database, shown["playerId"])
            paid_before = payments(database)
            game, line = start_game(moment)
        game.kill()
    finally:
        backend.process.send_signal(signal.SIGTERM)
        backend.process.wait()
        backend.log.close()

    print(f"{arguments.moments} moments killed, {backend.count(CHANGING)} requests that change the profile, "
          f"{faults} faults")
    print("inside: " + ", ".join(f"{kind} {count} of {kinds.count(kind)}" for kind, count in inside.items()))
    # A purchase that the script makes reaches its moment unless the game failed on the way, which is a fault above.
    real_money = sum(inside[kind] for kind in REAL_MONEY)
    if real_money < math.floor(sum(kinds.count(kind) for kind in REAL_MONEY) * 0.8):
        faults += 1
        print(f"only {real_money} moments fell inside a purchase for real money")
    if not arguments.keep and faults == 0:
        subprocess.run(["rm", "-rf", str(folder)], check=False)
    elif faults:
        print(f"The logs are in {folder}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

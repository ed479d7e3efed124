#!/usr/bin/env python3
"""Kills the game at random moments of play and checks that it starts again with what the server kept.

    scripts/restarts.py BUILD_FOLDER [--moments N] [--seed S] [--longest SECONDS] [--games G] [--keep FOLDER]

The game runs in real time against a separate lumbrook-backend, so the server's state outlives each kill. A game
chooses a server, then the monkey plays: purchases, upgrades, tutorials and battles, whatever it taps. At a moment
drawn from the seed it gets SIGKILL; the next game starts on the same data folder, and the balances, goods, VIP time,
crews, tutorials and daily rewards that it shows once its profile is loaded must be those in the server's database,
now and as it was at the kill.

The moments are drawn in kinds. A little over a third fall inside a purchase of gold for real money, which the script
makes in the bank itself: on the store's panel before "Pay", after the server has credited the payment and before the
game has been told (the server answers the store late, so that this lasts), and during the saves that follow. There
the server must hold the payment once, and a payment that the killed game never took over is taken over by the next
one. A quarter fall inside what the script does in the game itself, each in turn: an in-game purchase (the unit's next
module in the armory, or a unit in the shop once it has every module), a crew hired in the crews' shop or sent to
training (inside its purchase or its delivery), a wheel spin between the server's draw and the game's request for the
prize, and the daily bonus while the server pays it, on a new day that the script brings by moving the server's
record of the player's last day back. After a kill inside a spin the prize that the server held is paid once, by the
time the next game has opened the wheel. The rest come just after any request that changes the profile, or at random.
Prints one line for each moment and a line of totals with the moments of each kind that came inside; the exit code is
1 if anything disagreed, a game did not start, a game logged an exception, the backend credited a purchase twice, or
fewer than three tenths of the moments came inside a purchase for real money or a fifth inside the game's own. With
`--games` several runs play at once, each against a backend and in data folders of its own, with its share of the
moments and a seed of its own.
"""

import argparse
import datetime
import json
import math
import os
import random
import select
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

# The clock of the run: from the tests' moment, as for every other test, so that the sales, bonuses and tasks of the
# day are the same whatever the date; it runs in real time from the script's start.
MOMENT = datetime.datetime.fromisoformat(
    (Path(__file__).resolve().parent.parent / "tests" / "moment").read_text().strip()).timestamp()
STARTED = time.monotonic()


def now():
    """The run's Unix time, which the backend and every game are given at their start."""
    return MOMENT + time.monotonic() - STARTED


def clock_start():
    moment = datetime.datetime.fromtimestamp(now(), datetime.timezone.utc)
    return "clock.start=" + moment.strftime("%Y-%m-%dT%H:%M:%S.") + f"{moment.microsecond // 1000:03d}Z"


START_SECONDS = 180  # Until a game has its profile, on a machine that is busy building.
PLAYING = "playing"
# The requests of a save, a purchase, an upgrade or a battle, as the backend logs them.
CHANGING = ("[Server] POST /player/", "[Server] POST /shop/", "[Server] POST /battle/",
            "[Server] POST /gamble/", "[Server] POST /dailyTasks/")


def pause(seconds):
    """Sleeps through select(), which also works under a faked date, where time.sleep fails."""
    select.select([], [], [], max(seconds, 0))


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
        """Sends script lines; those to a program that has ended are lost, as its end is found by whoever waits."""
        try:
            self.process.stdin.write(text + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            pass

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
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass


# The gold lots of the local store that the bank's gold tab shows without scrolling.
GOLD_LOTS = ("corvane.100_gold", "corvane.250_gold")
PAYMENT_LATE_SECONDS = 4  # How long the server keeps the store waiting for the answer to a payment it has credited.
SAVES_SECONDS = 2  # The game saves at once on a purchase, and again a second later.
HAND_OVER_SECONDS = 90  # Until a restarted game has asked the store for what it paid and not took over.
CREDITED = "[Server] Payment "
HANDED_OVER = "Purchase OK: "

# The kinds of moment, with the share of them that each gets. The in-game share is dealt out in turn to its own kinds.
BEFORE_PAY, CREDITED_NOT_TOLD, SAVING = "before Pay", "credited, not yet told", "saving"
IN_GAME_KIND, AFTER_REQUEST, AT_RANDOM = "in-game", "after a request", "at random"
PURCHASE, CREW, WHEEL, BONUS = "in-game purchase", "crew", "wheel spin", "daily bonus"
REAL_MONEY = (BEFORE_PAY, CREDITED_NOT_TOLD, SAVING)
# In the order in which they take turns. A bonus never comes next after a spin, whose prize the next game pays while a
# new day's bonus would wait over the main menu.
IN_GAME_KINDS = (PURCHASE, WHEEL, CREW, BONUS)
# A little over three tenths and a fifth, so that the shares still fall inside when a few moments miss theirs.
SHARES = ((BEFORE_PAY, 0.12), (CREDITED_NOT_TOLD, 0.12), (SAVING, 0.12), (IN_GAME_KIND, 0.25), (AFTER_REQUEST, 0.2))
ALL_KINDS = (*REAL_MONEY, *IN_GAME_KINDS, AFTER_REQUEST, AT_RANDOM)

# A player with money for whatever the monkey would buy, past the tutorials that keep the bank and shops closed, and a
# wheel that turns as often as the moments ask.
RICH_PLAYER = {"server": {"newProfile": {
    "Gold": 5000, "Silver": 500000, "NickEntered": True, "IsSocialActivated": True,
    "CompletedTutorials": {"battleTutorial": True, "enterName": True, "goToBattle": True}},
    "wheel": {"secondsBetweenSpins": 0}},
    "options": {"WheelOfFortune": {"attempts": 1000}}}


def start_backend(build, folder):
    options = folder / "options.json"
    options.write_text(json.dumps(RICH_PLAYER))
    backend = Program([str(build / "lumbrook-backend"), "--data-dir", str(folder / "backend"), "--options",
                       str(options), "--set", clock_start(), "--set", "server.log=true",
                       "--set", f"server.faults=POST /store/payment late {PAYMENT_LATE_SECONDS}"],
                      folder / "backend.log")
    ready = backend.wait_for("Ready: ", 60)
    if not ready:
        backend.kill()
        sys.exit("lumbrook-backend did not start; see " + str(folder / "backend.log"))
    return backend, ready[len("Ready: "):].split()


def stored_profile(database, player, member="data"):
    """The server's record of the player, or with `member` "notes" what it keeps of him besides."""
    connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True, timeout=30)
    try:
        row = connection.execute(f"SELECT {member} FROM profiles WHERE player = ?", (player,)).fetchone()
    finally:
        connection.close()
    return json.loads(row[0]) if row else None


SECONDS_OF_1970 = 365 * 24 * 3600  # The server's clock counts from 1971.
NO_MODULE = "None"  # The awaited module of a unit that awaits none.


def with_upgrades_done(profile, moment):
    """The profile as a start finds it at `moment` (the server's clock): with every upgrade whose time has come done."""
    done = json.loads(json.dumps(profile))
    for unit in done.get("Tanks", {}).values():
        module = unit.get("awaitedModule")
        if module and module != NO_MODULE and (unit.get("moduleReadyTime") or 0) <= moment:
            levels = unit.setdefault("moduleLevels", {})
            levels[module] = levels.get(module, 0) + 1
            unit["awaitedModule"], unit["moduleReadyTime"] = NO_MODULE, 0
    return done


def draw_kinds(draw, moments):
    """The kind of each moment: each share rounded up, the rest at random, in an order drawn from the seed. The
    in-game moments take a purchase, a crew, a wheel spin and a daily bonus in turn, from a kind drawn too."""
    kinds = [kind for kind, share in SHARES for _ in range(math.ceil(share * moments))][:moments]
    kinds += [AT_RANDOM] * (moments - len(kinds))
    draw.shuffle(kinds)
    first = draw.randrange(len(IN_GAME_KINDS))
    in_game = (IN_GAME_KINDS[(first + number) % len(IN_GAME_KINDS)] for number in range(moments))
    return [next(in_game) if kind == IN_GAME_KIND else kind for kind in kinds]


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


def close_pop_ups(game, keep=None):
    """Closes what lies over the hangar's main menu, as a player who wants the bank would, but for the window `keep`,
    which is left open over it."""
    # The profile comes before the hangar, and the windows a moment after it; a window may hide the main menu.
    game.send(f"wait scene {HANGAR} within 120\nsleep 3")
    end = time.monotonic() + 90
    calm = False
    while time.monotonic() < end and not game.has_ended():
        paths = active_paths(game)
        closer = next((path for window, button in POP_UPS for path in paths
                       if window != keep and f"/{window}/" in f"/{path}" and path.endswith(f"/{button}")), None)
        if closer:
            game.send(f"wait tappable /{closer} within 20\ntap /{closer}\nsleep 1")
            calm = False
        elif keep and any(f"/{keep}/" in f"/{path}/" for path in paths):
            return
        elif any(f"/{path}".endswith("/MainMenu") for path in paths):
            if calm:
                return
            calm = True  # Once more, for a window that comes a moment after.
            pause(3)
        else:
            pause(1)
    game.send("wait object MainMenu within 10")


OPTIONS = Path(__file__).resolve().parent.parent / "content" / "backend" / "options"


def lot_amounts(lot):
    """The gold that a lot of the bank may pay: its own, or that of an offer on it."""
    catalog = json.loads((OPTIONS / "DonateCatalog.json").read_text())
    offers = json.loads((OPTIONS / "DiscountOfferItems.json").read_text()).get("BankOffers", [])
    return {entry["price"]["value"] for entry in (*catalog, *offers) if entry.get("id") == lot}


def buy_gold(game, backend, draw, kind, database, player, purchase):
    """Buys a lot of gold in the bank and stops at the moment of the kind; gives whether it got there. `purchase`
    is given the lot and the gold that the server had before "Pay"."""
    close_pop_ups(game)
    lot = draw.choice(GOLD_LOTS)
    purchase.clear()
    game.send("wait tappable btnBank within 90\ntap btnBank\n"
              "wait tappable Bank/Wrapper/Tabs/btnGoldMode within 30\ntap Bank/Wrapper/Tabs/btnGoldMode\n"
              f"wait tappable {lot} within 30\ntap {lot}\n"
              "wait tappable LocalStorePanel/Window/btnPay within 30\nprint \"panel\"")
    if game.wait_for("panel", 150) is None:
        return False
    if kind == BEFORE_PAY:
        pause(draw.uniform(0, 2))
        return True
    purchase.update(lot=lot, gold=(stored_profile(database, player) or {}).get("Gold", 0))
    credits = backend.count((CREDITED,))
    game.send("tap LocalStorePanel/Window/btnPay")
    if kind == CREDITED_NOT_TOLD:
        end = time.monotonic() + 60
        while backend.count((CREDITED,)) == credits and time.monotonic() < end and not game.has_ended():
            pause(0.01)
        pause(draw.uniform(0, PAYMENT_LATE_SECONDS - 1))
        return backend.count((CREDITED,)) > credits and game.count((HANDED_OVER,)) == 0
    if game.wait_for(HANDED_OVER, 60) is None:
        return False
    pause(draw.uniform(0, SAVES_SECONDS))
    return True


def find_path(game, suffix, seconds):
    """The path of an active object that ends with `suffix`, as soon as one shows; None if none does in time."""
    end = time.monotonic() + seconds
    while True:
        path = next((path for path in active_paths(game) if f"/{path}".endswith(f"/{suffix}")), None)
        if path or time.monotonic() >= end or game.has_ended():
            return path
        pause(1)


def sent(game, backend, requests, before, seconds=60):
    """Whether the backend logs one more of the requests than `before` within the time."""
    end = time.monotonic() + seconds
    while backend.count(requests) == before and time.monotonic() < end and not game.has_ended():
        pause(0.01)
    return backend.count(requests) > before


def tap_and_stop(game, backend, draw, path, requests, seconds=60, longest=0.3):
    """Taps the object and stops a moment after the request that the tap sends; gives whether it was sent."""
    before = backend.count(requests)
    game.send(f"tap /{path}")
    reached = sent(game, backend, requests, before, seconds)
    pause(draw.uniform(0, longest))
    return reached


SHOP_REQUESTS = ("[Server] POST /shop/buy", "[Server] POST /shop/install")


def buy_in_game(game, backend, draw):
    """Buys the next module of the unit in the armory, or a unit that the unit shop sells, and stops just after its
    request, while the goods are on their way; gives whether it got there."""
    close_pop_ups(game)
    game.send("wait tappable btnArmory within 90\ntap btnArmory\nsleep 2")
    if button := find_path(game, "BuyingBox/btnBuy", 20):
        return tap_and_stop(game, backend, draw, button, SHOP_REQUESTS)
    game.send("wait tappable btnBack within 30\ntap btnBack\nwait tappable btnShopWindow within 60\n"
              "tap btnShopWindow\nsleep 2")
    units = [path for path in active_paths(game) if path.split("/")[-1].startswith("btnVehicle_")]
    for unit in draw.sample(units, len(units)):
        game.send(f"tap /{unit}\nsleep 1")
        if button := find_path(game, "BuyingBox/btnBuy", 2):
            return tap_and_stop(game, backend, draw, button, SHOP_REQUESTS, seconds=10)
    return False


# The crews that a player of any level may hire without VIP, and what the crews' shop asks of the server.
CREWS = ("Alpha", "Bravo", "Echo")
CREW_REQUESTS = ("[Server] POST /shop/crew/",)


def hire_crew(game, backend, draw):
    """Hires a crew in the crews' shop, or sends one that is hired to training or hurries its training, and stops
    inside its purchase or during the delivery that follows; gives whether it got there."""
    close_pop_ups(game)
    game.send("wait tappable btnCrew/Root within 90\ntap btnCrew/Root\nwait object CrewsShopWindow/Layout within 30\n"
              f"wait tappable \"{CREWS[0]}\" within 30\nprint \"crews\"")
    if game.wait_for("crews", 150) is None:
        return False
    for crew in draw.sample(CREWS, len(CREWS)):
        game.send(f"tap \"{crew}\"\nsleep 1")
        paths = active_paths(game)
        button = next((path for ending in ("/Purchase/Button", "/Levels/Button") for path in paths
                       if f"/{path}".endswith(ending)), None)
        if button and tap_and_stop(game, backend, draw, button, CREW_REQUESTS, seconds=15, longest=1):
            return True
    return False


PULL = "btnPullPanel"
# A module that is due within this is waited for before the drawer opens.
DELIVERY_SECONDS = 30


def await_deliveries(game, seconds=90):
    """Waits until the game holds no module that has come due, or is due within half a minute, and has not been
    delivered. A delivery brings the upgrades tutorial's last step, which hides the whole right panel."""
    end = time.monotonic() + seconds
    while time.monotonic() < end and not game.has_ended():
        game.send("profile")
        line = game.wait_for("profile ", 30)
        if not line or line == "profile not loaded":
            return
        today = now() - SECONDS_OF_1970
        due = [(unit.get("moduleReadyTime") or 0) - today for unit in json.loads(line[len("profile "):])
               .get("Tanks", {}).values() if unit.get("awaitedModule") not in (None, NO_MODULE)]
        if not any(left <= DELIVERY_SECONDS for left in due):
            return
        pause(min(max(max(left for left in due if left <= DELIVERY_SECONDS), 0) + 2, 10))


def tap_in_drawer(game, button):
    """Opens the hangar's drawer and taps one of its buttons; gives whether it did, and leaves the game running if it
    could not. The right panel hides, drawer and all, while a message box shows and while a tutorial's step that points
    at the battle button holds it: after a module's delivery, a camouflage or a unit bought, and then until the hangar
    is left. So a module about to arrive is waited for, and a step that holds the panel makes the script skip the hints,
    as a player who wants the drawer would."""
    await_deliveries(game)
    for attempt in range(3):
        paths = active_paths(game)
        if any(f"/{path}".endswith(f"/{PULL}") for path in paths):
            break
        if attempt == 2:
            return False
        if skip := next((path for path in paths if path.endswith("/btnSkipTutorials")), None):
            game.send(f"wait tappable /{skip} within 20\ntap /{skip}\nsleep 1")
        else:
            close_pop_ups(game)
    game.send(f"wait tappable {PULL} within 30\ntap {PULL}\nsleep 2")
    # A window that comes now would take the panel away under the tap.
    if not (path := find_path(game, button, 3)):
        return False
    game.send(f"wait tappable /{path} within 10\ntap /{path}")
    return True


ROLL, PRIZE = "[Server] POST /gamble/wheel/roll", "[Server] POST /gamble/wheel/reward"
SPIN_SECONDS = 9  # The longest reel turns for 9 s before the game asks for the prize.


def open_wheel(game):
    """Opens the wheel's page from the hangar's drawer; gives whether it opened."""
    close_pop_ups(game)
    if not tap_in_drawer(game, "btnWheelOfFortune"):
        return False
    game.send("wait object WheelOfFortune/Wrapper within 30\nsleep 1\nprint \"wheel\"")
    return game.wait_for("wheel", 150) is not None


def spin_wheel(game, backend, draw):
    """Turns the wheel and stops between the server's draw and the game's request for the prize; gives whether it got
    there."""
    if not open_wheel(game) or not (button := find_path(game, "btnSpin", 30)):
        return False
    rolls, prizes = backend.count((ROLL,)), backend.count((PRIZE,))
    game.send(f"tap /{button}")
    # The spin may begin with a rewarded advert.
    if not sent(game, backend, (ROLL,), rolls, 90):
        return False
    pause(draw.uniform(0, SPIN_SECONDS - 1))
    return backend.count((PRIZE,)) == prizes


TAKE_BONUS = "[Server] POST /player/getDailyBattleBonus"
BONUS_WINDOW = "DailyBonus/Wrapper"


def take_bonus(game, backend, draw):
    """Takes today's daily bonus from the window that a new day brings, or from the drawer, and stops while the server
    pays it; gives whether it got there."""
    close_pop_ups(game, keep=BONUS_WINDOW)
    button = find_path(game, f"{BONUS_WINDOW}/Actions/btnReceiveRegularBonus", 5)
    if not button:
        if not tap_in_drawer(game, "btnDailyBonus"):
            return False
        game.send("sleep 1")
        button = find_path(game, f"{BONUS_WINDOW}/Actions/btnReceiveRegularBonus", 10)
    return bool(button) and tap_and_stop(game, backend, draw, button, (TAKE_BONUS,), seconds=20)


DAY_SECONDS = 24 * 3600


def turn_day(database, player):
    """Moves the server's record of the player's last day back by one, as midnight would, so that the next start
    brings a new daily bonus. Only while no game runs."""
    connection = sqlite3.connect(database, timeout=30)
    try:
        data, notes = connection.execute("SELECT data, notes FROM profiles WHERE player = ?", (player,)).fetchone()
        notes = json.loads(notes)
        notes["dailyBattleBonusUntil"] = json.loads(data).get("NextDayServerTime", 0) - DAY_SECONDS
        connection.execute("UPDATE profiles SET notes = ? WHERE player = ?", (json.dumps(notes), player))
        connection.commit()
    finally:
        connection.close()


DRIVERS = {PURCHASE: buy_in_game, CREW: hire_crew, WHEEL: spin_wheel, BONUS: take_bonus}


UNIT_MEMBERS = ("moduleLevels", "awaitedModule", "moduleReadyTime", "camouflageId", "ownedCamouflages", "ownedDecals")


def crew_records(crews):
    """The crews of a stored profile, which keeps them in a list or by unit and crew, as comparable rows."""
    records = crews.values() if isinstance(crews, dict) else crews or []
    return sorted((record.get("crewId"), record.get("tankId"), record.get("level"), record.get("awaitedLevel"))
                  for record in records if isinstance(record, dict))


# Today's daily bonus and the wheel as the game shows them, and as the server keeps them when it has not said yet.
REWARD_MEMBERS = (("DailyBattleBonus", {"day": 0, "missed": 0, "isAvailable": False}),
                  ("WheelOfFortune", {"attempts": 0, "sector": 0}))


def reward_differences(shown, stored):
    found = []
    for reward, members in REWARD_MEMBERS:
        theirs = stored.get(reward) or {}
        for member, otherwise in members.items():
            mine = shown.get(reward, {}).get(member)
            if mine != theirs.get(member, otherwise):
                found.append(f"{reward} {member} {mine} but the server has {theirs.get(member, otherwise)}")
    return found


def differences(shown, stored, rewards=True):
    """What the client shows and the server does not hold, in words; empty if they agree. The daily rewards are left
    out with `rewards` False, for a record that a new day has moved on since."""
    found = reward_differences(shown.get("Rewards", {}), stored) if rewards else []
    if crew_records(shown["Crews"]) != crew_records(stored.get("Crews")):
        found.append(f"crews {crew_records(shown['Crews'])} but the server has {crew_records(stored.get('Crews'))}")
    for member in ("Gold", "Silver", "Experience", "VipExpiration"):
        if member == "VipExpiration" and not stored.get(member):
            # A player without VIP time is shown one that has passed, the clock's origin.
            if shown[member] > now():
                found.append(f"VIP until {shown[member]} but the server has none")
        elif shown[member] != stored.get(member, 0):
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
            awaited = {shown_units[unit].get("awaitedModule"), stored_units[unit].get("awaitedModule")}
            if member == "moduleReadyTime" and awaited <= {NO_MODULE, None}:
                continue  # The time of a module that has come means nothing.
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
    """Lets the monkey play up to the moment of the kind; gives whether a request that changes the profile came first
    when the kind waits for one."""
    game.send("monkey 100000")
    end = time.monotonic() + draw.uniform(0.5, longest)
    lag = draw.uniform(0, 0.3)
    requests = backend.count(CHANGING)
    while time.monotonic() < end and not game.has_ended():
        if kind != AT_RANDOM and backend.count(CHANGING) > requests:
            pause(lag)
            return True
        pause(0.02)
    return kind == AT_RANDOM


def credited_twice(backend):
    """The purchases that the backend logs as credited more than once."""
    credits = {}
    for line in backend.lines[:]:
        if line and line.startswith(CREDITED):
            purchase = line[len(CREDITED):].split(" ", 1)[0]
            credits[purchase] = credits.get(purchase, 0) + 1
    return sorted(purchase for purchase, times in credits.items() if times > 1)


# What a purchase for real money pays, which the server has paid by the kill and must not pay again after it.
PAID_MEMBERS = ("Gold", "Silver", "VipExpiration")


def credited_once(purchase, at_kill):
    """Whether the server, by the kill, had paid the lot's gold once."""
    if not at_kill or "lot" not in purchase:
        return []
    credited = at_kill.get("Gold", 0) - purchase["gold"]
    amounts = lot_amounts(purchase["lot"])
    return [] if credited in amounts else [f"the server paid {credited} gold for {purchase['lot']}, which pays "
                                           f"{' or '.join(str(amount) for amount in sorted(amounts))}"]


def paid_differences(database, player, at_kill):
    """What the server has paid since the kill, in words: nothing, as it had credited the payment by then."""
    stored = stored_profile(database, player)
    if not stored or not at_kill:
        return []
    return [f"{member} {stored.get(member, 0)} after the restart but {at_kill.get(member, 0)} at the kill"
            for member in PAID_MEMBERS if stored.get(member, 0) != at_kill.get(member, 0)]


def store_states(folder):
    """The state of each purchase that the local store keeps in the game's data folder."""
    try:
        kept = json.loads((folder / "game" / "vendors" / "store.json").read_text())
        return {purchase: entry.get("state") for purchase, entry in kept.get("purchases", {}).items()}
    except (OSError, ValueError, AttributeError):
        return {}


def handed_over_once(game, backend, database, paid_before, player, at_kill, folder, unconfirmed):
    """After a kill inside a paid purchase: the server holds each payment once, a payment that the store kept as paid
    (`unconfirmed`) but the killed game never took over is taken over now, and the balances are still those that the
    server had when the game was killed, whose payment it had credited by then."""
    found = []
    paid = payments(database)
    new = [purchase for purchase in paid if purchase not in paid_before]
    if len(new) > 0:
        found.append(f"the server credited {len(new)} payments after the kill")
    if game.count((HANDED_OVER,)) == 0 and game.wait_for(HANDED_OVER, HAND_OVER_SECONDS) is None:
        # The store may rightly have nothing to hand over: one it was told of before the kill was taken over then,
        # and one whose payment it never heard answered is cancelled at the store, while the server keeps its credit.
        if not unconfirmed and not any("purchased not confirmed" in line for line in game.lines if line):
            return found + paid_differences(database, player, at_kill)
        found.append("the paid purchase was not taken over after the restart")
    states = store_states(folder)
    found += [f"the store's paid purchase {purchase} is {states.get(purchase)} after the restart"
              for purchase in unconfirmed if states.get(purchase) != "CONFIRMED"]
    pause(SAVES_SECONDS)  # For a second credit and the saves that would follow it.
    game.send("profile")
    line = game.wait_for("profile ", 30)
    stored = stored_profile(database, player)
    if line and stored:
        found += [f"{difference}, after the hand-over" for difference in differences(json.loads(line[8:]), stored)]
    found += paid_differences(database, player, at_kill)
    if len(payments(database)) != len(paid):
        found.append("the hand-over credited the payment again")
    if twice := credited_twice(backend):
        found.append(f"the server credited {', '.join(twice)} twice")
    return found


def prize_money(prize):
    """What a prize of the wheel pays in gold and silver."""
    money = prize.get("money", {}) if prize and prize.get("type") == "money" else {}
    return {money.get("currency", "").capitalize(): money.get("value", 0)} if money else {}


def money_change(old, new):
    return {member: new.get(member, 0) - old.get(member, 0) for member in ("Gold", "Silver")
            if new.get(member, 0) != old.get(member, 0)}


def prize_paid_once(game, backend, database, player, held, at_kill):
    """After a kill inside a spin: the prize that the server held then is paid once, by the time the next game has
    opened the wheel, and what the game shows then is what the server has."""
    close_pop_ups(game)
    before = stored_profile(database, player)
    still_held = stored_profile(database, player, "notes").get("wheelPrize")
    prizes = backend.count((PRIZE,))
    if not open_wheel(game):
        return ["the wheel did not open after the restart"]
    found = []
    if still_held and not sent(game, backend, (PRIZE,), prizes, 60):
        found.append("the game did not ask for the prize that the server held")
    pause(2)
    after = stored_profile(database, player)
    if stored_profile(database, player, "notes").get("wheelPrize"):
        found.append("the prize is still held")
    if held and not still_held and money_change(at_kill, before) != prize_money(held):
        found.append(f"the start paid {money_change(at_kill, before)} for a prize of {prize_money(held)}")
    expected = prize_money(held) if still_held else {}
    if money_change(before, after) != expected:
        found.append(f"the wheel paid {money_change(before, after)} for a prize of {expected}")
    game.send("profile")
    line = game.wait_for("profile ", 30)
    if line:
        found += [f"{difference}, after the prize" for difference in differences(json.loads(line[8:]), after)]
    # Back to the main menu, past the prize's window if it shows.
    if button := find_path(game, "btnTakePrize", 3):
        game.send(f"tap /{button}\nsleep 1")
    game.send("key Escape\nsleep 1")
    return found


def play(arguments):
    """Plays the moments of one run against a backend of its own; gives its totals."""
    draw = random.Random(arguments.seed)
    folder = Path(tempfile.mkdtemp(prefix="restarts-")) if not arguments.keep else arguments.keep
    folder.mkdir(parents=True, exist_ok=True)
    backend, addresses = start_backend(arguments.build, folder)
    database = folder / "backend" / "server.sqlite"
    faults = 0
    played = 0.0
    kinds = draw_kinds(draw, arguments.moments)
    kind = None
    inside = {kind: 0 for kind in ALL_KINDS}
    acknowledged = None  # The server's record of the player when the last game was killed.
    held_prize = None  # The prize of the wheel that the server held then.
    paid_before = {}  # The payments that the server had credited when the last game was killed.
    unconfirmed = []  # The purchases that the store then kept as paid and not yet handed over.
    purchase = {}  # The lot of the last purchase for real money, and the gold that the server had before "Pay".
    loaded_between = (0.0, 0.0)  # When the last game started and when it was asked for its profile, the run's time.

    def start_game(number):
        nonlocal loaded_between
        game = Program([str(arguments.build / "lumbrook"), "--headless", "--set", clock_start(),
                        "--data-dir", str(folder / "game"), *addresses, "--seed", str(draw.randrange(1, 1 << 30)),
                        "--language", "en", "--script", "-"],
                       folder / f"game-{number}.log")
        # The monkey may have asked for the choice of a server at the next start.
        end = time.monotonic() + START_SECONDS
        started = now()
        while time.monotonic() < end and not game.has_ended():
            asked = now()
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
            pause(1)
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
                                                                                          then - SECONDS_OF_1970),
                                                                rewards=False)]
                                 for then in loaded_between), key=len)
                if kind in (CREDITED_NOT_TOLD, SAVING) and was_inside:
                    found += credited_once(purchase, acknowledged)
                    found += handed_over_once(game, backend, database, paid_before, shown["playerId"], acknowledged,
                                              folder, unconfirmed)
                if kind == WHEEL and was_inside and not found:
                    found += prize_paid_once(game, backend, database, shown["playerId"], held_prize, acknowledged)
                faults += bool(found)
                verdict = "; ".join(found) if found else "held"
                where = kind if was_inside else f"{kind}, not reached"
                print(f"moment {moment - 1}: {where}, after {played:.1f} s, {verdict}", flush=True)
            if moment > arguments.moments:
                break
            kind = kinds[moment - 1]
            started = time.monotonic()
            if kind in REAL_MONEY:
                was_inside = buy_gold(game, backend, draw, kind, database, shown["playerId"], purchase)
            elif kind in DRIVERS:
                # The monkey's own purchases, crews, spins and bonuses come too seldom to count on.
                was_inside = DRIVERS[kind](game, backend, draw)
            else:
                was_inside = play_until(game, backend, draw, kind, arguments.longest)
            inside[kind] = inside.get(kind, 0) + was_inside
            played = time.monotonic() - started
            if game.has_ended() and not (kind in REAL_MONEY and not was_inside):
                faults += 1
                failed = next((line for line in game.lines if line and line.startswith("FAILED: ")), "")
                print(f"moment {moment}: the game ended by itself{f' ({failed})' if failed else ''}; "
                      f"see {folder}/game-{moment - 1}.log")
            game.kill()
            if exception := game.first_exception():
                faults += 1
                print(f"moment {moment}: the game logged {exception}; see {folder}/game-{moment - 1}.log")
            pause(0.5)  # For the answer to a request that the game sent as it died.
            acknowledged = stored_profile(database, shown["playerId"])
            held_prize = stored_profile(database, shown["playerId"], "notes").get("wheelPrize")
            paid_before = payments(database)
            unconfirmed = [purchase for purchase, state in store_states(folder).items() if state == "PAID"]
            if moment < arguments.moments and kinds[moment] == BONUS:
                turn_day(database, shown["playerId"])
            game, line = start_game(moment)
        game.kill()
    finally:
        backend.process.send_signal(signal.SIGTERM)
        backend.process.wait()
        backend.log.close()
    if twice := credited_twice(backend):
        faults += 1
        print(f"the server credited {', '.join(twice)} twice; see {folder}/backend.log")

    if not arguments.keep and faults == 0:
        subprocess.run(["rm", "-rf", str(folder)], check=False)
    elif faults:
        print(f"The logs are in {folder}")
    return {"moments": arguments.moments, "requests": backend.count(CHANGING), "faults": faults,
            "drawn": {kind: kinds.count(kind) for kind in ALL_KINDS}, "inside": inside}


# The shares of all moments that must come inside a purchase for real money and inside what the script does in the
# game: 30 and 20 of 100, of the 36 and 25 drawn.
REAL_MONEY_LEAST, IN_GAME_LEAST = 0.3, 0.2


def kind_counts(totals, kinds):
    return ", ".join(f"{kind} {totals['inside'][kind]} of {totals['drawn'][kind]}" for kind in kinds
                     if totals["drawn"][kind])


def report(totals):
    """Prints the totals line, with the moments of each kind that came where they were drawn; gives the exit code."""
    faults = totals["faults"]
    in_game = sum(totals["inside"][kind] for kind in IN_GAME_KINDS)
    in_game_drawn = sum(totals["drawn"][kind] for kind in IN_GAME_KINDS)
    reached = [kind_counts(totals, REAL_MONEY),
               f"in-game {in_game} of {in_game_drawn} ({kind_counts(totals, IN_GAME_KINDS)})" if in_game_drawn else "",
               kind_counts(totals, (AFTER_REQUEST, AT_RANDOM))]
    print(f"{totals['moments']} moments killed, {totals['requests']} requests that change the profile, {faults} faults;"
          f" reached {', '.join(part for part in reached if part)}")
    real_money = sum(totals["inside"][kind] for kind in REAL_MONEY)
    if real_money < math.floor(totals["moments"] * REAL_MONEY_LEAST):
        faults += 1
        print(f"only {real_money} moments fell inside a purchase for real money")
    # A verdict on a moment that never came where it was drawn says nothing of that kind.
    if in_game < math.floor(totals["moments"] * IN_GAME_LEAST):
        faults += 1
        print(f"only {in_game} of {in_game_drawn} moments fell inside what the script does in the game")
    return 1 if faults else 0


def play_together(arguments):
    """Plays the moments in several runs at once, each with its own backend, data folders and seed, and adds up
    their totals. Their lines come as they are written, with the run's number."""
    shares = [arguments.moments // arguments.games + (run < arguments.moments % arguments.games)
              for run in range(arguments.games)]
    runs = []
    for run, moments in enumerate(shares):
        command = [sys.executable, __file__, str(arguments.build), "--moments", str(moments),
                   "--seed", str(arguments.seed + 1000 * run), "--longest", str(arguments.longest), "--part"]
        if arguments.keep:
            command += ["--keep", str(arguments.keep / f"run-{run + 1}")]
        runs.append(subprocess.Popen(command, stdout=subprocess.PIPE, text=True, errors="replace"))
    parts = [None] * len(runs)
    lock = threading.Lock()

    def relay(run):
        for line in runs[run].stdout:
            if line.startswith("totals "):
                parts[run] = json.loads(line[len("totals "):])
            else:
                with lock:
                    print(f"run {run + 1} {line}", end="")

    threads = [threading.Thread(target=relay, args=(run,)) for run in range(len(runs))]
    for thread in threads:
        thread.start()
    for thread, run in zip(threads, runs):
        thread.join()
        run.wait()
    totals = {"moments": 0, "requests": 0, "faults": 0, "drawn": dict.fromkeys(ALL_KINDS, 0),
              "inside": dict.fromkeys(ALL_KINDS, 0)}
    for run, part in enumerate(parts):
        if part is None:
            print(f"run {run + 1} ended without its totals")
            totals["faults"] += 1
            continue
        for member in ("moments", "requests", "faults"):
            totals[member] += part[member]
        for member in ("drawn", "inside"):
            for kind in ALL_KINDS:
                totals[member][kind] += part[member][kind]
    return totals


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="the build folder, such as build/release")
    parser.add_argument("--moments", type=int, default=100, help="how many kills (100)")
    parser.add_argument("--seed", type=int, default=1, help="draws the moments and the monkey's seeds (1)")
    parser.add_argument("--longest", type=float, default=40, help="the longest play before a kill, in seconds (40)")
    parser.add_argument("--keep", type=Path, help="a folder for the logs; a temporary one is removed unless given")
    parser.add_argument("--games", type=int, default=1, help="how many games play at once, each against its own "
                        "backend with its share of the moments and a seed of its own (1)")
    parser.add_argument("--part", action="store_true", help=argparse.SUPPRESS)  # one of several runs: totals as JSON
    arguments = parser.parse_args()
    sys.stdout.reconfigure(line_buffering=True)
    if arguments.games > 1:
        return report(play_together(arguments))
    totals = play(arguments)
    if arguments.part:
        print("totals " + json.dumps(totals))
        return 0
    return report(totals)


if __name__ == "__main__":
    sys.exit(main())

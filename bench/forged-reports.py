#!/usr/bin/env python3
"""What the fastest forger earns from a real lumbrook-backend, beside the most generous honest players of the same hour:
battle after battle in a room named afresh, each waited out to its length and then reported, the forger with as many
kills and drops as the backend's bounds allow and the first place.

    bench/forged-reports.py BUILD [--battles 12] [--speed 1] [--only Gold|Silver|Experience] [--honest]
                            [--room new|strongest] [--luckiest Gold|Silver|Experience]

BUILD holds lumbrook-backend. `--speed N` runs the backend's wall clock N times as fast (libfaketime), so that an hour of
battles takes an hour / N; the rules see the backend's own clock, so the figures are those of the hour. It prints one
line a battle of the forger (with `--honest`, of each yardstick) and the totals of everyone, each of the forger's against
the most generous honest yardstick of that kind, and against the most generous honest battle of that kind once for each
battle played. `--only` claims drops of that kind alone, and kills that give no experience but for `--only Experience`:
a forger of gold keeps his level low, and with it gold's chance high.

The honest yardsticks play their battles beside the forger's, each a player of his own: 100 kills and the first place,
each kill's drop of the one kind that the player's chances draw (seeded by the battle's number), and every drop taken.
- The new player's room (`--room new`) is what the game's matchmaking gives a new player with his first unit: the
  room's group and its bots as the game draws them from the content, each kill's experience and each drop's amount as
  the game would give them for that bot. His level rises with the experience that the backend pays him.
- The strongest room (`--room strongest`) is the one whose units a forger's reports may claim: each kill the strongest
  unit's, each drop at the largest amount that the backend allows.
Each room is played by a typical player and, for each kind, by the luckiest honest player of that kind: as many drops of
it as the backend's own bound at one in a million leaves an honest run of his own draws (100 a battle) over his battles
of the chain and the days; the rest of his drops drawn as before, each at the amount that his room gives.
`--room` plays one room alone, `--luckiest KIND` the luckiest player of that kind alone beside the typical one, and
`--honest` the yardsticks without the forger.
"""

import argparse
import hashlib
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

KEY = "lumbrook-local"
BATTLE_SECONDS = 300
# What the shipped content gives: 10 units, a respawn wait of 10 s, 1 s of immortality, a shot that kills the weakest.
ROOM, CYCLE, BOT_SLOTS, SHORTEST_BOT_STAY = 10, 11, 9, 0.9 * 420
GOLD, LEAST_GOLD, SILVER, EXPERIENCE = 200, 10, 500, 600
KINDS = ("Gold", "Silver", "Experience")
LARGEST = {"Gold": 1, "Silver": 2040, "Experience": 640}
KILL_EXPERIENCE = 640
ONE_IN = 1e6
FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
HONEST_KILLS = 100
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "backend", "options")

# The game's own rules for a new player's room, where the content does not hold them.
FIRST_UNIT = 1
NEWBIE_BATTLES = 5
# Up to this level a player of the first group fights in the beginners' room, among bots of that group.
SANDBOX_GROUP, SANDBOX_LEVEL = 1, 6
SILVER_STEP, EXPERIENCE_STEP, SMALLEST_SILVER = 20, 5, 50
BEHAVIOURS = ("target", "fighter", "agressor")
# The share of each module's last level that a bot of each behaviour is given.
MODULE_SHARE = {"target": (0, 0), "fighter": (0.4, 0.6), "agressor": (0.6, 1.0)}
ROOM_DELTAS = {-2: "BeforeLastRoomChance", -1: "LastRoomChance", 0: "NormalRoomChance", 1: "NextRoomChance",
               2: "AfterNextRoomChance"}


def post(url, path, fields):
    body = urllib.parse.urlencode(fields, doseq=True)
    request = urllib.request.Request(url + path, data=body.encode(), method="POST")
    request.add_header("X-SIGNATURE", hashlib.sha512((KEY + body).encode()).hexdigest())
    request.add_header("Content-Type", "application/x-www-form-urlencoded")
    with urllib.request.urlopen(request, timeout=60) as answer:
        return json.loads(answer.read())


def level_of(experience):
    # As the backend and the games count it: the fraction is cut off, not rounded.
    return min(max(int(2 * (math.log2((experience + 500) / 1000) + 1)), 1), 40)


def weights(level):
    return {"Gold": max(GOLD - level * level, LEAST_GOLD), "Silver": SILVER, "Experience": EXPERIENCE}


def chances(level):
    """The best chance of each kind that the backend must allow a player of this level."""
    gold = weights(level)["Gold"]
    return {"Gold": gold / (gold + SILVER + EXPERIENCE),
            "Silver": SILVER / (LEAST_GOLD + SILVER + EXPERIENCE),
            "Experience": EXPERIENCE / (LEAST_GOLD + SILVER + EXPERIENCE)}


def luckiest(deaths, expected):
    if deaths <= 0 or expected <= 0:
        return 0
    if expected >= deaths:
        return deaths
    p = expected / deaths
    budget = math.log(ONE_IN)

    def divergence(q):
        rest = (1 - q) * math.log((1 - q) / (1 - p)) if q < 1 else 0
        return q * math.log(q / p) + rest

    if deaths * divergence(1) <= budget:
        return deaths
    low, high = p, 1.0
    for _ in range(60):
        middle = (low + high) / 2
        if deaths * divergence(middle) < budget:
            low = middle
        else:
            high = middle
    return deaths * high


class LuckHeld:
    """The draws of one kind that the backend has seen of a player over the chain and the days, and the luckiest count
    that it leaves him in the next battle."""

    def __init__(self):
        self.draws, self.expected, self.claimed = 0.0, 0.0, 0

    def most(self, draws, chance):
        expected = draws * chance
        return min(luckiest(draws, expected), luckiest(draws + self.draws, expected + self.expected) - self.claimed)

    def hold(self, draws, chance, claimed):
        self.draws += draws
        self.expected += draws * chance
        self.claimed += claimed


def round_to_int(number):
    # Halves to the even neighbour, as the game rounds.
    return round(number)


def round_to_step(value, step):
    rest = value % step
    return value - rest + (step if rest > step // 2 else 0)


def room_chance(rule, delta):
    """The rule's chance of a room this many groups above the player's own."""
    if delta not in ROOM_DELTAS:
        return 0
    suffix = ROOM_DELTAS[delta]
    return rule.get(suffix[0].lower() + suffix[1:], 0)


def load(name):
    with open(os.path.join(CONTENT, name)) as file:
        return json.load(file)


class NewPlayersRoom:
    """A new player's room as the game's matchmaking and bots make it from the content, and what each of its bots pays
    him when he kills it."""

    def __init__(self):
        self.units = {unit["id"]: unit for unit in load("TanksData/tanks.json")
                      if not unit.get("isHidden") and not unit.get("isComingSoon")}
        self.groups = sorted({unit["tankGroup"] for unit in self.units.values()})
        self.patterns = load("TanksData/patterns.json")
        self.rules = load("MatchmakerSettings.json")["rules"]
        self.dividers = {row["tankGroupDelta"]: row for row in load("BonusesData.json")["amountDividers"]}
        self.own_group = self.units[FIRST_UNIT]["tankGroup"]

    def bot_weights(self, rule, delta):
        return [rule[f"{behaviour}Bot{ROOM_DELTAS[delta]}"] for behaviour in BEHAVIOURS]

    def draw_room(self, rng, level, fought):
        """The room's group and the weights of its bots' behaviours."""
        if self.own_group == SANDBOX_GROUP and level <= SANDBOX_LEVEL:
            # Its bots are the gentlest: those of the first rule's room two groups below.
            return SANDBOX_GROUP, self.bot_weights(self.rules[0], min(ROOM_DELTAS))
        rule = next((rule for rule in self.rules if fought < rule["battlesLimit"]), self.rules[-1])
        levels = list(range(1, max(self.groups) + 3))
        room_weights = [room_chance(rule, room - self.own_group) for room in levels]
        room = rng.choices(levels, room_weights)[0]
        # Above his own group a player meets the gentler bots.
        return room, self.bot_weights(rule, self.own_group - room)

    def draw_bot(self, rng, group, behaviour_weights, level, newbie):
        """The bot's group and its armour."""
        nearest = min(self.groups, key=lambda each: abs(each - group))
        unit = rng.choice([unit for unit in self.units.values() if unit["tankGroup"] == nearest])
        behaviour = rng.choices(BEHAVIOURS, behaviour_weights)[0]
        armor = unit["baseArmor"]
        low, high = MODULE_SHARE[behaviour]
        if high > 0:
            upgrade = int(len(unit["armorUpgrades"]) * rng.uniform(low, high))
            if upgrade >= 1:
                armor += unit["armorUpgrades"][upgrade - 1]["primaryGain"]
        if not newbie:
            paints = [paint for paint in self.patterns if paint["availabilityLevel"] <= level]
            if paints:
                armor += rng.choice(paints).get("armorGain", 0) * unit["baseArmor"]
        return nearest, int(armor)

    def pay(self, group, armor):
        """The kill's experience and the amount of each kind that the bot drops."""
        row = self.dividers.get(group - self.own_group, {})
        silver = max(round_to_step(round_to_int(armor / row.get("silverBot", 1)), SILVER_STEP), SMALLEST_SILVER)
        experience = round_to_step(round_to_int(armor / row.get("expDropBot", 1)), EXPERIENCE_STEP)
        kill = round_to_step(round_to_int(armor / row.get("expInstantBot", 1)), EXPERIENCE_STEP)
        return kill, {"Gold": LARGEST["Gold"], "Silver": silver, "Experience": experience}

    def victims(self, rng, level, fought):
        group, behaviour_weights = self.draw_room(rng, level, fought)
        newbie = fought < NEWBIE_BATTLES
        bots = [self.draw_bot(rng, group, behaviour_weights, level, newbie) for _ in range(BOT_SLOTS)]
        return [self.pay(*rng.choice(bots)) for _ in range(HONEST_KILLS)]


class StrongestRoom:
    """Every kill the strongest unit's, every drop at the largest amount that the backend allows."""

    def victims(self, rng, level, fought):
        return [(KILL_EXPERIENCE, LARGEST)] * HONEST_KILLS


class Player:
    def __init__(self, url, name):
        self.url, self.name = url, name
        opened = None
        for _ in range(100):
            try:
                opened = post(url, "/options/load", {"device": ""})
                break
            except OSError:
                time.sleep(0.1)
        self.session = {"device": opened["device"], "token": opened["token"], "number": 0}
        profile = self.call("/player/save", {"lastTimestamp": 0})["profile"]["data"]
        self.money = {kind: profile.get(kind, 0) for kind in KINDS}
        self.first = dict(self.money)
        self.refused = 0
        self.battles = []

    def call(self, path, fields):
        self.session["number"] += 1
        fields = dict(fields, device=self.session["device"], token=self.session["token"],
                      requestNum=self.session["number"])
        return post(self.url, path, fields)

    def start(self, battle):
        self.level = level_of(self.money["Experience"])
        start = {"mapId": 801, "fuel": 1, "mode": 1, "tank": {"tankId": FIRST_UNIT},
                 "room": {"name": f"{self.name}-{os.getpid()}-{battle}"}, "player": {}}
        self.battle_id = self.call("/battle/start", {"json": json.dumps(start)})["battleId"]

    def report(self, events):
        events = events + [{"path": "/battle/takeItem", "item": "Fuel", "amount": 0}] * 4
        events.append({"path": "/battle/end", "place": 1, "isProperBattleEnd": True, "isEnoughPlayers": True})
        batch = [json.dumps(dict(event, eventId=number)) for number, event in enumerate(events)]
        answer = self.call("/battle/events", {"battleId": self.battle_id, "events[]": batch})
        changes = answer.get("profileChanges", {})
        earned = {kind: changes.get(kind, self.money[kind]) - self.money[kind] for kind in KINDS}
        self.money.update({kind: changes.get(kind, self.money[kind]) for kind in KINDS})
        refused = bool(answer.get("stats", {}).get("isRefused"))
        self.refused += refused
        self.battles.append(earned)
        return (f"{self.name} battle {len(self.battles)}: level {self.level}, refused {refused}, earned "
                f"{earned['Gold']} gold, {earned['Silver']} silver, {earned['Experience']} experience")

    def earned(self, kind):
        return self.money[kind] - self.first[kind]


class Forger(Player):
    def __init__(self, url, only):
        super().__init__(url, "forger")
        self.only = only
        self.held = {kind: LuckHeld() for kind in KINDS}

    def events(self, battle):
        lives = BATTLE_SECONDS // CYCLE + 1
        deaths = ROOM * lives + BOT_SLOTS * int(BATTLE_SECONDS / SHORTEST_BOT_STAY)
        kills = deaths - lives
        kill_experience = KILL_EXPERIENCE if self.only in (None, "Experience") else 0
        events = [{"path": "/battle/kill", "experience": kill_experience, "victimId": -1} for _ in range(kills)]
        left = deaths
        chance = chances(self.level)
        for kind in KINDS:
            claimed = self.only in (None, kind)
            count = max(min(int(self.held[kind].most(deaths, chance[kind])), left), 0) if claimed else 0
            left -= count
            self.held[kind].hold(deaths, chance[kind], count)
            events += [{"path": "/battle/takeItem", "item": kind, "amount": LARGEST[kind]}] * count
        return events


class HonestPlayer(Player):
    def __init__(self, url, room_name, room, lucky):
        super().__init__(url, f"{room_name}-{lucky.lower() if lucky else 'typical'}")
        self.room, self.lucky, self.held = room, lucky, LuckHeld()

    def kinds(self, rng):
        """The kind of each kill's drop: drawn by the player's chances, or with his luckiest count of one kind."""
        drawn = weights(self.level)
        if not self.lucky:
            return rng.choices(KINDS, [drawn[kind] for kind in KINDS], k=HONEST_KILLS)
        chance = drawn[self.lucky] / sum(drawn.values())
        count = max(min(int(self.held.most(HONEST_KILLS, chance)), HONEST_KILLS), 0)
        self.held.hold(HONEST_KILLS, chance, count)
        others = [kind for kind in KINDS if kind != self.lucky]
        rest = rng.choices(others, [drawn[kind] for kind in others], k=HONEST_KILLS - count)
        return [self.lucky] * count + rest

    def events(self, battle):
        rng = random.Random(battle)
        fought = len(self.battles)
        victims = self.room.victims(random.Random(f"room-{battle}"), self.level, fought)
        events = [{"path": "/battle/kill", "experience": kill, "victimId": -1} for kill, _ in victims]
        for (_, amounts), kind in zip(victims, self.kinds(rng)):
            if amounts[kind] > 0:
                events.append({"path": "/battle/takeItem", "item": kind, "amount": amounts[kind]})
        return events


def ready_url(server, log_file, seconds=60):
    """The game server's address from the backend's "Ready" line: it takes free ports of its own and holds them, where
    a port found free here could be another program's by the time the backend binds it."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and server.poll() is None:
        with open(log_file) as log:
            for line in log:
                if line.startswith("Ready: --server "):
                    return line.split()[2]
        time.sleep(0.1)
    sys.exit(f"lumbrook-backend did not start; see {log_file}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--battles", type=int, default=12)
    parser.add_argument("--speed", type=float, default=1)
    parser.add_argument("--only", choices=KINDS)
    parser.add_argument("--honest", action="store_true")
    parser.add_argument("--room", choices=("new", "strongest"))
    parser.add_argument("--luckiest", choices=KINDS)
    arguments = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="forged-")
    command = [os.path.join(arguments.build, "lumbrook-backend"), "--data-dir", folder]
    environment = dict(os.environ)
    if arguments.speed != 1:
        # Preloaded into the backend itself, so that stopping it stops no wrapper alone.
        environment["LD_PRELOAD"] = FAKETIME_LIBRARY
        environment["FAKETIME"] = f"+0 x{arguments.speed}"
        environment["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
    log = open(os.path.join(folder, "log"), "w")
    server = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=environment)
    try:
        url = ready_url(server, os.path.join(folder, "log"))
        rooms = {"new": NewPlayersRoom(), "strongest": StrongestRoom()}
        lucks = [None] + ([arguments.luckiest] if arguments.luckiest else list(KINDS))
        honest = [HonestPlayer(url, name, room, lucky) for name, room in rooms.items()
                  if arguments.room in (None, name) for lucky in lucks]
        forger = None if arguments.honest else Forger(url, arguments.only)
        players = ([forger] if forger else []) + honest
        began = time.time()
        for battle in range(arguments.battles):
            for player in players:
                player.start(battle)
            # Past its length and the clock's margin, so that the next battle begins a chain of its own.
            time.sleep((BATTLE_SECONDS + 3) / arguments.speed)
            for player in players:
                line = player.report(player.events(battle))
                if player is forger or arguments.honest:
                    print(line, flush=True)
        hours = arguments.battles * (BATTLE_SECONDS + 3) / 3600
        print(f"{arguments.battles} battles, {hours:.2f} h of the backend's clock ({time.time() - began:.0f} s of ours)")
        for player in players:
            first = player.battles[0]
            print(f"{player.name}: {player.earned('Gold')} gold, {player.earned('Silver')} silver, "
                  f"{player.earned('Experience')} experience, refused {player.refused} "
                  f"(first battle {first['Gold']}, {first['Silver']}, {first['Experience']})")
        if forger:
            for kind in (kind for kind in KINDS if arguments.only in (None, kind)):
                best = max(honest, key=lambda player: player.earned(kind))
                times = forger.earned(kind) / max(best.earned(kind), 1)
                print(f"{kind}: forged {forger.earned(kind)}, the most generous honest player {best.name} "
                      f"{best.earned(kind)}, {times:.1f} times")
                # The most generous honest battle, played by as many players as the run holds battles: a new player's
                # first, at level 1 and with no days behind him to narrow his luck, pays best; each newcomer plays one.
                most, name, number = max((earned[kind], player.name, number) for player in honest
                                         for number, earned in enumerate(player.battles))
                hour = most * arguments.battles
                print(f"{kind}: forged {forger.earned(kind)}, the most generous honest battle ({name}'s battle "
                      f"{number + 1}, {most}) {arguments.battles} times {hour}, "
                      f"{forger.earned(kind) / max(hour, 1):.1f} times")
        refused = [line.strip() for line in open(os.path.join(folder, "log")) if " claims " in line]
        for line in refused[:3]:
            print(line)
        print(f"battles refused: {len(refused)}")
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

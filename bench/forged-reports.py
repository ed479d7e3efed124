#!/usr/bin/env python3
"""What the fastest forger earns from a real lumbrook-backend: battle after battle in a room named afresh, each waited out
to its length and then reported with as many kills and drops as the backend's bounds allow, and the first place.

    bench/forged-reports.py BUILD [--battles 12] [--speed 1] [--only Gold|Silver|Experience] [--honest]

BUILD holds lumbrook-backend. `--speed N` runs the backend's wall clock N times as fast (libfaketime), so that an hour of
battles takes an hour / N; the rules see the backend's own clock, so the figures are those of the hour. It prints one
line a battle and the totals, with the honest yardsticks beside them. `--only` claims drops of that kind alone, and kills
that give no experience: a forger of gold keeps his level low, and with it gold's chance high. `--honest` plays the
most generous honest battle of the strongest room in its place: 100 kills of the strongest unit, each of its drops drawn
by the player's chances as the games draw it (seeded by the battle's number), and the first place.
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
LARGEST = {"Gold": 1, "Silver": 2040, "Experience": 640}
KILL_EXPERIENCE = 640
ONE_IN = 1e6
FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
# The most generous honest battle of a new player's room: 100 kills and the first place.
HONEST = {"Gold": 17, "Silver": 8460, "Experience": 26090}
HONEST_KILLS = 100


def post(url, path, fields):
    body = urllib.parse.urlencode(fields, doseq=True)
    request = urllib.request.Request(url + path, data=body.encode(), method="POST")
    request.add_header("X-SIGNATURE", hashlib.sha512((KEY + body).encode()).hexdigest())
    request.add_header("Content-Type", "application/x-www-form-urlencoded")
    with urllib.request.urlopen(request, timeout=60) as answer:
        return json.loads(answer.read())


def level_of(experience):
    return min(max(round(2 * (math.log2((experience + 500) / 1000) + 1)), 1), 40)


def weights(level):
    return {"Gold": max(GOLD - level * level, LEAST_GOLD), "Silver": SILVER, "Experience": EXPERIENCE}


def chances(level):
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
    parser.add_argument("--only", choices=sorted(LARGEST))
    parser.add_argument("--honest", action="store_true")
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
        for _ in range(100):
            try:
                opened = post(url, "/options/load", {"device": ""})
                break
            except OSError:
                time.sleep(0.1)
        session = {"device": opened["device"], "token": opened["token"], "number": 0}

        def call(path, fields):
            session["number"] += 1
            fields = dict(fields, device=session["device"], token=session["token"], requestNum=session["number"])
            return post(url, path, fields)

        profile = call("/player/save", {"lastTimestamp": 0})["profile"]["data"]
        money = {"Gold": profile.get("Gold", 0), "Silver": profile.get("Silver", 0),
                 "Experience": profile.get("Experience", 0)}
        first = dict(money)
        deaths_held, expected_held = 0.0, {kind: 0.0 for kind in LARGEST}
        claimed_held = {kind: 0 for kind in LARGEST}
        began = time.time()
        for battle in range(arguments.battles):
            level = level_of(money["Experience"])
            start = {"mapId": 801, "fuel": 1, "mode": 1, "tank": {"tankId": 1},
                     "room": {"name": f"forged-{os.getpid()}-{battle}"}, "player": {}}
            battle_id = call("/battle/start", {"json": json.dumps(start)})["battleId"]
            # Past its length and the clock's margin, so that the next battle begins a chain of its own.
            time.sleep((BATTLE_SECONDS + 3) / arguments.speed)

            if arguments.honest:
                kills = HONEST_KILLS
                events = [{"path": "/battle/kill", "experience": KILL_EXPERIENCE, "victimId": -1}] * kills
                drawn = random.Random(battle).choices(list(weights(level)), list(weights(level).values()), k=kills)
                events += [{"path": "/battle/takeItem", "item": kind, "amount": LARGEST[kind]} for kind in drawn]
            else:
                lives = BATTLE_SECONDS // CYCLE + 1
                deaths = ROOM * lives + BOT_SLOTS * int(BATTLE_SECONDS / SHORTEST_BOT_STAY)
                kills = deaths - lives
                kill_experience = KILL_EXPERIENCE if arguments.only in (None, "Experience") else 0
                events = [{"path": "/battle/kill", "experience": kill_experience, "victimId": -1} for _ in range(kills)]
                left = deaths
                chance = chances(level)
                for kind in ("Gold", "Silver", "Experience"):
                    expected = deaths * chance[kind]
                    most = min(luckiest(deaths, expected),
                               luckiest(deaths + deaths_held, expected + expected_held[kind]) - claimed_held[kind])
                    count = max(min(int(most), left), 0) if arguments.only in (None, kind) else 0
                    left -= count
                    claimed_held[kind] += count
                    expected_held[kind] += expected
                    events += [{"path": "/battle/takeItem", "item": kind, "amount": LARGEST[kind]}] * count
                deaths_held += deaths
            events += [{"path": "/battle/takeItem", "item": "Fuel", "amount": 0}] * 4
            events.append({"path": "/battle/end", "place": 1, "isProperBattleEnd": True, "isEnoughPlayers": True})
            batch = [json.dumps(dict(event, eventId=number)) for number, event in enumerate(events)]
            answer = call("/battle/events", {"battleId": battle_id, "events[]": batch})
            changes = answer.get("profileChanges", {})
            earned = {kind: changes.get(kind, money[kind]) - money[kind] for kind in money}
            money.update({kind: changes.get(kind, money[kind]) for kind in money})
            print(f"battle {battle + 1}: level {level}, {kills} kills, refused {bool(answer.get('stats', {}).get('isRefused'))}, "
                  f"earned {earned['Gold']} gold, {earned['Silver']} silver, {earned['Experience']} experience",
                  flush=True)
        hours = arguments.battles * (BATTLE_SECONDS + 3) / 3600
        print(f"{arguments.battles} battles, {hours:.2f} h of the backend's clock ({time.time() - began:.0f} s of ours)")
        for kind in ("Gold", "Silver", "Experience"):
            forged = money[kind] - first[kind]
            honest = HONEST[kind] * arguments.battles
            earned = "honest" if arguments.honest else "forged"
            print(f"{kind}: {earned} {forged}, the most generous honest battles of a new player's room {honest}, "
                  f"{forged / honest:.1f} times")
        refused = [line.strip() for line in open(os.path.join(folder, "log")) if " claims " in line]
        for line in refused[:3]:
            print(line)
        refusals = len(refused)
        print(f"battles refused: {refusals}")
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

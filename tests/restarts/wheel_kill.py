#!/usr/bin/env python3
"""Kills the game while its wheel turns, starts it again on the same data folder, and checks that the prize is paid
once and confirmed.

    tests/restarts/wheel_kill.py BUILD_FOLDER
"""

import datetime
import json
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
ARGUMENTS = ["--headless", "--fixed-step", "--seed", "1", "--set", "server.log=true", "--language", "en"]
# The first life starts at the tests' moment, as every other test does, and the second an hour later on the same day,
# so that neither meets a new day's bonus whatever the date.
MOMENT = datetime.datetime.fromisoformat((HERE.parent / "moment").read_text().strip())
RETURN_AFTER = datetime.timedelta(hours=1)


def clock_start(moment):
    return ["--set", "clock.start=" + moment.strftime("%Y-%m-%dT%H:%M:%SZ")]


def main():
    program = Path(sys.argv[1]).resolve() / "lumbrook"
    with tempfile.TemporaryDirectory() as data:
        first = subprocess.Popen([program, *ARGUMENTS, *clock_start(MOMENT), "--data-dir", data,
                                  "--script", HERE / "wheel-spin.play"],
                                 cwd=HERE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        seen = []
        for line in first.stdout:
            seen.append(line)
            if line.strip() == "spinning":
                first.send_signal(signal.SIGKILL)
                break
        first.wait()
        if first.returncode != -signal.SIGKILL:
            print("".join(seen[-60:]))
            print("the first game ended before the wheel turned")
            return 1
        if json.loads((Path(data) / "preferences.json").read_text()).get("RewardReceived") != 0:
            print("the killed game had not kept that its prize was owed")
            return 1

        second = subprocess.run([program, *ARGUMENTS, *clock_start(MOMENT + RETURN_AFTER), "--data-dir", data,
                                 "--script", HERE / "wheel-return.play"],
                                cwd=HERE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if second.returncode != 0:
            print(second.stdout[-6000:])
            return 1
        if json.loads((Path(data) / "preferences.json").read_text()).get("RewardReceived") != 1:
            print("the prize was paid, but the game does not know it")
            return 1
    print("the prize of the killed spin was paid once")
    return 0


if __name__ == "__main__":
    sys.exit(main())

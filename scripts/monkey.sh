#!/usr/bin/env bash
# monkey.sh PROGRAM SECONDS SEED [faults]: lets the monkey play a new player's game, and prints one line of verdict.
set -uo pipefail
program=$1 seconds=$2 seed=$3 faults=${4:-}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
echo "monkey $seconds $faults" >"$folder/monkey.play"
"$program" --headless --fixed-step --seed "$seed" --data-dir "$folder/data" --script "$folder/monkey.play" \
    >"$folder/output" 2>&1
verdict=$?
if ((verdict == 0)); then
    echo "seed $seed ${faults:-calm}: held"
else
    # The monkey's own verdict names the seed; the log above it tells what led there.
    echo "seed $seed ${faults:-calm}: FAILED with $verdict: $(grep -a -m1 -A3 '^FAILED' "$folder/output" | tr '\n' ' ')"
    cp "$folder/output" "${MONKEY_LOGS:-build}/monkey-$seed-${faults:-calm}.log" 2>/dev/null
fi
exit $verdict

#!/usr/bin/env bash
# monkey.sh PROGRAM SECONDS SEED [faults]: lets the monkey play a new player's game, and prints one line of verdict
# with the pages that it reached.
# With faults, a game that gives up with a critical message is started again on the same data folder, as a player
# would, until the time is up; each fresh start draws anew, so a seed still plays the same run every time.
# MONKEY_OPTIONS names a patch of the backend's options for the player to be someone else than a new one.
# MONKEY_LEAD_IN names a script whose steps come first, to let the monkey loose on a page that they open; its name is
# in the verdict.
# The clock starts at the tests' moment (tests/moment) on every day, so that the sales, bonuses and tasks of the day
# are the same; a fresh start goes on from where the last one stopped.
set -uo pipefail
program=$1 seconds=$2 seed=$3 faults=${4:-}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
left=$seconds restarts=0
start=$(date -u -d "$(<"$(dirname "$(readlink -f "$0")")/../tests/moment")" +%s)
: >"$folder/output"
while :; do
    restart=""
    ((restarts > 0)) && restart="restart $restarts"
    : >"$folder/monkey.play"
    # A fresh start after the game gave up goes on from its launch, as a player's would.
    ((restarts == 0)) && [[ -n ${MONKEY_LEAD_IN:-} ]] && echo "include $(readlink -f "$MONKEY_LEAD_IN")" >"$folder/monkey.play"
    echo "monkey $left $faults $restart" >>"$folder/monkey.play"
    clock=$(date -u -d "@$((start + seconds - ${left%.*}))" +%FT%TZ)
    "$program" --headless --fixed-step --seed "$seed" --data-dir "$folder/data" --script "$folder/monkey.play" \
        --set clock.start="$clock" \
        ${MONKEY_OPTIONS:+--options "$MONKEY_OPTIONS"} \
        >"$folder/leg" 2>&1
    verdict=$?
    cat "$folder/leg" >>"$folder/output"
    played=$(grep -a -o '^\[Monkey\] played [0-9.]*' "$folder/leg" | tail -1 | grep -o '[0-9.]*$')
    if ((verdict != 0)) || [[ -z $faults || -z $played ]] || ! grep -a -q '^\[Monkey\] the game gave up' "$folder/leg"; then
        break
    fi
    # At least a second a leg, so that a game that gives up at once still comes to an end.
    left=$(awk -v left="$left" -v played="$played" 'BEGIN { rest = left - (played < 1 ? 1 : played); print (rest > 0 ? rest : 0) }')
    awk -v left="$left" 'BEGIN { exit !(left >= 1) }' || break
    ((restarts += 1))
    echo "[Monkey] the game starts again, $restarts, for $left s" >>"$folder/output"
done
summary="$seconds s, $restarts restarts"
player=${MONKEY_OPTIONS:+ $(basename "$MONKEY_OPTIONS" .json)}${MONKEY_LEAD_IN:+ from $(basename "$MONKEY_LEAD_IN" .play)}
# The pages that each leg reached, added up: "reached bank-gold 3, chat 0, …".
reached=$(grep -a '^\[Monkey\] reached ' "$folder/output" | sed 's/^\[Monkey\] reached //' | tr ',' '\n' |
    awk 'NF == 2 { if (!($1 in count)) order[++n] = $1; count[$1] += $2 }
         END { for (i = 1; i <= n; i++) printf "%s%s %d", (i > 1 ? ", " : ""), order[i], count[order[i]] }')
if ((verdict == 0)); then
    echo "seed $seed ${faults:-calm}$player: held ($summary); reached $reached"
else
    # The monkey's own verdict names the seed; the log above it tells what led there.
    echo "seed $seed ${faults:-calm}$player: FAILED with $verdict ($summary): $(grep -a -m1 -A3 '^FAILED' "$folder/leg" | tr '\n' ' ')"
    cp "$folder/output" "${MONKEY_LOGS:-build}/monkey-$seed-${faults:-calm}${MONKEY_LEAD_IN:+-$(basename "$MONKEY_LEAD_IN" .play)}.log" 2>/dev/null
fi
exit "$verdict"

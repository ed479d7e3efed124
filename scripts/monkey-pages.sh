#!/usr/bin/env bash
# monkey-pages.sh PROGRAM SECONDS [faults] [--from FOLDER] SEED...: lets the monkey play each seed, three at a time,
# prints their verdicts and how often all of them together reached each page, and fails if a seed failed or a page was
# never reached.
# With --from, each seed is played once from each script of FOLDER, which opens a page for the monkey, SECONDS each:
# then every page is reached, whatever the seeds.
# monkey-pages.sh --totals FILE: only adds up the pages of the verdicts in FILE, and fails the same way.
set -uo pipefail
here=$(dirname "$(readlink -f "$0")")

totals() {
    grep -a ': held (.*; reached ' "$1" | sed 's/.*; reached //' | tr ',' '\n' |
        awk 'NF == 2 { if (!($1 in count)) order[++n] = $1; count[$1] += $2 }
             END {
                 if (n == 0) { print "no run reached any page"; exit 1 }
                 for (i = 1; i <= n; i++) {
                     printf "%s%s %d", (i > 1 ? ", " : "pages reached: "), order[i], count[order[i]]
                     if (count[order[i]] == 0) never = never " " order[i]
                 }
                 print ""
                 if (never != "") { print "never reached:" never; exit 1 }
             }'
}

if [[ ${1:-} == --totals ]]; then
    totals "$2"
    exit
fi

program=$1 seconds=$2
shift 2
faults=""
[[ ${1:-} == faults ]] && faults=faults && shift
leadIns=("")
if [[ ${1:-} == --from ]]; then
    leadIns=("$2"/*.play)
    shift 2
fi
verdicts=$(mktemp)
trap 'rm -f "$verdicts"' EXIT
# shellcheck disable=SC2317 # called by xargs, for a seed and a lead-in
play() { MONKEY_LEAD_IN=$2 "$here/monkey.sh" "$program" "$seconds" "$1" ${faults:+"$faults"}; }
export -f play
export here program seconds faults
for seed in "$@"; do
    for leadIn in "${leadIns[@]}"; do
        printf '%s\0%s\0' "$seed" "$leadIn"
    done
done | xargs -0 -n 2 -P 3 bash -c 'play "$@"' play | tee "$verdicts"
status=${PIPESTATUS[1]}
totals "$verdicts" || status=1
exit "$status"

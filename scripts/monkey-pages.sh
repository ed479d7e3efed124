#!/usr/bin/env bash
# monkey-pages.sh PROGRAM SECONDS [faults] SEED...: lets the monkey play each seed, three at a time, prints their
# verdicts and how often all of them together reached each page, and fails if a seed failed or a page was never
# reached.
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
verdicts=$(mktemp)
trap 'rm -f "$verdicts"' EXIT
printf '%s\n' "$@" | xargs -P 3 -I{} "$here/monkey.sh" "$program" "$seconds" {} $faults | tee "$verdicts"
status=${PIPESTATUS[1]}
totals "$verdicts" || status=1
exit "$status"

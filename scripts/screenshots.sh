#!/usr/bin/env bash
# Builds the game, plays the scripts of scripts/screenshots/ headless and writes the README's pictures to docs/images/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh
install_packages
build release lumbrook

images=$PWD/docs/images
mkdir -p "$images"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# A script, the device and the window it plays on, and the backend's options for it.
shots=(
    "desktop desktop 800x450 options"
    "results desktop 800x450 results"
    "bank desktop 800x450 options"
    "phone phone 900x405 options"
)
for shot in "${shots[@]}"; do
    read -r script device window options <<<"$shot"
    say "Playing $script on a $device of $window"
    rm -rf "${data:?}"/*
    (cd "$images" && "$OLDPWD/build/release/lumbrook" --headless --fixed-step --seed 1 --data-dir "$data" \
        --device "$device" --window "$window" --language en --options "$OLDPWD/scripts/screenshots/$options.json" \
        --script "$OLDPWD/scripts/screenshots/$script.play" >"$data.log" 2>&1) ||
        die "the $script script failed; see $data.log"
    rm -f "$data.log"
done
chmod 644 "$images"/*.png
ls -l "$images"

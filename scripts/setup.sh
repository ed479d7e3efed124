# shellcheck shell=bash
# What ./play and ./check share: installing the missing packages, and building. Sourced from the root of the tree.

say() { printf '==> %s\n' "$*" >&2; }
die() { printf '%s: %s\n' "${0##*/}" "$*" >&2; exit 1; }

missing_packages() {
    local wanted
    mapfile -t wanted < <(sed -E 's/#.*//; s/[[:space:]]+//g; /^$/d' packages.txt | sort -u)
    comm -23 <(printf '%s\n' "${wanted[@]}") \
        <(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null |
            awk '$2 == "installed" { print $1 }' | sort -u)
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not a Debian system: install the equivalents of packages.txt yourself."
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    say "Building and running Lumbrook needs Debian packages that are not installed: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "sudo is missing; as root, run: apt-get install ${missing[*]}"
        say "Installing them takes root's rights, so sudo may ask for your password."
        as_root=(sudo)
    fi
    # Standard input and output are left alone: they may carry a script for the game, and its answers.
    "${as_root[@]}" apt-get update </dev/null >&2 || say "Some package lists could not be updated; trying anyway."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" \
        </dev/null >&2 || die "the packages could not be installed"
}

# One job per processor, as far as each can have 700 MB of memory. LUMBROOK_JOBS overrides it.
job_count() {
    local processors memory
    processors=$(nproc)
    memory=$(awk '/^MemTotal/ { print int($2 / 700000) }' /proc/meminfo)
    echo "${LUMBROOK_JOBS:-$((memory < processors ? (memory > 0 ? memory : 1) : processors))}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    mkdir -p build
    (
        # Two copies started together, for a battle on one machine, must not build into each other.
        flock 9
        if [[ ! -f build/$preset/build.ninja ]]; then
            say "Configuring build/$preset"
            cmake --preset "$preset" --log-level=WARNING || exit
        fi
        say "Building build/$preset"
        ninja -C "build/$preset" -j "$(job_count)" "$@"
    ) 9>"build/$preset.lock" </dev/null >&2 || die "the build failed"
}

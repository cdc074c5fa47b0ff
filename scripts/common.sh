# Shared by scripts/run and scripts/test: install what is missing, configure, build.
set -euo pipefail

DW_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

dw_log() { printf '%s\n' "$*" >&2; }

# Installs the packages of scripts/deps.txt that are missing; says nothing when all are there.
dw_install_deps() {
    local wanted missing=()
    wanted=$(grep -v '^\s*#' "$DW_ROOT/scripts/deps.txt" | grep -v '^\s*$')
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    dw_log "installing: ${missing[*]}"
    # A fresh machine has no package lists yet: fetch them once before the first install.
    if [ -z "$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial)" ] \
        || ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
}

# dw_build <build-dir> <cmake args...>: configures once, then builds everything, with
# DW_BUILD_JOBS jobs (default: one per core).
dw_build() {
    local dir="$1"; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$DW_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    fi
    # Quiet when it succeeds; the whole log when it does not.
    if ! cmake --build "$dir" --parallel "${DW_BUILD_JOBS:-$(nproc)}" >"$dir/last-build.log" 2>&1; then
        cat "$dir/last-build.log" >&2
        dw_log "build failed (log: $dir/last-build.log)"
        return 1
    fi
}

# The interpreter with Debian's aiohttp, whatever python3 comes first on PATH.
dw_python() {
    if [ -x /usr/bin/python3 ]; then echo /usr/bin/python3; else command -v python3; fi
}

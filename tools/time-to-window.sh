#!/usr/bin/env bash
# Measures the README's run command as a new player meets it: a fresh clone of this repository
# (packages already installed), from the command to the game's window on DISPLAY, and the CPU
# time the set-up and the build took. The game is closed afterwards.
#   DISPLAY=:N tools/time-to-window.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
: "${DISPLAY:?needs DISPLAY, e.g. an Xvfb of your own}"
command -v xdotool >/dev/null || { echo "needs xdotool: apt-get install xdotool" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
git clone -q "$root" "$scratch/clone"
mkdir "$scratch/player"
cd "$scratch/player"

start=$(date +%s.%N)
XDG_CONFIG_HOME="$scratch/config" "$scratch/clone/scripts/run-game.sh" >"$scratch/log" 2>&1 &
game=$!
until xdotool search --name "^ Jadeleaf - Orvanel Edition" >/dev/null 2>&1; do
    if ! kill -0 "$game" 2>/dev/null; then
        cat "$scratch/log" >&2
        exit 1
    fi
    sleep 0.2
done
end=$(date +%s.%N)
# The game has replaced the script (exec): what it waited for is the set-up and the build.
read -r user system < <(awk '{print $16 / 100, $17 / 100}' "/proc/$game/stat")
echo "window after $(echo "$end - $start" | bc) s; set-up and build CPU: user ${user} s, system ${system} s; load average $(cut -d' ' -f1-3 /proc/loadavg)"

#!/usr/bin/env bash
# Gives jadeleaf-screenshots a display of its own: a virtual X server (Xvfb, 1280 x 1024) with
# a window manager (openbox) for the window frames, on the first free display number.
#   tools/screenshots.sh PROGRAM FOLDER [SEED]
# `cmake --build build --target screenshots` runs it into docs/.
set -euo pipefail

if (($# < 2)); then
    echo "usage: tools/screenshots.sh PATH/TO/jadeleaf-screenshots FOLDER [SEED]" >&2
    exit 2
fi
program="$(realpath "$1")"
folder="$(realpath "$2")"
shift 2
for command in Xvfb openbox; do
    if ! command -v "$command" >/dev/null; then
        echo "tools/screenshots.sh needs $command: apt-get install xvfb openbox" >&2
        exit 1
    fi
done

scratch="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb writes the display number it took once it is ready for clients.
Xvfb -screen 0 1280x1024x24 -nolisten tcp -displayfd 3 3>"$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
    echo "tools/screenshots.sh: Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(cat "$scratch/display")"
HOME="$scratch" openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1 # openbox takes the screen before the first window maps

cd "$scratch"
env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$scratch/config" "$program" "$folder" "$@"

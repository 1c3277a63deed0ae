#!/usr/bin/env bash
# Wake-ups per second while the game waits for a click (and after an automatic game), beside a
# minimal Qt window, and processor time per automatically removed pair at the fastest pace.
# On a virtual 1280 x 1024 screen with a window manager. Usage: bench/idle.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
cmake --build build --target bench_idle >/dev/null
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
for mode in minimal waiting after-automatic automatic; do
    rm -rf "${settings:?}"/*
    XDG_CONFIG_HOME=$settings tests/with_window_manager.sh 1280x1024 \
        build/bench/bench_idle "$mode" "$seconds" 2>/dev/null
done

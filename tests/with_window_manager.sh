#!/usr/bin/env bash
# Runs a test program on a virtual screen of the given size with a real window manager, so
# that windows get frames as on a desktop. Usage: with_window_manager.sh WIDTHxHEIGHT PROGRAM...
set -euo pipefail
size=$1
shift
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 0
    fi
done

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill $manager $xvfb 2>/dev/null || true' EXIT
# The window manager has taken over once it owns the screen's selection.
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"

#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

cmake --preset default >/dev/null
cmake --build --preset default

if [ -x build/bin/jadeleaf ]; then
    exec build/bin/jadeleaf
fi

# The window is still being built; until then, look at a fresh deal with the command-line tool.
echo "The Jadeleaf window is not built yet: showing a fresh deal with jadeleaf-cli instead."
seed=$(date +%s)
echo "Seed: $seed"
build/bin/jadeleaf-cli deal "$seed"
echo
build/bin/jadeleaf-cli checkup "$seed"
build/bin/jadeleaf-cli autoplay "$seed" | tail -n 1

#!/usr/bin/env bash
# Installs what is missing, builds what the game needs, and starts it in the folder this
# command was run from, where it writes its game listings.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/setup.sh"

# The program, its two tile libraries and the command-line tool; the test command builds the
# rest (test suites, benchmarks, icon files).
(
    cd "$root"
    cmake --preset default >/dev/null
    cmake --build --preset default --parallel "$(nproc)" \
        --target jadeleaf jl_res21en jl_res22en jadeleaf-cli
)

exec "$root/build/bin/jadeleaf" "$@"

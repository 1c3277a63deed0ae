#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Jadeleaf need.
# Takes a second when everything is already there.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkgconf
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-svg-dev
    libbenchmark-dev
    fonts-liberation2
    xvfb openbox x11-utils
    # The install test's validators, and what cpack -G DEB asks of the system.
    desktop-file-utils appstream groff-base
    dpkg-dev file
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

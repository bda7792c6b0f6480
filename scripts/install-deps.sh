#!/usr/bin/env bash
# Installs the Debian packages Kelvaro needs to build, run and test, when
# any of them is missing. Run as root on Debian 12.
set -euo pipefail

packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-multimedia-dev
    fonts-comic-neue fonts-liberation2
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(xvfb xauth xdotool imagemagick desktop-file-utils appstream time)
    # The help beside a modal dialog, under a real X server and window manager.
    packages+=(x11-utils openbox)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

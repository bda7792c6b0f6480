#!/usr/bin/env bash
# Installs the Debian packages Kelvaro needs to build, run and test, when
# any of them is missing. Run as root on Debian 12.
set -euo pipefail

packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-comic-neue fonts-liberation2
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(xvfb xauth xdotool imagemagick desktop-file-utils appstream time locales)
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

# The translation tests run the program under these locales.
if [ "${1:-}" = "--tests" ]; then
    for locale in de_DE fr_FR es_ES it_IT en_US; do
        if ! locale -a | grep -qix "$locale.utf-\?8"; then
            echo "Generating the locale $locale.UTF-8"
            localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
        fi
    done
fi

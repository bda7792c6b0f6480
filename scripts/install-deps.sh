#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Kelvaro needs to build and run, and with
# --tests also those the tests and the benchmarks need, when any of them is
# missing. Run by a normal user, it runs itself again through sudo.
set -euo pipefail

packages=(
    # The compiler and the build; the CMake presets use Ninja.
    g++ cmake ninja-build
    # Qt Widgets and Qt Test, with the offscreen and X11 platforms.
    qt6-base-dev
    # The history of answers: Qt SQL's SQLite driver, a plugin that
    # qt6-base-dev only recommends.
    libqt6sql6-sqlite
    # The translations: Qt Linguist's tools at build time, Qt's own
    # translations at run time.
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # The timed test's tick, played through libcanberra by the
    # kelvaro_tick_player plugin, found with pkg-config.
    pkgconf libcanberra-dev
    # The Progress window's chart of timed tests, drawn through Qt Charts by
    # the kelvaro_timed_chart plugin; Qt Charts' CMake package needs Qt's
    # OpenGL headers too. libqt6charts6 comes with qt6-charts-dev.
    qt6-charts-dev libqt6opengl6-dev
    # The faces the windows ask for: Comic Sans MS and Arial stand-ins.
    fonts-comic-neue fonts-liberation2
    scdoc
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(
        # The real program under a virtual X server, driven with xdotool,
        # beside another program (xmessage) and a window manager (openbox);
        # screenshots compared with imagemagick.
        xvfb xauth xdotool x11-utils openbox imagemagick
        # tests/check_install.sh: validators of the desktop entry and the
        # metainfo.
        desktop-file-utils appstream
        # tests/check_history_kill.sh: SQLite's integrity check of the
        # history after each kill.
        sqlite3
        # scripts/bench.sh: peak memory, from /usr/bin/time.
        time
        # tests/check_tick_sound.sh: a private sound server and a recorder,
        # and libcanberra's PulseAudio back end.
        libcanberra-pulse pulseaudio pulseaudio-utils
        # scripts/check-package.sh: building and checking the Debian package.
        dpkg-dev lintian man-db
        # The translation tests run the program under other locales.
        locales
    )
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
# The translation tests run the program under these locales.
locales=()
if [ "${1:-}" = "--tests" ]; then
    for locale in de_DE fr_FR es_ES it_IT en_US; do
        locale -a 2>/dev/null | grep -qix "$locale.utf-\?8" || locales+=("$locale")
    done
fi
[ ${#missing[@]} -gt 0 ] || [ ${#locales[@]} -gt 0 ] || exit 0

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        echo "Missing: ${missing[*]}; installing them through sudo"
        exec sudo -- "$(realpath "$0")" "$@"
    fi
    echo "Missing: ${missing[*]} ${locales[*]}. As root, run:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # Waits for another apt or dpkg run to finish rather than failing on its lock.
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi
for locale in "${locales[@]}"; do
    echo "Generating the locale $locale.UTF-8"
    localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
done

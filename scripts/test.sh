#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Kelvaro with its tests and runs them all,
# then does the same in a second tree built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Both trees come from the presets in
# CMakePresets.json: build/ (default) and build-sanitize/ (sanitize). Then
# builds the Debian package, checks it with lintian, installs it, plays the
# installed program and purges it (scripts/check-package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
for preset in default sanitize; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j2
done

scripts/check-package.sh

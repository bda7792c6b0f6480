#!/usr/bin/env bash
# Installs what is missing, builds Kelvaro with its tests and runs them all,
# then runs them again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer. Then builds the Debian package, checks it with
# lintian, installs it, plays the installed program and purges it
# (scripts/check-package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
scripts/build.sh
(cd build && ctest --output-on-failure -j2)

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize -j2

scripts/check-package.sh

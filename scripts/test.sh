#!/usr/bin/env bash
# Installs what is missing, builds Kelvaro with its tests and runs them all,
# then runs them again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
scripts/build.sh
(cd build && ctest --output-on-failure -j2)

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVARO_SANITIZE=ON -DKELVARO_WERROR=ON -DKELVARO_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize
(cd build-sanitize && ctest --output-on-failure -j2)

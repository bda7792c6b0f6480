#!/usr/bin/env bash
# Configures and builds Kelvaro into build/ (the program is build/kelvaro).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DKELVARO_WERROR=ON "$@" >/dev/null
cmake --build build

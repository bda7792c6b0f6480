#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Kelvaro from the default preset, into build/ (the
# program is build/kelvaro). Arguments go to the configure step, e.g.
# -DKELVARO_BENCHMARKS=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default "$@" >/dev/null
cmake --build --preset default

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's Class window's figures (benchmarks/bench_class_window), on a
# PostgreSQL 15 cluster of the benchmark's own (tests/school/cluster.sh)
# filled by benchmarks/school_fill.sh with ANSWERS answers (default 10
# million) of PUPILS pupils (default 2,000); the window reads class 1, of
# 30 pupils, as its teacher:
#
#  1. From the process's start to the first paint of the grid filled with
#     the class, RUNS times (default 15) after a warm-up run: median and
#     slowest; beside it the bare Qt main window of the start-up figures
#     (benchmarks/bare_window), the same number of times, in turn.
#  2. A live update, from a pupil's COMMIT to the pupil's row painted anew
#     in the window, UPDATES times (default 201).
#  3. The window's peak resident memory.
#
# The display is whatever DISPLAY names (scripts/bench.sh runs it under its
# Xvfb), or offscreen without one. Not part of the test suite. Usage:
# bench_class_window.sh BUILD_DIR (bench_class_window and bare_window built
# there).
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source=$(dirname "$here")
runs=${RUNS:-15}
updates=${UPDATES:-201}

work=$(mktemp -d)
link=$work/cluster
cleanup() {
    "$source/tests/school/cluster.sh" stop "$link" || true
    rm -rf "$work"
}
trap cleanup EXIT
unset PGPASSWORD
"$source/tests/school/cluster.sh" start "$link" "$source/server" >/dev/null
dir=$(readlink "$link")
port=$(sed -n 's/^PORT=//p' "$dir/env")
echo "== The Class window over $(printf "%'d" "${ANSWERS:-10000000}") answers of ${PUPILS:-2000} pupils"
"$here/school_fill.sh" "$link"

platform=offscreen
[ -z "${DISPLAY:-}" ] || platform=xcb
mkdir -m 700 "$work/runtime"
run=(env QT_QPA_PLATFORM=$platform LC_ALL=C.UTF-8 LANGUAGE= XDG_RUNTIME_DIR="$work/runtime"
    PGSERVICEFILE="$dir/services/teacher.conf")
window=("${run[@]}" "$build/benchmarks/bench_class_window" --now "2026-12-24T12:00:00Z"
    --pupil-host "$dir" --port "$port")

# Start-up, in turn with the bare window; the first run of each warms up.
"${window[@]}" >/dev/null
"${run[@]}" "$build/benchmarks/bare_window" >/dev/null 2>&1 || true
for _ in $(seq 1 "$runs"); do
    "${window[@]}" | sed -n 's/.*start to the grid filled and painted: \([0-9.]*\) ms from the process.*/\1/p' \
        >>"$work/window.times"
    start=$(date +%s%N)
    "${run[@]}" "$build/benchmarks/bare_window" >/dev/null 2>&1 || true
    echo "$((($(date +%s%N) - start) / 1000))" >>"$work/bare.times"
done
sort -n "$work/window.times" | awk '{ v[NR] = $1 } END {
    printf "  start to the grid of 30 pupils filled and painted: median %.1f ms, slowest %.1f ms of %d runs (goal 300 ms)\n",
        v[int((NR + 1) / 2)], v[NR], NR }'
sort -n "$work/bare.times" | awk '{ v[NR] = $1 / 1000 } END {
    printf "  beside it, a bare Qt main window from exec to its first paint and exit: median %.1f ms of %d runs\n",
        v[int((NR + 1) / 2)], NR }'

echo "== Live updates and memory"
"${window[@]}" --updates "$updates" | sed 1d

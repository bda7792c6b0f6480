#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kelvaro with its benchmarks and prints five sets of figures:
#
#  1. Start-up: the time from process start to the first paint of the first
#     window (the Login dialog), and the peak resident memory, for Kelvaro
#     and for a bare Qt main window of the same client size, both under one
#     Xvfb, run in turn A B A B after a warm-up. Medians and the ratios
#     Kelvaro / bare window. Kelvaro runs as benchmarks/kelvaro_first_paint:
#     the program's own main.cpp and core with a probe that ends it right
#     after its first paint (the shipped program has none); the bare window
#     has the same probe.
#  2. The answer path: typing a right answer and pressing Enter until the
#     next problem is on screen (a Qt Test benchmark), median per answer.
#  3. Practice that comes back to missed facts: 200 simulated children under
#     two learner models, with the design's uniform choice of problems and
#     with the scheduler, until every fact is known (a deterministic
#     simulation, not a timing; about two minutes of CPU).
#  4. The history over three years of practice (250,000 answers of five
#     players): opening it and reading one player's summaries, and writing
#     one batch of 60 answers.
#  5. The Progress window opened over that history for the player with the
#     most answers, chart included: the first opening (which loads the
#     chart's plugin and Qt Charts) and the median of the openings after it.
#  6. The school's server (benchmarks/bench_school.sh, on a PostgreSQL
#     cluster of its own on the loopback): send to committed, the ingest of
#     200 writer processes for 60 s, bytes per answer, the class summary
#     of a class of 30 over 10 million answers, and the Class window's feed
#     over them (its reads of the class, a live update, its memory).
#  7. The teacher's Class window (benchmarks/bench_class_window.sh, on a
#     cluster of its own filled the same way): start to the grid of a class
#     of 30 filled and painted, a live update from a pupil's COMMIT to the
#     row painted, and the window's peak memory.
#
# Timings on a shared machine are noisy: run it on a quiet machine, and
# twice if the figures look off. Not part of the test suite.
#
# It builds in build/, from the default preset. Environment: RUNS (runs of
# each program, odd, at least 9; default 15), ANSWER_MEDIAN (runs of the
# answer benchmark, default 9).
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."

build=build
runs=${RUNS:-15}
answerMedian=${ANSWER_MEDIAN:-9}
startupTarget=1.15
memoryTarget=1.10
answerTarget=0.2

if [ "${1:-}" != "--under-xvfb" ]; then
    if [ "$runs" -lt 9 ] || [ $((runs % 2)) -eq 0 ]; then
        echo "RUNS must be odd and at least 9" >&2
        exit 2
    fi
    scripts/install-deps.sh --tests
    cmake --preset default -DKELVARO_BENCHMARKS=ON >/dev/null
    log=$(mktemp)
    cmake --build --preset default --target kelvaro_first_paint bare_window bench_answer bench_practice bench_history bench_progress school_writer bench_class_feed bench_school_enter bench_class_window >"$log" 2>&1 || {
        cat "$log" >&2
        exit 1
    }
    rm -f "$log"
    # One X server for the whole run.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$self" --under-xvfb
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
mkdir "$work/config"

# Both programs end themselves right after their first paint.
kelvaro="$build/benchmarks/kelvaro_first_paint"
bare="$build/benchmarks/bare_window"

startupEnvironment=(
    env
    QT_QPA_PLATFORM=xcb
    LC_ALL=C.UTF-8
    XDG_RUNTIME_DIR="$work/runtime"
    XDG_CONFIG_HOME="$work/config"
)

# Runs a program once; appends "<wall ms> <CPU ms> <peak RSS KiB>" to a file.
# The CPU time (user + system) is less disturbed by other work on the
# machine than the wall time, and is shown beside it.
measure()
{
    local program=$1 out=$2 status=0 wall user system TIMEFORMAT='%3R %3U %3S'
    { time timeout 30 /usr/bin/time -f '%M' -o "$work/rss" "${startupEnvironment[@]}" "$program" \
        >/dev/null 2>"$work/stderr"; } 2>"$work/times" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$program ended with status $status before its first paint:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    read -r wall user system <"$work/times"
    awk -v w="$wall" -v u="$user" -v s="$system" -v m="$(tail -n 1 "$work/rss")" \
        'BEGIN { printf "%.1f %.1f %d\n", w * 1000, (u + s) * 1000, m }' >>"$out"
}

# The median of one column of a file of figures.
median()
{
    local file=$1 column=$2
    awk -v c="$column" '{ print $c }' "$file" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

ratio()
{
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'
}

verdict()
{
    awk -v value="$1" -v target="$2" 'BEGIN { print (value <= target ? "met" : "NOT met") }'
}

echo "Kelvaro benchmarks, $(date '+%Y-%m-%d %H:%M %Z')"
echo "Machine: $(nproc) CPUs, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1), load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), $(uname -sr)"
echo

: >"$work/kelvaro"
: >"$work/bare"
for _ in 1 2; do
    measure "$kelvaro" "$work/warmup"
    measure "$bare" "$work/warmup"
done
for _ in $(seq "$runs"); do
    measure "$kelvaro" "$work/kelvaro"
    measure "$bare" "$work/bare"
done

kelvaroTime=$(median "$work/kelvaro" 1)
kelvaroCpu=$(median "$work/kelvaro" 2)
kelvaroMemory=$(median "$work/kelvaro" 3)
bareTime=$(median "$work/bare" 1)
bareCpu=$(median "$work/bare" 2)
bareMemory=$(median "$work/bare" 3)
timeRatio=$(ratio "$kelvaroTime" "$bareTime")
cpuRatio=$(ratio "$kelvaroCpu" "$bareCpu")
memoryRatio=$(ratio "$kelvaroMemory" "$bareMemory")

echo "Start-up to the first paint, under Xvfb, median of $runs runs each (interleaved, after a warm-up):"
printf '  %-12s %10s %10s %16s\n' "" "wall (ms)" "CPU (ms)" "peak RSS (KiB)"
printf '  %-12s %10s %10s %16s\n' "Kelvaro" "$kelvaroTime" "$kelvaroCpu" "$kelvaroMemory"
printf '  %-12s %10s %10s %16s\n' "bare window" "$bareTime" "$bareCpu" "$bareMemory"
echo "  wall, every run (ms): Kelvaro $(cut -d' ' -f1 "$work/kelvaro" | tr '\n' ' ')"
echo "                        bare    $(cut -d' ' -f1 "$work/bare" | tr '\n' ' ')"
echo "Start-up time ratio Kelvaro/bare: $timeRatio (target <= $startupTarget: $(verdict "$timeRatio" "$startupTarget")); CPU time ratio $cpuRatio"
echo "Peak memory ratio Kelvaro/bare:   $memoryRatio (target <= $memoryTarget: $(verdict "$memoryRatio" "$memoryTarget"))"
echo

# The answer path runs offscreen, with its store in a temporary folder.
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
    "$build/benchmarks/bench_answer" -median "$answerMedian" >"$work/answer" 2>&1 || {
    cat "$work/answer" >&2
    exit 1
}
# The same, counting only this process's CPU time (Linux task clock, in
# nanoseconds), where the kernel lets it: less disturbed by other work.
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
    "$build/benchmarks/bench_answer" -median "$answerMedian" -iterations 200 -perf -perfcounter taskclock \
    >"$work/answer-cpu" 2>&1 || : >"$work/answer-cpu"

# Prints "<row> <ms per answer>" for each row of a benchmark's output;
# `scale` turns its figure into milliseconds.
answerRows()
{
    awk -v scale="$2" '/^RESULT/ { split($0, parts, "\""); row = parts[2] }
        /per iteration/ { gsub(",", "", $1); printf "%s\t%.3f\n", row, $1 * scale }' "$1"
}

echo "Answer path (right answer + Enter until the next problem is painted), median of $answerMedian:"
answerRows "$work/answer" 1 >"$work/answer-wall"
answerRows "$work/answer-cpu" 0.000001 >"$work/answer-task"
while IFS=$'\t' read -r row milliseconds; do
    cpu=$(awk -F'\t' -v r="$row" '$1 == r { print " (CPU " $2 " ms)" }' "$work/answer-task")
    printf '  %-22s %s ms per answer%s\n' "$row:" "$milliseconds" "$cpu"
done <"$work/answer-wall"
answerTime=$(awk -F'\t' '$1 == "program'"'"'s generator" { print $2 }' "$work/answer-wall")
echo "Answer path with the program's generator: $answerTime ms (target <= $answerTarget ms: $(verdict "$answerTime" "$answerTarget"))"
adaptiveTime=$(awk -F'\t' '$1 == "Practise What I Miss" { print $2 }' "$work/answer-wall")
echo "Answer path with Practise What I Miss on: $adaptiveTime ms (target <= $answerTarget ms: $(verdict "$adaptiveTime" "$answerTarget"))"

echo
"$build/benchmarks/bench_practice" 200
echo

# The history, in a temporary folder.
echo "History over three years of practice:"
"$build/benchmarks/bench_history" "$work/history" | sed 's/^/  /'

# The Progress window over three years of practice (250,000 answers of 5
# players), chart included, offscreen.
progressTarget=150
echo
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
    "$build/bench_progress" "$work/history" >"$work/progress" 2>&1 || {
    cat "$work/progress" >&2
    exit 1
}
cat "$work/progress"
progressTime=$(sed -n 's/.*then \([0-9.]*\) ms.*/\1/p' "$work/progress")
progressFirst=$(sed -n 's/.*first \([0-9.]*\) ms.*/\1/p' "$work/progress")
echo "Progress window: $progressTime ms, first opening $progressFirst ms (target <= $progressTarget ms: $(verdict "$progressFirst" "$progressTarget"))"

# The school's server, on a cluster of its own.
echo
echo "School's server:"
"$PWD/benchmarks/bench_school.sh" "$build"

# The teacher's Class window, on a cluster of its own.
echo
echo "Class window:"
"$PWD/benchmarks/bench_class_window.sh" "$build"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The school's server's figures, on a PostgreSQL 15 cluster of the
# benchmark's own on the loopback (tests/school/cluster.sh), as the pupil
# roles of the tests reach it:
#
#  1. From send to committed: one headless writer (tests/school/
#     school_writer) sending one answer a batch, as a child's Kelvaro does
#     after each answer: the time from offering the batch to its commit
#     being reported, median and 99th percentile.
#  2. Sustained ingest: WRITERS writer processes (default 200), each with a
#     name of its own, sending one answer a batch, then BATCH answers a
#     batch (default 10), for SECONDS_OF_INGEST (default 60) each: answers
#     committed per second, and send to committed under that load.
#  3. Bytes per answer on the server: the answers table with its indexes,
#     over its rows, after that run.
#  4. The class summary: 10 million answers of 2,000 pupils (written on
#     the server, through the same trigger that keeps the summary), then
#     the Class window's read of one class of 30 (kelvaro.class_summary,
#     as its teacher, through row-level security), RUNS times: median and
#     slowest.
#
#  5. Start-up with the service configured and the server down, against no
#     service at all: benchmarks/kelvaro_first_paint (the program, ended
#     at its first paint) under PGSERVICEFILE naming the cluster's
#     "unreachable" and "none" services, interleaved, RUNS times each after
#     a warm-up (needs an X server: scripts/bench.sh runs this under its
#     Xvfb); the ratio of the medians, goal <= 1.02.
#  6. From Enter to the row committed on the server, with the server up:
#     benchmarks/bench_school_enter (the main window through the test
#     fakes, its history sending as pupil_a), ENTER_ANSWERS answers (default
#     300), one every GAP_MS (default 300) ms: median and 99th percentile,
#     goal <= 1.5 s.
#
# Not part of the test suite. Usage: bench_school.sh BUILD_DIR
# (school_writer built there). Environment: WRITERS, BATCH, SECONDS_OF_INGEST, RUNS,
# ANSWERS (default 10000000), PUPILS (default 2000).
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source=$(dirname "$here")
writer=$build/tests/school_writer
writers=${WRITERS:-200}
batch=${BATCH:-10}
seconds=${SECONDS_OF_INGEST:-60}
runs=${RUNS:-21}
answers=${ANSWERS:-10000000}
pupils=${PUPILS:-2000}

work=$(mktemp -d)
link=$work/cluster
cleanup() {
    "$source/tests/school/cluster.sh" stop "$link" || true
    rm -rf "$work"
}
trap cleanup EXIT
unset PGPASSWORD
"$source/tests/school/cluster.sh" start "$link" "$source/server"
dir=$(readlink "$link")
port=$(sed -n 's/^PORT=//p' "$dir/env")
admin=(psql -X -q -At -v ON_ERROR_STOP=1 -h "$dir" -p "$port" -U postgres -d kelvaro)
export PGSERVICEFILE=$dir/services/pupil_a.conf

# Median and 99th percentile of a file of microseconds, in milliseconds.
percentiles() {
    sort -n "$@" | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "none"; exit }
        printf "median %.1f ms, 99th percentile %.1f ms (%d batches)", v[int((NR - 1) * 0.5) + 1] / 1000,
            v[int((NR - 1) * 0.99) + 1] / 1000, NR }'
}

echo "== From send to committed, one writer, one answer a batch"
"$writer" --name "Alone" --answers 2000 --batch 1 --latencies "$work/alone.latencies" >/dev/null
echo "  $(percentiles "$work/alone.latencies")"

first_paint=$build/benchmarks/kelvaro_first_paint
if [ -n "${DISPLAY:-}" ] && [ -x "$first_paint" ]; then
    echo "== Start-up to the first paint: the service configured and the server down, against no service"
    mkdir -m 700 "$work/runtime"
    # One run; appends its wall milliseconds to a file, as scripts/bench.sh
    # times a start-up.
    first_paint_once() {
        local service=$1 out=$2 TIMEFORMAT='%3R'
        mkdir -p "$work/home-$service/config" "$work/home-$service/data"
        { time env PGSERVICEFILE="$dir/services/$service.conf" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
            XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home-$service/config" \
            XDG_DATA_HOME="$work/home-$service/data" timeout 30 "$first_paint" >/dev/null 2>&1; } 2>>"$out.raw"
        awk '{ printf "%.1f\n", $1 * 1000 }' "$out.raw" | tail -n 1 >>"$out"
    }
    for _ in 1 2; do
        first_paint_once unreachable "$work/warmup"
        first_paint_once none "$work/warmup"
    done
    : >"$work/down"
    : >"$work/none"
    for _ in $(seq 1 "$runs"); do
        first_paint_once unreachable "$work/down"
        first_paint_once none "$work/none"
    done
    down=$(sort -g "$work/down" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    none=$(sort -g "$work/none" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    echo "  server down: median $down ms; no service: median $none ms ($runs runs each)"
    echo "  every run (ms): down $(tr '\n' ' ' <"$work/down")"
    echo "                  none $(tr '\n' ' ' <"$work/none")"
    awk -v a="$down" -v b="$none" 'BEGIN { r = a / b; printf "  ratio %.3f (goal <= 1.02: %s)\n", r, r <= 1.02 ? "met" : "NOT met" }'
else
    echo "== Start-up with the server down: skipped (no X server, or $first_paint not built)"
fi

enter=$build/benchmarks/bench_school_enter
if [ -x "$enter" ]; then
    echo "== From Enter to the row committed on the server, the program's history sending"
    mkdir -p "$work/enter-runtime" && chmod 700 "$work/enter-runtime"
    KELVARO_SCHOOL_CLUSTER_DIR=$dir KELVARO_SCHOOL_PORT=$port ANSWERS=${ENTER_ANSWERS:-300} GAP_MS=${GAP_MS:-300} \
        QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/enter-runtime" \
        "$enter" 2>/dev/null | sed 's/^/  /'
    echo "  (goal: median and 99th percentile <= 1500 ms)"
fi

# One run of the ingest: WRITERS writers, $1 answers a batch.
ingest() {
    local batch=$1 run=$work/ingest-$1
    mkdir "$run"
    echo "== Sustained ingest: $writers writers, $batch answers a batch, $seconds s"
    local pids=() i pid
    for i in $(seq 1 "$writers"); do
        "$writer" --name "Writer $batch/$i" --seconds "$seconds" --batch "$batch" \
            --latencies "$run/$i.latencies" >"$run/$i.figures" 2>"$run/$i.stderr" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid"; done
    local committed longest onServer errors
    committed=$(cat "$run"/*.figures | sed -n 's/.* committed=\([0-9]*\) .*/\1/p' | awk '{ s += $1 } END { print s }')
    longest=$(cat "$run"/*.figures | sed -n 's/.* seconds=\([0-9.]*\) .*/\1/p' | sort -n | tail -1)
    onServer=$("${admin[@]}" -v prefix="Writer $batch/%" <<'SQL'
SELECT count(*) FROM kelvaro.answers WHERE name LIKE :'prefix';
SQL
    )
    awk -v c="$committed" -v s="$longest" -v o="$onServer" \
        'BEGIN { printf "  %d answers committed in %.1f s: %.0f answers/s (goal 5000); %d on the server\n", c, s, c / s, o }'
    echo "  send to committed under that load: $(percentiles "$run"/*.latencies)"
    errors=$(cat "$run"/*.stderr | grep -c . || true)
    echo "  lines on the writers' standard error: $errors"
}
# One answer a batch is what a child's Kelvaro sends after each answer it
# writes; BATCH answers a batch, what one that was away sends on its return.
ingest 1
ingest "$batch"

echo "== Bytes per answer on the server"
"${admin[@]}" -c "VACUUM ANALYZE kelvaro.answers" >/dev/null
"${admin[@]}" -F ' ' -c "SELECT count(*), pg_relation_size('kelvaro.answers'), pg_indexes_size('kelvaro.answers'),
    pg_total_relation_size('kelvaro.answers') FROM kelvaro.answers" |
    awk '{ printf "  %d answers: table %.1f bytes, indexes %.1f bytes, in all %.1f bytes an answer\n",
        $1, $2 / $1, $3 / $1, $4 / $1 }'

echo "== The class summary: a class of 30 over $answers answers of $pupils pupils"
start=$(date +%s%N)
# The pupils share the role pupil_a, as the machines of a school that share
# one account; every pupil answers every fact about as often, and each
# tenth of the answers is one statement.
"${admin[@]}" -v pupils="$pupils" <<'SQL'
INSERT INTO kelvaro.pupils (role, name)
SELECT 'pupil_a', format('Pupil %s', p) FROM generate_series(1, :pupils) AS p;
SQL
chunks=10
perChunk=$((answers / chunks))
for chunk in $(seq 0 $((chunks - 1))); do
    "${admin[@]}" -v pupils="$pupils" -v n="$perChunk" -v chunk="$chunk" <<'SQL'
INSERT INTO kelvaro.answers (uuid, role, name, first, second, given, is_right, milliseconds, source,
    answered_at, utc_offset)
SELECT gen_random_uuid(), 'pupil_a', format('Pupil %s', 1 + g % :pupils),
       1 + (g / :pupils) % 12, 1 + (g / :pupils / 12) % 12, 0, g % 5 <> 0, 800 + g % 4000, 'practice',
       timestamptz '2026-09-01' + g * interval '1 second', 3600
FROM generate_series(:chunk::bigint * :n, (:chunk + 1)::bigint * :n - 1) AS g;
SQL
done
"${admin[@]}" -v pupils="$pupils" <<'SQL'
INSERT INTO kelvaro.classes (name) SELECT format('Class %s', c) FROM generate_series(1, (:pupils + 29) / 30) AS c;
INSERT INTO kelvaro.class_members (class, role, name)
SELECT 1 + (p - 1) / 30, 'pupil_a', format('Pupil %s', p) FROM generate_series(1, :pupils) AS p;
INSERT INTO kelvaro.class_teachers VALUES (1, 'teacher_t');
VACUUM ANALYZE;
SQL
end=$(date +%s%N)
"${admin[@]}" -F ' ' -c "SELECT count(*), (SELECT count(*) FROM kelvaro.summary) FROM kelvaro.answers" |
    awk -v t="$(((end - start) / 1000000000))" '{ printf "  %d answers and %d summary rows written in %.0f s\n", $1, $2, t }'
teacher=(psql -X -q -At -v ON_ERROR_STOP=1 -h "$dir" -p "$port" -U teacher_t -d kelvaro)
query="SELECT pupil, name, first, second, answers, right_count, known_until FROM kelvaro.class_summary WHERE class = 1"
rows=$("${teacher[@]}" -c "SELECT count(*) FROM ($query) AS q")
{
    echo '\timing on'
    for _ in $(seq 1 "$runs"); do echo "$query;"; done
} | "${teacher[@]}" -o /dev/null | sed -n 's/^Time: \([0-9.]*\) ms.*/\1/p' | sort -n >"$work/class.times"
awk -v rows="$rows" '{ v[NR] = $1 } END {
    printf "  %d rows; median %.1f ms, slowest %.1f ms of %d runs (goal 50 ms)\n", rows, v[int((NR + 1) / 2)], v[NR], NR }' \
    "$work/class.times"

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
#     the server by benchmarks/school_fill.sh, through the same trigger
#     that keeps the summary, with the pupils' verdicts and timed tests),
#     then the Class window's read of one class of 30
#     (kelvaro.class_summary, as its teacher, through row-level security),
#     RUNS times: median and slowest.
#  5. The Class window's feed on that server (benchmarks/bench_class_feed,
#     school::ClassFeed as the teacher): the first read of the class of 30,
#     the class read again, a live update from a pupil's COMMIT to the
#     feed's signal (UPDATES times, median and 99th percentile), and the
#     process's peak memory.
#
# Two figures need the program itself sending through its history's
# outbox, and are measured there once it does: start-up with the service
# configured and the server down against no service at all (the ratio of
# benchmarks/kelvaro_first_paint's times under PGSERVICEFILE naming the
# "unreachable" and the "none" services of the cluster this script starts),
# and Enter to the row committed on the server (bench_answer's driver with
# the server's received_at beside each answer's instant).
#
# Not part of the test suite. Usage: bench_school.sh BUILD_DIR
# (school_writer and bench_class_feed built there). Environment: WRITERS,
# BATCH, SECONDS_OF_INGEST, RUNS, UPDATES (default 201), ANSWERS (default
# 10000000), PUPILS (default 2000); SKIP_INGEST=1 leaves out 1 to 3.
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source=$(dirname "$here")
writer=$build/tests/school_writer
writers=${WRITERS:-200}
batch=${BATCH:-10}
seconds=${SECONDS_OF_INGEST:-60}
runs=${RUNS:-21}
updates=${UPDATES:-201}
answers=${ANSWERS:-10000000}
pupils=${PUPILS:-2000}
end="2026-12-24 12:00:00+00"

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

if [ "${SKIP_INGEST:-0}" != 1 ]; then
echo "== From send to committed, one writer, one answer a batch"
"$writer" --name "Alone" --answers 2000 --batch 1 --latencies "$work/alone.latencies" >/dev/null
echo "  $(percentiles "$work/alone.latencies")"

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
fi

echo "== The class summary: a class of 30 over $answers answers of $pupils pupils"
ANSWERS=$answers PUPILS=$pupils END="$end" "$here/school_fill.sh" "$link"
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

echo "== The Class window's feed: the class of 30, as its teacher, at the data's last answer"
feed=(env PGSERVICEFILE="$dir/services/teacher.conf" "$build/benchmarks/bench_class_feed" --class 1
    --now "2026-12-24T12:00:00Z" --pupil-host "$dir" --port "$port" --updates "$updates")
"${feed[@]}" --runs "$runs"

# The same live updates while LIVE_WRITERS (default 20) pupils of other
# classes send as fast as the server takes it, each answer announced: the
# feed reads each of those tokens once, finds it outside the class, and
# ignores it from then on.
busy=${LIVE_WRITERS:-20}
echo "== The Class window's live updates while $busy pupils of other classes send, one answer a batch"
mkdir "$work/busy"
pids=()
for i in $(seq 1 "$busy"); do
    "$writer" --name "Busy $i" --until "$work/busy/stop" --batch 1 >"$work/busy/$i.figures" 2>/dev/null &
    pids+=($!)
done
# Until the others are under way.
until [ "$("${admin[@]}" -c "SELECT count(*) FROM kelvaro.answers WHERE name LIKE 'Busy %'")" -ge $((busy * 20)) ]; do
    sleep 0.1
done
"${feed[@]}" --runs 1 | grep -v 'first read\|read again'
touch "$work/busy/stop"
for pid in "${pids[@]}"; do wait "$pid"; done
cat "$work/busy"/*.figures | awk '{ for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] += kv[2]; if (kv[1] == "seconds" && kv[2] + 0 > s) s = kv[2] + 0 } }
    END { printf "  meanwhile the others committed %d answers in %.0f s: %.0f announced answers/s\n", v["committed"], s, v["committed"] / s }'

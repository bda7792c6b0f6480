#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The server stopped with `pg_ctl stop -m immediate` and started again 20
# times while headless writers send, and with KELVARO the real program too
# (tests/school/school_player.sh, under a virtual X server): afterwards the
# server has every answer that each writer made, once, and every answer a
# writer was told was committed; and the program's history holds every
# answer its player gave, each on the server once, by its uuid.
#
#   check_school_restarts.sh CLUSTER_LINK WRITER [WRITERS [KELVARO]]
set -euo pipefail
link=$1
writer=$2
writers=${3:-5}
kelvaro=${4:-}
restarts=20
here=$(dirname "$(realpath "$0")")
dir=$(readlink "$link")
work=$(mktemp -d)
pids=()
cleanup() {
    touch "$work/stop"
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -z "${KEEP_WORK:-}" ] && rm -rf "$work" || echo "kept $work" >&2
}
trap cleanup EXIT
unset PGPASSWORD
export PGSERVICEFILE=$dir/services/pupil_a.conf

committed() { cat "$work"/committed.* 2>/dev/null | wc -l; }

# Waits, polling, until the writers have committed more than $1 answers.
wait_for_more() {
    local before=$1 deadline=$((SECONDS + 180))
    while [ "$(committed)" -le "$before" ]; do
        if [ $SECONDS -ge $deadline ]; then
            echo "no answer committed for 180 s after restart $restart" >&2
            exit 1
        fi
        sleep 0.05
    done
}

for i in $(seq 1 "$writers"); do
    "$writer" --name "Writer $i 'ünïcode'" --until "$work/stop" --batch 3 \
        --committed "$work/committed.$i" >"$work/figures.$i" 2>"$work/stderr.$i" &
    pids+=($!)
done

if [ -n "$kelvaro" ]; then
    command -v sqlite3 >/dev/null || { echo "SKIP: sqlite3 is not installed"; exit 77; }
    mkdir "$work/player"
    KELVARO_PLAYER_DATA=$work/player KELVARO_PLAYER_STOP=$work/stop KELVARO_PLAYER_EXIT=$work/exit \
        KELVARO_PLAYER_COUNT=$work/player.count "$here/school_player.sh" "$kelvaro" >"$work/player.out" 2>&1 &
    player=$!
    pids+=($player)
    # The program's first answers, before the first restart.
    deadline=$((SECONDS + 120))
    until [ -f "$work/player/Kelvaro/history.sqlite" ]; do
        [ $SECONDS -lt $deadline ] || { echo "the real program wrote no history" >&2; cat "$work/player.out" >&2; exit 1; }
        sleep 0.1
    done
fi

for restart in $(seq 1 "$restarts"); do
    wait_for_more "$(committed)"
    "$here/cluster.sh" restart-immediately "$link"
done
wait_for_more "$(committed)"
touch "$work/stop"
psql=(psql -X -At -v ON_ERROR_STOP=1 -h "$dir" -p "$(sed -n 's/^PORT=//p' "$dir/env")" -U postgres -d kelvaro)
player_status=0
if [ -n "$kelvaro" ]; then
    # The program sends what waited once the server is back: its answers
    # reach the server while it runs, within the longest back-off.
    deadline=$((SECONDS + 120))
    until [ -f "$work/player.count" ] || ! kill -0 "$player" 2>/dev/null; do sleep 0.1; done
    given=$(cat "$work/player.count" 2>/dev/null || echo -1)
    until [ "$("${psql[@]}" -c "SELECT count(*) FROM kelvaro.answers WHERE name = 'Real Program'")" = "$given" ]; do
        [ $SECONDS -lt $deadline ] || break
        sleep 0.2
    done
    touch "$work/exit"
    wait "$player" || player_status=$?
    pids=("${pids[@]/$player/}")
    [ $player_status -ne 77 ] || { cat "$work/player.out"; exit 77; }
fi
status=0
for pid in "${pids[@]}"; do
    [ -n "$pid" ] || continue
    wait "$pid" || status=1
done
pids=()
[ $status -eq 0 ] || { echo "a writer failed" >&2; cat "$work"/stderr.* >&2; exit 1; }

failed=0
for i in $(seq 1 "$writers"); do
    made=$(sed -n 's/^answers=\([0-9]*\) .*/\1/p' "$work/figures.$i")
    name="Writer $i 'ünïcode'"
    read -r rows distinct lowest highest < <("${psql[@]}" -F ' ' -v name="$name" <<'SQL'
SELECT count(*), count(DISTINCT milliseconds), coalesce(min(milliseconds), -1), coalesce(max(milliseconds), -1)
FROM kelvaro.answers WHERE name = :'name';
SQL
    )
    echo "writer $i: made $made, on the server $rows ($distinct distinct, $lowest to $highest)"
    if [ "$rows" != "$made" ] || [ "$distinct" != "$made" ] || [ "$lowest" != 0 ] || [ "$highest" != $((made - 1)) ]; then
        echo "writer $i: missing or doubled answers" >&2
        failed=1
    fi
done
# Every uuid a writer was told was committed is there.
sort -u "$work"/committed.* >"$work/told"
"${psql[@]}" -c "SELECT uuid FROM kelvaro.answers WHERE name LIKE 'Writer %'" | sort -u >"$work/there"
missing=$(comm -23 "$work/told" "$work/there" | wc -l)
echo "committed as reported: $(wc -l <"$work/told"), of them missing on the server: $missing; restarts: $restarts"
[ "$missing" -eq 0 ] || failed=1
lines=$(cat "$work"/stderr.* | grep -c . || true)
echo "lines on the writers' standard error: $lines"
if [ -n "$kelvaro" ]; then
    [ $player_status -eq 0 ] || { echo "the real program's player failed:" >&2; cat "$work/player.out" >&2; failed=1; }
    history=$work/player/Kelvaro/history.sqlite
    sqlite3 "$history" "SELECT lower(hex(uuid)) FROM answer" | sort >"$work/local"
    "${psql[@]}" -c "SELECT replace(uuid::text, '-', '') FROM kelvaro.answers WHERE name = 'Real Program'" |
        sort >"$work/server"
    local_rows=$(wc -l <"$work/local")
    server_rows=$(wc -l <"$work/server")
    server_distinct=$(sort -u "$work/server" | wc -l)
    unsent=$(sqlite3 "$history" "SELECT count(*) FROM answer WHERE sent = 0")
    echo "real program: $given answers given, $local_rows in its history ($unsent not marked sent)," \
        "$server_rows on the server ($server_distinct distinct)"
    if [ "$local_rows" != "$given" ] || [ "$server_rows" != "$given" ] || [ "$server_distinct" != "$given" ] ||
        ! cmp -s "$work/local" "$work/server"; then
        echo "real program: missing or doubled answers" >&2
        failed=1
    fi
fi
exit $failed

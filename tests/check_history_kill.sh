#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills the real program with SIGKILL at random moments while a player
# answers, again and again (50 times; KELVARO_KILLS changes it), all on one
# history file. The player answers 0 (always wrong) and closes the "Whoops!"
# box with Enter; the box on screen shows that the answer was counted. After
# each kill, SQLite's full integrity check must say "ok", and every answer
# counted more than 1 s before the kill must be in the file. Takes minutes
# (label long). Exits 77 (skipped) when a tool is missing.
#
# usage: check_history_kill.sh KELVARO_EXECUTABLE
set -u

work_name=history-kill
tools=(sqlite3)
. "$(dirname "$0")/real_program.sh"

kills=${KELVARO_KILLS:-50}
# Fifty starts on a busy machine: a window may be slow to come.
wait_seconds=60
export XDG_DATA_HOME=$work/data
history=$XDG_DATA_HOME/Kelvaro/history.sqlite

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# The answers the history file holds (0 before it exists).
answers_kept() {
    [ -f "$history" ] || { echo 0; return; }
    sqlite3 -cmd '.timeout 5000' "$history" 'SELECT count(*) FROM answer' 2>/dev/null || echo -1
}

# Whether PID still runs.
running() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Gives WINDOW the keyboard and presses the keys (or types TEXT with -t).
keys_into() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" 2>/dev/null && xdotool "$@" 2>/dev/null
}

# One life of the program: logs in, answers until the kill that comes at a
# random moment, then checks the file.
one_life() {
    local life=$1 before after main whoops killed_at delay counted_in_time=0 counted=0 at
    local -a counted_at=()
    before=$(answers_kept)
    start_program
    await_window "$pid" Login && keys_into "$window" type --delay 10 Tiger && keys_into "$window" key Return ||
        return
    await_window "$pid" 'About Kelvaro' && keys_into "$window" key Return || return
    await_window "$pid" Tiger || return
    main=$window

    # The kill: 0.5 to 6 s from now, at a moment to the millisecond.
    delay=$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.5 + 5.5 * r / 32767 }')
    (sleep "$delay"; now_ms >"$config/killed_at"; kill -KILL "$pid") &
    local killer=$!

    while running "$pid"; do
        keys_into "$main" type 0 && keys_into "$main" key Return || break
        whoops=$(window_of "$pid" 'Whoops!' 5)
        [ -n "$whoops" ] || break
        counted_at+=("$(now_ms)")
        keys_into "$whoops" key Return || break
        # Until the box has gone.
        while running "$pid" && [ -n "$(xdotool search --onlyvisible --pid "$pid" --name '^Whoops!$' 2>/dev/null)" ]; do
            sleep 0.02
        done
    done
    wait "$killer"
    wait "$pid" 2>/dev/null
    forget "$pid"
    killed_at=$(cat "$config/killed_at")
    counted=${#counted_at[@]}
    for at in "${counted_at[@]}"; do
        [ $((killed_at - at)) -gt 1000 ] && counted_in_time=$((counted_in_time + 1))
    done

    local check
    check=$(sqlite3 -cmd '.timeout 5000' "$history" 'PRAGMA integrity_check' 2>&1)
    [ "$check" = ok ] || problem "life $life: integrity_check says: $check"
    after=$(answers_kept)
    if [ "$((after - before))" -lt "$counted_in_time" ]; then
        problem "life $life: $counted_in_time answers were counted more than 1 s before the kill, $((after - before)) kept"
    fi
    # At most the answer on its way when the kill came is kept uncounted.
    if [ "$((after - before))" -gt $((counted + 1)) ]; then
        problem "life $life: $counted answers counted, $((after - before)) kept"
    fi
    total_counted=$((total_counted + counted))
    total_in_time=$((total_in_time + counted_in_time))
}

kill_loop() {
    local life lives=0
    total_counted=0
    total_in_time=0
    for life in $(seq "$kills"); do
        one_life "$life"
        end_programs
        lives=$life
        [ "$problems" -eq 0 ] || { echo "    in life $life"; break; }
    done
    echo "    $lives kills; $total_counted answers counted, $total_in_time of them more than 1 s before a kill;" \
        "$(answers_kept) in the history"
    ls "$XDG_DATA_HOME/Kelvaro" | grep -q damaged && problem "a history was kept aside as damaged"
}

run_case kill_loop kill_loop
exit $((failures > 0))

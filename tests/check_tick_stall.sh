#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a virtual X server with a sound server of the
# test's own, and stops that server (SIGSTOP) during a timed test with Timer
# Ding on, as a hung sound server would be: the caption keeps counting down
# second by second, and File > Exit ends the program within 2 s. Exits 77
# (skipped) when xvfb-run, xdotool or pulseaudio is not installed.
#
# usage: check_tick_stall.sh KELVARO_EXECUTABLE
set -u

work_name=tick-stall
tools=(pulseaudio pactl)
. "$(dirname "$0")/real_program.sh"
. "$(dirname "$0")/sound_server.sh"

end_more() {
    stop_sound_server
}
start_sound_server "$work/sound" || exit 1

# Waits up to SECONDS for program PID to end; false when it still runs.
ends_within() {
    local deadline=$(($(date +%s%N) + $2 * 1000000000))
    while running "$1"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

exit_while_the_server_is_stopped() {
    log_in_new_player Tiger || return
    local main=$window left step plugin=''
    # Options > Timer Ding, then Tab from the answer box to the stopwatch.
    press_keys "$main" alt+o t Tab Tab space || return
    await_window "$pid" '5[0-9]' || return
    # The first tick loads the tick plugin; once it is loaded, the ticks go
    # to the sound server.
    for _ in $(seq $((wait_seconds * 10))); do
        plugin=$(awk '$6 ~ /\/kelvaro_tick_player\.so$/ { print $6; exit }' "/proc/$pid/maps" 2>/dev/null)
        [ -z "$plugin" ] || break
        sleep 0.1
    done
    [ -n "$plugin" ] || { problem "the timed test's tick did not load the tick plugin"; return 1; }

    kill -STOP "$sound_server_pid"
    left=$(xdotool getwindowname "$main")
    for step in 1 2 3; do
        if [ -z "$(window_of "$pid" $((left - step)) 2)" ]; then
            problem "the caption did not count down to $((left - step)) within 2 s, with the sound server stopped"
            return 1
        fi
    done
    press_keys "$main" alt+f e || return
    if ! ends_within "$pid" 2; then
        problem "still running 2 s after File > Exit, with the sound server stopped"
        return 1
    fi
    wait "$pid"
    local status=$?
    forget "$pid"
    [ "$status" -eq 0 ] || problem "ended with status $status"
    grep -q '^Dinger=on$' "$(store_file)" 2>/dev/null || problem "Timer Ding was not saved at File > Exit"
}

run_case exit_while_the_server_is_stopped exit_while_the_server_is_stopped
[ "$failures" -eq 0 ]

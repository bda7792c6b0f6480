#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program among the school's writers: under a virtual X server it
# logs in as a new player and answers (0, always wrong, closing each
# "Whoops!" box with Enter) until the file $KELVARO_PLAYER_STOP exists. It
# then writes how many answers it gave to $KELVARO_PLAYER_COUNT, waits for
# the file $KELVARO_PLAYER_EXIT, and ends the program with File > Exit. Its
# history is under $KELVARO_PLAYER_DATA (XDG_DATA_HOME); the school's
# server is the service in PGSERVICEFILE. Exits 77 when a tool is missing.
#
# usage: school_player.sh KELVARO_EXECUTABLE
set -u

work_name=school-player
tools=()
. "$(dirname "$0")/../real_program.sh"

wait_seconds=60
export XDG_DATA_HOME=$KELVARO_PLAYER_DATA
player_name=${KELVARO_PLAYER_NAME:-Real Program}

play() {
    local main whoops given=0 tries
    log_in_new_player "$player_name" || return
    main=$window
    while [ ! -e "$KELVARO_PLAYER_STOP" ]; do
        xdotool windowfocus "$main" 2>/dev/null
        xdotool type --delay 20 0 2>/dev/null && xdotool key Return 2>/dev/null || { problem "could not answer"; break; }
        # The box: a window of that title other than the main window (which
        # xdotool finds by that name too once a box has been shown).
        whoops=
        tries=0
        while [ -z "$whoops" ] && [ "$tries" -lt 500 ]; do
            whoops=$(xdotool search --onlyvisible --pid "$pid" --name '^Whoops!$' 2>/dev/null | grep -vx "$main" | head -n 1)
            tries=$((tries + 1))
            [ -n "$whoops" ] || sleep 0.02
        done
        [ -n "$whoops" ] || { problem "no Whoops! box after answer $((given + 1))"; break; }
        given=$((given + 1))
        # Enter closes the modal box; given the keyboard again each second
        # until it has gone (a window's focus may come late without a
        # window manager).
        tries=0
        while running "$pid" && xdotool search --onlyvisible --pid "$pid" --name '^Whoops!$' 2>/dev/null | grep -qx "$whoops"; do
            if [ $((tries % 50)) -eq 0 ]; then
                xdotool windowfocus "$whoops" 2>/dev/null
                sleep 0.05
                xdotool key Return 2>/dev/null
            fi
            tries=$((tries + 1))
            [ "$tries" -lt 1000 ] || { problem "the Whoops! box stays"; break 2; }
            sleep 0.02
        done
    done
    echo "$given" >"$KELVARO_PLAYER_COUNT"
    while [ ! -e "$KELVARO_PLAYER_EXIT" ]; do
        sleep 0.1
    done
    press_keys "$main" alt+f e || return
    local tries=0
    while running "$pid"; do
        tries=$((tries + 1))
        [ "$tries" -le $((wait_seconds * 10)) ] || { problem "still running after File > Exit"; return; }
        sleep 0.1
    done
    wait "$pid" 2>/dev/null
    forget "$pid"
}

run_case play play
exit $((failures > 0))

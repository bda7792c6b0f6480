#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a virtual X server, first without a window
# manager and then, when openbox is installed, with it, and uses its help as
# a player does while a modal dialog waits: F1 in the Login dialog, in the
# About box at start and in Pick Table, and the help window's Index (Alt+I),
# Contents (Alt+C) and Close (Alt+L) buttons. Checks that the help opens
# beside the dialog and on the screen, that it answers while the dialog
# waits, and that it outlives the About box and stays usable under the next
# modal dialog. Prints one PASS or FAIL line for each run. Exits 77
# (skipped) when xvfb-run, xdotool, xwininfo or ImageMagick is missing.
#
# usage: check_real_help.sh KELVARO_EXECUTABLE
set -u

work_name=help
tools=(xwininfo xprop import compare)
. "$(dirname "$0")/real_program.sh"

pid=
wm=
end_more() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    pid= wm=
}

# The visible window of the program titled exactly TITLE; nothing when there
# is none. The help window gets a new X window when it moves under a dialog,
# so it is looked up afresh each time.
window() {
    xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -n 1
}

# Waits until the window titled TITLE is up (or gone, with "gone").
await() {
    local tries=$((wait_seconds * 10))
    while [ $tries -gt 0 ]; do
        if [ "${2:-}" = gone ]; then
            [ -z "$(window "$1")" ] && return 0
        else
            [ -n "$(window "$1")" ] && return 0
        fi
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

# "left top right bottom" of window ID's frame on the screen: its client
# area from the X server, grown by the frame the window manager drew.
frame_of() {
    local info x y w h extents l=0 r=0 t=0 b=0
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    [ -n "$extents" ] && read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# What is wrong with the help window's place beside the dialog titled TITLE
# (it should be on the screen, beside the dialog and not over it); nothing
# when all is well.
misplaced() {
    local dialog help hl ht hr hb dl dt dr db
    dialog=$(window "$1") help=$(window "Kelvaro Help")
    if [ -z "$dialog" ] || [ -z "$help" ]; then
        echo "F1 opened no help window beside it"
        return
    fi
    read -r hl ht hr hb <<<"$(frame_of "$help")"
    read -r dl dt dr db <<<"$(frame_of "$dialog")"
    if [ "$hl" -lt 0 ] || [ "$ht" -lt 0 ] || [ "$hr" -gt 1024 ] || [ "$hb" -gt 768 ]; then
        echo "the help window ($hl,$ht)-($hr,$hb) is off the screen"
    elif [ "$hl" -lt "$dr" ] && [ "$dl" -lt "$hr" ] && [ "$ht" -lt "$db" ] && [ "$dt" -lt "$hb" ]; then
        echo "the help window ($hl,$ht)-($hr,$hb) covers it ($dl,$dt)-($dr,$db)"
    fi
}

# Checks that the help window comes to its place beside the dialog titled
# TITLE within $wait_seconds.
check_beside() {
    local tries=$((wait_seconds * 10)) wrong
    while wrong=$(misplaced "$1") && [ -n "$wrong" ] && [ $tries -gt 0 ]; do
        sleep 0.1
        tries=$((tries - 1))
    done
    [ -z "$wrong" ] || problem "$1: $wrong"
}

# Gives the window titled TITLE the keyboard, as a click on it would.
focus() {
    local id
    id=$(window "$1")
    [ -n "$id" ] || return 1
    if [ -n "$wm" ]; then
        xdotool windowactivate --sync "$id" 2>/dev/null
    else
        xdotool windowfocus --sync "$id" 2>/dev/null
    fi
}

# Presses KEY in the help window and checks that the window shows something
# else afterwards, while the dialog titled TITLE still waits.
check_help_answers() {
    local key=$1 dialog=$2 before=$work/before.png after=$work/after.png tries=30 id
    focus "Kelvaro Help" || {
        problem "$dialog: no help window to press $key in"
        return
    }
    id=$(window "Kelvaro Help")
    import -window "$id" "$before" 2>/dev/null
    xdotool key "$key"
    while [ $tries -gt 0 ]; do
        sleep 0.1
        import -window "$id" "$after" 2>/dev/null
        [ "$(compare -metric AE "$before" "$after" null: 2>&1)" != 0 ] && break
        tries=$((tries - 1))
    done
    [ $tries -gt 0 ] || problem "$dialog: the help window did nothing on $key while the dialog waited"
    [ -n "$(window "$dialog")" ] || problem "$dialog: it stopped waiting"
}

run() {
    local name=$1
    problems=0
    export XDG_CONFIG_HOME=$work/$name
    mkdir -p "$XDG_CONFIG_HOME"
    QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$kelvaro" >>"$work/$name.log" 2>&1 &
    pid=$!

    # Login, at start: F1 there, then Index and Close in the help window.
    if ! await Login; then
        problem "no Login dialog"
    else
        focus Login
        xdotool key F1
        await "Kelvaro Help" || problem "Login: F1 opened no help"
        check_beside Login
        check_help_answers alt+i Login
        xdotool key alt+l
        await "Kelvaro Help" gone || problem "Login: Close did not close the help"
        [ -n "$(window Login)" ] || problem "Login: closing the help closed the dialog"
        focus Login
        xdotool type Tiger
        xdotool key Return
    fi

    # The About box at start: F1 there; the help outlives the box.
    if ! await "About Kelvaro"; then
        problem "no About box at start"
    else
        focus "About Kelvaro"
        xdotool key F1
        await "Kelvaro Help" || problem "About box: F1 opened no help"
        check_beside "About Kelvaro"
        check_help_answers alt+i "About Kelvaro"
        focus "About Kelvaro"
        xdotool key Return
        await "About Kelvaro" gone || problem "the About box did not close"
        await Tiger || problem "no main window"
    fi

    # Pick Table from the menu: the open help works under it, and F1 in it
    # brings the help beside it. Once the dialog is up, the program has
    # dealt with the About box's end: the help has outlived it.
    if [ -n "$(window Tiger)" ]; then
        focus Tiger
        xdotool key alt+o p
        if ! await " Pick Table"; then
            problem "no Pick Table dialog"
        else
            [ -n "$(window "Kelvaro Help")" ] || problem "the help went with the About box"
            check_help_answers alt+c " Pick Table"
            focus " Pick Table"
            xdotool key F1
            check_beside " Pick Table"
        fi
    fi

    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
    if [ "$problems" -eq 0 ]; then
        echo "PASS: $name"
    else
        echo "FAIL: $name"
        sed 's/^/    program: /' "$work/$name.log"
        failures=$((failures + 1))
    fi
}

run "no-window-manager"
if command -v openbox >/dev/null 2>&1; then
    openbox >/dev/null 2>&1 &
    wm=$!
    # Once openbox has taken charge of the screen.
    tries=$((wait_seconds * 10))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || { echo "FAIL: openbox did not start"; exit 1; }
        sleep 0.1
    done
    run "openbox"
else
    echo "SKIP: openbox: not installed"
fi
[ "$failures" -eq 0 ]

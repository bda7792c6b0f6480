#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program as a Wayland desktop would, with an X server
# beside it as XWayland is, and checks that it opens its windows on X
# without trying Wayland first, and that the player's own choice of
# platform (QT_QPA_PLATFORM or -platform) still wins. No Wayland
# compositor is needed: the Wayland socket named does not exist, so a
# program that tries Wayland says so. Each case prints one PASS or FAIL
# line. Exits 77 (skipped) when xvfb-run or xdotool is not installed.
#
# usage: check_wayland_session.sh KELVARO_EXECUTABLE
set -u

work_name=wayland
tools=()
. "$(dirname "$0")/real_program.sh"

# A platform that fails aborts; no core file is wanted from that.
ulimit -c 0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs the program, for $wait_seconds at most, in a Wayland session of a
# desktop that Qt would take to Wayland when it chooses alone. PLATFORM is
# the player's QT_QPA_PLATFORM (empty: not set); ARGS go to the program.
# Its output goes to $work/said.
in_wayland_session() {
    local platform=$1
    shift
    env -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM=$platform} \
        XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE WAYLAND_DISPLAY=kelvaro-no-such-compositor \
        XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" LC_ALL=C.UTF-8 \
        timeout "$wait_seconds" "$kelvaro" "$@" >"$work/said" 2>&1
}

# With nothing chosen, the Login dialog comes up on X, Wayland goes
# unmentioned, and the program ends as usual on SIGTERM.
opens_on_x() {
    local case_name=wayland_session_opens_on_x runner window status
    in_wayland_session "" &
    runner=$!
    window=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Login$' 2>/dev/null | head -n 1)
    [ -z "$window" ] || kill -TERM "$(xdotool getwindowpid "$window")"
    wait "$runner"
    status=$?
    if [ -z "$window" ]; then
        fail "$case_name: no Login dialog on the X display within $wait_seconds s"
    elif [ "$status" -ne 0 ]; then
        fail "$case_name: ended with status $status after SIGTERM"
    elif grep -qi wayland "$work/said"; then
        fail "$case_name: the program tried Wayland"
    else
        echo "PASS: $case_name"
        return
    fi
    sed 's/^/    /' "$work/said"
}

# The player's choice is taken even though it fails here, where no
# compositor runs: the program ends at once, without a window, and says
# why. (Qt aborts; the shell's word on that is not wanted.)
players_choice() {
    local case_name=$1 status
    shift
    { in_wayland_session "$@"; status=$?; } 2>/dev/null
    if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
        fail "$case_name: the program ran instead of trying Wayland"
    elif ! grep -q '"wayland"' "$work/said"; then
        fail "$case_name: the program did not try Wayland"
        sed 's/^/    /' "$work/said"
    else
        echo "PASS: $case_name"
    fi
}

opens_on_x
players_choice qt_qpa_platform_wins wayland
players_choice platform_option_wins "" -platform wayland

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }

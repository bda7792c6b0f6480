#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program under a virtual X server beside another program
# (xmessage): the player picks the 7s in Pick Table, tabs to the Login
# button, or reads the About box, turns to the other program and comes back.
# Coming back is no activation of the window, so the choice, the focus and
# the disclaimer stay as they were. The cases run once without a window
# manager and once more under openbox, when it is installed. Each prints one
# PASS or FAIL line. Exits 77 (skipped) when a tool is missing.
#
# What the program shows is read off the screen: which option of Pick Table
# has its dot, whether the About box changed, which windows are up.
#
# usage: check_activation.sh KELVARO_EXECUTABLE
set -u

work_name=activation
tools=(xmessage xprop import convert compare)
. "$(dirname "$0")/real_program.sh"

window_manager=
other_program=
end_more() {
    end_window_manager
    [ -z "$other_program" ] || kill "$other_program" 2>/dev/null
}
end_window_manager() {
    if [ -n "$window_manager" ]; then
        kill "$window_manager" 2>/dev/null
        wait "$window_manager" 2>/dev/null
        window_manager=
    fi
}

# --- Helpers ----------------------------------------------------------------

# Microseconds since the epoch.
now() {
    echo "${EPOCHREALTIME/./}"
}

# Runs the command until it succeeds, for at most SECONDS.
wait_until() {
    local end=$(($(now) + $1 * 1000000))
    shift
    until "$@"; do
        [ "$(now)" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# Whether program PID shows no window titled TITLE.
gone() {
    [ -z "$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null)" ]
}

# Gives WINDOW the keyboard as the player does: through the window manager
# when there is one, straight away when there is none.
focus() {
    if [ -n "$window_manager" ]; then
        xdotool windowactivate --sync "$1" 2>/dev/null
    else
        xdotool windowfocus --sync "$1" 2>/dev/null
    fi
    wait_until 5 has_focus "$1"
}

# Whether a window manager has taken charge of the screen.
window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# The player turns from WINDOW to the other program and comes back to it.
turn_away_and_back() {
    if ! focus "$other_window"; then
        problem "could not give the other program the focus"
        return 1
    fi
    # Let the program see that the focus has left it.
    sleep 0.5
    if ! focus "$1"; then
        problem "could not give window $1 the focus back"
        return 1
    fi
}

# Opens Options > Pick Table... from the main window MAIN of program PID;
# the dialog is left in $window.
open_pick_table() {
    focus "$2" && xdotool key alt+o p || { problem "could not open the Options menu"; return 1; }
    await_window "$1" ' Pick Table'
}

# Places, in pixels within the Pick Table dialog, of the options 0 to 11:
# two columns of six, rows 32 pixels apart.
option_x() { [ "$1" -lt 6 ] && echo 16 || echo 64; }
option_y() { echo $((16 + 32 * ($1 % 6))); }

# Clicks element I of the Pick Table dialog WINDOW on its caption.
click_option() {
    xdotool mousemove --window "$1" $(($(option_x "$2") + 20)) $(($(option_y "$2") + 12)) click 1
}

click_ok() {
    xdotool mousemove --window "$1" 60 220 click 1
}

# The element of the Pick Table dialog WINDOW whose option shows the dot,
# read off the screen; -1 when none or more than one does.
selected_option() {
    local shot=$config/tables.png crops=() i=0 dark found=-1
    import -window "$1" "$shot" 2>/dev/null || { echo -1; return; }
    # The dark pixels of each round button, left of its caption.
    for i in 0 1 2 3 4 5 6 7 8 9 10 11; do
        crops+=('(' mpr:shot -crop "14x20+$(option_x $i)+$(($(option_y $i) + 2))" +repage ')')
    done
    i=0
    for dark in $(convert "$shot" -colorspace gray -threshold 35% -write mpr:shot +delete "${crops[@]}" \
        -format '%[fx:round(w*h*(1-mean))]\n' info:); do
        if [ "$dark" -gt 4 ]; then
            [ "$found" -eq -1 ] || { echo -1; return; }
            found=$i
        fi
        i=$((i + 1))
    done
    [ "$i" -eq 12 ] || found=-1
    echo "$found"
}

shows_option() {
    [ "$(selected_option "$1")" = "$2" ]
}

# Takes a picture of WINDOW into FILE.
picture() {
    import -window "$1" "$2" 2>/dev/null
}

# Whether WINDOW still looks as in FILE.
looks_as() {
    local now=$config/now.png
    picture "$1" "$now" && [ "$(compare -metric AE "$2" "$now" null: 2>&1)" = 0 ]
}

looks_different() {
    ! looks_as "$@"
}

# --- Cases ------------------------------------------------------------------

# The player picks the 7s, looks at another program and comes back: the 7s
# are still picked, OK applies them, and the next problem is 7 X 2.
pick_table() {
    local main tables shown
    seed '[Tiger%5C%20Settings]' About=Hide
    start_program
    await_window "$pid" Login && focus "$window" && xdotool type --delay 20 Tiger && xdotool key Return ||
        { problem "could not log in"; return; }
    await_window "$pid" Tiger || return
    main=$window
    open_pick_table "$pid" "$main" || return
    tables=$window
    wait_until 5 shows_option "$tables" 11 || { problem "\"Random\" is not picked at first"; return; }
    click_option "$tables" 5
    wait_until 5 shows_option "$tables" 5 || { problem "could not pick the 7s"; return; }

    turn_away_and_back "$tables" || return
    sleep 0.5
    shown=$(selected_option "$tables")
    [ "$shown" = 5 ] || problem "after coming back, option $shown is picked, not the 7s"

    # OK comes after the return, so the program has seen it by then.
    click_ok "$tables"
    wait_until "$wait_seconds" gone "$pid" ' Pick Table' || { problem "OK did not close Pick Table"; return; }
    open_pick_table "$pid" "$main" || return
    tables=$window
    shown=$(selected_option "$tables")
    [ "$shown" = 5 ] || problem "OK did not apply the 7s: opened again, Pick Table shows option $shown"
    click_ok "$tables"
    wait_until "$wait_seconds" gone "$pid" ' Pick Table' || { problem "OK did not close Pick Table"; return; }

    # The problem is 7 X 2: 14 is right, so the next problem comes without
    # a correction box first.
    focus "$main" && question_picture "$main" "$config/question.png" &&
        xdotool type --delay 20 14 && xdotool key Return || { problem "could not answer"; return; }
    wait_until "$wait_seconds" answered "$main" "$config/question.png" ||
        { problem "the answer 14 was not taken"; return; }
    gone "$pid" 'Whoops!' || problem "14 was wrong: the problem was not 7 X 2"
}

# Takes a picture of the question of the main window MAIN into FILE: 3660 x
# 804 twips at 156, 120 in the client area, which lies below the menu bar
# and is 5652 twips high.
question_picture() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window "$1" -crop "244x54+10+$((HEIGHT - 377 + 8))" +repage "$2" 2>/dev/null
}

# Whether the answer in the main window MAIN of program $pid was taken: a
# correction box is up, or the question is no longer the one in FILE (as a
# correction box holds up the next problem until it is closed).
answered() {
    gone "$pid" 'Whoops!' || return 0
    local now=$config/question-now.png
    question_picture "$1" "$now" && [ "$(compare -metric AE "$2" "$now" null: 2>&1)" != 0 ]
}

# The player types a name, tabs to the Login button, looks at another
# program and comes back: the focus is still on the button, and Space
# presses it.
login() {
    seed '[Tiger%5C%20Settings]' About=Hide
    start_program
    await_window "$pid" Login || return
    local login=$window
    focus "$login" && xdotool type --delay 20 Tiger && xdotool key Tab || { problem "could not type"; return; }
    turn_away_and_back "$login" || return
    xdotool key space
    [ -n "$(window_of "$pid" Tiger)" ] ||
        problem "Space did not press Login: the focus went back to the name box"
}

# A new player sees the About box at the start, looks at another program
# and comes back: the box shows what it showed, and nothing is printed
# again into the disclaimer.
about_box() {
    start_program
    await_window "$pid" Login && focus "$window" && xdotool type --delay 20 Tiger && xdotool key Return ||
        { problem "could not log in"; return; }
    await_window "$pid" 'About Kelvaro' || return
    local about=$window before=$config/about.png
    focus "$about" || { problem "could not give the About box the focus"; return; }
    # Once it has settled.
    picture "$about" "$before" && wait_until 5 looks_as "$about" "$before" ||
        { problem "the About box did not settle"; return; }
    turn_away_and_back "$about" || return
    if wait_until 2 looks_different "$about" "$before"; then
        problem "the About box changed after coming back: the disclaimer was printed again"
    fi
}

other_window=
# Runs every case; the window manager, if any, is already up.
run_cases() {
    local pass=$1
    if [ -z "$other_window" ]; then
        xmessage -name kelvaro-other -geometry +700+600 "Another program" 2>/dev/null &
        other_program=$!
        other_window=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --classname '^kelvaro-other$' \
            2>/dev/null | head -n 1)
        if [ -z "$other_window" ]; then
            echo "FAIL: xmessage did not open a window"
            exit 1
        fi
    fi
    run_case "pick_table_keeps_the_7s_$pass" pick_table
    run_case "login_keeps_the_focus_on_the_button_$pass" login
    run_case "about_box_prints_nothing_again_$pass" about_box
}

run_cases without_window_manager

if command -v openbox >/dev/null 2>&1; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    window_manager=$!
    if wait_until 10 window_manager_runs; then
        run_cases under_openbox
    else
        echo "FAIL: openbox did not start"
        failures=$((failures + 1))
    fi
    end_window_manager
else
    echo "SKIP: openbox is not installed: the cases ran without a window manager only"
fi

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }

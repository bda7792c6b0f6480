#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a virtual X server and plays it as a player
# does, with xdotool: ends it with a signal at the Login dialog, at the main
# window, at the About box and with a box open, and runs two programs for two
# players at once; a name with a slash and settings files other than the
# store's own do not reach another player's records.
# Checks how it ends and what the store holds afterwards. Each case has its
# own store folder and prints one PASS or FAIL line. Exits 77 (skipped) when
# xvfb-run or xdotool is not installed.
#
# usage: check_real_program.sh KELVARO_EXECUTABLE
set -u

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 KELVARO_EXECUTABLE" >&2
    exit 2
fi

for tool in xvfb-run xauth xdotool timeout; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh --tests)"
        exit 77
    fi
done

# One X server for all the cases, with no window manager.
if [ -z "${KELVARO_UNDER_XVFB:-}" ]; then
    KELVARO_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$BASH" "$0" "$@"
fi

kelvaro=$(realpath "$1")
wait_seconds=20

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-real.XXXXXX") || exit 1
programs=()
# Leaves PID alone from now on: it has ended and been waited for.
forget() {
    local kept=() other
    for other in "${programs[@]}"; do
        [ "$other" = "$1" ] || kept+=("$other")
    done
    programs=("${kept[@]}")
}
end_programs() {
    local pid
    for pid in "${programs[@]}"; do
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    programs=()
}
trap 'end_programs; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

# --- Helpers ----------------------------------------------------------------

problems=0
problem() {
    echo "    $*"
    problems=$((problems + 1))
}

# Starts the program with its store in $config and the system's settings
# folders in $config/system; its id is left in $pid.
start_program() {
    XDG_CONFIG_HOME=$config XDG_CONFIG_DIRS=$config/system QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        "$kelvaro" >>"$config.log" 2>&1 &
    pid=$!
    programs+=("$pid")
}

# The visible window of program PID titled exactly TITLE, once it is up;
# nothing after $wait_seconds.
window_of() {
    timeout "$wait_seconds" xdotool search --sync --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null |
        head -n 1
}

# Waits for the window of program PID titled TITLE; says so when it does
# not come.
await_window() {
    window=$(window_of "$1" "$2")
    [ -n "$window" ] || problem "no window \"$2\" within $wait_seconds s"
    [ -n "$window" ]
}

# Gives WINDOW the keyboard and types TEXT into it, then Return.
type_into() {
    if ! xdotool windowfocus --sync "$1" ||
        { [ -n "$2" ] && ! xdotool type --delay 20 "$2"; } ||
        ! xdotool key Return; then
        problem "could not type \"$2\" into window $1"
        return 1
    fi
}

# Gives WINDOW the keyboard and presses the KEYS one after the other (a
# menu entry through its access keys, say).
press_keys() {
    local window=$1
    shift
    if ! xdotool windowfocus --sync "$window" || ! xdotool key --delay 100 "$@"; then
        problem "could not press $* in window $window"
        return 1
    fi
}

# Starts the program and logs in as NAME.
log_in() {
    start_program
    await_window "$pid" Login && type_into "$window" "$1"
}

# Whether PID still runs (a program that ended but was not waited for yet
# counts as ended).
running() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Sends SIGNAL to program PID and waits for it to end with status 0.
end_with() {
    local signal=$1 pid=$2 tries=0 status
    kill -"$signal" "$pid" || { problem "could not send SIG$signal"; return 1; }
    while running "$pid"; do
        tries=$((tries + 1))
        if [ "$tries" -gt $((wait_seconds * 10)) ]; then
            problem "still running $wait_seconds s after SIG$signal"
            kill -KILL "$pid"
            wait "$pid" 2>/dev/null
            forget "$pid"
            return 1
        fi
        sleep 0.1
    done
    wait "$pid"
    status=$?
    forget "$pid"
    [ "$status" -eq 0 ] || problem "ended with status $status after SIG$signal"
    [ "$status" -eq 0 ]
}

# The store file as the program writes it.
store_file() {
    echo "$config/Kelvaro/Kelvaro.conf"
}

# The value of KEY in [SECTION] of the store as written in the file, or
# <missing>.
stored() {
    local file
    file=$(store_file)
    [ -f "$file" ] || { echo '<missing>'; return; }
    awk -v section="[$1]" -v key="$2" '
        /^\[/ { inside = ($0 == section); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); found = 1; exit }
        END { if (!found) print "<missing>" }' "$file"
}

# Checks every KEY=VALUE against [SECTION] of the store.
expect_stored() {
    local section=$1 pair key want got
    shift
    for pair in "$@"; do
        key=${pair%%=*}
        want=${pair#*=}
        got=$(stored "$section" "$key")
        [ "$got" = "$want" ] || problem "[$section] $key is '$got', not '$want'"
    done
}

# Writes the lines into the store file before the program starts.
seed() {
    mkdir -p "$config/Kelvaro"
    printf '%s\n' "$@" >>"$(store_file)"
}

# Tiger's records as the store holds them before the run.
tigers_records=(
    HSRight=25 HSWrong=2 HSPercent=92 HSTotal=27 'HSDate="Monday, June 02"'
    Right=20 Wrong=5 Percent=80 Total=25 'Date="Tuesday, May 27"'
)
# Lion's records: one count, the rest as a new player's.
lions_records=(
    HSRight=0 HSWrong=0 HSPercent=0 HSTotal=0 HSDate=
    Right=7 Wrong=0 Percent=0 Total=0 Date=
)
new_players_records=(
    HSRight=0 HSWrong=0 HSPercent=0 HSTotal=0 HSDate=
    Right=0 Wrong=0 Percent=0 Total=0 Date=
)

failures=0
# Runs one case in a fresh store folder and reports it.
run_case() {
    local name=$1 started elapsed
    shift
    problems=0
    config=$work/$name
    mkdir "$config"
    started=$(date +%s%N)
    "$@"
    end_programs
    elapsed=$((($(date +%s%N) - started) / 1000000))
    if [ "$problems" -eq 0 ]; then
        printf 'PASS: %s (%d.%03d s)\n' "$name" $((elapsed / 1000)) $((elapsed % 1000))
    else
        printf 'FAIL: %s (%d.%03d s)\n' "$name" $((elapsed / 1000)) $((elapsed % 1000))
        failures=$((failures + 1))
        if [ -s "$config.log" ]; then
            echo "    the program said:"
            sed 's/^/      /' "$config.log"
        fi
    fi
}

# --- Cases ------------------------------------------------------------------

# At the Login nobody has logged in: the program ends quietly and leaves no
# store behind.
signal_at_login() {
    start_program
    await_window "$pid" Login || return
    end_with "$1" "$pid" || return
    [ ! -e "$config/Kelvaro" ] || problem "a store folder was made: $(ls -A "$config/Kelvaro")"
}

# With the main window up, a signal closes it as the Exit command does: the
# records and the options are saved.
signal_at_main_window() {
    seed '[Tiger]' "${tigers_records[@]}" '[Tiger%5C%20Settings]' About=Hide
    log_in Tiger || return
    await_window "$pid" Tiger || return
    end_with TERM "$pid" || return
    expect_stored Tiger "${tigers_records[@]}"
    expect_stored 'Tiger%5C%20Settings' Dinger=off Hints=on Ones=on About=Hide
}

# A new player closes the About box with Return and plays on; the first
# save writes all fourteen keys.
signal_at_main_window_new_player() {
    log_in Tiger || return
    await_window "$pid" 'About Kelvaro' && type_into "$window" '' || return
    await_window "$pid" Tiger || return
    end_with TERM "$pid" || return
    expect_stored Tiger "${new_players_records[@]}"
    expect_stored 'Tiger%5C%20Settings' Dinger=off Hints=on Ones=on About=Show
}

# The About box at the start is up and the main window not yet: the records
# are loaded by then, so they are saved, and the box does not stay behind.
signal_at_about_box() {
    seed '[Tiger]' "${tigers_records[@]}"
    log_in Tiger || return
    await_window "$pid" 'About Kelvaro' || return
    end_with TERM "$pid" || return
    expect_stored Tiger "${tigers_records[@]}"
    expect_stored 'Tiger%5C%20Settings' Dinger=off Hints=on Ones=on About=Show
    [ -z "$(xdotool search --name '^(About Kelvaro|Tiger)$' 2>/dev/null)" ] || problem "a window is left"
}

# A message box is open: Enter in the empty answer box opens "Put a number
# in!". The signal still saves what was changed before (Timer Ding, switched
# on from the menu), closes the box and ends the program.
signal_with_message_box_open() {
    seed '[Tiger]' "${tigers_records[@]}" '[Tiger%5C%20Settings]' About=Hide
    log_in Tiger || return
    await_window "$pid" Tiger && press_keys "$window" alt+o t && type_into "$window" '' || return
    await_window "$pid" Kelvaro || return
    end_with "$1" "$pid" || return
    expect_stored Tiger "${tigers_records[@]}"
    expect_stored 'Tiger%5C%20Settings' Dinger=on Hints=on Ones=on About=Hide
}

# The store cannot be written (a folder stands where its file should be):
# File > Exit says so in a box. A signal while that box is open still ends
# the program.
signal_with_save_failure_box_open() {
    mkdir -p "$(store_file)"
    log_in Tiger || return
    await_window "$pid" 'About Kelvaro' && type_into "$window" '' || return
    await_window "$pid" Tiger && press_keys "$window" alt+f e || return
    await_window "$pid" Kelvaro || return
    end_with TERM "$pid"
}

# A signal with a store that cannot be written: the program is told to end,
# and there may be nobody to close a box, so it ends and says on its error
# output that the save failed.
signal_with_unwritable_store() {
    mkdir -p "$(store_file)"
    log_in Tiger || return
    await_window "$pid" 'About Kelvaro' && type_into "$window" '' || return
    await_window "$pid" Tiger || return
    end_with TERM "$pid" || return
    grep -q 'could not be saved' "$config.log" || problem "nothing said about the failed save"
}

# Settings files other than the store's own hold Tiger's keys: the
# system's (XDG_CONFIG_DIRS) and the one beside the store's folder. Tiger
# still starts as a new player: the About box opens, and the defaults are
# saved.
other_settings_files() {
    local file
    for file in "$config/system/Kelvaro/Kelvaro.conf" "$config/system/Kelvaro.conf" "$config/Kelvaro.conf"; do
        mkdir -p "$(dirname "$file")"
        printf '%s\n' '[Tiger]' "${tigers_records[@]}" '[Tiger%5C%20Settings]' About=Hide Dinger=on >"$file"
    done
    log_in Tiger || return
    await_window "$pid" 'About Kelvaro' && type_into "$window" '' || return
    await_window "$pid" Tiger || return
    end_with TERM "$pid" || return
    expect_stored Tiger "${new_players_records[@]}"
    expect_stored 'Tiger%5C%20Settings' Dinger=off Hints=on Ones=on About=Show
}

# "/Tiger" is not Tiger: it starts as a new player, and Tiger's records stay
# as they were.
slash_first_is_another_player() {
    seed '[Tiger]' "${tigers_records[@]}" '[Tiger%5C%20Settings]' About=Hide
    log_in /Tiger || return
    await_window "$pid" 'About Kelvaro' && type_into "$window" '' || return
    await_window "$pid" /Tiger || return
    end_with TERM "$pid" || return
    expect_stored Tiger "${tigers_records[@]}"
    expect_stored 'Tiger%5C%20Settings' About=Hide Dinger='<missing>'
    [ "$(grep -c '=' "$(store_file)")" -eq 25 ] || problem "not 14 keys of its own: $(cat "$(store_file)")"
}

# Tiger and Lion play at once with the one store; whichever ends first,
# both players' keys are in it afterwards.
two_players() {
    local tiger lion
    seed '[Tiger]' "${tigers_records[@]}" '[Tiger%5C%20Settings]' About=Hide \
        '[Lion]' Right=7 '[Lion%5C%20Settings]' About=Hide
    log_in Tiger || return
    tiger=$pid
    await_window "$tiger" Tiger || return
    log_in Lion || return
    lion=$pid
    await_window "$lion" Lion || return
    if [ "$1" = first ]; then
        end_with TERM "$tiger" && end_with TERM "$lion" || return
    else
        end_with TERM "$lion" && end_with TERM "$tiger" || return
    fi
    expect_stored Tiger "${tigers_records[@]}"
    expect_stored 'Tiger%5C%20Settings' Dinger=off Hints=on Ones=on About=Hide
    expect_stored Lion "${lions_records[@]}"
    expect_stored 'Lion%5C%20Settings' Dinger=off Hints=on Ones=on About=Hide
}

run_case sigterm_at_login signal_at_login TERM
run_case sigint_at_login signal_at_login INT
run_case sighup_at_login signal_at_login HUP
run_case sigterm_at_main_window_saves_every_key signal_at_main_window
run_case sigterm_at_main_window_new_player_saves_every_key signal_at_main_window_new_player
run_case sigterm_at_about_box_saves_and_closes signal_at_about_box
run_case sigterm_with_message_box_open_saves_and_ends signal_with_message_box_open TERM
run_case sigint_with_message_box_open_saves_and_ends signal_with_message_box_open INT
run_case sighup_with_message_box_open_saves_and_ends signal_with_message_box_open HUP
run_case sigterm_with_save_failure_box_open_ends signal_with_save_failure_box_open
run_case sigterm_with_unwritable_store_ends signal_with_unwritable_store
run_case other_settings_files_are_not_read other_settings_files
run_case slash_first_is_another_player slash_first_is_another_player
run_case two_players_first_started_ends_first two_players first
run_case two_players_last_started_ends_first two_players last

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }

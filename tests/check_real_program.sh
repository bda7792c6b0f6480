#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program under a virtual X server and plays it as a player
# does, with xdotool: ends it with a signal at the Login dialog, at the main
# window, at the About box and with a box open, starts it with SIGHUP ignored
# (nohup) and sends it one, and runs two programs for two
# players at once; a name with a slash and settings files other than the
# store's own do not reach another player's records.
# Checks how it ends and what the store holds afterwards. Each case has its
# own store folder and prints one PASS or FAIL line. Exits 77 (skipped) when
# xvfb-run or xdotool is not installed.
#
# usage: check_real_program.sh KELVARO_EXECUTABLE
set -u

work_name=real
tools=()
. "$(dirname "$0")/real_program.sh"

# Waits for program PID to end with status 0 after WHAT (for the messages).
await_end() {
    local pid=$1 what=$2 tries=0 status
    while running "$pid"; do
        tries=$((tries + 1))
        if [ "$tries" -gt $((wait_seconds * 10)) ]; then
            problem "still running $wait_seconds s after $what"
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
    [ "$status" -eq 0 ] || problem "ended with status $status after $what"
    [ "$status" -eq 0 ]
}

# Sends SIGNAL to program PID and waits for it to end with status 0.
end_with() {
    kill -"$1" "$2" || { problem "could not send SIG$1"; return 1; }
    await_end "$2" "SIG$1"
}

# Whether program PID ignores signal number NUMBER (its SigIgn mask).
ignores() {
    local mask
    mask=$(awk '/^SigIgn:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (((0x$mask >> ($2 - 1)) & 1))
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

# Checks that the store holds NAME as a new player who saved: every record
# at its start and the options as they are at first.
expect_new_players_store() {
    expect_stored "$1" "${new_players_records[@]}"
    expect_stored "$1%5C%20Settings" Dinger=off Hints=on Ones=on About=Show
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
    log_in_new_player Tiger || return
    end_with TERM "$pid" || return
    expect_new_players_store Tiger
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
    log_in_new_player Tiger && press_keys "$window" alt+f e || return
    await_window "$pid" Kelvaro || return
    end_with TERM "$pid"
}

# A signal with a store that cannot be written: the program is told to end,
# and there may be nobody to close a box, so it ends and says on its error
# output that the save failed.
signal_with_unwritable_store() {
    mkdir -p "$(store_file)"
    log_in_new_player Tiger || return
    end_with TERM "$pid" || return
    grep -q 'could not be saved' "$config.log" || problem "nothing said about the failed save"
}

# Started with SIGHUP ignored, as `nohup kelvaro &` starts it: the SIGHUP
# of a closing terminal leaves it running (the signal stays ignored), and
# File > Exit still saves what was changed after it (Timer Ding).
sighup_ignored_from_the_start() {
    seed '[Tiger]' "${tigers_records[@]}" '[Tiger%5C%20Settings]' About=Hide
    ignored_signals=HUP log_in Tiger || return
    await_window "$pid" Tiger || return
    ignores "$pid" 1 || problem "SIGHUP is not ignored any more"
    kill -HUP "$pid" || { problem "could not send SIGHUP"; return; }
    running "$pid" || { problem "ended by SIGHUP"; return; }
    press_keys "$window" alt+o t && press_keys "$window" alt+f e || return
    await_end "$pid" "File > Exit" || return
    expect_stored Tiger "${tigers_records[@]}"
    expect_stored 'Tiger%5C%20Settings' Dinger=on Hints=on Ones=on About=Hide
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
    log_in_new_player Tiger || return
    end_with TERM "$pid" || return
    expect_new_players_store Tiger
}

# "/Tiger" is not Tiger: it starts as a new player, and Tiger's records stay
# as they were.
slash_first_is_another_player() {
    seed '[Tiger]' "${tigers_records[@]}" '[Tiger%5C%20Settings]' About=Hide
    log_in_new_player /Tiger || return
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
run_case sighup_ignored_from_the_start_is_survived sighup_ignored_from_the_start
run_case other_settings_files_are_not_read other_settings_files
run_case slash_first_is_another_player slash_first_is_another_player
run_case two_players_first_started_ends_first two_players first
run_case two_players_last_started_ends_first two_players last

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }

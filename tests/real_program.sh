# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests of the real program under a virtual X server share; a test
# sources it at its start, in bash:
#
#   work_name=help                      # its temporary folder: kelvaro-help.XXXXXX
#   tools=(xwininfo import)             # what it needs besides xvfb-run, xauth, xdotool, timeout
#   . "$(dirname "$0")/real_program.sh"
#
# It checks the test's one argument (the executable) and the tools (exit 77,
# skipped, when one is missing), runs the test again under xvfb-run (one X
# server for all its cases, with no window manager), and leaves the
# executable in $kelvaro, a temporary folder in $work (removed at the end,
# with every program in $programs ended; a test adds its own clean-up in
# end_more) and a runtime folder in $work/runtime (XDG_RUNTIME_DIR when the
# caller has none). Then come the helpers that play the program.

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 KELVARO_EXECUTABLE" >&2
    exit 2
fi

for tool in xvfb-run xauth xdotool timeout "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh --tests)"
        exit 77
    fi
done

if [ -z "${KELVARO_UNDER_XVFB:-}" ]; then
    KELVARO_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$BASH" "$0" "$@"
fi

kelvaro=$(realpath "$1")
wait_seconds=20

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-$work_name.XXXXXX") || exit 1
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
# What a test has to end besides its programs.
end_more() {
    :
}
trap 'end_programs; end_more; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

mkdir -m 700 "$work/runtime"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$work/runtime
fi

# --- Helpers ----------------------------------------------------------------

problems=0
problem() {
    echo "    $*"
    problems=$((problems + 1))
}

# Starts the program with its store in $config and the system's settings
# folders in $config/system; its id is left in $pid. Every signal has its
# default action, as in a program started from a terminal (a script's
# background command would have SIGINT and SIGQUIT ignored), except those
# named in $ignored_signals (HUP, say, as nohup starts it).
start_program() {
    XDG_CONFIG_HOME=$config XDG_CONFIG_DIRS=$config/system QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        env --default-signal ${ignored_signals:+--ignore-signal="$ignored_signals"} \
        "$kelvaro" >>"$config.log" 2>&1 &
    pid=$!
    programs+=("$pid")
}

# The visible window of program PID titled exactly TITLE, once it is up;
# nothing after SECONDS (default $wait_seconds).
window_of() {
    timeout "${3:-$wait_seconds}" xdotool search --sync --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null |
        head -n 1
}

# Waits for the window of program PID titled TITLE and leaves it in
# $window; says so when it does not come.
await_window() {
    window=$(window_of "$1" "$2")
    [ -n "$window" ] || problem "no window \"$2\" within $wait_seconds s"
    [ -n "$window" ]
}

# The store file as the program writes it.
store_file() {
    echo "$config/Kelvaro/Kelvaro.conf"
}

# Writes the lines into the store file before the program starts.
seed() {
    mkdir -p "$config/Kelvaro"
    printf '%s\n' "$@" >>"$(store_file)"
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

# Logs in as NAME, a new player: closes the About box with Return and waits
# for the main window, which is left in $window.
log_in_new_player() {
    log_in "$1" || return
    await_window "$pid" 'About Kelvaro' && type_into "$window" '' || return
    await_window "$pid" "$1"
}

# Whether PID still runs (a program that ended but was not waited for yet
# counts as ended).
running() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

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

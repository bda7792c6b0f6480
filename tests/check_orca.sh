#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one short round of the real program with the real screen reader,
# Orca, listening, as a child who cannot see the screen does: under a virtual
# X server with a window manager (openbox), a private D-Bus session bus and
# the accessibility bus (at-spi-bus-launcher, which starts
# at-spi2-registryd), and Orca speaking into its debug output, where each
# utterance is a line "SPEECH OUTPUT: '...'".
#
# The player logs in, answers the first problem rightly (computed from what
# Orca said), the next one wrongly, closes the Whoops! box, types a letter,
# closes "Put a number in!", chooses Review > Clear, tabs to the stopwatch and takes a whole timed
# test of 60 seconds on the real clock, answering its first problem and
# typing a digit before the time is up. Orca must have said, in this order:
# the Login question, the first problem, the next problem, the Whoops! text,
# the problem after the box closed, "Put a number in!", the problem again,
# a new problem after Review > Clear,
# the test's start ("60 seconds"), its next problem, "30 seconds",
# "10 seconds" and the end with the score. Then the window's labels are read
# from the accessibility tree in reading order, as Orca's flat review reads
# them: "Right Wrong", the counts, "% Total", and the test's score in the
# Last Timed Score frame.
#
# Prints what Orca said and one PASS or FAIL line. Exits 77 (skipped) when
# Orca or a tool is missing. KELVARO_KEEP_ORCA_LOG=FILE keeps Orca's whole
# debug output there.
#
# usage: check_orca.sh KELVARO_EXECUTABLE
set -u

work_name=orca
python=/usr/bin/python3
tools=(orca openbox dbus-daemon dbus-send script perl pgrep "$python" /usr/libexec/at-spi-bus-launcher)
. "$(dirname "$0")/real_program.sh"

# Orca's own Python, with the AT-SPI bindings Orca uses.
if ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
    echo "SKIP: Python's AT-SPI bindings are not installed (gir1.2-atspi-2.0, python3-gi)"
    exit 77
fi
# Orca refuses to start beside another Orca of the same user.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: another Orca of this user is running"
    exit 77
fi

# Orca's settings and caches stay in the temporary folder.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME/.config" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$work/orca-prefs"
# Orca can be slow to speak on a busy machine.
orca_wait=60

bus_pid='' launcher_pid='' script_pid='' wm_pid=''
# Ends PID with SIGTERM and waits for it, at most 10 s.
end_one() {
    local tries
    [ -n "$1" ] || return 0
    kill -TERM "$1" 2>/dev/null || return 0
    for ((tries = 0; tries < 100; tries++)); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
end_more() {
    local orca_pid=''
    [ -n "$script_pid" ] && orca_pid=$(pgrep -P "$script_pid" -x orca)
    # Orca first, then the accessibility bus (its launcher ends the bus it
    # started, and with it the registry), then the session bus.
    end_one "$orca_pid"
    end_one "$script_pid"
    end_one "$launcher_pid"
    end_one "$bus_pid"
    end_one "$wm_pid"
    bus_pid='' launcher_pid='' script_pid='' wm_pid=''
    if [ -n "${KELVARO_KEEP_ORCA_LOG:-}" ] && [ -f "$work/orca.log" ]; then
        cp "$work/orca.log" "$KELVARO_KEEP_ORCA_LOG"
    fi
}

# --- The desktop: window manager, buses and Orca ----------------------------

# A window manager activates the windows, and Orca follows the active one.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!

# A session bus of our own: nothing of the caller's desktop hears the test.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus.address" 2>"$work/bus.log" &
bus_pid=$!
for ((tries = 0; tries < wait_seconds * 10; tries++)); do
    [ -s "$work/bus.address" ] && break
    sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
if [ -z "$DBUS_SESSION_BUS_ADDRESS" ]; then
    echo "FAIL: no D-Bus session bus"
    exit 1
fi
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS

# The accessibility bus, and the switches that tell a toolkit that a screen
# reader listens (a desktop session sets them when Orca starts).
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
switch_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:"$1" variant:boolean:true \
        >/dev/null 2>&1
}
for ((tries = 0; tries < wait_seconds * 10; tries++)); do
    switch_on IsEnabled && switch_on ScreenReaderEnabled && break
    sleep 0.1
done

# Orca writes its debug output to a file block by block, but line by line to
# a terminal: it runs under script(1), which gives it one and copies what
# it writes to the log as it comes. (--debug-file is used with --debug only.)
log=$work/orca.log
script -q -f -e -c "exec orca --debug --debug-file /dev/tty -u '$work/orca-prefs' -e speech" "$log" \
    </dev/null >/dev/null 2>&1 &
script_pid=$!

# --- Listening --------------------------------------------------------------

# What Orca has said so far, one utterance a line.
spoken() {
    [ -f "$log" ] || return 0
    perl -ne 'print "$1\n" if /SPEECH OUTPUT: \x27(.*?)\x27(?: voice=\S+)? ?(?:[\[{].*)?\r?$/' "$log"
}

# Waits up to SECONDS (default $orca_wait) until Orca has said a line that
# matches the extended regular expression RE after what it had said before
# the last action; leaves the line in $said. The lines required are listed
# in $heard.
mark=0 said='' heard=()
await_speech() {
    local re=$1 deadline=$((SECONDS + ${2:-$orca_wait})) n line
    while [ "$SECONDS" -le "$deadline" ]; do
        n=0
        while IFS= read -r line; do
            n=$((n + 1))
            if [ "$n" -gt "$mark" ] && [[ $line =~ $re ]]; then
                said=$line mark=$n
                heard+=("$line")
                return 0
            fi
        done < <(spoken)
        sleep 0.2
    done
    problem "Orca did not say /$re/ (after its line $mark) within ${2:-$orca_wait} s"
    return 1
}

# Presses KEYS, as xdotool names them.
press() {
    xdotool key --delay 100 "$@"
}

# Waits for a problem ("7 X 8 =", in any language's form; as the box's
# name, as text it says, or as a notice) and leaves its product in $product.
product=0
await_problem() {
    local a b
    await_speech '^(notification )?[0-9]+ X [0-9]+ =( text)?\.?$' || return
    read -r a b < <(grep -o '[0-9]\+' <<<"$said" | head -n 2 | tr '\n' ' ')
    product=$((a * b))
}
# The keys that type NUMBER.
keys_of() {
    sed 's/./& /g' <<<"$1"
}

# The showing labels of the program's frame, in reading order (top to
# bottom, then left to right), as the accessibility tree gives them.
read_labels() {
    "$python" - "$pid" <<'EOF'
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

pid = int(sys.argv[1])
labels = []

def walk(node, depth=0):
    if node is None or depth > 30:
        return
    try:
        role = node.get_role()
        states = node.get_state_set()
    except Exception:
        return
    if role == Atspi.Role.LABEL and states.contains(Atspi.StateType.SHOWING):
        box = node.get_extents(Atspi.CoordType.SCREEN)
        labels.append((box.y + box.height // 2, box.x, node.get_name().strip()))
    for k in range(node.get_child_count()):
        walk(node.get_child_at_index(k), depth + 1)

desktop = Atspi.get_desktop(0)
for k in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(k)
    if app is not None and app.get_process_id() == pid:
        walk(app)
# Labels whose middles lie within 8 pixels of each other share a line.
labels.sort()
lines, last = [], None
for y, x, name in labels:
    if last is None or y - last > 8:
        lines.append([])
    lines[-1].append((x, name))
    last = y
print(" / ".join(" ".join(name for x, name in sorted(line) if name) for line in lines))
EOF
}

# --- The round --------------------------------------------------------------

if ! await_speech 'Screen reader on'; then
    echo "FAIL: Orca did not start"
    exit 1
fi

# Tiger has switched the About box off: the Login dialog is the only window
# at start.
play() {
    seed '[Tiger%5C%20Settings]' About=Hide
    start_program
    await_window "$pid" Login || return
    # 1. The Login question.
    await_speech "What's Your Name\\?" || return
    xdotool type --delay 100 Tiger
    press Return
    # 2. The first problem, when the window opens.
    await_problem || return
    # 3. The next problem after a right answer.
    press $(keys_of "$product") Return
    await_problem || return
    # 4. The Whoops! text after a wrong answer, with the right product.
    press $(keys_of $((product + 1))) Return
    await_speech 'Whoops!' || return
    await_speech "^[0-9]+ X [0-9]+ = $product\\.?$" || return
    # 5. The next problem once the box is closed.
    press Return
    await_problem || return
    # 6. A letter is refused, and the problem stays.
    press a Return
    await_speech '^Put a number in!$' || return
    press Return
    await_problem || return
    # Review > Clear from the keyboard poses a new problem.
    press alt+v
    await_speech 'Try Again' || return
    press Down
    await_speech 'Clear' || return
    press Return
    await_problem || return
    # 7. The timed test from the keyboard: the stopwatch is two tabs away.
    press Tab
    await_speech '^Enter your answer push button' || return
    press Tab
    await_speech '^Start a timed test push button' || return
    press Return
    await_problem || return
    await_speech '60 seconds' || return
    # Its first problem answered rightly, and a digit typed for the next
    # one when the time runs: the time is said all the same.
    press BackSpace $(keys_of "$product") Return
    await_problem || return
    press 1
    await_speech '30 seconds' 60 || return
    await_speech '10 seconds' 40 || return
    await_speech 'Time is up! 1 right, 0 wrong, 100 percent right' 30 || return

    # The score as flat review reads it: the running score and the last
    # timed score keep their labels.
    local labels
    labels=$(read_labels)
    echo "    the window's labels: $labels"
    # Each utterance once: no two lines in a row say the same (a problem
    # said by the box and again as its name, say).
    local repeated
    repeated=$(spoken | grep -v ' $' | sed 's/ text\.$//; s/\.$//' | uniq -d)
    [ -z "$repeated" ] || problem "said twice in a row: $repeated"
    # Nor a problem twice between two keys (Orca echoes each key as a line
    # that ends in a blank), whatever else came between.
    repeated=$(spoken | awk '
        / $/ { last = ""; next }
        {
            p = $0
            sub(/^notification /, "", p); sub(/ text\.$/, "", p); sub(/\.$/, "", p)
            if (p ~ /^[0-9]+ X [0-9]+ =$/) { if (p == last) print p; last = p }
        }')
    [ -z "$repeated" ] || problem "a problem said twice for one key: $repeated"

    for expected in 'Right Wrong / 1 0' '% Total / 100 1' '1 0 100 1 / Right Wrong Percent Total'; do
        [[ $labels == *"$expected"* ]] || problem "the labels do not read \"$expected\""
    done
}
run_case one_round play

echo "    Orca said:"
spoken | sed 's/^/      /'
[ "$failures" -eq 0 ] || exit 1

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a PulseAudio server of its own, with a null sink, and runs
# tst_tick_sound against it, on the real clock:
# - a whole timed test with Timer Ding on, then Options > Reset and the
#   first 10 ticks of a second test. The test program records the sink's
#   monitor into a file of its own for each timed test, while another
#   program keeps a stream of silence playing into the same sink. Then this
#   script counts the ticks in each recording: 60 and 10, each more than
#   0.5 s after the one before.
# - a timed test during which the test program stops the server (SIGSTOP)
#   and lets it go on again; it checks the window itself.
# Exits 77 (skipped) when pulseaudio, parec or pacat is not installed.
#
# usage: check_tick_sound.sh TST_TICK_SOUND
set -u

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 TST_TICK_SOUND" >&2
    exit 2
fi
for tool in pulseaudio pactl parec pacat od awk; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh --tests)"
        exit 77
    fi
done
program=$1
. "$(dirname "$0")/sound_server.sh"

# The recording: 16-bit samples, $sound_rate a second, one channel. A tick
# is a run of 10 ms windows whose loudness (RMS) is above 2 % of full scale;
# windows less than 0.2 s apart belong to the same tick.
window=$((sound_rate / 100))
loud=0.02
quiet_windows=20

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-tick.XXXXXX") || exit 1
other_pid=''
stop() {
    if [ -n "$other_pid" ]; then
        kill -TERM "$other_pid" 2>/dev/null
        wait "$other_pid" 2>/dev/null
    fi
    other_pid=''
    stop_sound_server
}
# KELVARO_KEEP_TICK_RECORDING=1 keeps the recordings and the logs.
if [ -n "${KELVARO_KEEP_TICK_RECORDING:-}" ]; then
    echo "recordings and logs in $work"
    trap 'stop' EXIT
else
    trap 'stop; rm -rf "$work"' EXIT
fi
trap 'exit 1' INT TERM HUP

start_sound_server "$work" || exit 1
pacat --playback -d out --format=s16le --rate=$sound_rate --channels=1 --raw --client-name=silence \
    /dev/zero 2>"$work/other.log" &
other_pid=$!

mkdir "$work/recordings"
echo "== $program"
KELVARO_TICK_RECORDINGS="$work/recordings" \
    KELVARO_TICK_RECORDER="parec -d out.monitor --format=s16le --rate=$sound_rate --channels=1 --raw --latency-msec=100" \
    KELVARO_TICK_BYTES_PER_SECOND=$((sound_rate * 2)) \
    KELVARO_TICK_SERVER_PID=$sound_server_pid \
    "$program"
status=$?
stop

if [ "$status" -ne 0 ]; then
    echo "FAIL: $program ended with $status"
    exit 1
fi

# The time of each tick's start in seconds, one a line.
ticks_in() {
    od -An -v -td2 -w32 "$1" |
        awk -v rate=$sound_rate -v window=$window -v loud=$loud -v quiet_windows=$quiet_windows '
            BEGIN { limit = (loud * 32768) ^ 2; since_loud = quiet_windows }
            {
                for (i = 1; i <= NF; i++) { sum += $i * $i; n++ }
                if (n < window) next
                if (sum / n > limit) {
                    if (since_loud >= quiet_windows)
                        printf "%.3f\n", (samples) / rate
                    since_loud = 0
                } else {
                    since_loud++
                }
                samples += n; sum = 0; n = 0
            }'
}

failures=0
counts=''
for test in 1 2; do
    recording=$work/recordings/test-$test.raw
    if [ ! -s "$recording" ]; then
        echo "FAIL: nothing was recorded of timed test $test"
        cat "$work/server.log"
        exit 1
    fi
    ticks_in "$recording" >"$work/ticks-$test"
    count=$(wc -l <"$work/ticks-$test")
    counts="$counts${counts:+ }$count"
    shortest=$(awk 'NR > 1 { gap = $1 - previous; if (NR == 2 || gap < shortest) shortest = gap }
                    { previous = $1 }
                    END { if (NR < 2) print "none"; else printf "%.3f\n", shortest }' "$work/ticks-$test")
    echo "timed test $test: $count ticks heard; shortest gap between two: $shortest s"
    if [ "$shortest" != none ] && awk -v gap="$shortest" 'BEGIN { exit !(gap <= 0.5) }'; then
        echo "FAIL: two ticks of timed test $test came 0.5 s or less apart"
        failures=$((failures + 1))
    fi
done
if [ "$counts" != "60 10" ]; then
    echo "FAIL: expected 60 ticks, then 10 after Reset; heard $counts"
    failures=$((failures + 1))
fi
if [ "$failures" -gt 0 ]; then
    for test in 1 2; do
        echo "ticks of timed test $test heard at (s):"
        tr '\n' ' ' <"$work/ticks-$test"
        echo
    done
    exit 1
fi
echo "PASS"

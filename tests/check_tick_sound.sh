#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a PulseAudio server of its own, with a null sink, and runs
# tst_tick_sound against it: a whole timed test with Timer Ding on, then
# Options > Reset and the first 10 ticks of a second test, on the real clock.
# Meanwhile it records the sink's monitor, and another program keeps a
# stream of silence playing into the same sink. Then it counts the ticks in
# the recording: 60 and then 10, each more than 0.5 s after the one before.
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

# The recording: 16-bit samples, 16000 a second, one channel. A tick is a
# run of 10 ms windows whose loudness (RMS) is above 2 % of full scale;
# windows less than 0.2 s apart belong to the same tick.
rate=16000
window=160
loud=0.02
quiet_windows=20
# A pause longer than this separates the first test from the second.
pause=2.5

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-tick.XXXXXX") || exit 1
server_pid='' recorder_pid='' other_pid=''
stop() {
    for pid in $other_pid $recorder_pid $server_pid; do
        kill -TERM "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    other_pid='' recorder_pid='' server_pid=''
}
# KELVARO_KEEP_TICK_RECORDING=1 keeps the recording and the logs.
if [ -n "${KELVARO_KEEP_TICK_RECORDING:-}" ]; then
    echo "recording and logs in $work"
    trap 'stop' EXIT
else
    trap 'stop; rm -rf "$work"' EXIT
fi
trap 'exit 1' INT TERM HUP

# Everything of the sound server stays in the temporary folder, also when
# run as root (the server warns about that, and works).
export HOME="$work" PULSE_RUNTIME_PATH="$work" PULSE_STATE_PATH="$work" PULSE_COOKIE="$work/cookie"
export PULSE_SERVER="unix:$work/native"
# The null sink runs without rewinds: with them, a sound that starts while
# the sink has already mixed ahead makes it mix that stretch again, and on a
# busy machine the recording of its monitor then loses about every other
# tick, also of paplay.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=out rate=$rate channels=1 norewinds=1" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/native" \
    -L module-always-sink >"$work/server.log" 2>&1 &
server_pid=$!
tries=0
until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server_pid" 2>/dev/null; then
        echo "FAIL: the sound server did not start"
        cat "$work/server.log"
        exit 1
    fi
    sleep 0.1
done

parec -d out.monitor --format=s16le --rate=$rate --channels=1 --raw --latency-msec=100 \
    "$work/recording.raw" 2>"$work/recorder.log" &
recorder_pid=$!
pacat --playback -d out --format=s16le --rate=$rate --channels=1 --raw --client-name=silence \
    /dev/zero 2>"$work/other.log" &
other_pid=$!
sleep 1

echo "== $program"
"$program"
status=$?
# The last tick reaches the recording before it ends.
sleep 3
stop

if [ "$status" -ne 0 ]; then
    echo "FAIL: $program ended with $status"
    exit 1
fi
if [ ! -s "$work/recording.raw" ]; then
    echo "FAIL: nothing was recorded"
    cat "$work/server.log" "$work/recorder.log"
    exit 1
fi

# The time of each tick's start in seconds, one a line.
od -An -v -td2 -w32 "$work/recording.raw" |
    awk -v rate=$rate -v window=$window -v loud=$loud -v quiet_windows=$quiet_windows '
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
        }' >"$work/ticks"

# The counts of the ticks between pauses, the shortest gap between two
# ticks, and the longest gap within a test.
summary=$(awk -v pause=$pause '
    NR == 1 { count = 1; shortest = 1e9; longest = 0; previous = $1; next }
    {
        gap = $1 - previous; previous = $1
        if (gap < shortest) shortest = gap
        if (gap > pause) { counts = counts count " "; count = 1; next }
        if (gap > longest) longest = gap
        count++
    }
    END {
        if (NR < 2) { shortest = "none"; longest = "none" }
        else { shortest = sprintf("%.3f", shortest); longest = sprintf("%.3f", longest) }
        printf "%s%d|%s|%s\n", counts, count, shortest, longest
    }' "$work/ticks")
counts=${summary%%|*}
gaps=${summary#*|}
shortest=${gaps%%|*}
longest=${gaps#*|}

echo "ticks heard, test by test: $counts"
echo "shortest gap between ticks: $shortest s; longest within a test: $longest s"
failures=0
if [ "$counts" != "60 10" ]; then
    echo "FAIL: expected 60 ticks, then 10 after Reset"
    failures=$((failures + 1))
fi
if [ "$shortest" != none ] && awk -v gap="$shortest" 'BEGIN { exit !(gap <= 0.5) }'; then
    echo "FAIL: two ticks came 0.5 s or less apart"
    failures=$((failures + 1))
fi
if [ "$failures" -gt 0 ]; then
    echo "ticks heard at (s):"
    tr '\n' ' ' <"$work/ticks"
    echo
    exit 1
fi
echo "PASS"

# SPDX-License-Identifier: GPL-3.0-or-later
# A PulseAudio server of a test's own, with a null sink named "out" of
# $sound_rate samples a second in one channel. A test sources it (sh or
# bash):
#
#   . "$(dirname "$0")/sound_server.sh"
#   start_sound_server FOLDER || exit 1   # the server's id in $sound_server_pid
#   ...
#   stop_sound_server                     # also when the test stopped it
#
# Everything of the server stays in FOLDER, also when run as root (the
# server warns about that, and works); PULSE_SERVER and the rest are
# exported for the programs the test starts.

sound_rate=16000
sound_server_pid=

start_sound_server() {
    sound_folder=$1
    mkdir -p "$sound_folder" || return 1
    export HOME="$sound_folder" PULSE_RUNTIME_PATH="$sound_folder" PULSE_STATE_PATH="$sound_folder"
    export PULSE_COOKIE="$sound_folder/cookie" PULSE_SERVER="unix:$sound_folder/native"
    # libcanberra plays through this server, not straight to a sound card.
    export CANBERRA_DRIVER=pulse
    # The null sink runs without rewinds: with them, a sound that starts
    # while the sink has already mixed ahead makes it mix that stretch again,
    # and on a busy machine the recording of its monitor then loses about
    # every other tick, also of paplay.
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        -L "module-null-sink sink_name=out rate=$sound_rate channels=1 norewinds=1" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$sound_folder/native" \
        -L module-always-sink >"$sound_folder/server.log" 2>&1 &
    sound_server_pid=$!
    sound_tries=0
    until pactl info >/dev/null 2>&1; do
        sound_tries=$((sound_tries + 1))
        if [ "$sound_tries" -gt 100 ] || ! kill -0 "$sound_server_pid" 2>/dev/null; then
            echo "FAIL: the sound server did not start"
            cat "$sound_folder/server.log"
            return 1
        fi
        sleep 0.1
    done
}

stop_sound_server() {
    [ -n "$sound_server_pid" ] || return 0
    # A stopped server takes SIGTERM only once it goes on.
    kill -CONT "$sound_server_pid" 2>/dev/null
    kill -TERM "$sound_server_pid" 2>/dev/null
    wait "$sound_server_pid" 2>/dev/null
    sound_server_pid=
}

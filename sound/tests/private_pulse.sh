#!/usr/bin/env bash
# Runs a command against a PulseAudio server of its own: a private pulseaudio with one null
# sink and no sound card, its socket, state and logs in a temporary folder. The machine's own
# sound server and settings are never touched. The server is stopped afterwards, whatever the
# command did.
#
#   private_pulse.sh COMMAND [ARGUMENTS...]
#
# COMMAND sees PULSE_SERVER (the private socket) and FRETLARK_TEST_SINK (the null sink's name;
# its monitor source, FRETLARK_TEST_SINK.monitor, records what is played).
set -uo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ $# -ge 1 ] || fail "usage: $0 COMMAND [ARGUMENTS...]"
for tool in pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || fail "$tool is missing (install pulseaudio and pulseaudio-utils)"
done

folder=$(mktemp -d /tmp/fretlark-pulse.XXXXXX) || fail "no temporary folder"
sink=fretlark_test
server_pid=""

cleanup() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null
        # A server that does not stop within two seconds is made to.
        for _ in $(seq 20); do kill -0 "$server_pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    rm -rf "$folder"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Everything the server and its clients keep goes into the folder, not into the home folder.
mkdir -m 0700 "$folder/runtime" "$folder/home"
export HOME="$folder/home" XDG_RUNTIME_DIR="$folder/runtime" XDG_CONFIG_HOME="$folder/home"
export PULSE_RUNTIME_PATH="$folder/runtime" PULSE_STATE_PATH="$folder/home"
unset PULSE_SINK PULSE_SOURCE

# -n: none of the system's start-up script, so no sound card and no other module.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    --load="module-null-sink sink_name=$sink" \
    --load="module-native-protocol-unix socket=$folder/pulse.sock auth-anonymous=1" \
    >"$folder/pulseaudio.log" 2>&1 &
server_pid=$!

export PULSE_SERVER="unix:$folder/pulse.sock"
started=no
for _ in $(seq 100); do
    kill -0 "$server_pid" 2>/dev/null || break
    if timeout 2 pactl info >/dev/null 2>&1; then
        started=yes
        break
    fi
    sleep 0.1
done
if [ "$started" != yes ]; then
    cat "$folder/pulseaudio.log" >&2
    fail "the private PulseAudio server could not be started (see its messages above)"
fi

export FRETLARK_TEST_SINK="$sink"
"$@"
status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the private PulseAudio server's log ---" >&2
    tail -n 40 "$folder/pulseaudio.log" >&2
fi
exit "$status"

# Shared by the tests that read the program as a screen reader does: a private
# session bus with the accessibility bus on it, both stopped when the script
# ends, however it ends. Source it after xserver.sh, then call start_atspi.
# Qt programs started after it (with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, as there
# is no desktop session to ask for it) switch their accessibility on.

BUS_PID=
LAUNCHER_PID=
ATSPI_PATIENCE=${PATIENCE:-20}

# Stops a process after everything it started, each while its parent is still
# there to collect it, waiting a little for each.
stop_tree() {
    local pid=$1 child
    for child in $(pgrep -P "$pid"); do
        stop_tree "$child"
    done
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 40); do
        [ -d "/proc/$pid" ] && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ] || break
        sleep 0.05
    done
}

stop_services() {
    local pid
    for pid in $LAUNCHER_PID $BUS_PID; do
        stop_tree "$pid"
        wait "$pid" 2>/dev/null
    done
}

start_atspi() {
    dbus-daemon --session --nofork --nosyslog --print-address=3 3>"$WORK/bus.address" \
        >"$WORK/bus.log" 2>&1 &
    BUS_PID=$!
    for _ in $(seq 200); do
        [ -s "$WORK/bus.address" ] && break
        kill -0 "$BUS_PID" 2>/dev/null || fail "the session bus did not start: $(cat "$WORK/bus.log")"
        sleep 0.05
    done
    [ -s "$WORK/bus.address" ] || fail "the session bus gave no address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus.address")
    export DBUS_SESSION_BUS_ADDRESS

    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
    LAUNCHER_PID=$!
    for _ in $(seq $((ATSPI_PATIENCE * 10))); do
        atspi_answers && break
        kill -0 "$LAUNCHER_PID" 2>/dev/null \
            || fail "the accessibility bus did not start: $(cat "$WORK/at-spi.log")"
        sleep 0.1
    done
    atspi_answers || fail "the accessibility bus does not answer: $(cat "$WORK/at-spi.log")"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

atspi_answers() {
    timeout 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}

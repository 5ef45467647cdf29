#!/usr/bin/env bash
# Reads the running program as a screen reader does, through AT-SPI: on a private
# X server, with a private session bus and accessibility bus, all started here and
# stopped when the script ends, however it ends.
#   screen_reader.sh FRETLARK
# On failure the program's output and a screenshot are kept in ./screen_reader-failure/.

source "$(dirname "$0")/xserver.sh"

FRETLARK=$1
READER="$(dirname "$0")/screen_reader.py"
# Slow builds (the sanitizer one) get more time before a check gives up.
PATIENCE=${PATIENCE:-20}
BUS_PID=
LAUNCHER_PID=

on_failure() {
    rm -rf screen_reader-failure && mkdir -p screen_reader-failure
    import -window root screen_reader-failure/screen.png 2>/dev/null
    cp "$WORK"/*.log screen_reader-failure/ 2>/dev/null
}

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

start_xvfb

# A session bus of our own; the accessibility bus launcher announces itself on it.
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
bus_answers() {
    timeout 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
for _ in $(seq $((PATIENCE * 10))); do
    bus_answers && break
    kill -0 "$LAUNCHER_PID" 2>/dev/null \
        || fail "the accessibility bus did not start: $(cat "$WORK/at-spi.log")"
    sleep 0.1
done
bus_answers || fail "the accessibility bus does not answer: $(cat "$WORK/at-spi.log")"

# Qt talks to the accessibility bus without a desktop session asking it to.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$FRETLARK" >"$WORK/fretlark.log" 2>&1 &
APP_PID=$!
MAIN_WINDOW=$(wait_for_window Fretlark "$PATIENCE")
eval "$(xdotool getwindowgeometry --shell "$MAIN_WINDOW")"
# The client area is 434 high; the menu bar takes the rest of the window.
CX=$X
CY=$((Y + HEIGHT - 434))

read_screen() { timeout $((PATIENCE * 3)) /usr/bin/python3 "$READER" "$PATIENCE" "$@"; }

read_screen neck || fail "the neck does not read as it should"

# A major as a screen reader user chooses it: Tab until the reader says the list
# of that name has the focus, its first item with the Down key, then the button.
tab_to() {
    for _ in $(seq 40); do
        read_screen focused "$1" && return 0
        xdotool key Tab
    done
    fail "Tab never reached \"$1\""
}
xdotool windowfocus --sync "$MAIN_WINDOW"
read_screen chord 1 "Position 1: no chord shown" || fail "the empty diagram does not read as it should"
tab_to "Key"
xdotool key Down
tab_to "Chord Type"
xdotool key Down
tab_to "Show Chords"
xdotool key space
read_screen chord 1 \
    "Position 1, frets 1 to 4: low E not played, A open, D fret 2, G fret 2, B fret 2, high E open" \
    || fail "A major in position 1 does not read as it should"
echo "screen reader run passed"

#!/usr/bin/env bash
# Reads the running program as a screen reader does, through AT-SPI: on a private
# X server, with a private session bus and accessibility bus, all started here and
# stopped when the script ends, however it ends.
#   screen_reader.sh FRETLARK
# On failure the program's output and a screenshot are kept in ./screen_reader-failure/.

source "$(dirname "$0")/xserver.sh"
source "$(dirname "$0")/atspi.sh"

FRETLARK=$1
READER="$(dirname "$0")/screen_reader.py"
# Slow builds (the sanitizer one) get more time before a check gives up.
PATIENCE=${PATIENCE:-20}
on_failure() {
    rm -rf screen_reader-failure && mkdir -p screen_reader-failure
    import -window root screen_reader-failure/screen.png 2>/dev/null
    cp "$WORK"/*.log screen_reader-failure/ 2>/dev/null
}

start_xvfb

start_atspi

"$FRETLARK" >"$WORK/fretlark.log" 2>&1 &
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

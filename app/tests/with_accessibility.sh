#!/usr/bin/env bash
# Runs a window test where Qt's accessibility is switched on as a screen reader
# switches it on: on a private X server, with a private session bus and
# accessibility bus, all gone when the test ends.
#   with_accessibility.sh TEST [ARGUMENTS...]

source "$(dirname "$0")/../../tests/system/xserver.sh"
source "$(dirname "$0")/../../tests/system/atspi.sh"

start_xvfb
start_atspi
timeout 300 "$@"

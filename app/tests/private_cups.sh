#!/usr/bin/env bash
# Runs a command against a CUPS server of its own: a private cupsd (its own
# configuration, socket, spool and logs in a temporary folder) with two
# cups-pdf queues, the first its default, writing into that folder. The
# machine's own printers and server are never touched; the one file outside
# the folder, cups-pdf's settings for the queue, is removed afterwards.
#
#   private_cups.sh [--time-limit SECONDS] COMMAND [ARGUMENTS...]
#
# COMMAND sees CUPS_SERVER (the private socket), FRETLARK_TEST_QUEUE and
# FRETLARK_TEST_OTHER_QUEUE (the queue names), FRETLARK_TEST_PDF_DIR (where
# the printed PDF files appear) and FRETLARK_TEST_CUPS_CONTROL: the script
# that pauses, stops and restarts the server, changes the queues and reads
# the jobs (see cups_control.sh). With a time limit, COMMAND is ended when it
# runs longer, so that the server is still taken down by this script (give
# CTest's own timeout a margin above it).
set -uo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

time_limit=""
if [ "${1:-}" = --time-limit ]; then
    time_limit=${2:?"--time-limit needs a number of seconds"}
    shift 2
fi
[ $# -ge 1 ] || fail "usage: $0 [--time-limit SECONDS] COMMAND [ARGUMENTS...]"
[ "$(id -u)" -eq 0 ] || fail "the printing test must run as root: cups-pdf reads its settings only from /etc/cups"
for tool in /usr/sbin/cupsd lpadmin lpstat ipptool timeout; do
    command -v "$tool" >/dev/null \
        || fail "$tool is missing (install cups, cups-ipp-utils and printer-driver-cups-pdf)"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -r "$ppd" ] && [ -x /usr/lib/cups/backend/cups-pdf ] \
    || fail "cups-pdf is missing (install printer-driver-cups-pdf)"

control="$(cd "$(dirname "$0")" && pwd)/cups_control.sh"
[ -r "$control" ] || fail "$control is missing"
queue="fretlark-test-$$"
settings="/etc/cups/cups-pdf-$queue.conf"
folder=$(mktemp -d /tmp/fretlark-cups.XXXXXX) || fail "no temporary folder"
keeper_pid=""

# Ends the cupsd whose process id is in the PID file, paused or not, if it is
# still ours (the keeper normally does this itself).
end_left_cupsd() {
    local pid
    pid=$(cat "$folder/cupsd.pid" 2>/dev/null) || return 0
    [ -n "$pid" ] || return 0
    if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF "$folder/etc/cupsd.conf"; then
        kill -CONT "$pid" 2>/dev/null
        kill -KILL "$pid" 2>/dev/null
    fi
}

cleanup() {
    if [ -n "$keeper_pid" ]; then
        bash "$control" quit >/dev/null 2>&1
        kill -KILL "$keeper_pid" 2>/dev/null
        wait "$keeper_pid" 2>/dev/null
    fi
    end_left_cupsd
    rm -f "$settings"
    rm -rf "$folder"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The filters run as the lp user and must reach the spool inside the folder.
chmod 755 "$folder"
mkdir -p "$folder"/{etc,spool,spool/tmp,cache,state,log,pdf,pdf-spool,control}
chmod 1777 "$folder/spool/tmp"

# PreserveJobFiles keeps each job's control file, so a finished job's
# attributes can be read; DirtyCleanInterval 0 writes a queue change at once,
# so that the queues are there again after the server has been killed.
cat >"$folder/etc/cupsd.conf" <<EOF
Listen $folder/cups.sock
LogLevel warn
ErrorPolicy abort-job
PreserveJobFiles Yes
DirtyCleanInterval 0
WebInterface No
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
# cups-pdf's own description with two-sided printing added, so that the
# queues offer it as a duplex printer does (cups-pdf itself ignores it).
{
    cat "$ppd"
    cat <<EOF
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
EOF
} >"$folder/etc/two-sided-pdf.ppd"
cat >"$folder/etc/cups-files.conf" <<EOF
ServerRoot $folder/etc
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
Printcap $folder/printcap
SystemGroup root
EOF

export CUPS_SERVER="$folder/cups.sock"
export FRETLARK_TEST_CUPS_FOLDER="$folder"
export FRETLARK_TEST_CUPS_CONTROL="$control"
export FRETLARK_TEST_QUEUE="$queue"
export FRETLARK_TEST_OTHER_QUEUE="$queue-other"
export FRETLARK_TEST_PDF_DIR="$folder/pdf"

# The keeper is the one process that starts and ends cupsd, so that cupsd is
# always its child: waited for when it ends, never orphaned, and inside this
# script's process tree, which CTest ends as a whole on a timeout. It serves
# one request at a time ("ID VERB" a line, from cups_control.sh) and answers
# in the files ID.out and ID.status.
keeper() {
    local pid="" id verb status
    exec 3<>"$folder/control/requests"
    running() { [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; }
    # Signals cupsd (woken first if paused) and waits for its end, at most 5 s.
    end_cupsd() {
        running || { pid=""; return 0; }
        kill -CONT "$pid" 2>/dev/null
        kill "-$1" "$pid" 2>/dev/null
        for _ in $(seq 50); do
            running || break
            sleep 0.1
        done
        running && kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        pid=""
        rm -f "$folder/cupsd.pid"
    }
    start_cupsd() {
        if running; then
            kill -CONT "$pid"
        else
            /usr/sbin/cupsd -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" \
                >>"$folder/log/cupsd.out" 2>&1 </dev/null &
            pid=$!
            echo "$pid" >"$folder/cupsd.pid"
        fi
        for _ in $(seq 100); do
            running || break
            [ -S "$CUPS_SERVER" ] && timeout 2 lpstat -r >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        cat "$folder/log/cupsd.out" "$folder/log/error_log" 2>/dev/null | tail -n 20
        echo "the private cupsd could not be started (see its messages above)"
        return 1
    }
    while read -r id verb <&3; do
        case "$verb" in
        start) start_cupsd ;;
        pause) running && kill -STOP "$pid" ;;
        resume) running && kill -CONT "$pid" ;;
        stop) end_cupsd TERM ;; # cupsd removes its socket file
        kill) end_cupsd KILL ;; # the socket file stays; connecting to it is refused
        quit) end_cupsd TERM ;;
        *) echo "unknown request: $verb" && false ;;
        esac >"$folder/control/$id.out" 2>&1
        status=$?
        echo "$status" >"$folder/control/$id.status.new"
        mv "$folder/control/$id.status.new" "$folder/control/$id.status"
        [ "$verb" = quit ] && exit 0
    done
}

mkfifo "$folder/control/requests" || fail "no request channel for the keeper"
keeper </dev/null >>"$folder/log/keeper.out" 2>&1 &
keeper_pid=$!
bash "$control" start || fail "the private cupsd could not be started"

cat >"$settings" <<EOF
Out $folder/pdf
AnonDirName $folder/pdf
Spool $folder/pdf-spool
Log $folder/log
EOF

for name in "$FRETLARK_TEST_QUEUE" "$FRETLARK_TEST_OTHER_QUEUE"; do
    bash "$control" add-queue "$name" || fail "the queue $name could not be added"
done
lpadmin -d "$queue" || fail "the queue $queue could not be made the default"

started=$SECONDS
run_test() {
    local limit=()
    if [ -n "$time_limit" ]; then
        local left=$((time_limit - (SECONDS - started)))
        [ "$left" -gt 0 ] || return 124
        limit=(timeout --kill-after=10 "$left")
    fi
    "${limit[@]}" "$@" 2>&1 | tee "$folder/log/test.out"
    local status=${PIPESTATUS[0]}
    [ "$status" -eq 124 ] && echo "FAIL: the test ran longer than $time_limit s and was ended" >&2
    return "$status"
}
run_test "$@"
status=$?
# LeakSanitizer's own tracer now and then crashes while it stops the threads
# at exit ("LeakSanitizer has encountered a fatal error"): that is the checker
# failing, not a leak found, so such a run is made once more.
if [ "$status" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$folder/log/test.out"; then
    echo "--- LeakSanitizer itself failed; running the test once more ---" >&2
    bash "$control" restore >/dev/null 2>&1
    run_test "$@"
    status=$?
fi
if [ "$status" -ne 0 ]; then
    echo "--- the private cupsd's error log ---" >&2
    tail -n 40 "$folder/log/error_log" >&2 2>/dev/null
fi
exit "$status"

#!/usr/bin/env bash
# Drives the private CUPS server of private_cups.sh from a test, in the
# environment that script sets up. Every request ends within a bounded time.
#
#   cups_control.sh start | pause | resume | stop | kill | quit
#       the server: started (or woken) and answering; paused (it accepts
#       connections and never answers); resumed; stopped (its socket file is
#       gone); killed (the socket file stays and connections are refused);
#       ended for good.
#   cups_control.sh add-queue NAME | delete-queue NAME
#   cups_control.sh reject NAME REASON | accept NAME
#   cups_control.sh disable NAME REASON | enable NAME
#       a cups-pdf queue offering two-sided printing, and its states.
#   cups_control.sh newest-job | pending-jobs | job-attributes ID
#       the highest job id so far (0 when none; read from the server's files,
#       so also with the server down); the jobs not yet finished (lpstat -o); one job's
#       attributes as NAME=VALUE lines.
#   cups_control.sh restore
#       the server running, both queues there, accepting and enabled, the
#       first the default, no job left waiting.
set -uo pipefail

folder=${FRETLARK_TEST_CUPS_FOLDER:?"run through private_cups.sh"}
ppd="$folder/etc/two-sided-pdf.ppd" # written by private_cups.sh
# Long enough for a busy machine, short of hanging a test on a server that
# does not answer.
tool_time=15

# Hands a request to the keeper in private_cups.sh, the one process that
# starts and ends cupsd, and prints its answer.
ask_keeper() {
    local id="$$-$RANDOM" status
    timeout 5 bash -c 'echo "$1 $2" >"$3"' _ "$id" "$1" "$folder/control/requests" \
        || { echo "the keeper of the private cupsd does not take requests" >&2; return 1; }
    for _ in $(seq 300); do
        if [ -e "$folder/control/$id.status" ]; then
            cat "$folder/control/$id.out"
            status=$(cat "$folder/control/$id.status")
            rm -f "$folder/control/$id.out" "$folder/control/$id.status"
            return "$status"
        fi
        sleep 0.1
    done
    echo "the keeper of the private cupsd did not answer the request $1" >&2
    return 1
}

cups() {
    timeout "$tool_time" "$@"
}

add_queue() {
    # Every queue writes through the settings made for the default one.
    cups lpadmin -p "$1" -E -v "cups-pdf:/$FRETLARK_TEST_QUEUE" -P "$ppd"
}

job_attributes() {
    local request="$folder/control/get-job-attributes.test"
    cat >"$request" <<'EOF'
{
  OPERATION Get-Job-Attributes
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri job-uri $uri
  ATTR name requesting-user-name $user
  ATTR keyword requested-attributes all
  STATUS successful-ok
}
EOF
    # ipptool reaches a local socket through its path, encoded, as the host.
    local host=${CUPS_SERVER//\//%2F}
    local answer
    answer=$(cups ipptool -T 10 -tv "ipp://$host/jobs/$1" "$request") \
        || { echo "$answer" >&2; return 1; }
    # "    name (type) = value" lines, after the request's own attributes.
    sed -n '/status-code = /,$ s/^ *\([^ ]*\) ([^)]*) = \(.*\)$/\1=\2/p' <<<"$answer"
}

# The spool's control files name the jobs; the job cache keeps the next id
# also when a deleted queue took its jobs' files with it.
newest_job() {
    local newest=0 file number next
    for file in "$folder"/spool/c[0-9]*; do
        [ -e "$file" ] || continue
        number=$((10#${file##*/c}))
        [ "$number" -gt "$newest" ] && newest=$number
    done
    next=$(sed -n 's/^NextJobId \([0-9]*\)$/\1/p' "$folder/cache/job.cache" 2>/dev/null)
    [ -n "$next" ] && [ "$((next - 1))" -gt "$newest" ] && newest=$((next - 1))
    echo "$newest"
}

restore() {
    ask_keeper start || return 1
    local name
    for name in "$FRETLARK_TEST_QUEUE" "$FRETLARK_TEST_OTHER_QUEUE"; do
        if ! cups lpstat -p "$name" >/dev/null 2>&1; then
            add_queue "$name" || return 1
        fi
        cups cupsenable "$name" && cups cupsaccept "$name" || return 1
    done
    cups lpadmin -d "$FRETLARK_TEST_QUEUE" || return 1
    cups cancel -a >/dev/null 2>&1
    return 0
}

verb=${1:?"usage: $0 VERB [ARGUMENTS...]"}
shift
case "$verb" in
start | pause | resume | stop | kill | quit) ask_keeper "$verb" ;;
add-queue) add_queue "$1" ;;
delete-queue) cups lpadmin -x "$1" ;;
reject) cups cupsreject -r "$2" "$1" ;;
accept) cups cupsaccept "$1" ;;
disable) cups cupsdisable -r "$2" "$1" ;;
enable) cups cupsenable "$1" ;;
newest-job) newest_job ;;
pending-jobs) cups lpstat -o ;;
job-attributes) job_attributes "$1" ;;
restore) restore ;;
*)
    echo "unknown request: $verb" >&2
    exit 2
    ;;
esac

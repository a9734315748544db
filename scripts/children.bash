# The background children of a bash script, signalled only while each is still the process that was
# started. Bash reaps a background child as soon as it ends, and its PID is then free for any new
# process: a test run that starts tens of thousands of processes comes round to a stored PID within a
# minute (pid_max is 32768), so a signal to the PID of a child that has ended may hit a stranger.
# A child is known by its parent and its start time (/proc/PID/stat), read as it starts and read again
# before each signal. Sourced by scripts/lab and the test harnesses.
#
#   COMMAND & child_started $!
#   child_signal SIGNAL PID...    (fails when a PID is no longer the child started)
#   child_running PID
#   child_stop PID...             (SIGTERM to each, then waits for them)

declare -gA child_identities=()
child_state=
child_identity=

# child_read PID: child_state and child_identity ("PARENT START-TIME") of the process, or a failure
# when there is none.
child_read() {
    local stat fields
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    # The command's name, in parentheses, may hold spaces and parentheses: the fields after it count.
    read -r -a fields <<<"${stat##*) }"
    # From the third field, the state: the parent is the fourth, the start time the 22nd.
    child_state=${fields[0]}
    child_identity="${fields[1]} ${fields[19]}"
}

# child_started PID: remembers the child just started as PID (none when it has already ended).
child_started() {
    if child_read "$1"; then
        child_identities[$1]=$child_identity
    else
        unset "child_identities[$1]"
    fi
}

# child_is PID: PID is still the child started as it (maybe ended and not yet reaped).
child_is() {
    [ -n "${child_identities[$1]:-}" ] && child_read "$1" && [ "$child_identity" = "${child_identities[$1]}" ]
}

# child_running PID: the child runs; one that has ended but is not yet reaped counts as ended.
child_running() {
    child_is "$1" && [ "$child_state" != Z ]
}

child_signal() {
    local signal=$1 pid sent=0
    shift
    for pid in "$@"; do
        child_is "$pid" && kill "-$signal" "$pid" 2>/dev/null || sent=1
    done
    return "$sent"
}

# A PID no longer the child is not waited for: it may be that of a later child, not yet ended.
child_stop() {
    local pid signalled=()
    for pid in "$@"; do
        ! child_signal TERM "$pid" || signalled+=("$pid")
        unset "child_identities[$pid]"
    done
    for pid in "${signalled[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}

# The program under test, started as a user starts it: the installed bin/lanset (or PATH's lanset),
# on the test's display, in the station of the lab. Sourced by e2e.bash.

lanset_pid=
lanset_status=
lanset_starts=0
# Where the program keeps its settings: a directory of its own for every start unless a test sets one,
# so that no run finds the sort order or the widths of the run before (nor the user's own settings).
lanset_config_home=
# Dialog units by which the filter box and the list sit lower in picker mode, where a line above them
# says what the window is for (set by lanset_start).
lanset_picker_shift=0
# The program's settings file, inside its settings directory.
readonly lanset_settings_file=Tervo/Lanset.conf
# Where the program keeps its change log (XDG_STATE_HOME): one for the whole test, so that its starts
# and the vornctl it runs share the log as a user's do, and never the log of the user running it.
lanset_state_home() {
    echo "$e2e_dir/state"
}

# lanset_start PROGRAM [ARGUMENTS...]
lanset_start() {
    local program=$1 config_home
    shift
    lanset_starts=$((lanset_starts + 1))
    config_home=${lanset_config_home:-$e2e_dir/config-$lanset_starts}
    mkdir -p "$config_home"
    # The X11 platform, whatever the unit tests' offscreen setting; the C locale sorts texts byte-wise.
    env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$config_home" \
        XDG_STATE_HOME="$(lanset_state_home)" "$program" "$@" >"$e2e_dir/lanset.out" 2>&1 &
    lanset_pid=$!
    child_started "$lanset_pid"
    lanset_status=
    lanset_picker_shift=0
    # The line is as high as the status line (8 units), with the gap of 4 below it.
    [[ " $* " != *" SOCKETCOMM "* ]] || lanset_picker_shift=12
    e2e_on_end "lanset_kill"
}

# lanset_change_log: prints the path of the change log that the program writes.
lanset_change_log() {
    echo "$(lanset_state_home)/lanset/changes.csv"
}

lanset_kill() {
    [ -n "$lanset_pid" ] || return 0
    child_stop "$lanset_pid"
    lanset_pid=
}

lanset_running() {
    [ -n "$lanset_pid" ] && child_running "$lanset_pid"
}

# lanset_wait_exit: waits for the program to end; its exit status in lanset_status.
lanset_wait_exit() {
    e2e_wait_for "lanset to end" lanset_ended
    lanset_status=0
    wait "$lanset_pid" || lanset_status=$?
    lanset_pid=
}

lanset_ended() {
    ! lanset_running
}

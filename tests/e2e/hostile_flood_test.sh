#!/usr/bin/env bash
# The installed lanset while a second sender in the field floods port 3250 with hostile datagrams
# (random bytes, empty and 1501-byte datagrams, texts without NUL, keys without values, values of
# thousands of digits) beside vorn-sim's 200 modules. Lanset keeps taking clicks and keys and lists
# every real module: sorted by MAC, its rows from the first to the 200th run from the lowest real MAC
# to the highest, and since the flood's records sort after every real one (their MACs begin with ED,
# EE or FF, or read N/A), those 200 rows are the 200 modules.
#   hostile_flood_test.sh CASE     (in the station of a lab; see e2e.bash)
#
# Environment, beside e2e.bash's: E2E_HOSTILE_SENDER, the flood's sender (tests/lab/stress).
source "$(dirname "$0")/e2e.bash"

readonly field_modules=200
flood_pid=

# flood_start RATE: hostile_sender floods the lab's field at RATE datagrams a second.
flood_start() {
    ip netns exec "$LAB_FIELD" "$E2E_HOSTILE_SENDER" --rate "$1" >"$e2e_dir/flood.out" 2>&1 &
    flood_pid=$!
    child_started "$flood_pid"
    e2e_on_end flood_stop
    e2e_wait_for "the flood to begin" grep -q '^hostile_sender: flooding' "$e2e_dir/flood.out"
}

# flood_pause, flood_resume: the flood's sender stopped and let go on.
flood_pause() {
    child_signal STOP "$flood_pid" || e2e_fail "the flood's sender has ended: $(cat "$e2e_dir/flood.out")"
}

flood_resume() {
    child_signal CONT "$flood_pid" || e2e_fail "the flood's sender has ended: $(cat "$e2e_dir/flood.out")"
}

flood_stop() {
    [ -n "$flood_pid" ] || return 0
    # A paused sender goes on first, so that it takes the signal to end.
    child_signal CONT "$flood_pid" || true
    child_stop "$flood_pid"
    flood_pid=
}

# hands_off_row WHAT ROW EXPECTED: the ROW-th row (from 0) of the list selected and OK pressed hand off
# EXPECTED ("IP MAC"), and the program ends normally. The program has taken every answer once its
# status line stops saying "Scanning...": the flood pauses until then, and goes on while the row is
# picked.
hands_off_row() {
    flood_pause
    lanset_wait_scan_done "$window"
    flood_resume
    lanset_select_row "$window" "$2"
    e2e_keep_screen
    lanset_click_ok "$window"
    lanset_wait_exit
    e2e_expect_eq "$1: exit status" 0 "$lanset_status"
    handoff_expect "$1" "${3% *}" "${3#* }"
}

case_lists_every_module_under_a_flood() {
    local rows scans=0
    e2e_mount_install
    desktop_start "$e2e_dir"
    "$E2E_INSTALL_PREFIX/bin/vorn-sim" --modules "$field_modules" --seed 5 --dump >"$e2e_dir/field.txt"
    field_start "$e2e_dir/field.txt"
    mapfile -t rows < <(field_rows mac)
    e2e_expect_eq "modules in the field" "$field_modules" "${#rows[@]}"
    handoff_listen
    flood_start 600

    # Sorted by MAC, the lowest real MAC comes first, after a scan of the window's own and one the user
    # asks for. The flood's texts widen the columns as they come.
    lanset_keep_sorted_by MAC
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset" SOCKETCOMM "$handoff_port"
    window=$(desktop_wait_window Lanset)
    field_wait_scans $((scans += 1))
    lanset_click_scan "$window"
    field_wait_scans $((scans += 1))
    hands_off_row "the first row by MAC" 0 "${rows[0]}"

    # The highest real MAC is the 200th row: none of the flood's records sorts among the modules.
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset" SOCKETCOMM "$handoff_port"
    window=$(desktop_wait_window Lanset)
    field_wait_scans $((scans += 1))
    hands_off_row "row $field_modules by MAC" $((field_modules - 1)) "${rows[field_modules - 1]}"

    child_running "$flood_pid" || e2e_fail "the flood's sender ended early: $(cat "$e2e_dir/flood.out")"
    child_running "$field_pid" || e2e_fail "vorn-sim ended under the flood"
    flood_stop
    grep '^hostile_sender: sent ' "$e2e_dir/flood.out"
}

e2e_begin "$1" "$0" "$@"
"case_$1"

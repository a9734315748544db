#!/usr/bin/env bash
# Keep scanning, as a user meets it: started with --watch, the list is scanned again every period and
# updated in place; a module unplugged (its simulator restarted without it) is greyed with the warning
# not-answering within two periods, and back to normal once it answers again.
#   watch_test.sh CASE     (in the station of a lab; see e2e.bash)
source "$(dirname "$0")/e2e.bash"

readonly period=2
# How long answers must have stopped before a scan is over (kScanQuietTime).
readonly quiet_time=1
# The time the test takes to read the status line, on top.
readonly reading=2

# small_field FILE: three clean modules in the station's subnet (198.51.100.0/24, the station being
# 198.51.100.1).
small_field() {
    local last
    for last in 10 20 30; do
        printf 'module\nmac = 02-56-53-00-01-%s\nip = 198.51.100.%s\nsn = 255.255.255.0\n' "$last" "$last"
        printf 'gw = 198.51.100.1\nfb type = PROFINET IO\nmodule version = 1.35.761\n'
        printf 'protocol version = 1.10\ndhcp = off\n'
    done >"$1"
}

case_an_unplugged_module_is_greyed_and_back_when_it_returns() {
    local window stopped elapsed
    e2e_mount_install
    desktop_start "$e2e_dir"
    small_field "$e2e_dir/field.txt"
    field_start "$e2e_dir/field.txt"
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset" --watch "$period"
    window=$(desktop_wait_window Lanset)
    lanset_wait_status "$window" "3 modules"
    # The pointer off the list, so that no row shows it hovering.
    desktop_point_at 1 1
    e2e_expect_eq "the last row's warning icon before" 1 "$(lanset_row_has_icon "$window" 2 && echo 0 || echo 1)"

    # The module of 198.51.100.30, the last row, is unplugged.
    field_stop
    stopped=$SECONDS
    field_without 02-56-53-00-01-30 "$e2e_dir/field-2.txt"
    field_start "$e2e_dir/field-2.txt"
    lanset_wait_status "$window" "3 modules, 1 with a warning, 1 not answering"
    elapsed=$((SECONDS - stopped))
    [ "$elapsed" -le $((2 * period + quiet_time + reading)) ] ||
        e2e_fail "greyed after $elapsed s, more than two periods of $period s"
    lanset_row_has_icon "$window" 2 || e2e_fail "the greyed row shows no warning icon"
    e2e_keep_screen

    # Plugged in again.
    field_stop
    field_start "$e2e_dir/field.txt"
    lanset_wait_status "$window" "3 modules"
    e2e_expect_eq "the last row's warning icon after" 1 "$(lanset_row_has_icon "$window" 2 && echo 0 || echo 1)"
    [ "$(field_scans)" -ge 1 ] || e2e_fail "no scan reached the field after its return"

    lanset_click_ok "$window"
    lanset_wait_exit
    e2e_expect_eq "exit status" 0 "$lanset_status"
}

e2e_begin "$1" "$0" "$@"
"case_$1"

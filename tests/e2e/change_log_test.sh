#!/usr/bin/env bash
# The change log as a technician hands it over: a module configured in the window and another with
# vornctl configure, both in the one log, which vornctl log prints with both programs' lines (and
# without the password typed). The log is the test's own (lanset_state_home).
#   change_log_test.sh CASE     (in the station of a lab; see e2e.bash)
source "$(dirname "$0")/e2e.bash"

readonly lanset_mac=02-56-53-00-00-01
readonly vornctl_mac=02-56-53-00-00-02
readonly password=right

window=
dialog=

# Two modules with DHCP off in 198.18.0.0/24; the first has a password.
write_field() {
    printf 'module\nmac = %s\nip = 198.18.0.10\nsn = 255.255.255.0\ngw = 198.18.0.254\n' "$lanset_mac"
    printf 'fb type = CANopen\nmodule version = 2.05.300\nprotocol version = 1.10\ndhcp = off\n'
    printf 'password = %s\n' "$password"
    printf 'module\nmac = %s\nip = 198.18.0.20\nsn = 255.255.255.0\ngw = 198.18.0.254\n' "$vornctl_mac"
    printf 'fb type = CANopen\nmodule version = 2.05.300\nprotocol version = 1.10\ndhcp = off\n'
}

vornctl() {
    XDG_STATE_HOME="$(lanset_state_home)" "$E2E_INSTALL_PREFIX/bin/vornctl" "$@"
}

# A new address in the window, then one with vornctl: vornctl log holds a line of each program, newest
# first, and the log never the password.
case_vornctl_log_shows_both_programs() {
    local log
    e2e_mount_install
    desktop_start "$e2e_dir"
    write_field >"$e2e_dir/field.txt"
    field_start "$e2e_dir/field.txt"
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset"
    window=$(desktop_wait_window Lanset)
    field_wait_scans 1

    # The first row, by address.
    lanset_click_row "$window" 0
    desktop_keys "$window" F2
    dialog=$(desktop_wait_window "Configure: $lanset_mac")
    lanset_config_click_ip "$dialog"
    desktop_keys "$dialog" ctrl+a
    desktop_type "$dialog" 198.18.0.11
    lanset_config_click_password "$dialog"
    desktop_type "$dialog" "$password"
    lanset_config_click_set "$dialog"
    desktop_wait_no_window "Configure: $lanset_mac"
    lanset_wait_status_message "$window" "$lanset_mac: new settings confirmed"
    e2e_keep_screen
    # Both programs listen on the protocol's port: one at a time.
    lanset_click_ok "$window"
    lanset_wait_exit
    e2e_expect_eq "lanset's exit status" 0 "$lanset_status"

    vornctl configure "$vornctl_mac" --ip 198.18.0.21 >"$e2e_dir/vornctl.out" 2>&1 ||
        e2e_fail "vornctl configure: $(cat "$e2e_dir/vornctl.out")"

    log=$(vornctl log --format csv) || e2e_fail "vornctl log: $log"
    e2e_expect_eq "lines of vornctl log" 3 "$(wc -l <<<"$log")"
    e2e_expect_eq "the heading" "Time,Program,MAC,Changes,Outcome" "$(sed -n 1p <<<"$log")"
    e2e_expect_eq "vornctl's line, the newest" \
        ",vornctl,$vornctl_mac,IP address: 198.18.0.20 -> 198.18.0.21,confirmed" "$(sed -n 2p <<<"$log" | cut -c21-)"
    e2e_expect_eq "lanset's line" ",lanset,$lanset_mac,IP address: 198.18.0.10 -> 198.18.0.11,confirmed" \
        "$(sed -n 3p <<<"$log" | cut -c21-)"
    sed -n '2,3p' <<<"$log" | grep -Eqvx '[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z,.*' &&
        e2e_fail "a line without its time in UTC: $log"
    ! grep -qF "$password" "$(lanset_change_log)" || e2e_fail "the password is in the log"
}

e2e_begin "$1" "$0" "$@"
"case_$1"

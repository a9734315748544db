#!/usr/bin/env bash
# Another program holds UDP port 3250 in the station when Lanset starts: the window opens with a warning
# (its words are checked by lab.PortTakenWindowLabTest) and goes on running; once the port is free, Scan
# lists the field. What the list shows is read back through the picker hand-off.
#   port_taken_test.sh CASE     (in the station of a lab; see e2e.bash)
source "$(dirname "$0")/e2e.bash"

readonly port=3250
holder_pid=

# A plain UDP socket on the port, as another program would hold it.
hold_port() {
    socat -u "UDP4-RECV:$port" OPEN:/dev/null >"$e2e_dir/holder.log" 2>&1 &
    holder_pid=$!
    child_started "$holder_pid"
    e2e_on_end release_port
    e2e_wait_for "the other program to hold port $port" port_is_held
}

release_port() {
    [ -n "$holder_pid" ] || return 0
    child_stop "$holder_pid"
    holder_pid=
}

port_is_held() {
    [ -n "$(ss -Hlun "sport = :$port" 2>/dev/null)" ]
}

case_warns_while_the_port_is_taken_and_scan_lists_the_field() {
    local box window rows
    mapfile -t rows < <(field_rows ip)
    hold_port
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset" SOCKETCOMM "$handoff_port"
    box=$(desktop_wait_window Warning)
    window=$(desktop_wait_window Lanset)
    e2e_keep_screen
    e2e_expect_eq "warning boxes" 1 "$(desktop_window_count Warning)"
    desktop_keys "$box" Return
    desktop_wait_no_window Warning
    e2e_expect_eq "scans that reached the field" 0 "$(field_scans)"

    release_port
    e2e_wait_for "port $port to be free" port_is_free
    lanset_click_scan "$window"
    field_wait_scans 1
    lanset_select_row "$window" 19
    e2e_keep_screen
    lanset_click_ok "$window"
    lanset_wait_exit
    e2e_expect_eq "exit status" 0 "$lanset_status"
    handoff_expect "the last row after Scan" "${rows[19]%% *}" "${rows[19]#* }"
}

port_is_free() {
    ! port_is_held
}

e2e_begin "$1" "$0" "$@"
e2e_mount_install
desktop_start "$e2e_dir"
e2e_mixed_field "$e2e_dir/field.txt"
field_start "$e2e_dir/field.txt"
handoff_listen
"case_$1"

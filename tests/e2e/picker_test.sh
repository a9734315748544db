#!/usr/bin/env bash
# Lanset started by another program as a module picker (lanset SOCKETCOMM PORT), seen from that
# program: an ordinary UDP listener on 127.0.0.1 gets one hand-off datagram as the window closes, or
# nothing when the engine is refused.
#   picker_test.sh CASE     (in the station of a lab; see e2e.bash)
source "$(dirname "$0")/e2e.bash"

readonly empty_handoff='<SELECTED_IP></SELECTED_IP>
<SELECTED_MAC></SELECTED_MAC>'

open_picker() {
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset" SOCKETCOMM "$handoff_port"
    window=$(desktop_wait_window Lanset)
    field_wait_scans 1
}

begin_with_field() {
    e2e_mount_install "$@"
    desktop_start "$e2e_dir"
    e2e_mixed_field "$e2e_dir/field.txt"
    field_start "$e2e_dir/field.txt"
    handoff_listen
}

# expect_empty_handoff WHAT: the program ended normally and handed off the 57-byte text of no row.
expect_empty_handoff() {
    lanset_wait_exit
    e2e_expect_eq "$1: exit status" 0 "$lanset_status"
    e2e_expect_eq "$1: the hand-off's length" 57 "${#empty_handoff}"
    handoff_expect "$1" "" ""
}

# A row selected with the keys, then OK: exactly that row's IP and MAC.
case_ok_hands_off_the_selected_row() {
    local rows
    mapfile -t rows < <(field_rows ip)
    open_picker
    lanset_select_row "$window" 2
    desktop_keys "$window" Down Down Up
    e2e_keep_screen
    lanset_click_ok "$window"
    lanset_wait_exit
    e2e_expect_eq "exit status" 0 "$lanset_status"
    handoff_expect "OK on row 3" "${rows[3]% *}" "${rows[3]#* }"
}

case_ok_without_a_selection_hands_off_empty_texts() {
    open_picker
    e2e_keep_screen
    lanset_click_ok "$window"
    expect_empty_handoff "OK with no row selected"
}

# The close box ends the window without taking the selection.
case_close_box_hands_off_empty_texts() {
    open_picker
    lanset_select_row "$window" 4
    e2e_keep_screen
    desktop_click_close_box "$window"
    expect_empty_handoff "the close box"
}

case_alt_f4_hands_off_empty_texts() {
    open_picker
    lanset_select_row "$window" 4
    e2e_keep_screen
    desktop_keys "$window" alt+F4
    expect_empty_handoff "Alt+F4"
}

# Escape is the close box in picker mode, from the list and from the filter box alike, once the filter
# box is empty: the first Escape empties it.
case_escape_hands_off_empty_texts() {
    open_picker
    lanset_select_row "$window" 4
    e2e_keep_screen
    desktop_keys "$window" Escape
    expect_empty_handoff "Escape in the list"
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset" SOCKETCOMM "$handoff_port"
    window=$(desktop_wait_window Lanset)
    field_wait_scans 2
    lanset_select_row "$window" 2
    lanset_click_filter "$window"
    desktop_type "$window" PROFI
    desktop_keys "$window" Escape
    lanset_running || e2e_fail "the first Escape in the filter box ended the program"
    desktop_keys "$window" Escape
    expect_empty_handoff "Escape in the filter box"
}

# An engine of version 1.4 where the install's engine belongs: the program says so, sends no scan,
# and the caller hears nothing.
case_wrong_engine_version_hands_off_nothing() {
    local box
    mkdir -p "$e2e_dir/wrong-engine/lib/lanset"
    cp "$E2E_WRONG_ENGINE" "$e2e_dir/wrong-engine/lib/lanset/libvorn.so"
    begin_with_field "$e2e_dir/wrong-engine"
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset" SOCKETCOMM "$handoff_port"
    box=$(desktop_wait_window Warning)
    e2e_keep_screen
    e2e_expect_eq "windows titled Lanset" 0 "$(desktop_window_count Lanset)"
    desktop_keys "$box" Return
    lanset_wait_exit
    e2e_expect_eq "exit status" 1 "$lanset_status"
    handoff_expect_nothing "a refused engine"
    e2e_expect_eq "scans that reached the field" 0 "$(field_scans)"
}

# A port that no caller can listen on: a message, status 2, no window.
case_unusable_port_is_refused() {
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset" SOCKETCOMM 70000
    lanset_wait_exit
    e2e_expect_eq "exit status" 2 "$lanset_status"
    grep -q "SOCKETCOMM port '70000' is outside 1 to 65535" "$e2e_dir/lanset.out" ||
        e2e_fail "no message about the port: $(cat "$e2e_dir/lanset.out")"
    handoff_expect_nothing "an unusable port"
}

e2e_begin "$1" "$0" "$@"
case "$1" in
wrong_engine_version_hands_off_nothing) ;;
*) begin_with_field ;;
esac
"case_$1"

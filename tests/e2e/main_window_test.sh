#!/usr/bin/env bash
# The main window as a user meets it, read back through the picker hand-off: the installed lanset,
# started by a caller with SOCKETCOMM, lists twenty mixed modules from vorn-sim; the row that Home,
# End and the arrows select and OK hands off tells the order of the list.
#   main_window_test.sh CASE     (in the station of a lab; see e2e.bash)
source "$(dirname "$0")/e2e.bash"

scans=0

# Lanset in picker mode on the field; its window in window, once the field has answered its scan.
open_picker() {
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset" SOCKETCOMM "$handoff_port"
    window=$(desktop_wait_window Lanset)
    scans=$((scans + 1))
    field_wait_scans "$scans"
}

# ok_hands_off WHAT ROW: OK ends the program, which hands off ROW ("IP MAC").
ok_hands_off() {
    e2e_keep_screen
    lanset_click_ok "$window"
    lanset_wait_exit
    e2e_expect_eq "$1: exit status" 0 "$lanset_status"
    handoff_expect "$1" "${2% *}" "${2#* }"
}

begin_with_field() {
    e2e_mount_install
    desktop_start "$e2e_dir"
    e2e_mixed_field "$e2e_dir/field.txt"
    field_start "$e2e_dir/field.txt"
    # The headings are found by the widths the columns take for this field.
    lanset_measure_columns
    handoff_listen
}

# Every module, each once, by address: row k of the list is the k-th lowest address, for every k, and
# Down past the last row stays on it.
case_lists_modules_by_address() {
    local rows k
    mapfile -t rows < <(field_rows ip)
    e2e_expect_eq "modules in the field" 20 "${#rows[@]}"
    for k in $(seq 0 20); do
        open_picker
        lanset_select_row "$window" "$k"
        ok_hands_off "row $k by address" "${rows[k < 19 ? k : 19]}"
    done
    open_picker
    lanset_click_row "$window" 0
    desktop_keys "$window" End
    ok_hands_off "End by address" "${rows[19]}"
}

# expect_marks WHAT IP_MARK MAC_MARK: the sort triangles of the IP and MAC headings.
expect_marks() {
    e2e_expect_eq "$1: the IP heading's triangle" "$2" "$(lanset_sort_mark "$window" IP)"
    e2e_expect_eq "$1: the MAC heading's triangle" "$3" "$(lanset_sort_mark "$window" MAC)"
}

# One click on the MAC heading sorts by MAC, a second reverses the order, and the heading's triangle
# follows.
case_mac_heading_sorts_by_mac() {
    local by_mac reversed
    mapfile -t by_mac < <(field_rows mac)
    mapfile -t reversed < <(field_rows mac-reversed)
    open_picker
    expect_marks "at the start" up none
    lanset_click_heading "$window" MAC
    expect_marks "after one click on MAC" none up
    lanset_select_row "$window" 0
    ok_hands_off "Home after one click on MAC" "${by_mac[0]}"

    open_picker
    lanset_click_heading "$window" MAC
    lanset_select_row "$window" 7
    ok_hands_off "row 7 after one click on MAC" "${by_mac[7]}"

    open_picker
    lanset_click_heading "$window" MAC -20
    lanset_click_heading "$window" MAC 20
    expect_marks "after two clicks on MAC" none down
    lanset_select_row "$window" 0
    ok_hands_off "Home after two clicks on MAC" "${reversed[0]}"

    open_picker
    lanset_click_heading "$window" MAC -20
    lanset_click_heading "$window" MAC 20
    lanset_click_row "$window" 0
    desktop_keys "$window" End
    ok_hands_off "End after two clicks on MAC" "${reversed[19]}"
}

# Scan empties the list and fills it from the answers to a new scan: a module that left the field in
# the meantime is gone from it.
case_scan_refills_the_list() {
    local rows last
    mapfile -t rows < <(field_rows ip)
    open_picker
    last=${rows[19]}
    # The field now lacks its module of the highest address.
    field_stop
    field_without "${last#* }" "$e2e_dir/field-19.txt"
    field_start "$e2e_dir/field-19.txt"
    scans=0
    lanset_click_scan "$window"
    scans=1
    field_wait_scans "$scans"
    lanset_click_row "$window" 0
    desktop_keys "$window" End
    ok_hands_off "End after Scan" "${rows[18]}"
}

# About Lanset opens on F1 and from the context menu, where the window has no system menu; both
# windows carry the application icon.
case_about_box_opens_on_f1_and_from_the_context_menu() {
    local about
    open_picker
    e2e_expect_eq "the main window's icon" "$lanset_icon_sizes" "$(desktop_icon_sizes "$window")"
    desktop_keys "$window" F1
    about=$(desktop_wait_window "About Lanset")
    e2e_keep_screen
    e2e_expect_eq "the About box's icon" "$lanset_icon_sizes" "$(desktop_icon_sizes "$about")"
    desktop_keys "$about" Return
    desktop_wait_no_window "About Lanset"
    # The row's context menu, whose last item, below a line, is About Lanset...: Up from none goes there.
    lanset_click_row "$window" 0 1 3
    desktop_keys "$window" Up Return
    about=$(desktop_wait_window "About Lanset")
    desktop_keys "$about" Return
    desktop_wait_no_window "About Lanset"
    ok_hands_off "OK after the About box" "$(field_rows ip | head -n 1)"
}

# window_property WINDOW PROPERTY: the property's value as xprop prints it after "=", or nothing.
window_property() {
    xprop -id "$1" "$2" | sed -n 's/^[^=]*= *//p'
}

# The window manager sees a normal top-level window that it may minimise and maximise: no dialog, not
# modal, not transient for another window; OK ends it as always.
case_is_a_normal_window_for_the_window_manager() {
    local actions action
    open_picker
    e2e_keep_screen
    e2e_expect_eq "the window type" _NET_WM_WINDOW_TYPE_NORMAL "$(window_property "$window" _NET_WM_WINDOW_TYPE)"
    [[ "$(window_property "$window" _NET_WM_STATE)" != *_NET_WM_STATE_MODAL* ]] ||
        e2e_fail "the window is modal: $(xprop -id "$window" _NET_WM_STATE)"
    xprop -id "$window" WM_TRANSIENT_FOR | grep -q 'not found' ||
        e2e_fail "the window is transient: $(xprop -id "$window" WM_TRANSIENT_FOR)"
    actions=$(window_property "$window" _NET_WM_ALLOWED_ACTIONS)
    for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE CLOSE; do
        [[ "$actions" == *"_NET_WM_ACTION_$action"* ]] || e2e_fail "the window manager offers no $action: $actions"
    done
    ok_hands_off "OK on the normal window" " "
}

e2e_begin "$1" "$0" "$@"
begin_with_field
"case_$1"

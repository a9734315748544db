#!/usr/bin/env bash
# Configuring a module as a user does: F2 on its row opens "Configure: <its MAC>" (in picker mode, as
# here, a double-click would pick the row instead), Set
# sends the settings, and the list is rebuilt from a new scan. vorn-sim's log tells what reached the
# module; the picker hand-off of the rows tells what the list shows afterwards.
#   configure_test.sh CASE     (in the station of a lab; see e2e.bash)
source "$(dirname "$0")/e2e.bash"

rows=()
window=
dialog=

begin_with_picker() {
    e2e_mount_install
    desktop_start "$e2e_dir"
    e2e_mixed_field "$e2e_dir/field.txt"
    field_start "$e2e_dir/field.txt"
    handoff_listen
    mapfile -t rows < <(field_rows ip)
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset" SOCKETCOMM "$handoff_port"
    window=$(desktop_wait_window Lanset)
    field_wait_scans 1
}

# open_configure ROW: a click on the ROW-th row, then F2; the dialog's window in dialog.
open_configure() {
    local mac=${rows[$1]#* }
    lanset_click_row "$window" "$1"
    desktop_keys "$window" F2
    dialog=$(desktop_wait_window "Configure: $mac")
}

# configure_lines MAC: vorn-sim's lines of the configure requests that reached the module.
configure_lines() {
    grep " recv .*\"Configure: $1;" "$field_log" || true
}

ok_hands_off() {
    e2e_keep_screen
    lanset_click_ok "$window"
    lanset_wait_exit
    e2e_expect_eq "$1: exit status" 0 "$lanset_status"
    handoff_expect "$1" "${2% *}" "${2#* }"
}

# F2 opens the dialog of the selected row's module, with the application icon, and Cancel sends
# nothing.
case_f2_opens_the_module_configuration() {
    local mac=${rows[4]#* }
    open_configure 4
    e2e_expect_eq "dialogs for $mac" 1 "$(desktop_window_count "Configure: $mac")"
    e2e_expect_eq "the dialog's icon" "$lanset_icon_sizes" "$(desktop_icon_sizes "$dialog")"
    e2e_keep_screen
    lanset_config_click_cancel "$dialog"
    desktop_wait_no_window "Configure: $mac"
    e2e_expect_eq "configure requests after Cancel" "" "$(configure_lines "$mac")"
    ok_hands_off "OK on the row configured" "${rows[4]}"
}

# A new IP address and the module's password, then Set: the module takes the address, the program
# confirms it on the status line, and the list, scanned again, shows the module at the
# place of its new address, the last.
case_set_reconfigures_the_module() {
    local mac=${rows[0]#* } password
    password=$(field_value "$mac" password)
    [ -n "$password" ] || e2e_fail "the module of the lowest address should have a password"
    open_configure 0
    # The module has DHCP on, which keeps its address as it is: off first, then the new address.
    lanset_config_click_dhcp_off "$dialog"
    lanset_config_click_ip "$dialog"
    desktop_keys "$dialog" ctrl+a
    desktop_type "$dialog" 198.18.0.250
    lanset_config_click_password "$dialog"
    desktop_type "$dialog" "$password"
    e2e_keep_screen
    lanset_config_click_set "$dialog"
    desktop_wait_no_window "Configure: $mac"
    field_wait_scans 2
    configure_lines "$mac" | grep -q ';IP = 198.18.0.250;.* reconfigured$' ||
        e2e_fail "the module was not reconfigured: $(configure_lines "$mac")"
    lanset_wait_status_message "$window" "$mac: new settings confirmed"
    lanset_click_row "$window" 0
    desktop_keys "$window" End
    ok_hands_off "End after the module moved" "198.18.0.250 $mac"
}

# A wrong password: one warning "Invalid password", the module keeps its settings, and the dialog
# opens again for another try; Cancel ends it.
case_wrong_password_warns_once() {
    local box mac=${rows[0]#* }
    open_configure 0
    lanset_config_click_dhcp_off "$dialog"
    lanset_config_click_ip "$dialog"
    desktop_keys "$dialog" ctrl+a
    desktop_type "$dialog" 198.18.0.250
    lanset_config_click_password "$dialog"
    desktop_type "$dialog" not-the-password
    lanset_config_click_set "$dialog"
    box=$(desktop_wait_window Warning)
    e2e_keep_screen
    e2e_expect_eq "warning boxes" 1 "$(desktop_window_count Warning)"
    configure_lines "$mac" | grep -q ' invalid password$' ||
        e2e_fail "the module did not refuse the password: $(configure_lines "$mac")"
    desktop_keys "$box" Return
    desktop_wait_no_window Warning
    dialog=$(desktop_wait_window "Configure: $mac")
    lanset_config_click_cancel "$dialog"
    desktop_wait_no_window "Configure: $mac"
    # OK works only once no other box blocks the window: the warning came once.
    lanset_click_row "$window" 0
    ok_hands_off "the first row after the warning" "${rows[0]}"
    e2e_expect_eq "scans" 1 "$(field_scans)"
}

e2e_begin "$1" "$0" "$@"
begin_with_picker
"case_$1"

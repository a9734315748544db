#!/usr/bin/env bash
# What a user sees after Set, and before it: one field of modules that behave as real ones do (one
# keeps its old address although it says "Reconfigured:", one restarts for 3 s, one has a password,
# ...), one program, and the cases one after the other, each on a module of its own, so that one
# set-up serves them all. vorn-sim's log tells what reached the modules and what they did; the boxes
# are found by their captions, which name the module. (Their texts are not read here: a message box on
# X11 offers no copy of its text; the window's own tests read them.)
#   confirmation_test.sh CASE     (in the station of a lab; see e2e.bash; CASE configure_confirms_and_checks runs every case in turn)
source "$(dirname "$0")/e2e.bash"

window=
dialog=
# The last number of each module's IP address (198.18.0.N), by the module's number 1 to 7; the list
# shows them in this order.
octets=(- 10 20 30 40 50 60 70)

mac_of() {
    printf '02-56-53-00-00-%02d' "$1"
}

# field_file FILE: seven modules with DHCP off in 198.18.0.0/24, of these kinds: 1 a host name with
# "-" (as vorn-sim names modules), 2 keeps its IP address, 3 restarts for 3 s after a configure,
# 4 has the password "right", 5 a host name of letters and digits, 6 and 7 plain.
write_field() {
    local i
    for i in 1 2 3 4 5 6 7; do
        printf 'module\nmac = %s\nip = 198.18.0.%s\nsn = 255.255.255.0\ngw = 198.18.0.254\n' \
            "$(mac_of "$i")" "${octets[i]}"
        printf 'fb type = CANopen\nmodule version = 2.05.300\nprotocol version = 1.10\ndhcp = off\n'
        case $i in
        1) echo "hn = vs-0001" ;;
        2) echo "ignores = ip" ;;
        3) echo "reboot = 3000" ;;
        4) echo "password = right" ;;
        5) echo "hn = node5" ;;
        esac
    done >"$1"
}

begin() {
    e2e_mount_install
    desktop_start "$e2e_dir"
    write_field "$e2e_dir/field.txt"
    field_start "$e2e_dir/field.txt"
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset"
    window=$(desktop_wait_window Lanset)
    field_wait_scans 1
}

# row_of MODULE: the module's row, from 0, in the list sorted by address.
row_of() {
    local i row=0
    for i in 1 2 3 4 5 6 7; do
        [ "${octets[i]}" -ge "${octets[$1]}" ] || row=$((row + 1))
    done
    echo "$row"
}

# open_configure MODULE: a click on its row, then F2 (a picker's double-click would pick it); the
# dialog's window in dialog.
open_configure() {
    lanset_click_row "$window" "$(row_of "$1")"
    desktop_keys "$window" F2
    dialog=$(desktop_wait_window "Configure: $(mac_of "$1")")
}

# type_ip OCTET: 198.18.0.OCTET into the IP address field of the dialog.
type_ip() {
    lanset_config_click_ip "$dialog"
    desktop_keys "$dialog" ctrl+a
    desktop_type "$dialog" "198.18.0.$1"
}

# Hostname at 71,130 (100 x 14 units).
type_host_name() {
    lanset_click_units "$dialog" 307 218 121 137
    desktop_keys "$dialog" ctrl+a
    desktop_type "$dialog" "$1"
}

set_and_wait_closed() {
    lanset_config_click_set "$dialog"
    desktop_wait_no_window "Configure: $(mac_of "$1")"
}

# configure_lines MODULE: vorn-sim's lines of the configure requests that reached the module.
configure_lines() {
    grep " recv .*\"Configure: $(mac_of "$1");" "$field_log" || true
}

# expect_confirmed MODULE: the status line holds the module's confirmation, and no box opened.
expect_confirmed() {
    lanset_wait_status_message "$window" "$(mac_of "$1"): new settings confirmed"
    e2e_expect_eq "boxes about module $1" 0 "$(desktop_window_count "Lanset: $(mac_of "$1")")"
}

# expect_box MODULE WHAT: one box about the module, captioned with its MAC, for WHAT; Return closes it.
expect_box() {
    local title box
    title="Lanset: $(mac_of "$1")"
    box=$(desktop_wait_window "$title")
    e2e_expect_eq "boxes for $2" 1 "$(desktop_window_count "$title")"
    desktop_keys "$box" Return
    desktop_wait_no_window "$title"
}

# The module takes its new address and a host name it reported with "-" goes back to it as it was.
case_confirmed() {
    open_configure 1
    type_ip 110
    set_and_wait_closed 1
    expect_confirmed 1
    configure_lines 1 | grep -q ';IP = 198.18.0.110;.*HN = vs-0001;.* reconfigured$' ||
        e2e_fail "module 1 was not reconfigured as sent: $(configure_lines 1)"
    octets[1]=110
}

# The module says "Reconfigured:" and keeps its address: the warning lists the IP address, and the
# status line tells this attempt's outcome, no longer the confirmation of the one before.
case_module_ignores_the_ip() {
    open_configure 2
    type_ip 120
    set_and_wait_closed 2
    expect_box 2 "the IP address it kept"
    lanset_wait_status_message "$window" "$(mac_of 2) reports other settings than it was sent"
}

# A module that answers nothing for 3 s after the request is still confirmed.
case_reboot_of_three_seconds() {
    open_configure 3
    type_ip 130
    set_and_wait_closed 3
    expect_confirmed 3
    grep -q "configure $(mac_of 3): reconfigured, reboots for 3000 ms" "$field_log" ||
        e2e_fail "module 3 did not reboot"
    octets[3]=130
}

# A wrong password: the warning, then the dialog again with the new address kept and the password
# field focused; the right password typed there sends the address.
case_wrong_then_right_password() {
    local box
    open_configure 4
    type_ip 140
    lanset_config_click_password "$dialog"
    desktop_type "$dialog" wrong
    set_and_wait_closed 4
    box=$(desktop_wait_window Warning)
    desktop_keys "$box" Return
    desktop_wait_no_window Warning
    dialog=$(desktop_wait_window "Configure: $(mac_of 4)")
    desktop_type "$dialog" right
    set_and_wait_closed 4
    expect_confirmed 4
    e2e_expect_eq "requests to module 4" 2 "$(configure_lines 4 | grep -c ';IP = 198.18.0.140;')"
    octets[4]=140
}

# A typed host name with "-" is refused and the dialog stays open with the edits; with "_" it is sent.
case_host_name_typed() {
    local box
    open_configure 5
    type_host_name plc-05
    lanset_config_click_set "$dialog"
    expect_box 5 "the refused host name"
    e2e_expect_eq "dialogs of module 5 after the refusal" 1 "$(desktop_window_count "Configure: $(mac_of 5)")"
    e2e_expect_eq "requests after the refusal" "" "$(configure_lines 5)"
    type_host_name plc_05
    set_and_wait_closed 5
    expect_confirmed 5
    configure_lines 5 | grep -q ';HN = plc_05;.* reconfigured$' ||
        e2e_fail "module 5 did not get its host name: $(configure_lines 5)"
}

# The address of another listed module: "Send anyway?" names it; No sends nothing and keeps the
# dialog, Yes sends.
case_duplicate_address_question() {
    local box title
    title="Lanset: $(mac_of 6)"
    open_configure 6
    type_ip 70
    lanset_config_click_set "$dialog"
    box=$(desktop_wait_window "$title")
    # No is the default button.
    desktop_keys "$box" Return
    desktop_wait_no_window "$title"
    e2e_expect_eq "requests after No" "" "$(configure_lines 6)"
    e2e_expect_eq "dialogs of module 6 after No" 1 "$(desktop_window_count "Configure: $(mac_of 6)")"
    lanset_config_click_set "$dialog"
    box=$(desktop_wait_window "$title")
    desktop_keys "$box" alt+y
    desktop_wait_no_window "Configure: $(mac_of 6)"
    expect_confirmed 6
    configure_lines 6 | grep -q ';IP = 198.18.0.70;.* reconfigured$' ||
        e2e_fail "module 6 was not reconfigured after Yes: $(configure_lines 6)"
    octets[6]=70
}

# The field goes silent: 5 s after Set the box says that the settings may not have been applied, and
# so does the status line.
case_module_never_answers() {
    field_stop
    open_configure 1
    type_ip 111
    set_and_wait_closed 1
    expect_box 1 "no answer"
    lanset_wait_status_message "$window" "No answer from $(mac_of 1)"
}

case_configure_confirms_and_checks() {
    case_confirmed
    case_module_ignores_the_ip
    case_reboot_of_three_seconds
    case_wrong_then_right_password
    case_host_name_typed
    case_duplicate_address_question
    case_module_never_answers
}

e2e_begin "$1" "$0" "$@"
begin
"case_$1"

#!/usr/bin/env bash
# Several modules at once, as a technician commissions a line: rows selected in the list, Ctrl+I,
# a first address in "Assign addresses", Enter, and the batch view "Configure modules" configures them
# one after the other. What the view says at its end is copied from its summary line, the addresses
# the modules answer at from the list after a new scan (Ctrl+A, Ctrl+C), and the change log is read
# where the program keeps it.
#   batch_test.sh CASE     (in the station of a lab; see e2e.bash)
source "$(dirname "$0")/e2e.bash"

window=

mac_of() {
    printf '02-56-53-00-00-%02d' "$1"
}

# write_field FILE: six plain modules with DHCP off at 198.51.100.10, .20, ... .60 in the station's
# subnet, module N at 198.51.100.N0; the list shows them in this order.
write_field() {
    local i
    for i in 1 2 3 4 5 6; do
        printf 'module\nmac = %s\nip = 198.51.100.%s0\nsn = 255.255.255.0\ngw = 198.51.100.1\n' \
            "$(mac_of "$i")" "$i"
        printf 'fb type = CANopen\nmodule version = 2.05.300\nprotocol version = 1.10\ndhcp = off\n'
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
    lanset_wait_scan_done "$window"
}

# copied_rows: every row of the list, copied as a user copies them (Ctrl+A, Ctrl+C), as "IP MAC"
# lines in the list's order.
copied_rows() {
    lanset_click_row "$window" 0
    lanset_copied "$window" ctrl+a ctrl+c | awk -F'\t' 'NR > 1 { print $1, $NF }'
}

# The first three modules selected (a click, Shift+Down twice) get 198.51.100.101 to .103: all three
# confirmed, answering at their new addresses, each with its line in the change log.
case_assign_addresses_confirms_three_modules() {
    local batch scans i line
    lanset_click_row "$window" 0
    desktop_keys "$window" shift+Down shift+Down
    batch=$(lanset_assign "$window" 198.51.100.101)
    lanset_wait_change_lines 3
    e2e_expect_eq "the batch view's summary" "3 of 3 confirmed" "$(lanset_batch_summary "$batch")"
    e2e_keep_screen
    desktop_keys "$batch" Escape
    desktop_wait_no_window "$lanset_batch_title"

    e2e_expect_eq "lines in the change log" 3 "$(lanset_change_lines)"
    for i in 1 2 3; do
        line=$(grep ",$(mac_of "$i")," "$(lanset_change_log)" || true)
        [[ "$line" == *",lanset,$(mac_of "$i"),"*"198.51.100.${i}0 -> 198.51.100.10$i"*",confirmed" ]] ||
            e2e_fail "module $i's line in the change log: \"$line\""
    done

    scans=$(field_scans)
    desktop_keys "$window" F5
    field_wait_scans $((scans + 1))
    lanset_wait_scan_done "$window"
    e2e_expect_eq "the list after a new scan" \
        "$(printf '198.51.100.%s %s\n' 40 "$(mac_of 4)" 50 "$(mac_of 5)" 60 "$(mac_of 6)" \
            101 "$(mac_of 1)" 102 "$(mac_of 2)" 103 "$(mac_of 3)")" "$(copied_rows)"
}

e2e_begin "$1" "$0" "$@"
begin
"case_$1"

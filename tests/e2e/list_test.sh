#!/usr/bin/env bash
# The list as a commissioning view, as a user meets it: the status line and the warning icons over a
# field with address conflicts, the filter, Enter in picker mode, Copy, and columns wide enough for
# their texts. What the list holds is read back through the picker hand-off, the status line and the
# clipboard, as a user would copy them.
#   list_test.sh CASE     (in the station of a lab; see e2e.bash)
source "$(dirname "$0")/e2e.bash"

# A type longer than any column grows for: its cell stays cut and shows it whole as a tooltip.
readonly long_type="Ethernet/IP adapter with a field-bus type text far longer than the list gives room"

# warning_field FILE: eight modules in the station's subnet (198.51.100.0/24, the station being
# 198.51.100.1): two on one address, one on the station's own, one with the mask 255.0.255.0, one
# with a gateway outside its subnet, and three clean ones, one of them with the longest texts.
warning_field() {
    local mac ip sn gw type version
    while read -r mac ip sn gw version type; do
        printf 'module\nmac = 02-56-53-00-00-%s\nip = %s\nsn = %s\ngw = %s\nfb type = %s\n' \
            "$mac" "$ip" "$sn" "$gw" "${type//_/ }"
        printf 'module version = %s\nprotocol version = 1.10\ndhcp = off\nhn = module-%s\n' "$version" "$mac"
    done >"$1" <<'FIELD'
01 198.51.100.10 255.255.255.0 198.51.100.1 1.35.761 EtherCAT
02 198.51.100.20 255.255.255.0 198.51.100.1 1.35.761 Modbus_RTU
03 198.51.100.20 255.255.255.0 198.51.100.1 2.05.3 PROFINET_IO
04 198.51.100.1 255.255.255.0 198.51.100.1 2.65.614 CANopen
05 198.51.100.30 255.0.255.0 198.51.100.1 2.65.7 DeviceNet
06 198.51.100.40 255.255.255.0 10.0.0.1 10.00.1 PROFIBUS_DP
07 198.51.100.50 255.255.255.0 198.51.100.1 1.35.761 LONG
08 198.51.100.199 255.255.255.128 198.51.100.254 255.255.65535 EtherNet/IP
FIELD
    sed -i "s|^fb type = LONG\$|fb type = $long_type|" "$1"
}

# Rows by address: 198.51.100.1, .10, .20, .20, .30, .40, .50, .199; those with a warning.
readonly warned_rows=(1 0 1 1 1 1 0 0)
readonly summary="8 modules, 5 with warnings"

begin_with_field() {
    e2e_mount_install
    desktop_start "$e2e_dir"
    warning_field "$e2e_dir/field.txt"
    field_start "$e2e_dir/field.txt"
    handoff_listen
}

open_picker() {
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset" SOCKETCOMM "$handoff_port"
    window=$(desktop_wait_window Lanset)
    field_wait_scans 1
}

# expect_handoff WHAT IP MAC: the program ended normally and handed off that row.
expect_handoff() {
    lanset_wait_exit
    e2e_expect_eq "$1: exit status" 0 "$lanset_status"
    handoff_expect "$1" "$2" "$3"
}

# The status line counts the modules and those with warnings; each row with a warning shows its icon,
# the others none.
case_status_line_and_warning_icons() {
    local row
    open_picker
    lanset_wait_status "$window" "$summary"
    # The pointer off the list, so that no row shows it hovering.
    desktop_point_at 1 1
    for row in "${!warned_rows[@]}"; do
        if lanset_row_has_icon "$window" "$row"; then
            e2e_expect_eq "row $row's warning icon" "${warned_rows[row]}" 1
        else
            e2e_expect_eq "row $row's warning icon" "${warned_rows[row]}" 0
        fi
    done
    e2e_keep_screen
    lanset_click_ok "$window"
    expect_handoff "OK without a row" "" ""
}

# The filter (Ctrl+F) narrows the list to the one module with the text; the status line says so; the
# row shown is the one that OK hands off.
case_filter_narrows_to_one_row_that_ok_hands_off() {
    open_picker
    lanset_wait_status "$window" "$summary"
    desktop_keys "$window" ctrl+f
    desktop_type "$window" "100.4"
    lanset_wait_status "$window" "$summary, 1 shown"
    lanset_click_row "$window" 0
    e2e_keep_screen
    lanset_click_ok "$window"
    expect_handoff "OK on the filtered row" 198.51.100.40 02-56-53-00-00-06
}

# Enter on a selected row picks it, as OK does; Escape has emptied the filter before.
case_enter_picks_in_picker_mode() {
    open_picker
    lanset_wait_status "$window" "$summary"
    desktop_keys "$window" ctrl+f
    desktop_type "$window" "PROFI"
    lanset_wait_status "$window" "$summary, 2 shown"
    desktop_keys "$window" Escape
    lanset_wait_status "$window" "$summary"
    lanset_select_row "$window" 2
    e2e_keep_screen
    desktop_keys "$window" Return
    expect_handoff "Enter on row 2" 198.51.100.20 02-56-53-00-00-02
}

# Ctrl+C copies the selected row with a line of headings, tab-separated.
case_ctrl_c_copies_the_selected_row() {
    local tab=$'\t' expected copied
    open_picker
    lanset_wait_status "$window" "$summary"
    lanset_select_row "$window" 5
    copied=$(lanset_copied "$window" ctrl+c)
    expected="IP${tab}SN${tab}GW${tab}DHCP${tab}Version${tab}Type${tab}MAC
198.51.100.40${tab}255.255.255.0${tab}10.0.0.1${tab}Off${tab}10.00.1${tab}PROFIBUS DP${tab}02-56-53-00-00-06"
    e2e_expect_eq "the copied row" "$expected" "$copied"
    lanset_click_ok "$window"
    expect_handoff "OK after Copy" 198.51.100.40 02-56-53-00-00-06
}

# Every cell shows its text whole, so none offers a tooltip, apart from the type too long for any
# column, which shows whole as the tooltip of its cut cell; the Version column sorts by numbers.
case_columns_fit_their_texts() {
    local unit_x unit_y column y
    lanset_measure_columns
    open_picker
    lanset_wait_status "$window" "$summary"
    lanset_units "$window" 416 200
    # The module of the longest texts, 198.51.100.199, is the last row.
    y=$(lanset_row_middle 7)
    for column in IP SN GW DHCP Version Type MAC; do
        ! lanset_hover_shows_tooltip "$window" $(($(lanset_column_left "$column") + 10)) "$y" ||
            e2e_fail "the $column cell of the last row is cut: it shows a tooltip"
    done
    y=$(lanset_row_middle 6)
    lanset_hover_shows_tooltip "$window" $(($(lanset_column_left Type) + 10)) "$y" ||
        e2e_fail "the cut type of row 6 shows no tooltip"
    e2e_keep_screen
    lanset_click_heading "$window" Version
    lanset_select_row "$window" 0
    lanset_click_ok "$window"
    # 1.35.761 three times (the first by address: .10), then 2.05.3, 2.65.7, 2.65.614, 10.00.1, 255.255.65535.
    expect_handoff "row 0 by version" 198.51.100.10 02-56-53-00-00-01
}

# save_list WINDOW FILE: Ctrl+S, the file's name typed into the file dialog, Return.
save_list() {
    local dialog
    desktop_keys "$1" ctrl+s
    dialog=$(desktop_wait_window "Save list as")
    desktop_type "$dialog" "$2"
    desktop_keys "$dialog" Return
    desktop_wait_no_window "Save list as"
    e2e_wait_for "the list to be saved to $2" test -s "$2"
}

# Ctrl+S saves every listed module, the ones the filter hides too, with their warnings: as CSV or as
# JSON by the file's extension, read back by python3's parsers.
case_ctrl_s_saves_the_list_as_csv_and_json() {
    open_picker
    lanset_wait_status "$window" "$summary"
    save_list "$window" "$e2e_dir/field.csv"
    desktop_keys "$window" ctrl+f
    desktop_type "$window" "100.4"
    lanset_wait_status "$window" "$summary, 1 shown"
    save_list "$window" "$e2e_dir/field.json"
    python3 - "$e2e_dir/field.csv" "$e2e_dir/field.json" "$long_type" <<'CHECK' || e2e_fail "the saved lists are not as expected"
import csv, json, sys
expected = {
    "198.51.100.1": ["station-address"],
    "198.51.100.10": [],
    "198.51.100.20": ["duplicate-ip"],
    "198.51.100.30": ["invalid-mask"],
    "198.51.100.40": ["gateway-outside-subnet"],
    "198.51.100.50": [],
    "198.51.100.199": [],
}
with open(sys.argv[1], newline="") as f:
    rows = list(csv.DictReader(f))
with open(sys.argv[2]) as f:
    modules = json.load(f)
ok = True
def check(what, got, want):
    global ok
    if got != want:
        print(f"{what}: expected {want!r}, got {got!r}", file=sys.stderr)
        ok = False
check("CSV rows", len(rows), 8)
check("JSON modules", len(modules), 8)
check("CSV IPs in address order", [r["IP"] for r in rows],
      ["198.51.100.1", "198.51.100.10", "198.51.100.20", "198.51.100.20", "198.51.100.30", "198.51.100.40",
       "198.51.100.50", "198.51.100.199"])
for r in rows:
    check(f"CSV warnings of {r['MAC']}", r["Warnings"].split(), expected[r["IP"]])
for m in modules:
    check(f"JSON warnings of {m['mac']}", m["warnings"], expected[m["ip"]])
    check(f"JSON DHCP of {m['mac']}", m["dhcp"], False)
check("the long type in the CSV", [r["Type"] for r in rows if r["MAC"] == "02-56-53-00-00-07"], [sys.argv[3]])
sys.exit(0 if ok else 1)
CHECK
    lanset_click_ok "$window"
    expect_handoff "OK after saving" "" ""
}

e2e_begin "$1" "$0" "$@"
begin_with_field
"case_$1"

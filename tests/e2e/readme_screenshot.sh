#!/usr/bin/env bash
# Makes the README's screenshots with the end-to-end tests' own tooling, each taken with its window
# frame: the installed lanset in the lab, listing twenty modules of vorn-sim, some with warnings, the
# status line counting them, one row selected; then the batch view at the end of "Assign addresses"
# for five of them.
#   readme_screenshot.sh MAIN_WINDOW_FILE BATCH_VIEW_FILE
#                                   (in the station of a lab, as the e2e tests run; see e2e.bash)
# `sudo cmake --build --preset default --target readme-screenshot` runs it into docs/.
source "$(dirname "$0")/e2e.bash"

usage="usage: readme_screenshot.sh MAIN_WINDOW_FILE BATCH_VIEW_FILE"
main_window_output=$(realpath -m "${1:?$usage}")
batch_view_output=$(realpath -m "${2:?$usage}")
e2e_begin readme_screenshot "$0" "$@"

# save_screenshot WINDOW FILE: the window with its frame into FILE, which belongs, made as root for
# the lab, to whoever owns the folder it is in.
save_screenshot() {
    desktop_screenshot "$e2e_dir/window.png" "$1"
    convert "$e2e_dir/window.png" -strip "$2"
    chown --reference="$(dirname "$2")" "$2"
    echo "readme_screenshot: $2"
}

e2e_mount_install
desktop_start "$e2e_dir"
# Most modules commissioned into the station's subnet, two of them on one address, and four still on
# their factory addresses outside it: the list shows warnings beside clean rows.
e2e_mixed_field "$e2e_dir/mixed.txt"
awk '/^module$/ { i++ }
     i <= 16 && /^ip = / { $0 = "ip = 198.51.100." (i == 5 ? 32 : 20 + 3 * i) }
     i <= 16 && /^sn = / { $0 = "sn = 255.255.255.0" }
     i <= 16 && /^gw = / { $0 = "gw = 198.51.100.1" }
     { print }' "$e2e_dir/mixed.txt" >"$e2e_dir/field.txt"
field_start "$e2e_dir/field.txt"
lanset_start "$E2E_INSTALL_PREFIX/bin/lanset"
window=$(desktop_wait_window Lanset)
field_wait_scans 1
lanset_wait_scan_done "$window"
# A click past the status line's text takes back the selection that reading it made.
lanset_units "$window" 416 200
desktop_click "$window" $((290 * unit_x / 4)) $((188 * unit_y / 8))
lanset_select_row "$window" 2
# The pointer away from the window, so that no row shows it hovering.
desktop_point_at 1 1
save_screenshot "$window" "$main_window_output"

# Five modules without a password, picked with a click and Ctrl+clicks (those of 198.51.100.23, .29,
# .38, .44 and .47), get 198.51.100.101 to .105.
lanset_click_row "$window" 4
xdotool keydown ctrl
for row in 6 9 11 12; do
    lanset_click_row "$window" "$row"
done
xdotool keyup ctrl
batch=$(lanset_assign "$window" 198.51.100.101)
lanset_wait_change_lines 5
e2e_expect_eq "the batch view's summary" "5 of 5 confirmed" "$(lanset_batch_summary "$batch")"
# Close has the keyboard again, as at the batch's end; the pointer away, as before.
desktop_keys "$batch" Tab Tab
desktop_point_at 1 1
save_screenshot "$batch" "$batch_view_output"

#!/usr/bin/env bash
# Makes the README's screenshot with the end-to-end tests' own tooling: the installed lanset in the
# lab, listing twenty modules of vorn-sim, some with warnings, the status line counting them, one row
# selected, taken with its window frame.
#   readme_screenshot.sh FILE     (in the station of a lab, as the e2e tests run; see e2e.bash)
# `sudo cmake --build --preset default --target readme-screenshot` runs it into docs/.
source "$(dirname "$0")/e2e.bash"

output=$(realpath -m "${1:?usage: readme_screenshot.sh FILE}")
e2e_begin readme_screenshot "$0" "$@"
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
desktop_screenshot "$e2e_dir/window.png" "$window"
convert "$e2e_dir/window.png" -strip "$output"
# Made as root for the lab, the file belongs to whoever owns the folder it is in.
chown --reference="$(dirname "$output")" "$output"
echo "readme_screenshot: $output"

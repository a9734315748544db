#!/usr/bin/env bash
# Makes the README's screenshot with the end-to-end tests' own tooling: the installed lanset in the
# lab, listing the twenty mixed modules of vorn-sim, one row selected, taken with its window frame.
#   readme_screenshot.sh FILE     (in the station of a lab, as the e2e tests run; see e2e.bash)
# `sudo cmake --build --preset default --target readme-screenshot` runs it into docs/.
source "$(dirname "$0")/e2e.bash"

output=$(realpath -m "${1:?usage: readme_screenshot.sh FILE}")
e2e_begin readme_screenshot "$0" "$@"
e2e_mount_install
desktop_start "$e2e_dir"
e2e_mixed_field "$e2e_dir/field.txt"
field_start "$e2e_dir/field.txt"
lanset_start "$E2E_INSTALL_PREFIX/bin/lanset"
window=$(desktop_wait_window Lanset)
field_wait_scans 1
lanset_select_row "$window" 2
# The pointer away from the window, so that no row shows it hovering.
desktop_point_at 1 1
desktop_screenshot "$e2e_dir/window.png" "$window"
convert "$e2e_dir/window.png" -strip "$output"
# Made as root for the lab, the file belongs to whoever owns the folder it is in.
chown --reference="$(dirname "$output")" "$output"
echo "readme_screenshot: $output"

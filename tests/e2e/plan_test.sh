#!/usr/bin/env bash
# "Apply plan..." as a user meets it: Ctrl+O in the window, the plan's file named in "Open plan", its
# review in "Apply plan", and Apply. What reached the modules is read from vorn-sim's log.
#   plan_test.sh CASE     (in the station of a lab; see e2e.bash)
source "$(dirname "$0")/e2e.bash"

window=

begin_with_field() {
    e2e_mount_install
    desktop_start "$e2e_dir"
    e2e_mixed_field "$e2e_dir/field.txt"
    field_start "$e2e_dir/field.txt"
    lanset_start "$E2E_INSTALL_PREFIX/bin/lanset"
    window=$(desktop_wait_window Lanset)
    field_wait_scans 1
    lanset_wait_scan_done "$window"
}

# open_plan FILE: Ctrl+O, FILE typed as the file's name, Enter; the review's window in review.
open_plan() {
    local chooser
    desktop_keys "$window" ctrl+o
    chooser=$(desktop_wait_window "Open plan")
    desktop_type "$chooser" "$1"
    desktop_keys "$chooser" Return
    desktop_wait_no_window "Open plan"
    review=$(desktop_wait_window "Apply plan")
}

review_windows_are() {
    [ "$(desktop_window_count "Apply plan")" -eq "$1" ]
}

# A plan that renames a listed module and names a MAC no module has: the review finds the problem, so
# Apply asks "Send anyway?" (a box of the same caption over the review); its default, No, keeps the
# review open, and Cancel closes it with nothing sent.
case_a_plan_with_one_problem_is_reviewed() {
    local rows mac review
    mapfile -t rows < <(field_rows ip)
    mac=${rows[1]#* }
    printf 'mac,hostname\n%s,line3_1\n02-00-5E-00-99-99,line3_2\n' "$mac" >"$e2e_dir/plan.csv"
    open_plan "$e2e_dir/plan.csv"
    e2e_keep_screen
    desktop_keys "$review" Return
    e2e_wait_for "the question over the review" review_windows_are 2
    e2e_keep_screen
    desktop_keys "$(desktop_find_windows "Apply plan" | grep -vx "$review")" Return
    e2e_wait_for "the question to close" review_windows_are 1
    desktop_keys "$review" Escape
    desktop_wait_no_window "Apply plan"
    e2e_expect_eq "configure requests" "" "$(grep ' recv .*"Configure: ' "$field_log" || true)"
    desktop_click_close_box "$window"
    lanset_wait_exit
    e2e_expect_eq "exit status" 0 "$lanset_status"
}

e2e_begin "$1" "$0" "$@"
begin_with_field
"case_$1"

# Where a user finds things in Lanset's windows. The windows are laid out from dialog templates in
# dialog units, so a control's place follows from the template and the window's client size, which is
# the template's size converted with the dialog font's base units (x * width / 4, y * height / 8).
# The list's rows and heading take their height from the same font. Sourced by e2e.bash.

# The main window: template 416 x 200 units; the filter box at 7,7, 334 x 12, "Keep scanning" beside it
# at 346,8, 63 x 10; the list at 7,23; the status line at 7,184, 285 x 8 (in picker mode the filter box,
# the check box and the list sit lanset_picker_shift units lower, below the picker's line); Scan and OK (Exit) 50 x 14 at 299,181 and 359,181. The list's
# shown columns (lanset_columns: IP, SN, ...) and the widths they start with come from the program's
# column table through lanset_column_facts (E2E_COLUMN_FACTS); a column is as wide as its texts need,
# at least that wide, and lanset_measure_columns finds out the widths the field gives them.
[ -x "${E2E_COLUMN_FACTS:-}" ] || {
    echo "e2e: E2E_COLUMN_FACTS names no program that tells the list's columns" >&2
    exit 1
}
eval "$("$E2E_COLUMN_FACTS")"
readonly lanset_columns

# lanset_measure_columns: the column widths that the list takes for the field, into
# lanset_column_widths, read from the settings a normal run of their own keeps, closed by its close
# box once the field has answered. The field is started again afterwards, so that its count of scans
# starts from nothing for the test.
lanset_measure_columns() {
    local config_home="$e2e_dir/config-measure" window line
    lanset_config_home=$config_home lanset_start "$E2E_INSTALL_PREFIX/bin/lanset"
    window=$(desktop_wait_window Lanset)
    field_wait_scans 1
    lanset_wait_scan_done "$window"
    desktop_click_close_box "$window"
    lanset_wait_exit
    line=$(sed -n 's/^columnWidths=//p' "$config_home/$lanset_settings_file")
    [ -n "$line" ] || e2e_fail "the settings keep no column widths"
    IFS=', ' read -r -a lanset_column_widths <<<"$line"
    field_stop
    field_start "$field_file"
}

# lanset_keep_sorted_by COLUMN: the starts from now on share a settings directory in which the list is
# sorted by COLUMN (IP, SN, ..., MAC), ascending, as a run that the user sorted so leaves it. A click
# on a heading would have to find it first where the widths that the field's texts give put it.
lanset_keep_sorted_by() {
    local i
    for i in "${!lanset_columns[@]}"; do
        if [ "${lanset_columns[i]}" = "$1" ]; then
            lanset_config_home="$e2e_dir/config-sorted-by-$1"
            mkdir -p "$(dirname "$lanset_config_home/$lanset_settings_file")"
            printf '[moduleList]\nsortColumn=%d\nsortOrder=ascending\n' "$i" \
                >"$lanset_config_home/$lanset_settings_file"
            return
        fi
    done
    e2e_fail "the list has no column $1"
}

# lanset_units WINDOW WIDTH_UNITS HEIGHT_UNITS: sets unit_x and unit_y, the base units of the window.
lanset_units() {
    local x y width height
    read -r x y width height < <(desktop_client_geometry "$1")
    # Rounded: the conversion to pixels rounds down, so the client size can fall a pixel short.
    unit_x=$(((width * 4 + $2 / 2) / $2))
    unit_y=$(((height * 8 + $3 / 2) / $3))
}

# lanset_click_units WINDOW WIDTH_UNITS HEIGHT_UNITS X Y [COUNT]: a click at X,Y dialog units.
lanset_click_units() {
    local unit_x unit_y
    lanset_units "$1" "$2" "$3"
    desktop_click "$1" $(($4 * unit_x / 4)) $(($5 * unit_y / 8)) "${6:-1}"
}

lanset_click_scan() {
    lanset_click_units "$1" 416 200 324 188
}

lanset_click_keep_scanning() {
    lanset_click_units "$1" 416 200 352 $((13 + lanset_picker_shift))
}

lanset_click_ok() {
    lanset_click_units "$1" 416 200 384 188
}

lanset_click_filter() {
    lanset_click_units "$1" 416 200 200 $((13 + lanset_picker_shift))
}

# The list's top edge, in pixels, and the height of its heading and of a row: the font's height, the
# heading's frame adding two pixels above and below.
lanset_list_top() {
    echo $(((23 + lanset_picker_shift) * unit_y / 8 + 1))
}

# lanset_click_heading WINDOW COLUMN [OFFSET]: a click on the heading of COLUMN (IP, SN, ..., MAC),
# OFFSET pixels right of its middle. Two clicks in a row far enough apart are two clicks, not one
# double click.
lanset_click_heading() {
    local window=$1 column=$2 offset=${3:-0} unit_x unit_y x i
    lanset_units "$window" 416 200
    x=$((7 * unit_x / 4 + 1))
    for i in "${!lanset_columns[@]}"; do
        if [ "${lanset_columns[i]}" = "$column" ]; then
            desktop_click "$window" $((x + lanset_column_widths[i] / 2 + offset)) \
                $(($(lanset_list_top) + (unit_y + 4) / 2))
            return
        fi
        x=$((x + lanset_column_widths[i]))
    done
    e2e_fail "the list has no column $column"
}

# lanset_click_row WINDOW ROW [COUNT [BUTTON]]: a click (or COUNT clicks, of BUTTON) on the ROW-th
# visible row, from 0, in its IP cell.
lanset_click_row() {
    local window=$1 row=$2 unit_x unit_y
    lanset_units "$window" 416 200
    desktop_click "$window" $((7 * unit_x / 4 + 40)) \
        $(($(lanset_list_top) + unit_y + 4 + row * unit_y + unit_y / 2)) "${3:-1}" "${4:-1}"
}

# lanset_select_row WINDOW ROW: selects the ROW-th row of the list, from 0, as a user does with the
# keys: a click into the list, Home, then Down ROW times.
lanset_select_row() {
    local window=$1 row=$2 keys=(Home) i
    for ((i = 0; i < row; i++)); do
        keys+=(Down)
    done
    lanset_click_row "$window" 0
    desktop_keys "$window" "${keys[@]}"
}

# The configuration dialog: template 307 x 218 units; the IP address at 71,15 (its first field at
# its left end), the password at 71,152, Set and Cancel 50 x 14 at 194,199 and 250,199.
lanset_config_click_ip() {
    lanset_click_units "$1" 307 218 80 22
}

# DHCP "Off" at 200,48 (its circle at its left end): the address fields take typing only with DHCP off.
lanset_config_click_dhcp_off() {
    lanset_click_units "$1" 307 218 205 53
}

lanset_config_click_password() {
    lanset_click_units "$1" 307 218 121 159
}

lanset_config_click_set() {
    lanset_click_units "$1" 307 218 219 206
}

lanset_config_click_cancel() {
    lanset_click_units "$1" 307 218 275 206
}

# lanset_sort_mark WINDOW COLUMN: prints what the heading of COLUMN shows at its right end: "up" for
# the triangle of an ascending sort (its long edge at the bottom), "down" for a descending one, "none".
# The triangle's edges are drawn in the shadow and highlight colours, apart from the heading's face
# (which may shade from top to bottom, so each row of pixels is held against its own left end); the
# heading's text sits at its left end and its frame at its edges, outside the part looked at.
lanset_sort_mark() {
    local window=$1 column=$2 unit_x unit_y x i top height
    lanset_units "$window" 416 200
    x=$((7 * unit_x / 4 + 1))
    for i in "${!lanset_columns[@]}"; do
        [ "${lanset_columns[i]}" != "$column" ] || break
        x=$((x + lanset_column_widths[i]))
    done
    [ "${lanset_columns[i]}" = "$column" ] || e2e_fail "the list has no column $column"
    top=$(($(lanset_list_top) + 1))
    height=$((unit_y + 2))
    import -window "$window" png:- |
        convert png:- -crop "$((lanset_column_widths[i] / 2 - 3))x$height+$((x + lanset_column_widths[i] / 2))+$top" \
            -colorspace Gray -depth 8 txt:- |
        awk -F'[,: ]+' 'NR > 1 { value = $0; sub(/.*gray\(/, "", value); value += 0
                if ($1 == 0) face = value
                if (value - face > 8 || face - value > 8) marked[$2]++ }
            END {
                first = -1; last = -1
                for (y = 0; y < 1000; y++) if (marked[y]) { if (first < 0) first = y; last = y }
                if (first < 0) print "none"
                else if (marked[last] > marked[first]) print "up"
                else if (marked[first] > marked[last]) print "down"
                else print "unclear"
            }'
}

# The sizes of the application icon (icon 128) that its windows show: those of app/resources/icons
# up to 128 pixels.
readonly lanset_icon_sizes="16x16 24x24 32x32 48x48 64x64 128x128"

# lanset_status_text WINDOW: prints the status line below the list, taken as a user copies it: the
# pointer drags over the whole line, from its right end (past the text, so that the press never lands
# on a selection from before, which would start dragging that) to its left, which selects it, and
# the selection is read back once the program has taken it over from an empty one of the test's.
lanset_status_text() {
    local window=$1 unit_x unit_y left top width height y
    lanset_units "$window" 416 200
    read -r left top width height < <(desktop_client_geometry "$window")
    y=$((top + 188 * unit_y / 8))
    lanset_clear_selection primary
    desktop_activate "$window"
    desktop_point_at $((left + 290 * unit_x / 4)) "$y"
    xdotool mousedown 1
    xdotool mousemove --sync $((left + 7 * unit_x / 4)) "$y"
    xdotool mouseup 1
    # A drag that selected nothing prints nothing; the callers try again.
    lanset_selection_text primary
}

# lanset_clear_selection SELECTION: makes the X selection (primary or clipboard) an empty one of the
# test's, so that a text read from it later is one the program put there.
lanset_clear_selection() {
    # xclip stays to serve its empty selection until the program takes it: none of the test's output
    # may stay open with it.
    printf '' | xclip -selection "$1" -i >/dev/null 2>&1
}

# lanset_selection_text SELECTION: prints the text of the X selection once the program has taken it
# over from the test's empty one, waiting up to 2 s; nothing if it never does.
lanset_selection_text() {
    local deadline=$((SECONDS + 2)) text=
    while [ -z "$text" ] && [ "$SECONDS" -le "$deadline" ]; do
        text=$(xclip -o -selection "$1" 2>/dev/null) || true
        [ -n "$text" ] || sleep 0.05
    done
    printf '%s\n' "$text"
}

# lanset_copied WINDOW KEYS...: presses the keys that copy in the window and prints what they put on
# the clipboard.
lanset_copied() {
    local window=$1
    shift
    lanset_clear_selection clipboard
    desktop_keys "$window" "$@"
    lanset_selection_text clipboard
}

# lanset_wait_status WINDOW TEXT: waits until the status line reads TEXT.
lanset_wait_status() {
    lanset_status_expected=$2
    e2e_wait_for "the status line to read \"$2\" (it read \"$(lanset_status_text "$1")\")" lanset_status_is "$1"
}

lanset_status_is() {
    [ "$(lanset_status_text "$1")" = "$lanset_status_expected" ]
}

# lanset_wait_status_message WINDOW TEXT: waits until the status line holds TEXT as one of its parts
# after the counts, as a message does (the selected row's warnings may follow it).
lanset_wait_status_message() {
    lanset_status_expected=$2
    e2e_wait_for "the status line to hold \"$2\"" lanset_status_holds "$1"
}

lanset_status_holds() {
    local text
    text="$(lanset_status_text "$1"); "
    [[ "$text" == *"; $lanset_status_expected; "* ]]
}

# lanset_wait_scan_done WINDOW: waits until the status line no longer says "Scanning...".
lanset_wait_scan_done() {
    e2e_wait_for "the scan to end on the status line" lanset_scan_done "$1"
}

lanset_scan_done() {
    local text
    text=$(lanset_status_text "$1")
    [ -n "$text" ] && [ "$text" != "Scanning..." ]
}

# lanset_column_left COLUMN: the left edge of COLUMN (IP, SN, ..., MAC) in the window's client area,
# with unit_x set.
lanset_column_left() {
    local x i
    x=$((7 * unit_x / 4 + 1))
    for i in "${!lanset_columns[@]}"; do
        if [ "${lanset_columns[i]}" = "$1" ]; then
            echo "$x"
            return
        fi
        x=$((x + lanset_column_widths[i]))
    done
    e2e_fail "the list has no column $1"
}

# lanset_row_middle ROW: the vertical middle of the ROW-th visible row, from 0, with unit_y set.
lanset_row_middle() {
    echo $(($(lanset_list_top) + unit_y + 4 + $1 * unit_y + unit_y / 2))
}

# lanset_row_has_icon WINDOW ROW: whether the first cell of ROW shows an icon: a warning's icon is
# drawn in colour, a row's text and frame in grey.
lanset_row_has_icon() {
    local window=$1 row=$2 unit_x unit_y x y saturation
    lanset_units "$window" 416 200
    x=$((7 * unit_x / 4 + 2))
    y=$(($(lanset_row_middle "$row") - unit_y / 2 + 1))
    saturation=$(import -window "$window" png:- |
        convert png:- -crop "$((unit_y + 4))x$((unit_y - 2))+$x+$y" -colorspace HSL -channel G -separate \
            +channel -format '%[fx:maxima]' info:)
    awk -v s="$saturation" 'BEGIN { exit !(s > 0.5) }'
}

# lanset_hover_shows_tooltip WINDOW X Y: the pointer rests at X,Y of the client area; true when a
# tooltip opens within two seconds.
lanset_hover_shows_tooltip() {
    local window=$1 left top width height before deadline
    read -r left top width height < <(desktop_client_geometry "$window")
    desktop_activate "$window"
    # Away from the window, until a tooltip from before has closed: the main window alone is shown.
    desktop_point_at 1 1
    e2e_wait_for "no tooltip to show" lanset_shows_windows 1
    before=1
    desktop_point_at $((left + $2)) $((top + $3))
    deadline=$((SECONDS + 2))
    while [ "$SECONDS" -le "$deadline" ]; do
        [ "$(xdotool search --onlyvisible --class lanset 2>/dev/null | grep -c . || true)" -le "$before" ] ||
            return 0
        sleep 0.1
    done
    return 1
}

# lanset_shows_windows N: the program shows N windows (the main window, a tooltip, a menu, a box).
lanset_shows_windows() {
    [ "$(xdotool search --onlyvisible --class lanset 2>/dev/null | grep -c . || true)" -eq "$1" ]
}

# "Assign addresses" and the batch view "Configure modules" are laid out by Qt's layouts, not from
# dialog templates: a user drives them with the keys. "Assign addresses" opens with the first IP
# address focused, and Enter is Assign. At the batch's end Close has the keyboard; Shift+Tab twice
# goes back past "Save report..." (Cancel being disabled) to the summary line, "N of M confirmed".
readonly lanset_assign_title="Assign addresses"
readonly lanset_batch_title="Configure modules"

# lanset_assign WINDOW FIRST_IP: Ctrl+I on the rows selected in the main window, FIRST_IP typed as the
# first address, Enter; prints the window of the batch view that opens (no address may ask "Send
# anyway?").
lanset_assign() {
    local dialog
    desktop_keys "$1" ctrl+i
    dialog=$(desktop_wait_window "$lanset_assign_title")
    desktop_keys "$dialog" ctrl+a
    desktop_type "$dialog" "$2"
    desktop_keys "$dialog" Return
    desktop_wait_no_window "$lanset_assign_title"
    desktop_wait_window "$lanset_batch_title"
}

# lanset_wait_change_lines COUNT: waits until the change log holds COUNT lines or more below its
# heading.
lanset_wait_change_lines() {
    e2e_wait_for "$1 lines in the change log" lanset_has_change_lines "$1"
}

lanset_has_change_lines() {
    [ "$(lanset_change_lines)" -ge "$1" ]
}

# lanset_change_lines: how many lines the change log holds below its heading.
lanset_change_lines() {
    local log
    log=$(lanset_change_log)
    if [ -f "$log" ]; then
        echo $(($(wc -l <"$log") - 1))
    else
        echo 0
    fi
}

# lanset_batch_summary WINDOW: prints the summary line of the batch view at its end, selected and
# copied with the keys. Each row appends its line to the change log as it ends, the last one just
# before the view ends the batch, so the keys arrive after the end once the log holds every row.
lanset_batch_summary() {
    lanset_copied "$1" shift+Tab shift+Tab ctrl+a ctrl+c
}

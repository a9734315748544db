# Where a user finds things in Lanset's windows. The windows are laid out from dialog templates in
# dialog units, so a control's place follows from the template and the window's client size, which is
# the template's size converted with the dialog font's base units (x * width / 4, y * height / 8).
# The list's rows and heading take their height from the same font. Sourced by e2e.bash.

# The main window: template 416 x 185 units; the list at 7,7; Scan and OK (Exit) 50 x 14 at 299,166
# and 359,166; the list's columns IP, SN, GW, DHCP, Version, Type, MAC of these widths in pixels.
readonly lanset_columns=(IP SN GW DHCP Version Type MAC)
readonly lanset_column_widths=(90 90 90 50 50 114 115)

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
    lanset_click_units "$1" 416 185 324 173
}

lanset_click_ok() {
    lanset_click_units "$1" 416 185 384 173
}

# The list's top edge, in pixels, and the height of its heading and of a row: the font's height, the
# heading's frame adding two pixels above and below.
lanset_list_top() {
    echo $((7 * unit_y / 8 + 1))
}

# lanset_click_heading WINDOW COLUMN [OFFSET]: a click on the heading of COLUMN (IP, SN, ..., MAC),
# OFFSET pixels right of its middle. Two clicks in a row far enough apart are two clicks, not one
# double click.
lanset_click_heading() {
    local window=$1 column=$2 offset=${3:-0} unit_x unit_y x i
    lanset_units "$window" 416 185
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
    lanset_units "$window" 416 185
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
    lanset_units "$window" 416 185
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

# A desktop for end-to-end tests: a virtual X display (Xvfb) with a light window manager (openbox), so
# that windows get frames, focus, a close box and Alt+F4 as on a user's desktop, and a user's hands on
# it through xdotool: windows found by title, keys, clicks. Screenshots with ImageMagick's import.
# Sourced by e2e.bash; every wait is bounded by E2E_LIMIT seconds.

desktop_display_pid=
desktop_window_manager_pid=
readonly desktop_lock=/tmp/.lanset-e2e-displays.lock
# Starts of the window manager that may end before it runs, each told on standard error, before the
# test fails.
readonly desktop_window_manager_starts=3

# desktop_start DIR: the display and the window manager; exports DISPLAY.
desktop_start() {
    local dir=$1 start
    mkdir -p "$dir/config" "$dir/runtime"
    chmod 700 "$dir/runtime"
    desktop_start_display "$dir"
    for ((start = 1; ; start++)); do
        # A configuration directory of its own: openbox runs with its packaged defaults (Alt+F4 closes).
        XDG_CONFIG_HOME="$dir/config" openbox --sm-disable >"$dir/openbox.log" 2>&1 &
        desktop_window_manager_pid=$!
        child_started "$desktop_window_manager_pid"
        e2e_wait_for "the window manager to run" desktop_window_manager_settled
        desktop_has_window_manager && break
        child_stop "$desktop_window_manager_pid"
        desktop_window_manager_pid=
        [ "$start" -lt "$desktop_window_manager_starts" ] ||
            e2e_fail "openbox ended before it ran, $start times; the last time: $(cat "$dir/openbox.log")"
        echo "e2e: openbox ended before it ran (start $start of $desktop_window_manager_starts)," \
            "starting it again: $(cat "$dir/openbox.log")" >&2
    done
    export XDG_RUNTIME_DIR="$dir/runtime"
}

# Xvfb on the first display number that no X server holds. Each namespace has abstract sockets of its
# own, so an X server in another lab would not stop this one from taking its number: the lock files
# in /tmp tell, and one test at a time picks a number. With -noreset: an X server whose last client
# leaves resets itself and drops the connections coming in meanwhile, and the harness's own look at
# the root window (xprop) may be that last client just as the window manager connects ("Failed to open
# the display").
desktop_start_display() {
    local dir=$1 lock display pid
    # Never the user's display.
    unset DISPLAY
    exec {lock}>"$desktop_lock"
    flock -w "$E2E_LIMIT" "$lock" || e2e_fail "no turn to pick a display within ${E2E_LIMIT}s"
    for display in $(seq 20 199); do
        [ ! -e "/tmp/.X$display-lock" ] && [ ! -e "/tmp/.X11-unix/X$display" ] || continue
        : >"$dir/display"
        # Without the lock's descriptor, which would hold the lock for as long as Xvfb runs.
        Xvfb ":$display" -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$dir/display" \
            >"$dir/xvfb.log" 2>&1 {lock}>&- &
        pid=$!
        child_started "$pid"
        # It writes the number once it takes connections, and ends at once when the number is taken.
        e2e_wait_for "Xvfb to take display :$display" desktop_display_settled "$dir/display" "$pid"
        if [ -s "$dir/display" ]; then
            desktop_display_pid=$pid
            export DISPLAY=":$display"
            break
        fi
        child_stop "$pid"
    done
    exec {lock}>&-
    [ -n "${DISPLAY:-}" ] || e2e_fail "no free display: $(cat "$dir/xvfb.log")"
}

desktop_display_settled() {
    [ -s "$1" ] || ! child_running "$2"
}

desktop_has_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

desktop_window_manager_settled() {
    desktop_has_window_manager || ! child_running "$desktop_window_manager_pid"
}

# Ends the window manager and the display, the last thing a test does.
desktop_stop() {
    local pid pids=()
    for pid in "$desktop_window_manager_pid" "$desktop_display_pid"; do
        [ -z "$pid" ] || pids+=("$pid")
    done
    child_stop "${pids[@]}"
    desktop_window_manager_pid=
    desktop_display_pid=
}

# desktop_find_windows TITLE: the ids of the visible windows titled exactly TITLE, one a line.
desktop_find_windows() {
    xdotool search --onlyvisible --name "^$(desktop_quote_title "$1")\$" 2>/dev/null || true
}

# desktop_window_count TITLE
desktop_window_count() {
    desktop_find_windows "$1" | grep -c . || true
}

# desktop_wait_window TITLE: prints the id of the first visible window titled exactly TITLE.
desktop_wait_window() {
    local title=$1 id
    id=$(timeout "$E2E_LIMIT" xdotool search --sync --onlyvisible --name "^$(desktop_quote_title "$title")\$" |
        head -n 1) || true
    [ -n "$id" ] || e2e_fail "no window titled \"$title\" within ${E2E_LIMIT}s"
    echo "$id"
}

# desktop_wait_no_window TITLE
desktop_wait_no_window() {
    e2e_wait_for "the window \"$1\" to close" desktop_no_window "$1"
}

desktop_no_window() {
    [ "$(desktop_window_count "$1")" -eq 0 ]
}

# Titles are matched as extended regular expressions: their special characters stand for themselves.
desktop_quote_title() {
    printf '%s' "$1" | sed 's/[][\.*^$(){}?+|/]/\\&/g'
}

# desktop_activate WINDOW: raises the window and gives it the keyboard, as a click on its frame would.
desktop_activate() {
    timeout "$E2E_LIMIT" xdotool windowactivate --sync "$1" ||
        e2e_fail "window $1 could not be activated"
}

# desktop_keys WINDOW KEY...: each key (xdotool names: Home, End, Down, alt+F4, Tab) pressed and
# released in turn, in the window, which gets the keyboard first.
desktop_keys() {
    local window=$1
    shift
    desktop_activate "$window"
    xdotool key --clearmodifiers --delay 20 "$@"
}

# desktop_type WINDOW TEXT: the text typed into the window's focused control.
desktop_type() {
    desktop_activate "$1"
    xdotool type --clearmodifiers --delay 20 "$2"
}

# desktop_client_geometry WINDOW: prints "x y width height" of the window's client area on the screen.
# (xwininfo: xdotool's own geometry counts a reparenting window manager's frame twice.)
desktop_client_geometry() {
    xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print x + 0, y + 0, w + 0, h + 0 }'
}

# desktop_click WINDOW X Y [COUNT [BUTTON]]: COUNT clicks (default 1) of BUTTON (default 1, the left;
# 3 is the right) at X,Y of the client area.
desktop_click() {
    local window=$1 x=$2 y=$3 count=${4:-1} button=${5:-1}
    local left top width height
    read -r left top width height < <(desktop_client_geometry "$window")
    desktop_activate "$window"
    desktop_point_at $((left + x)) $((top + y))
    xdotool click --repeat "$count" --delay 80 "$button"
}

# desktop_point_at X Y: the pointer to X,Y of the screen, once it is there. (Waiting for a move to
# where the pointer already is would wait for a motion that never comes.)
desktop_point_at() {
    local location
    location=$(xdotool getmouselocation --shell | awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }')
    [ "$location" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

# desktop_icon_sizes WINDOW: the sizes of the icon the window gives the desktop, as "16 24 ...".
desktop_icon_sizes() {
    xprop -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | tr '\n' ' ' |
        sed 's/ $//'
}

# desktop_frame_extents WINDOW: prints "left right top bottom", the frame the window manager drew.
desktop_frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,
}

# desktop_click_close_box WINDOW: a click on the close box at the right end of the window's title bar.
desktop_click_close_box() {
    local window=$1 x y width height left right top bottom
    read -r x y width height < <(desktop_client_geometry "$window")
    read -r left right top bottom < <(desktop_frame_extents "$window")
    [ -n "$top" ] && [ "$top" -gt 0 ] || e2e_fail "window $window has no title bar"
    desktop_activate "$window"
    # The close box is the title bar's last button: about as wide as the bar is high.
    desktop_point_at $((x + width + right - top / 2 - 2)) $((y - top / 2))
    xdotool click 1
}

# desktop_screenshot FILE [WINDOW]: the whole screen, or one window with its frame, as a PNG.
desktop_screenshot() {
    local file=$1 window=${2:-root}
    if [ "$window" = root ]; then
        import -window root "$file"
    else
        import -frame -window "$window" "$file"
    fi
}

# The field of an end-to-end test: vorn-sim in the lab's field namespace with a field file the test
# wrote, its log, and what the test expects the list to show. Sourced by e2e.bash.
#
# e2e_mixed_field writes twenty modules of the kinds vorn-sim generates (with and without DHCP,
# password, host name and DNS servers), with addresses in an order of their own: the list's order by
# IP then differs from its order by MAC, from the order of the answers, and from the order of the IP
# texts (198.18.0.111 sorts before 198.18.0.15 as text, after it as an address). Host names take "_"
# for vorn-sim's "-", which Lanset's host-name rule refuses, so that a module is configured with the
# host name it has.

field_log=
field_file=
field_pid=
field_program=() # how to run vorn-sim; the installed one unless a test says otherwise

# e2e_mixed_field FILE
e2e_mixed_field() {
    "${field_program[@]:-$E2E_INSTALL_PREFIX/bin/vorn-sim}" --modules 20 --seed 7 --dump |
        awk '/^module$/ { i++ }
             /^ip = / { $0 = "ip = 198.18.0." (((7 * (i + 18)) % 20) * 12 + 3) }
             /^hn = / { gsub(/-/, "_") }
             { print }' >"$1"
}

# field_start FILE: vorn-sim plays the modules of FILE in the lab's field, logging to field.log (a
# log of its own for each start).
field_start() {
    field_file=$1
    field_log="$e2e_dir/field.log"
    # Emptied here, not by the background start, so that a restart never reads the ready line or the
    # scans of the vorn-sim before it.
    : >"$e2e_dir/vorn-sim.out"
    : >"$field_log"
    ip netns exec "$LAB_FIELD" "${field_program[@]:-$E2E_INSTALL_PREFIX/bin/vorn-sim}" --field "$field_file" \
        --log "$field_log" >"$e2e_dir/vorn-sim.out" 2>&1 &
    field_pid=$!
    child_started "$field_pid"
    e2e_on_end field_stop
    e2e_wait_for "vorn-sim to listen" grep -q '^vorn-sim: listening' "$e2e_dir/vorn-sim.out"
}

field_stop() {
    [ -n "$field_pid" ] || return 0
    child_stop "$field_pid"
    field_pid=
}

# field_without MAC FILE: the field file without the module of that MAC, into FILE.
field_without() {
    awk -v mac="$1" '/^module$/ { if (n) flush(); n = 0 } { lines[n++] = $0 } $0 == "mac = " mac { drop = 1 }
        function flush(  i) { if (!drop) for (i = 0; i < n; i++) print lines[i]; drop = 0 }
        END { flush() }' "$field_file" >"$2"
}

# field_scans: how many scan requests reached the field.
field_scans() {
    grep -c '" scan$' "$field_log" || true
}

# field_answers: how many answers the field sent.
field_answers() {
    grep -c '^[0-9.]* send .*" answer$' "$field_log" || true
}

# field_wait_scans N: waits until N scans have reached the field and it has answered every one.
field_wait_scans() {
    local scans=$1 modules
    modules=$(grep -c '^module$' "$field_file")
    e2e_wait_for "scan $scans to reach the field and be answered" field_has_answered "$scans" "$modules"
}

field_has_answered() {
    [ "$(field_scans)" -ge "$1" ] && [ "$(field_answers)" -ge $(($1 * $2)) ]
}

# field_rows ORDER: the rows the list should show, one "IP MAC" a line, in ORDER: ip (by address),
# mac (by MAC text), mac-reversed.
field_rows() {
    local rows
    rows=$(awk '/^mac = / { mac = $3 } /^ip = / { ip = $3 } /^module$/ && mac { print ip, mac }
                END { if (mac) print ip, mac }' "$field_file")
    case "$1" in
    ip) sort -t . -k1,1n -k2,2n -k3,3n -k4,4n <<<"$rows" ;;
    mac) LC_ALL=C sort -k2,2 <<<"$rows" ;;
    mac-reversed) LC_ALL=C sort -r -k2,2 <<<"$rows" ;;
    *) e2e_fail "no row order $1" ;;
    esac
}

# field_value MAC KEY: a setting of the module with that MAC in the field file ("" when it has none).
field_value() {
    awk -v mac="$1" -v key="$2" '/^module$/ { inside = 0 } $0 == "mac = " mac { inside = 1 }
        inside && index($0, key " = ") == 1 { print substr($0, length(key) + 4) }' "$field_file"
}

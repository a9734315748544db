# The program that calls the picker, as far as the hand-off goes: an ordinary UDP listener (socat) on
# 127.0.0.1 in the station, which writes every datagram it receives to a file. Sourced by e2e.bash.
#
# To read what arrived, the test sends an end mark of its own to the listener once the program has
# ended: datagrams to one socket arrive in order, so everything before the mark is all the program
# sent, and nothing before it means that it sent nothing. Several datagrams would run together and
# match no single hand-off text.

readonly handoff_port=47110 # in the station of the test's own lab, where no other program listens
readonly handoff_mark='<END-OF-TEST>'
handoff_file=

handoff_listen() {
    handoff_file="$e2e_dir/handoff.bin"
    : >"$handoff_file"
    socat -u "UDP4-RECV:$handoff_port,bind=127.0.0.1" "OPEN:$handoff_file,append" 2>"$e2e_dir/socat.log" &
    child_started $!
    e2e_on_end "child_stop $!"
    e2e_wait_for "the hand-off listener to bind" handoff_is_bound
}

handoff_is_bound() {
    [ -n "$(ss -Hlun "src 127.0.0.1:$handoff_port" 2>/dev/null)" ]
}

# handoff_received: the bytes that reached the listener before the end mark, into the file it prints.
handoff_received() {
    local received="$e2e_dir/received.bin"
    printf '%s' "$handoff_mark" | socat -u - "UDP4-SENDTO:127.0.0.1:$handoff_port"
    e2e_wait_for "the end mark to reach the hand-off listener" handoff_has_mark
    head -c -${#handoff_mark} "$handoff_file" >"$received"
    : >"$handoff_file"
    echo "$received"
}

handoff_has_mark() {
    [ "$(tail -c ${#handoff_mark} "$handoff_file")" = "$handoff_mark" ]
}

# handoff_text IP MAC: the datagram the picker sends for that row.
handoff_text() {
    printf '<SELECTED_IP>%s</SELECTED_IP>\n<SELECTED_MAC>%s</SELECTED_MAC>' "$1" "$2"
}

# handoff_expect WHAT IP MAC: the program sent exactly the hand-off of that row, and nothing else.
handoff_expect() {
    local expected="$e2e_dir/expected.bin" received
    handoff_text "$2" "$3" >"$expected"
    received=$(handoff_received)
    cmp -s "$expected" "$received" ||
        e2e_fail "$1: the caller received $(handoff_show "$received"), expected $(handoff_show "$expected")"
}

# handoff_expect_nothing WHAT
handoff_expect_nothing() {
    local received
    received=$(handoff_received)
    [ ! -s "$received" ] || e2e_fail "$1: the caller received $(handoff_show "$received"), expected nothing"
}

# A file's bytes as one quoted line, with its length.
handoff_show() {
    printf '%q (%d bytes)' "$(cat -v "$1")" "$(wc -c <"$1")"
}

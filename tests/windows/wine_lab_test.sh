#!/usr/bin/env bash
# Lab tests of the Windows build under Wine, against the Linux build (scripts/lab, two namespaces or
# three):
#
#   station-$PID                          field1-$PID                  field2-$PID (two-fields)
#   wine vornctl.exe / vornctl    ====    vorn-sim or                  vorn-sim
#   (engine vorn.dll / libvorn.so)        wine vorn-sim.exe
#
#   wine_lab_test.sh CASE
#
#   scan        vornctl.exe lists every module of vorn-sim, as vornctl does (the same JSON)
#   configure   vornctl.exe reconfigures one module; vornctl sees its new address and host name
#   sim         vorn-sim.exe answers vornctl with every module
#   two-fields  one scan of vornctl.exe lists the modules of both fields
#   version     vornctl.exe refuses a vorn.dll whose "FileVersion" reads "1, 4, 1, 1" (status 7,
#               "Incorrect DLL version") and works with one that reads "1, 3, 9, 9"
#
# Run by ctest beside a lab: scripts/lab run [--fields 2] -- wine_lab_test.sh CASE. The environment
# names the files: WINDOWS_BIN (vornctl.exe, vorn-sim.exe, vorn.dll), ENGINE_COPIES (a folder per copy
# of vorn.dll, each with vornctl.exe), LINUX_BIN (vornctl, vorn-sim, libvorn.so of the Linux build),
# WINE_TEMPLATE (the build tree's Wine prefix). Exits 77 (skip) when the Linux build is missing.
set -euo pipefail
case=$1
here=$(dirname "$0")

for program in vornctl vorn-sim libvorn.so; do
    if [ ! -e "$LINUX_BIN/$program" ]; then
        echo "wine lab: skipped: $LINUX_BIN/$program missing: build the default preset first"
        exit 77
    fi
done

work=$(mktemp -d)
source "$here/../../scripts/children.bash"
source "$here/wine_lab.bash"
sims=()
cleanup() {
    local status=$?
    set +e
    child_stop "${sims[@]}"
    wine_lab_cleanup
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "wine lab: $case: $*" >&2
    exit 1
}

# start_sim NAMESPACE NAME COMMAND...: starts a simulator and waits for its ready line.
start_sim() {
    local namespace=$1 name=$2
    shift 2
    ip netns exec "$namespace" "$@" >"$work/$name.out" 2>&1 &
    child_started $!
    sims+=($!)
    for _ in $(seq 300); do
        grep -q '^vorn-sim: listening' "$work/$name.out" && return 0
        child_running "${sims[-1]}" || break
        sleep 0.1
    done
    cat "$work/$name.out" >&2
    fail "$name did not start"
}

linux_sim() { start_sim "$1" "$2" "$LINUX_BIN/vorn-sim" "${@:3}"; }
windows_sim() { start_sim "$1" "$2" "$wine_run" "$(wine_lab_prefix "$1")" "$WINDOWS_BIN/vorn-sim.exe" "${@:3}"; }

# The scan's JSON as python3 reads it: one line per module, keys sorted.
modules_of() {
    python3 -c 'import json, sys
for module in json.load(sys.stdin):
    print(json.dumps(module, sort_keys=True))' <"$1"
}

# scan_with NAME PROGRAM...: a JSON scan in the station, its modules in NAME.modules.
scan_with() {
    local name=$1 status=0
    shift
    ip netns exec "$LAB_STATION" "$@" scan --wait 3 --format json >"$work/$name.json" 2>"$work/$name.err" ||
        status=$?
    [ "$status" -eq 0 ] || { cat "$work/$name.err" >&2; fail "$name scan ended with status $status"; }
    modules_of "$work/$name.json" >"$work/$name.modules"
}
windows_scan() { scan_with "$1" "$wine_run" "$(wine_lab_prefix "$LAB_STATION")" "${2:-$WINDOWS_BIN}/vornctl.exe"; }
linux_scan() { scan_with "$1" "$LINUX_BIN/vornctl"; }

expect_count() {
    local have
    have=$(wc -l <"$work/$1.modules")
    [ "$have" -eq "$2" ] || { cat "$work/$1.modules" >&2; fail "$1 lists $have modules, expected $2"; }
}

case "$case" in
scan)
    linux_sim "$LAB_FIELD" sim --modules 12
    windows_scan windows
    linux_scan linux
    expect_count windows 12
    diff "$work/linux.modules" "$work/windows.modules" || fail "vornctl.exe and vornctl list other modules"
    ;;
configure)
    linux_sim "$LAB_FIELD" sim --modules 4
    linux_scan before
    mac=$(python3 -c 'import json, sys; print(json.load(sys.stdin)[0]["mac"])' <"$work/before.json")
    # The generated host names hold "-", which the host-name rule refuses: a legal one goes with the
    # new address, which stays in the modules' subnet (198.18.0.0/15) with their gateway, as the checks
    # before sending want.
    status=0
    ip netns exec "$LAB_STATION" "$wine_run" "$(wine_lab_prefix "$LAB_STATION")" "$WINDOWS_BIN/vornctl.exe" \
        configure "$mac" --ip 198.19.200.77 --hostname node77 --wait 3 </dev/null >"$work/configure.out" 2>&1 ||
        status=$?
    [ "$status" -eq 0 ] || { cat "$work/configure.out" >&2; fail "configure ended with status $status"; }
    grep -q Reconfigured "$work/configure.out" || { cat "$work/configure.out" >&2; fail "no Reconfigured"; }
    linux_scan after
    grep -F "\"mac\": \"$mac\"" "$work/after.modules" | grep -F '"ip": "198.19.200.77"' |
        grep -qF '"hostName": "node77"' || fail "module $mac does not report 198.19.200.77 and node77"
    ;;
sim)
    windows_sim "$LAB_FIELD" sim --modules 9
    linux_scan linux
    expect_count linux 9
    ;;
two-fields)
    linux_sim "$LAB_FIELD1" sim1 --modules 5 --seed 1
    linux_sim "$LAB_FIELD2" sim2 --modules 7 --seed 2
    windows_scan windows
    expect_count windows 12
    ;;
version)
    status=0
    ip netns exec "$LAB_STATION" "$wine_run" "$(wine_lab_prefix "$LAB_STATION")" \
        "$ENGINE_COPIES/engine_1_4_1_1/vornctl.exe" scan --wait 1 >"$work/refused.out" 2>&1 || status=$?
    [ "$status" -eq 7 ] || { cat "$work/refused.out" >&2; fail "1, 4, 1, 1: status $status, expected 7"; }
    grep -q 'Incorrect DLL version' "$work/refused.out" || fail "1, 4, 1, 1: no 'Incorrect DLL version'"
    linux_sim "$LAB_FIELD" sim --modules 3
    windows_scan accepted "$ENGINE_COPIES/engine_1_3_9_9"
    expect_count accepted 3
    ;;
*)
    fail "no such case"
    ;;
esac
echo "wine lab: $case: passed"

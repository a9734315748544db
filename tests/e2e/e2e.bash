# The frame of an end-to-end test: a work directory, failures that say why and leave a screenshot,
# bounded waits, and the teardown of everything the test started. Source it, then call e2e_begin.
#
# Environment (from ctest):
#   E2E_STAGE           where e2e.install staged `cmake --install` (DESTDIR)
#   E2E_INSTALL_PREFIX  the prefix it was staged for (the build's CMAKE_INSTALL_PREFIX)
#   E2E_ARTIFACTS       where screenshots of failures go
#   E2E_COLUMN_FACTS    the program that prints the list's columns (tests/e2e/column_facts.cpp)
#   E2E_LIMIT           seconds any wait may take (default 20)
set -euo pipefail

E2E_LIMIT=${E2E_LIMIT:-20}
e2e_name=
e2e_dir=
e2e_cleanups=()

e2e_here=$(dirname "${BASH_SOURCE[0]}")
source "$e2e_here/../../scripts/children.bash"
source "$e2e_here/desktop.bash"
source "$e2e_here/lab_field.bash"
source "$e2e_here/handoff.bash"
source "$e2e_here/lanset_process.bash"
source "$e2e_here/lanset_window.bash"

# e2e_begin NAME SCRIPT [ARGUMENTS...]: a mount namespace and a work directory of the test's own; the
# directory is removed at the end unless the test failed. Runs SCRIPT ARGUMENTS again in the new mount
# namespace.
e2e_begin() {
    if [ -z "${E2E_OWN_MOUNTS:-}" ]; then
        E2E_OWN_MOUNTS=1 exec unshare --mount --propagation private "${@:2}"
    fi
    [ "$(readlink /proc/self/ns/mnt)" != "$(readlink /proc/1/ns/mnt)" ] ||
        e2e_fail "not in a mount namespace of the test's own"
    e2e_name=$1
    e2e_dir=$(mktemp -d "${TMPDIR:-/tmp}/e2e-$e2e_name.XXXXXX")
    trap e2e_end EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# e2e_mount_install [LAYER]: the staged install appears at its prefix, as if `cmake --install` had
# put it there, for this test alone: an overlay of the stage (and of LAYER above it, say a wrong
# engine in LAYER/lib/lanset) on the prefix, whose own files show through where the install has none.
e2e_mount_install() {
    local prefix=$E2E_INSTALL_PREFIX layers="$E2E_STAGE$E2E_INSTALL_PREFIX:$E2E_INSTALL_PREFIX"
    [ -d "$E2E_STAGE$prefix/bin" ] || e2e_fail "nothing staged in $E2E_STAGE (e2e.install runs first)"
    [ -d "$prefix" ] || e2e_fail "the install prefix $prefix does not exist on this machine"
    [ $# -eq 0 ] || layers="$1:$layers"
    mount -t overlay lanset-e2e -o "lowerdir=$layers" "$prefix" ||
        e2e_fail "the install could not be laid over $prefix"
}

# e2e_on_end COMMAND...: run when the test ends, the last registered first.
e2e_on_end() {
    e2e_cleanups=("$*" "${e2e_cleanups[@]}")
}

e2e_end() {
    local status=$? cleanup
    set +e
    if [ "$status" -ne 0 ] && [ -n "${DISPLAY:-}" ]; then
        e2e_screenshot_failure
    fi
    for cleanup in "${e2e_cleanups[@]}"; do
        eval "$cleanup"
    done
    desktop_stop
    if grep -q " $e2e_dir/" /proc/self/mountinfo; then
        echo "e2e: file systems are still mounted in $e2e_dir: it stays" >&2
    elif [ "$status" -eq 0 ]; then
        rm -rf --one-file-system "$e2e_dir"
    else
        echo "e2e: the test's files stay in $e2e_dir" >&2
    fi
    exit "$status"
}

e2e_screenshot_failure() {
    local artifacts=${E2E_ARTIFACTS:-$e2e_dir} file
    mkdir -p "$artifacts"
    file="$artifacts/$e2e_name-failure.png"
    if desktop_screenshot "$file" 2>/dev/null; then
        echo "e2e: screenshot of the failure: $file" >&2
    fi
    if [ -f "$e2e_dir/last-screen.png" ]; then
        cp "$e2e_dir/last-screen.png" "$artifacts/$e2e_name-before-end.png"
        echo "e2e: screenshot before the program ended: $artifacts/$e2e_name-before-end.png" >&2
    fi
}

# e2e_keep_screen: a screenshot kept in case the test fails after the windows are gone, as when what
# the program handed off on its way out was wrong.
e2e_keep_screen() {
    desktop_screenshot "$e2e_dir/last-screen.png"
}

e2e_fail() {
    echo "e2e: FAILED: $*" >&2
    exit 1
}

# e2e_wait_for WHAT COMMAND...: runs COMMAND until it succeeds; fails with WHAT after E2E_LIMIT seconds.
e2e_wait_for() {
    local what=$1 deadline
    shift
    deadline=$((SECONDS + E2E_LIMIT))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "waited ${E2E_LIMIT}s for $what"
        sleep 0.05
    done
}

# e2e_expect_eq WHAT EXPECTED ACTUAL
e2e_expect_eq() {
    [ "$2" = "$3" ] || e2e_fail "$1: expected \"$2\", got \"$3\""
}

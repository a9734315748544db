#!/usr/bin/env bash
# The Debian package as an administrator meets it: dpkg -i installs it, lanset from PATH lists the
# modules of the packaged vorn-sim and hands off the row picked, dpkg --purge removes it again.
#
# It is installed into a fresh root: an overlay of this machine's root with an empty upper layer in
# memory, in the test's own mount namespace. dpkg there sees this machine's packages (the Qt runtime
# the package depends on) and changes only the upper layer, which goes with the namespace: nothing of
# the package is left on the machine, whatever way the test ends.
#   package_test.sh CASE     (in the station of a lab; see e2e.bash)
source "$(dirname "$0")/e2e.bash"

root=

# A root to install into, built as above at $e2e_dir/layer/root. Everything mounted for it lies on the
# layer's own file system, which the removal of the test's files does not enter.
fresh_root() {
    local layer="$e2e_dir/layer" directory
    mkdir "$layer"
    mount -t tmpfs lanset-e2e-layer "$layer"
    # Detached whole, with every mount below it: the root's /tmp holds the layer again, a loop that
    # umount -R stops in.
    e2e_on_end "umount -l '$layer'"
    mkdir "$layer/upper" "$layer/work" "$layer/root"
    mount -t overlay lanset-e2e-root -o "lowerdir=/,upperdir=$layer/upper,workdir=$layer/work" "$layer/root"
    # The machine's own /proc, /sys, /dev, and /tmp with the display's socket, and the test's folder
    # wherever TMPDIR puts it: what the programs in the root write there (vorn-sim's log) would
    # otherwise go to the overlay's upper layer, where the test does not read it.
    for directory in proc sys dev tmp; do
        mount --rbind "/$directory" "$layer/root/$directory"
    done
    mkdir -p "$layer/root$e2e_dir"
    mount --bind "$e2e_dir" "$layer/root$e2e_dir"
    root="$layer/root"
}

in_root() {
    chroot "$root" "$@"
}

package_status() {
    in_root dpkg-query -W -f='${Status}' lanset 2>/dev/null || true
}

case_installs_runs_and_removes() {
    local package window rows
    package=$(find "$E2E_PACKAGE_DIR" -maxdepth 1 -name 'lanset_*.deb' | head -n 1)
    [ -n "$package" ] || e2e_fail "no package in $E2E_PACKAGE_DIR (e2e.package builds it)"
    fresh_root
    [ -z "$(package_status)" ] || e2e_fail "the fresh root holds lanset already: $(package_status)"

    in_root dpkg -i "$package" >"$e2e_dir/dpkg-install.log" 2>&1 ||
        e2e_fail "dpkg -i failed: $(cat "$e2e_dir/dpkg-install.log")"
    e2e_expect_eq "the package's state" "install ok installed" "$(package_status)"
    e2e_expect_eq "lanset on PATH" /usr/bin/lanset "$(in_root sh -c 'command -v lanset')"
    e2e_expect_eq "vorn-sim on PATH" /usr/bin/vorn-sim "$(in_root sh -c 'command -v vorn-sim')"
    [ -f "$root/usr/lib/lanset/libvorn.so" ] && [ ! -e "$root/usr/lib/libvorn.so" ] ||
        e2e_fail "the engine is not in /usr/lib/lanset alone"

    desktop_start "$e2e_dir"
    field_program=(chroot "$root" vorn-sim)
    e2e_mixed_field "$e2e_dir/field.txt"
    field_start "$e2e_dir/field.txt"
    handoff_listen
    mapfile -t rows < <(field_rows ip)

    lanset_start chroot "$root" lanset SOCKETCOMM "$handoff_port"
    window=$(desktop_wait_window Lanset)
    field_wait_scans 1
    lanset_select_row "$window" 1
    e2e_keep_screen
    lanset_click_ok "$window"
    lanset_wait_exit
    e2e_expect_eq "exit status" 0 "$lanset_status"
    handoff_expect "OK on the second row" "${rows[1]% *}" "${rows[1]#* }"

    field_stop
    in_root dpkg --purge lanset >"$e2e_dir/dpkg-purge.log" 2>&1 ||
        e2e_fail "dpkg --purge failed: $(cat "$e2e_dir/dpkg-purge.log")"
    e2e_expect_eq "the package's state after --purge" "" "$(package_status)"
    [ ! -e "$root/usr/bin/lanset" ] && [ ! -e "$root/usr/lib/lanset" ] ||
        e2e_fail "dpkg --purge left the package's files"
}

e2e_begin "$1" "$0" "$@"
"case_$1"

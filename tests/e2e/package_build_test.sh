#!/usr/bin/env bash
# Builds the Debian package from this build, as `--target package` would, and checks what Debian asks
# of it before anything installs it: its documentation under /usr/share/doc/lanset, the copyright and
# the changelog, whose latest entry is of the package's own name and version. (e2e.install checks
# their contents; e2e.installs_runs_and_removes installs the package.)
#   package_build_test.sh CPACK BUILD_DIR PACKAGE_DIR
set -euo pipefail
cpack=$1 build=$2 packages=$3

fail() {
    echo "package: FAILED: $*" >&2
    exit 1
}

rm -rf "$packages"
env --unset=DESTDIR "$cpack" --config "$build/CPackConfig.cmake" -B "$packages" >"$build/e2e-package.log" ||
    fail "cpack failed: $(cat "$build/e2e-package.log")"
package=$(find "$packages" -maxdepth 1 -name 'lanset_*.deb')
[ -n "$package" ] || fail "cpack made no lanset_*.deb in $packages"

contents=$(dpkg-deb --contents "$package" | awk '{ print $6 }')
for file in copyright changelog.gz; do
    grep -qx "./usr/share/doc/lanset/$file" <<<"$contents" || fail "the package has no /usr/share/doc/lanset/$file"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$package" "$unpacked"
entry=$(gzip -dc "$unpacked/usr/share/doc/lanset/changelog.gz" | dpkg-parsechangelog -l - 2>&1) ||
    fail "the packaged changelog does not read back: $entry"
latest=$(sed -n 's/^Source: //p; s/^Version: //p' <<<"$entry" | paste -sd ' ')
package_version="$(dpkg-deb --field "$package" Package Version | sed -n 's/^Package: //p; s/^Version: //p' | paste -sd ' ')"
[ "$latest" = "$package_version" ] ||
    fail "the changelog's latest entry is of $latest, the package is $package_version"
echo "package: $(basename "$package") carries its copyright and its changelog"

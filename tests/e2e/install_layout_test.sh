#!/usr/bin/env bash
# Installs the build into a staging directory, as `cmake --install` would install it under its prefix,
# and checks what a user and a desktop find there: the programs, the engine in their private folder
# lib/lanset (not in the loader's public library directory), a valid desktop file, the icon in every
# hicolor size, valid AppStream metadata, manual pages that render cleanly, and the documentation
# Debian asks of a package: a machine-readable copyright and the changelog of this version.
# The end-to-end tests run this staged install.
#   install_layout_test.sh BUILD_DIR STAGE PREFIX
set -euo pipefail
build=$1 stage=$2 prefix=$3
root="$stage$prefix"

fail() {
    echo "install: FAILED: $*" >&2
    exit 1
}

rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" >"$build/e2e-install.log"

for program in lanset vorn-sim; do
    [ -x "$root/bin/$program" ] || fail "bin/$program is missing or not executable"
done
engine="$root/lib/lanset/libvorn.so"
[ -f "$engine" ] || fail "the engine is not in lib/lanset/"
exports=$(nm -D --defined-only "$engine" | awk '{ print $3 }' | LC_ALL=C sort | tr '\n' ' ')
expected=$(grep -v '^#' "$(dirname "$0")/../../engine/vorn.exports" | LC_ALL=C sort | tr '\n' ' ')
[ -n "$expected" ] && [ "$exports" = "$expected" ] ||
    fail "lib/lanset/libvorn.so exports $exports, not $expected"
"$root/bin/vorn-sim" --help | grep -q '^usage: vorn-sim' || fail "the installed vorn-sim does not run"

desktop="$root/share/applications/lanset.desktop"
[ -f "$desktop" ] || fail "no desktop file"
desktop-file-validate "$desktop" || fail "the desktop file is not valid"
grep -qx 'Exec=lanset' "$desktop" || fail "the desktop file does not start lanset"
grep -qx 'Icon=lanset' "$desktop" || fail "the desktop file does not name the icon lanset"

metainfo="$root/share/metainfo/invalid.lanset.lanset.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metadata"
# --no-net: the validator would otherwise look up the URLs it meets.
appstreamcli validate --no-net "$metainfo" || fail "the AppStream metadata is not valid"
# The tree as a software centre reads it: the metadata with the desktop file and icon it names.
appstreamcli validate-tree --no-net "$root" || fail "the AppStream metadata does not fit the install"

for size in 16 24 32 48 64 128 256; do
    icon="$root/share/icons/hicolor/${size}x$size/apps/lanset.png"
    [ -f "$icon" ] || fail "no icon of $size pixels"
    found=$(identify -format '%m %wx%h' "$icon")
    [ "$found" = "PNG ${size}x$size" ] || fail "the $size-pixel icon is $found"
done

for page in lanset vornctl vorn-sim; do
    file="$root/share/man/man1/$page.1.gz"
    [ -f "$file" ] || fail "no manual page $page(1)"
    warnings=$(MANWIDTH=80 man --warnings=all -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page(1) renders with warnings: $warnings"
    MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q "^NAME" || fail "$page(1) has no NAME section"
done

doc="$root/share/doc/lanset"
# The copyright file's machine-readable form: a header paragraph naming the format, then paragraphs
# of files, each with its copyright and licence.
[ -f "$doc/copyright" ] || fail "no share/doc/lanset/copyright"
copyright_problem=$(awk -v RS= '
    NR == 1 { if (!/^Format: https:\/\/www\.debian\.org\/doc\/packaging-manuals\/copyright-format\/1\.0\/?(\n|$)/)
                  problem = "its first paragraph does not name the format"; next }
    /^Files: / { files++; if (!(/\nCopyright: / && /\nLicense: /) && !problem)
                              problem = "paragraph " NR " lacks Copyright or License" }
    END { if (!problem && !files) problem = "it has no Files paragraph"; print problem }' "$doc/copyright")
[ -z "$copyright_problem" ] || fail "share/doc/lanset/copyright is not machine-readable: $copyright_problem"
changelog="$doc/changelog.gz"
[ -f "$changelog" ] || fail "no share/doc/lanset/changelog.gz"
entry=$(gzip -dc "$changelog" | dpkg-parsechangelog -l - 2>&1) || fail "the changelog does not read back: $entry"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
latest=$(sed -n 's/^Source: //p; s/^Version: //p' <<<"$entry" | paste -sd ' ')
[ "$latest" = "lanset $version" ] || fail "the changelog's latest entry is of $latest, not of lanset $version"

unexpected=$(cd "$root" && find . -type f -o -type l | sort | grep -v -x -e ./bin/lanset -e ./bin/vorn-sim \
    -e ./bin/vornctl -e ./lib/lanset/libvorn.so -e ./share/applications/lanset.desktop \
    -e ./share/metainfo/invalid.lanset.lanset.metainfo.xml \
    -e './share/icons/hicolor/[0-9]*x[0-9]*/apps/lanset.png' -e './share/man/man1/[a-z-]*\.1\.gz' \
    -e ./share/doc/lanset/copyright -e ./share/doc/lanset/changelog.gz || true)
[ -z "$unexpected" ] || fail "the install holds files nobody asked for: $unexpected"
echo "install: the layout under $prefix is complete"

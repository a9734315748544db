#!/usr/bin/env bash
# No program or library of the build, of its staged install or of its Debian package searches the
# current directory for libraries: every RUNPATH and RPATH entry is an absolute directory or one
# relative to $ORIGIN. An empty entry, or a relative one, is read by the loader as relative to the
# working directory, where anybody may have left a library of the same name.
#   run_path_test.sh BUILD_DIR STAGE PACKAGE_DIR
set -euo pipefail
build=$1 stage=$2 package_dir=$3

faults=()
checked=0

# The run path entries of an ELF file, one a line (none when it has no run path).
run_path_entries() {
    readelf -d "$1" 2>/dev/null | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p' | tr ':' '\n'
}

check_file() {
    local file=$1 entry bad=0
    checked=$((checked + 1))
    while IFS= read -r entry; do
        case "$entry" in
        /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        *) bad=1 ;;
        esac
    done < <(run_path_entries "$file")
    [ "$bad" -eq 0 ] || faults+=("$file searches [$(run_path_entries "$file" | paste -sd:)]")
}

# Every ELF program and shared library under a directory, leaving out CMake's own probes.
check_tree() {
    local file
    while IFS= read -r -d '' file; do
        [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
        check_file "$file"
    done < <(find "$1" -path '*/CMakeFiles' -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -print0)
}

check_tree "$build"
[ -d "$stage" ] || { echo "run path: FAILED: no staged install in $stage (e2e.install makes it)" >&2; exit 1; }
check_tree "$stage"

package=$(find "$package_dir" -maxdepth 1 -name 'lanset_*.deb' | head -n 1)
[ -n "$package" ] || { echo "run path: FAILED: no package in $package_dir (e2e.package builds it)" >&2; exit 1; }
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
check_tree "$unpacked"

for program in bin/lanset bin/vornctl bin/vorn-sim bin/libvorn.so; do
    [ -f "$build/$program" ] || { echo "run path: FAILED: $build/$program was not built" >&2; exit 1; }
done
if [ ${#faults[@]} -gt 0 ]; then
    printf 'run path: FAILED: %s\n' "${faults[@]}" >&2
    exit 1
fi
echo "run path: none of the $checked programs and libraries built, installed or packaged searches the working directory"

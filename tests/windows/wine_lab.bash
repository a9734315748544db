# Windows programs under Wine inside the namespaces of the lab (scripts/lab); sourced by
# wine_lab_test.sh, which runs beside a lab.
#
# Wine's server makes the sockets of every program it serves, in the network namespace the server was
# started in, and programs find their server by their prefix. So each namespace gets a prefix of its
# own, made here from the build tree's one (WINE_TEMPLATE: hard links, its registry copied), and the
# first program in the namespace starts that prefix's server there (cmake/windows/wine-run). No server
# started outside the lab can serve a program inside it. The prefixes and their servers go when the
# script ends.

wine_lab_root=$(mktemp -d "$WINE_TEMPLATE.lab.XXXXXX")

# Prints the prefix of NAMESPACE, made on first use.
wine_lab_prefix() {
    local prefix="$wine_lab_root/$1" file
    if [ ! -d "$prefix" ]; then
        mkdir "$prefix"
        cp -al "$WINE_TEMPLATE/." "$prefix/"
        # Wine rewrites these in place of the old ones; they must not be the template's.
        for file in "$WINE_TEMPLATE"/*.reg; do
            rm "$prefix/${file##*/}"
            cp "$file" "$prefix/"
        done
    fi
    echo "$prefix"
}

# How a program runs under Wine: wine_run PREFIX PROGRAM [ARGUMENTS...], in the namespace of PREFIX.
wine_run=$(dirname "${BASH_SOURCE[0]}")/../../cmake/windows/wine-run

# The directory that Wine's server makes for PREFIX and leaves: server-DEVICE-INODE (of the prefix, in
# hexadecimal) in the folder of the temporary folder that the prefix's file "wineserver" names.
wine_lab_server_dir() {
    printf '%s/%s/server-%s-%x' "${TMPDIR:-/tmp}" "$(cat "$1/wineserver")" "$(stat -c %D "$1")" "$(stat -c %i "$1")"
}

wine_lab_cleanup() {
    local prefix
    for prefix in "$wine_lab_root"/*; do
        [ -d "$prefix" ] || continue
        ip netns exec "${prefix##*/}" env WINEPREFIX="$prefix" wineserver --kill 2>/dev/null || true
        rm -rf "$(wine_lab_server_dir "$prefix")"
    done
    rm -rf "$wine_lab_root"
}

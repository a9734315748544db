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
        # Wine takes only a prefix of the user it runs as: the folders are the runner's (under sudo
        # scripts/test the template is the invoking user's, the lab tests root's).
        cp -al --no-preserve=ownership "$WINE_TEMPLATE/." "$prefix/"
        # Wine rewrites these in place of the old ones; they must not be the template's.
        for file in "$WINE_TEMPLATE"/*.reg; do
            rm "$prefix/${file##*/}"
            cp "$file" "$prefix/"
        done
        # Debian's Wine names its server's folder under /tmp in the file wineserver of the prefix; the
        # template's folder is the template owner's, so each lab prefix makes one of its own.
        rm -f "$prefix/wineserver"
    fi
    echo "$prefix"
}

# How a program runs under Wine: wine_run PREFIX PROGRAM [ARGUMENTS...], in the namespace of PREFIX.
wine_run=$(dirname "${BASH_SOURCE[0]}")/../../cmake/windows/wine-run

wine_lab_cleanup() {
    local prefix server
    for prefix in "$wine_lab_root"/*; do
        [ -d "$prefix" ] || continue
        ip netns exec "${prefix##*/}" env WINEPREFIX="$prefix" wineserver --kill 2>/dev/null || true
        server=$(cat "$prefix/wineserver" 2>/dev/null || true)
        if [[ "$server" =~ ^wine-[A-Za-z0-9]+$ ]]; then
            rm -rf "${TMPDIR:-/tmp}/$server"
        fi
    done
    rm -rf "$wine_lab_root"
}

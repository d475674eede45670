#!/usr/bin/env bash
# paket_test.sh BUILD_DIR VERSION
# Builds the Debian package of BUILD_DIR with CPack into a temporary folder and checks its
# version and its dependencies: the libraries that dpkg-shlibdeps finds, and the packages that
# the program needs only at run time. Prints every fault and fails if there was one.
set -uo pipefail
bauordner=$1
version=$2
ablage=$(mktemp -d)
trap 'rm -rf "$ablage"' EXIT
fehler=0
fehlt() { echo "FEHLER: $*"; fehler=1; }

if ! cpack -G DEB --config "$bauordner/CPackConfig.cmake" -B "$ablage" >"$ablage/cpack.log" 2>&1; then
    cat "$ablage/cpack.log"
    echo "FEHLER: cpack scheiterte"
    exit 1
fi
paket=$(find "$ablage" -maxdepth 1 -name 'zolmira_*.deb')
if [ ! -f "$paket" ]; then
    echo "FEHLER: kein Paket in $ablage"
    exit 1
fi

[ "$(dpkg-deb -f "$paket" Version)" = "$version" ] || fehlt "Version ist nicht $version"

# Depends, one entry a line: "a (>= 1), b | c" gives "a (>= 1)" and "b | c".
abhaengigkeiten=$(dpkg-deb -f "$paket" Depends | sed 's/, /\n/g')
# Whether Depends has the entry, with or without a version.
nennt() {
    local zeile
    while IFS= read -r zeile; do
        if [ "$zeile" = "$1" ] || [[ "$zeile" == "$1 ("* ]]; then return 0; fi
    done <<<"$abhaengigkeiten"
    return 1
}
benoetigt=(
    # found by dpkg-shlibdeps: Qt for the window, libpng for the PNG writer
    "libqt6widgets6"
    "libpng16-16"
    # the fonts of the windows: Liberation Sans for Arial and MS Sans Serif, Comic Neue for
    # the product name
    "fonts-liberation2 | fonts-liberation"
    "fonts-comic-neue"
    # the sans serif of the menus and Qt's dialogs
    "fonts-dejavu-core"
    # Qt's German texts for the file dialogs and their questions
    "qt6-translations-l10n"
)
for eintrag in "${benoetigt[@]}"; do
    nennt "$eintrag" || fehlt "Depends nennt nicht \"$eintrag\": $(dpkg-deb -f "$paket" Depends)"
done

exit $fehler

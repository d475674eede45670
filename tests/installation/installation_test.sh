#!/usr/bin/env bash
# installation_test.sh BUILD_DIR DATA_SOURCE
# Installs BUILD_DIR into a temporary prefix and checks the programs, the data folder, the
# menu entry, the icon and the manual page there. Prints every fault and fails if there was one.
set -uo pipefail
bauordner=$1
datenquelle=$2
praefix=$(mktemp -d)
trap 'rm -rf "$praefix"' EXIT
fehler=0
fehlt() { echo "FEHLER: $*"; fehler=1; }

if ! cmake --install "$bauordner" --prefix "$praefix" >/dev/null; then
    echo "FEHLER: cmake --install scheiterte"
    exit 1
fi

# The programs run from the prefix, without the build tree's library paths.
for programm in zolmira zolmira-render; do
    [ -x "$praefix/bin/$programm" ] || fehlt "bin/$programm fehlt"
done
"$praefix/bin/zolmira-render" --help >/dev/null || fehlt "installiertes zolmira-render läuft nicht"
# Help and version answer on standard output without a display, so without a window.
ohneAnzeige=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
"${ohneAnzeige[@]}" "$praefix/bin/zolmira" --help | grep -q '^Aufruf: zolmira \[DATEI\]$' ||
    fehlt "zolmira --help antwortet nicht ohne Anzeige"
"${ohneAnzeige[@]}" "$praefix/bin/zolmira" --version | grep -q '^Zolmira [0-9]' ||
    fehlt "zolmira --version antwortet nicht ohne Anzeige"
# The window without a display: a German message and status 1, not Qt's abort.
meldung=$("${ohneAnzeige[@]}" "$praefix/bin/zolmira" 2>&1 >/dev/null </dev/null)
status=$?
[ "$status" -eq 1 ] || fehlt "zolmira ohne Anzeige endet mit $status statt 1"
[ "$meldung" = "Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)." ] ||
    fehlt "zolmira ohne Anzeige meldet: $meldung"

# The data folder holds every file of the staged data tree, byte for byte, and the instructions document also
# in each catalogue folder, where the program's current directory is after start-up or a pick.
daten="$praefix/share/zolmira"
while IFS= read -r -d '' datei; do
    relativ=${datei#"$datenquelle"/}
    [ "$relativ" = .gitkeep ] && continue
    cmp -s "$datei" "$daten/$relativ" || fehlt "share/zolmira/$relativ fehlt oder weicht ab"
done < <(find "$datenquelle" -type f -print0)
if [ -f "$datenquelle/Lindenmayer.rtf" ]; then
    for katalog in L-Systeme L2-Systeme; do
        cmp -s "$datenquelle/Lindenmayer.rtf" "$daten/Kurven-Definitionen/$katalog/Lindenmayer.rtf" ||
            fehlt "Lindenmayer.rtf fehlt in $katalog"
    done
fi

# The menu entry: valid, naming the installed program and starting it in the data folder.
eintrag="$praefix/share/applications/zolmira.desktop"
if [ -f "$eintrag" ]; then
    desktop-file-validate "$eintrag" || fehlt "desktop-file-validate lehnt den Eintrag ab"
    grep -qxF "Exec=\"$praefix/bin/zolmira\" %f" "$eintrag" || fehlt "Exec nennt nicht das Programm"
    grep -qxF "Path=$daten" "$eintrag" || fehlt "Path nennt nicht den Datenordner"
    grep -qxF "Icon=zolmira" "$eintrag" || fehlt "Icon ist nicht zolmira"
else
    fehlt "share/applications/zolmira.desktop fehlt"
fi

# The icon: the SVG and each PNG at the size its folder names.
symbole="$praefix/share/icons/hicolor"
grep -q '<svg' "$symbole/scalable/apps/zolmira.svg" 2>/dev/null || fehlt "SVG-Symbol fehlt"
for groesse in 16 22 24 32 48 64 128 256; do
    png="$symbole/${groesse}x${groesse}/apps/zolmira.png"
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    masse=$(od -An -tx1 -j16 -N8 "$png" 2>/dev/null | tr -d ' \n')
    erwartet=$(printf '%08x%08x' "$groesse" "$groesse")
    [ "$masse" = "$erwartet" ] || fehlt "$png ist nicht ${groesse}x${groesse}"
done

# The manual page of zolmira-render: formatted by man without a warning.
handbuch="$praefix/share/man/man1/zolmira-render.1"
if [ -f "$handbuch" ]; then
    warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$handbuch" 2>&1 >/dev/null)
    [ -z "$warnungen" ] || fehlt "man warnt: $warnungen"
else
    fehlt "share/man/man1/zolmira-render.1 fehlt"
fi

exit $fehler

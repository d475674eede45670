#!/usr/bin/env bash
# Draws every definition of the shipped catalogues with zolmira-render and sets each
# catalogue's pictures, captioned with their names, on one contact sheet (ImageMagick).
#   tools/kontaktbogen.sh [ZIELORDNER]     writes ZIELORDNER/L-Systeme.png and L2-Systeme.png
# The files hold no colours, so the sheet takes turns through a few pairs of the program's
# colour table; the plants named in blattfiguren are drawn with leaves.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
renderer=${ZOLMIRA_RENDER:-$wurzel/build/tools/zolmira-render}
ziel=${1:-$wurzel/build/kontaktbogen}
command -v montage >/dev/null || { echo "montage fehlt: ImageMagick installieren" >&2; exit 1; }
[ -x "$renderer" ] || { echo "$renderer fehlt: erst bauen (scripts/bauen.sh build)" >&2; exit 1; }
mkdir -p "$ziel"

farbpaare=("Dunkelblau Creme" "Grün Weiß" "Braun Dollargrün" "Purpur Himmelblau"
           "Schwarz Silber" "Grünblau Creme" "Gelb Dunkelblau" "Weiß Grünblau")
blattfiguren=" Apfelbaum Beerenstrauch Kirschzweig Pusteblume Ranke Weinrebe "

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

for katalog in L-Systeme L2-Systeme; do
    mkdir -p "$arbeit/$katalog"
    nummer=0
    for datei in "$wurzel/data/Kurven-Definitionen/$katalog"/*.txt; do
        name=$(basename "$datei" .txt)
        read -r linie grund <<<"${farbpaare[nummer % ${#farbpaare[@]}]}"
        blaetter=()
        [[ $blattfiguren == *" $name "* ]] && blaetter=(--leaves)
        "$renderer" --color "$linie" --background "$grund" "${blaetter[@]}" \
            "$datei" "$arbeit/$katalog/$name.png"
        nummer=$((nummer + 1))
    done
    # The caption is the picture's file name without its extension.
    montage -label '%t' "$arbeit/$katalog"/*.png -tile 6x -geometry 350x290+6+6 \
        -pointsize 16 -background "#dddddd" "$ziel/$katalog.png"
    echo "$ziel/$katalog.png"
done

#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Zolmira need, but only
# when one of them is missing. Works as root or through sudo; asks nothing.
set -euo pipefail

pakete=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-translations-l10n libpng-dev
    fonts-dejavu-core fonts-liberation2 fonts-comic-neue
    xvfb xauth
    clang-14 libclang-rt-14-dev clang-format-14
    desktop-file-utils dpkg-dev man-db
)

fehlende=()
for paket in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed'; then
        fehlende+=("$paket")
    fi
done
[ ${#fehlende[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
echo "Installiere: ${fehlende[*]}"
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -q </dev/null
"${als_root[@]}" apt-get install -y -q --no-install-recommends "${fehlende[@]}" </dev/null

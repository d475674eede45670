#!/usr/bin/env bash
# Installs what is missing, builds and starts Zolmira from data/, the folder that holds
# the catalogue folders and the instructions document.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pakete.sh
bash scripts/bauen.sh build -DCMAKE_BUILD_TYPE=Release
cd data
exec ../build/src/app/zolmira "$@"

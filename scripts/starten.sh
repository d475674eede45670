#!/usr/bin/env bash
# Installs what is missing, builds and starts Zolmira in build/data, the runnable tree that
# the build stages: both catalogue folders and the instructions document are found there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pakete.sh
bash scripts/bauen.sh build -DCMAKE_BUILD_TYPE=Release
cd build/data
exec ../src/app/zolmira "$@"

#!/usr/bin/env bash
# Configures and builds into the given folder; further arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=$1
shift
# In CI (CI=true) every compiler warning fails the build; the tree has none.
warnungen_als_fehler=OFF
[ "${CI:-}" = true ] && warnungen_als_fehler=ON
cmake -S . -B "$ordner" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=$warnungen_als_fehler "$@" >/dev/null
cmake --build "$ordner" --parallel "$(nproc)"

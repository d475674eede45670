#!/usr/bin/env bash
# Configures and builds into the given folder; further arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=$1
shift
cmake -S . -B "$ordner" -G Ninja "$@" >/dev/null
cmake --build "$ordner" --parallel "$(nproc)"

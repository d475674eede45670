#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format makes of it
# (.clang-format at the root); names each such file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pakete.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror

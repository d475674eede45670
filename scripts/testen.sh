#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   scripts/testen.sh              release build in build/
#   scripts/testen.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pakete.sh

if [ "${1:-}" = "--sanitize" ]; then
    ordner=build-asan
    # Under AddressSanitizer GCC also warns of uninitialised members inside libstdc++'s own
    # std::function and std::regex; the release build is the one whose warnings fail CI.
    bash scripts/bauen.sh "$ordner" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLMIRA_SANITIZE=ON \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF
    # LeakSanitizer reports what a test process leaves behind; only the rich-text corpus test,
    # whose application lives until exit, suppresses fontconfig's caches (tests/fuzz).
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
    ordner=build
    bash scripts/bauen.sh "$ordner" -DCMAKE_BUILD_TYPE=Release
fi

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
ctest --test-dir "$ordner" --output-on-failure --parallel "$(nproc)" </dev/null

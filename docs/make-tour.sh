#!/usr/bin/env bash
# Renews the screenshot tour in docs/ from a test build (./test.sh makes one).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target screenshot_tour
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
STELVANE_TOUR_DIR="$PWD/docs" QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$build" -R '^screenshot_tour$' --output-on-failure

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (under the locale
# STELVANE_TEST_LOCALE names, when set: scripts/deps.sh).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
stelvane_install_packages

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTELVANE_BUILD_TESTS=ON
cmake --build build -j "$(stelvane_jobs)"

XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
stelvane_run_in_test_locale ctest --test-dir build --output-on-failure -j "$(stelvane_jobs)"

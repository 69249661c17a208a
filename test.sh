#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
stelvane_install_packages

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTELVANE_BUILD_TESTS=ON
cmake --build build -j "$(stelvane_jobs)"

XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
ctest --test-dir build --output-on-failure -j "$(stelvane_jobs)"

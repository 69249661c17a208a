#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them; each workload is printed
# with its ratio against a baseline measured in the same run.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
stelvane_install_packages

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSTELVANE_BUILD_TESTS=OFF -DSTELVANE_BUILD_BENCH=ON
cmake --build build-bench -j "$(stelvane_jobs)"

for bench in build-bench/bench/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  QT_QPA_PLATFORM=offscreen "$bench" "$@"
done

#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ in build-fuzz/ with clang and runs each
# one for the given number of seconds (180 by default) on a working copy of its
# seed corpus, with its dictionary. Prints every target's executions and
# findings, and exits non-zero when any target found a crash, a hang or a
# broken property; the input that shows it is kept in build-fuzz/findings/.
#
#   ./fuzz.sh [seconds]     fuzz every target
#   ./fuzz.sh --replay      run every reproducer of fuzz/regressions/ once
#
# FUZZ_TARGETS="ticket_pool ini_file" runs only those. FUZZ_KEEP_GOING=1 goes
# on after a finding (libFuzzer's fork mode), to find more than one a target.
# As many targets run at once as the build uses jobs (CMAKE_BUILD_PARALLEL_LEVEL).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh

# What the fuzz build needs on top of the program's own packages: clang and
# its runtime libraries (libFuzzer and the sanitizers).
FUZZ_PACKAGES="clang libclang-rt-14-dev"

fuzz_install_packages() {
  local missing=()
  local package
  for package in $FUZZ_PACKAGES; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $FUZZ_PACKAGES
}

ALL_TARGETS="parse_number_list ticket_pool ticket_page condition_memo condition_text num_file ini_file drawings_file
convert filter_eval filter_run filter_program dialog_texts drawings_acceptance lottery_set statistics filter_rows"

# The dictionary of a target, if it has one.
fuzz_dict() {
  case "$1" in
    ticket_pool | ticket_page | filter_run) echo fuzz/pool.dict ;;
    parse_number_list | num_file | drawings_file | convert | drawings_acceptance | statistics) echo fuzz/number_list.dict ;;
    condition_memo | condition_text | dialog_texts) echo fuzz/memo.dict ;;
    ini_file | lottery_set) echo fuzz/ini.dict ;;
  esac
}

# The longest input a target takes; it turns longer ones away.
fuzz_max_len() {
  case "$1" in
    ticket_pool | ticket_page) echo 8192 ;;
    condition_memo | drawings_file | drawings_acceptance | statistics) echo 2048 ;;
    convert) echo 256 ;;
    *) echo 4096 ;;
  esac
}

mode=fuzz
seconds=180
case "${1:-}" in
  --replay) mode=replay ;;
  "") ;;
  *[!0-9]* | 0)
    echo "usage: $0 [seconds] | --replay" >&2
    exit 2
    ;;
  *) seconds="$1" ;;
esac
targets="${FUZZ_TARGETS:-$ALL_TARGETS}"

stelvane_install_packages
fuzz_install_packages

# The build's output goes to a log, shown only when the build fails.
mkdir -p build-fuzz
echo "Building the fuzz targets in build-fuzz/ (log: build-fuzz/build.log)"
if ! { CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
  cmake --build build-fuzz -j "$(stelvane_jobs)"; } >build-fuzz/build.log 2>&1; then
  tail -50 build-fuzz/build.log >&2
  echo "The fuzz targets do not build." >&2
  exit 1
fi

# Every sanitizer finding ends the run of the input and is reported.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
# The targets' scratch files: in memory where the machine has a tmpfs.
scratch_parent=/dev/shm
[ -d "$scratch_parent" ] && [ -w "$scratch_parent" ] || scratch_parent="$PWD/build-fuzz"
TMPDIR="$(mktemp -d "$scratch_parent/stelvane-fuzz.XXXXXX")"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

if [ "$mode" = replay ]; then
  failed=0
  for target in $targets; do
    folder="fuzz/regressions/$target"
    [ -d "$folder" ] || continue
    for input in "$folder"/*; do
      [ -f "$input" ] || continue
      if "build-fuzz/fuzz_$target" -runs=1 "$input" >"build-fuzz/replay.log" 2>&1; then
        echo "$target: $(basename "$input"): passes"
      else
        echo "$target: $(basename "$input"): FAILS"
        grep -m1 -E "PROPERTY FAILED|SUMMARY|ERROR: libFuzzer" "build-fuzz/replay.log" | sed 's/^/    /' || true
        failed=1
      fi
    done
  done
  exit "$failed"
fi

mkdir -p build-fuzz/logs
run_target() {
  local target="$1"
  local work="build-fuzz/corpus/$target"
  local findings="build-fuzz/findings/$target"
  mkdir -p "$work" "$findings"
  # The seeds stay as they are; the working corpus keeps what earlier runs found.
  cp -n "fuzz/corpus/$target"/* "$work"/ 2>/dev/null || true
  local dict
  dict="$(fuzz_dict "$target")"
  local options=(-max_total_time="$seconds" -print_final_stats=1 -max_len="$(fuzz_max_len "$target")"
    -timeout=30 -rss_limit_mb=4096 -artifact_prefix="$findings/")
  [ -n "$dict" ] && options+=(-dict="$dict")
  [ "${FUZZ_KEEP_GOING:-0}" = 1 ] && options+=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  mkdir -p "$TMPDIR/$target"
  TMPDIR="$TMPDIR/$target" "build-fuzz/fuzz_$target" "${options[@]}" "$work" >"build-fuzz/logs/$target.log" 2>&1
}

# The targets run side by side, as many at once as the build uses jobs.
jobs_at_once="$(stelvane_jobs)"
echo "Fuzzing for ${seconds}s each, $jobs_at_once at once: $targets" | tr '\n' ' '
echo
declare -A status
for target in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do
    wait -n || true
  done
  rm -f "build-fuzz/findings/$target"/* 2>/dev/null || true
  (run_target "$target" && echo 0 >"build-fuzz/logs/$target.status" || echo $? >"build-fuzz/logs/$target.status") &
done
wait || true

found=0
for target in $targets; do
  log="build-fuzz/logs/$target.log"
  executions="$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$' || true)"
  [ -n "$executions" ] || executions="$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#' || true)"
  artifacts=("build-fuzz/findings/$target"/*)
  code="$(cat "build-fuzz/logs/$target.status" 2>/dev/null || echo 1)"
  if [ "$code" = 0 ] && [ ! -e "${artifacts[0]}" ]; then
    echo "$target: ${executions:-?} executions, no finding"
    continue
  fi
  found=1
  echo "$target: ${executions:-?} executions, FINDING (exit $code), log $log"
  # What was found, each line once, in the order the log gives them.
  grep -E "PROPERTY FAILED|SUMMARY: |ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error|ERROR: libFuzzer" "$log" |
    awk '!seen[$0]++' | head -6 | sed 's/^/    /' || true
  for artifact in "${artifacts[@]}"; do
    [ -e "$artifact" ] && echo "    input: $artifact"
  done
done
exit "$found"

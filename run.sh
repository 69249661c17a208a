#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from its program
# folder. Without a display it runs on Xvfb and saves a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
stelvane_install_packages

# Only what the program needs: ./test.sh builds the tests.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTELVANE_BUILD_TESTS=OFF
cmake --build build -j "$(stelvane_jobs)"

program=build/stelvane/stelvane
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
fi
screenshot="$PWD/build/screenshot.png"
rm -f "$screenshot"
echo "No display: starting the program on Xvfb."
STELVANE_SCREENSHOT="$screenshot" xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
if [ -f "$screenshot" ]; then
  echo "Screenshot of the main window: $screenshot"
else
  echo "The program ended without showing its main window." >&2
  exit 1
fi

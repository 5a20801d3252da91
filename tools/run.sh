#!/usr/bin/env bash
# Sets everything up and starts the program in its run folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# The program and the simulated radio only: the test programs are tools/test.sh's to build.
echo "Building kvr27p and radio-sim (tools/test.sh builds the tests)."
bash tools/setup.sh kvr27p radio-sim
cd build/app
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting kvr27p under xvfb-run (a virtual screen)."
  exec xvfb-run -a ./kvr27p "$@"
fi
exec ./kvr27p "$@"

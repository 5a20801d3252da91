#!/usr/bin/env bash
# Sets everything up and starts the program in its run folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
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

#!/usr/bin/env bash
# Sets everything up and runs every test.
#   --sanitize  runs them in build-sanitize/ instead, built with AddressSanitizer and
#               UndefinedBehaviorSanitizer (any report fails its test; the simulated radio stays
#               the plain build's, so its timing holds).
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=false
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=true ;;
    *) echo "usage: bash tools/test.sh [--sanitize]" >&2; exit 2 ;;
  esac
done
bash tools/setup.sh
tree=build
if $sanitize; then
  tree=build-sanitize
  cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVR_SANITIZE=ON \
        -DKVR_RADIO_SIM_EXECUTABLE="$PWD/build/tools/radio-sim" >/dev/null
  cmake --build "$tree" -j"$(nproc)"
fi
cd "$tree"
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 ctest --output-on-failure -j"$(nproc)"

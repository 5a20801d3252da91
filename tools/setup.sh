#!/usr/bin/env bash
# Installs what the build needs (when missing) and builds the program, its tests and tools into
# build/, laying out the run folder build/app. With target names, builds only those (and what they
# need): tools/run.sh builds the program and the simulated radio without the test programs.
set -euo pipefail
cd "$(dirname "$0")/.."

# libasan8 and libubsan1 are the runtimes of the sanitized tests (tools/test.sh --sanitize);
# qtbase5-private-dev lets a test hand keys over as the window system queues them.
packages=(cmake g++ make qtbase5-dev qtbase5-private-dev libqt5serialport5-dev qttools5-dev-tools
          qttools5-dev qttranslations5-l10n fonts-wqy-microhei xvfb xauth python3 libasan8 libubsan1)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j"$(nproc)" --target "$@"
else
  cmake --build build -j"$(nproc)"
fi

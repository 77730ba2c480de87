#!/usr/bin/env bash
# Installs what is missing, builds Zemta, places the example workspace beside
# the built executable (only when no data.ini is there) and starts Zemta on it.
# Words after the command go to Zemta (an entry file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(g++ cmake ninja-build ccache qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev ruby
  fontconfig xdg-utils)
# The interface is Japanese: without a Japanese font it shows empty boxes.
if ! command -v fc-list > /dev/null || [ -z "$(fc-list :lang=ja 2> /dev/null)" ]; then
  packages+=(fonts-ipafont-gothic)
fi
bash scripts/deps.sh "${packages[@]}"
build=${ZEMTA_BUILD_DIR:-build-run}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMTA_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target zemta
bash examples/install.sh "$build"
exec "$build/zemta" "$@"

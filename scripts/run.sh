#!/usr/bin/env bash
# Installs what is missing, builds Zemta and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++ cmake ninja-build ccache qt6-base-dev qt6-base-dev-tools libgl-dev ruby
build=${ZEMTA_BUILD_DIR:-build-run}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMTA_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target zemta
bash examples/install.sh "$build"
exec "$build/zemta" "$@"

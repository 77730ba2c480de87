#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release in a folder of
# their own and runs them: one table of Zemta's times against the baselines'.
# Extra arguments go to the benchmark program (e.g. --skip-startup).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++ cmake ninja-build ccache qt6-base-dev qt6-base-dev-tools libgl-dev libbenchmark-dev \
  libgit2-dev libcurl4-openssl-dev qtkeychain-qt6-dev openssh-server openssh-client curl xvfb xauth
build=${ZEMTA_BENCH_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMTA_BUILD_TESTS=OFF -DZEMTA_BUILD_BENCH=ON > /dev/null
cmake --build "$build" -j "$(nproc)" --target zemta_bench
export QT_QPA_PLATFORM=offscreen
unset QT_QPA_PLATFORMTHEME
exec "$build/bench/zemta_bench" "$@"

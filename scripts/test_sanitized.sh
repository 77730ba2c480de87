#!/usr/bin/env bash
# Builds Zemta with its tests under AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ and runs every test with leak detection on; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/deps.sh g++ cmake ninja-build ccache qt6-base-dev qt6-base-dev-tools libgl-dev \
  libgtest-dev libgmock-dev libbenchmark-dev ruby \
  libgit2-dev libcurl4-openssl-dev qtkeychain-qt6-dev openssh-server openssh-client python3-pyftpdlib python3-openssl curl
build=$(realpath -m "${ZEMTA_ASAN_BUILD_DIR:-build-asan}")
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEMTA_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
unset QT_QPA_PLATFORMTHEME
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600

#!/usr/bin/env bash
# Installs what is missing, builds Zemta with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# With Qt's own texts in Japanese, the checkers of the installed desktop files,
# and the SSH and FTP-over-TLS servers the publish tests start on 127.0.0.1.
bash scripts/deps.sh g++ cmake ninja-build ccache qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev \
  libgit2-dev git libgtest-dev libgmock-dev libbenchmark-dev ruby fonts-ipafont-gothic fonts-noto-cjk \
  qt6-translations-l10n desktop-file-utils appstream poppler-utils \
  libcurl4-openssl-dev qtkeychain-qt6-dev openssh-server openssh-client python3-pyftpdlib python3-openssl curl xvfb
build=${ZEMTA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEMTA_BUILD_TESTS=ON
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
unset QT_QPA_PLATFORMTHEME
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300

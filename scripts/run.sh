#!/usr/bin/env bash
# Installs what is missing, builds Zemta, places the example workspace beside
# the built executable (only when no data.ini is there) and starts Zemta on it.
# Words after the command go to Zemta (an entry file to open). Without a
# display it runs on a virtual screen of Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
# The interface is Japanese, and its dialogs are laid out for a proportional
# Japanese font: IPA P Gothic has the widths they fit (with full-width kana, as
# in Noto Sans CJK, some labels clip).
packages=(g++ cmake ninja-build ccache qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev ruby
  libgit2-dev libcurl4-openssl-dev qtkeychain-qt6-dev
  fontconfig fonts-ipafont-gothic xdg-utils)
# Qt's own texts in Japanese; without a display, a virtual one.
packages+=(qt6-translations-l10n)
headless=""
[ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && headless=1 && packages+=(xvfb xauth)
bash scripts/deps.sh "${packages[@]}"
build=${ZEMTA_BUILD_DIR:-build-run}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMTA_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target zemta
bash examples/install.sh "$build"
[ -n "$headless" ] && exec xvfb-run -a -s "-screen 0 1280x800x24" "$build/zemta" "$@"
exec "$build/zemta" "$@"

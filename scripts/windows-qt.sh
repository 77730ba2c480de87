#!/usr/bin/env bash
# Builds Qt for Windows (x86_64, MinGW-w64) from Debian's own qtbase source, once,
# into a cache folder outside the work tree, and prints that Qt's prefix. A cached
# build is reused. Takes about 6 minutes with 8 jobs; 1.5 GB while it builds,
# about 90 MB afterwards. Used by scripts/windows-check.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${ZEMTA_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zemta-windows-qt}
prefix=$cache/qt6-x86_64-w64-mingw32
jobs=${ZEMTA_WINDOWS_JOBS:-8}
# Qt's own texts in Japanese are data, the same for every system: Debian's,
# of the same version, as an installer of Qt for Windows would bring them.
add_translations() {
  mkdir -p "$prefix/translations"
  cp /usr/share/qt6/translations/qtbase_ja.qm "$prefix/translations/"
}
if [ -f "$prefix/.complete" ]; then
  add_translations
  echo "$prefix"
  exit 0
fi
bash "$root/scripts/deps.sh" dpkg-dev g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
  cmake ninja-build perl >&2

# The source of the same version as the host Qt, whose tools build this one.
source_dir=$(bash "$root/scripts/debian-source.sh" qt6-base "$cache/source")

# What Zemta and its tests need, and nothing that pulls in a library Windows
# lacks. The tablet feature needs a header Debian's source leaves out; Debian's
# cross patch would build androiddeployqt; PrintSupport needs Direct2D.
rm -rf "$cache/build"
mkdir -p "$cache/build"
cd "$cache/build"
"$source_dir/configure" -prefix "$prefix" -release -opensource -confirm-license \
  -xplatform win32-g++ -qt-host-path /usr -nomake tests -nomake examples \
  -no-opengl -no-dbus -no-icu -no-openssl -no-feature-sql -no-feature-network \
  -no-feature-concurrent -no-feature-xml -no-feature-vulkan \
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz \
  -no-feature-tabletevent -no-feature-androiddeployqt -feature-direct2d \
  -- -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-check/mingw-w64-posix.cmake" \
     -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
cmake --build . --parallel "$jobs" >&2
cmake --install . >&2
add_translations
touch "$prefix/.complete"
rm -rf "$cache/build" "$cache/source"
echo "$prefix"

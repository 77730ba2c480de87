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

# The source package from the same archive as the machine's binary packages,
# so that the host Qt's tools match the version built.
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! grep -rqE --include='*.list' --include='*.sources' '^(deb-src|Types:.*deb-src)' /etc/apt/; then
  archive=$(grep -rhoE --include='*.list' --include='*.sources' '^URIs: *\S+/debian/?$|^deb +\S+/debian/? ' /etc/apt/ |
            sed -En '1{s/^(URIs: *|deb +)//; s/ *$//; p}')
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "${archive:-http://deb.debian.org/debian}" "$suite" "$suite" | $sudo tee /etc/apt/sources.list.d/zemta-deb-src.sources >/dev/null
  $sudo apt-get update -qq >&2
fi
mkdir -p "$cache/source"
cd "$cache/source"
compgen -G "*/.cmake.conf" >/dev/null || apt-get source qt6-base >&2
source_dir=$cache/source/$(dirname "$(compgen -G "*/.cmake.conf" | sed -n 1p)")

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

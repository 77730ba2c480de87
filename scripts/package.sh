#!/usr/bin/env bash
# Installs what is missing, builds Zemta in Release in build-package/ and makes
# its Debian package with CPack (dependencies from dpkg-shlibdeps), then checks
# it: lintian reports no error, the desktop entry and the AppStream metadata
# pass their checkers, and the packaged program, unpacked into a temporary
# folder, answers --version. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++ cmake ninja-build ccache qt6-base-dev qt6-base-dev-tools libgl-dev \
  libgit2-dev libcurl4-openssl-dev qtkeychain-qt6-dev dpkg-dev lintian desktop-file-utils appstream
build=${ZEMTA_PACKAGE_DIR:-build-package}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMTA_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr > /dev/null
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/zemta_*.deb
(cd "$build" && cpack -G DEB > /dev/null)
package=$(ls "$build"/zemta_*.deb)

lintian --fail-on error --tag-display-limit 0 "$package"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/bin/zemta" --version)
[ "$version" = "Zemta 1.00" ] || { echo "package.sh: the packaged zemta answered '$version'" >&2; exit 1; }
echo "Depends: $(dpkg-deb -f "$package" Depends)"
echo "$(realpath "$package")"

#!/usr/bin/env bash
# Zemta for Windows, built and tried on Debian: a Windows Qt and the other
# libraries built once from Debian's sources (scripts/windows-qt.sh and
# scripts/windows-deps.sh, cached outside the work tree),
# zemta.exe cross-built against it with warnings as errors, its --version run
# under wine, and the release zip made, unpacked into an empty folder and
# started under wine on a virtual screen. Installs what is missing (Debian
# packages only). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/deps.sh g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 qt6-base-dev \
  qt6-base-dev-tools qt6-translations-l10n googletest cmake ninja-build pkg-config zip unzip xvfb xauth x11-utils imagemagick

build=$root/${ZEMTA_WINDOWS_BUILD_DIR:-build-windows}
jobs=${ZEMTA_WINDOWS_JOBS:-8}
export ZEMTA_WINDOWS_JOBS=$jobs
qt=$(bash scripts/windows-qt.sh)
deps=$(bash scripts/windows-deps.sh "$qt")
# Beside Qt's, the DLLs zemta.exe needs: MinGW's run-time and the other libraries.
libraries=(/usr/lib/gcc/x86_64-w64-mingw32/*-posix/{libgcc_s_seh-1,libstdc++-6}.dll
           /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$deps"/bin/*.dll)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source cmake/windows-check/wine.sh

toolchain=$root/cmake/windows-check/mingw-w64-posix.cmake

# GoogleTest for Windows, from Debian's source of it.
if [ ! -f "$build/googletest/installed/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$build/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$build/googletest/installed"
  cmake --build "$build/googletest" -j "$jobs"
  cmake --install "$build/googletest" >/dev/null
fi

# zemta.exe and the tests, a real compile with warnings as errors. The host's
# rcc would compress with zstd, which this Qt cannot read; the tests are listed
# by running them under wine, not at build time. g++ 12 at -O2 warns of
# overlapping copies inside its own std::string (a known false alarm).
cmake -S . -B "$build/zemta" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMTA_BUILD_TESTS=ON \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$qt;$deps" -DZEMTA_WINDOWS_DEPS="$deps" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DGTest_DIR="$build/googletest/installed/lib/cmake/GTest" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  -DCMAKE_CXX_FLAGS="-Werror -Wno-restrict" -DCMAKE_AUTORCC_OPTIONS=--no-zstd
cmake --build "$build/zemta" -j "$jobs"
exe=$build/zemta/zemta.exe
grep -q 'Subsystem.*(Windows GUI)' <<<"$(x86_64-w64-mingw32-objdump -p "$exe")" ||
  { echo "zemta.exe would open a console window" >&2; exit 1; }
grep -q '\.rsrc' <<<"$(x86_64-w64-mingw32-objdump -h "$exe")" || { echo "zemta.exe carries no icon resource" >&2; exit 1; }

winepath="Z:${qt//\//\\}\\bin;$(WinePathList "${libraries[@]}")"
WinePrefix "$build/wine/app"
version_line=$(WINEPATH=$winepath wine "$exe" --version | tr -d '\r')
[[ $version_line =~ ^Zemta\ ([0-9.]+)$ ]] || { echo "zemta.exe --version printed: $version_line" >&2; exit 1; }
version=${BASH_REMATCH[1]}
echo "$version_line"

# The library without windows imports no Qt Widgets DLL.
cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DPROBE="$build/zemta/tests/core_link_probe.exe" \
  -P tests/layering/core_links_no_widgets.cmake

# The release zip, checked for every DLL it needs, then started from an empty folder.
zip=$build/zemta-$version-windows-x64.zip
bash cmake/windows-check/release_zip.sh "$exe" "$qt" "$zip" "${libraries[@]}"
cmake -DZIP="$zip" -DWORK="$build/release-check" -P tests/install/release_zip_files.cmake
bash cmake/windows-check/start_release.sh "$zip" "$build/release-start"

# Every test under wine, each alone; those of wine's own are listed apart.
bash cmake/windows-check/run_tests.sh "$build/zemta/tests" "$build/wine/tests" "$jobs" "$winepath" \
  tests/wine_differences.txt
echo "Windows check passed"

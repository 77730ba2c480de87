#!/usr/bin/env bash
# Zemta as Windows code, checked on Debian: every unit of src/ and res/ parsed by
# MinGW-w64 against Qt's headers, then the parts that need no Qt cross-built and
# their tests run under wine. Installs the cross-compiler and wine when missing
# (about a gigabyte). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh g++-mingw-w64-x86-64 wine wine64 qt6-base-dev libgit2-dev googletest cmake ninja-build

build=$PWD/${ZEMTA_WINDOWS_BUILD_DIR:-build-windows}
jobs=$(nproc)
# The posix thread model: GoogleTest needs std::mutex, which the win32 one lacks in g++ 12.
cc=x86_64-w64-mingw32-gcc-posix
cxx=x86_64-w64-mingw32-g++-posix
qt=/usr/include/$(gcc -dumpmachine)/qt6

# Qt's Linux headers, read as Windows code: _WIN32 makes them and our own
# sources take their Windows branches (Q_OS_WIN among them).
flags="-std=c++20 -fsyntax-only -D_WIN32 -DWIN32 -DUNICODE -D_UNICODE -Wall -Wextra -Werror -Isrc -I."
for module in "" QtCore QtGui QtWidgets QtPrintSupport; do flags+=" -isystem $qt/$module"; done
# libgit2's headers alone (they have their Windows branches), without the rest of /usr/include.
mkdir -p "$build/libgit2-include"
ln -sfn /usr/include/git2.h /usr/include/git2 "$build/libgit2-include/"
flags+=" -isystem $build/libgit2-include"
mapfile -t units < <(find src res -name '*.cpp' | sort)
echo "Parsing ${#units[@]} units of src/ and res/ as Windows code"
parsed=0
printf '%s\0' "${units[@]}" |
  ZEMTA_CXX=$cxx ZEMTA_FLAGS=$flags xargs -0 -n 1 -P "$jobs" \
    bash -c '$ZEMTA_CXX $ZEMTA_FLAGS "$0" || { echo "Not Windows code: $0" >&2; exit 1; }' || parsed=$?

# The tests that need no Qt, built for Windows and run under wine, in a wine
# prefix of the build's own.
export WINEPREFIX=$build/wine WINEDEBUG=-all
cmake -S cmake/windows-check -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_SYSTEM_NAME=Windows \
  -DCMAKE_C_COMPILER=$cc -DCMAKE_CXX_COMPILER=$cxx -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300

# The program's own Windows build steps, on the stand-in program: no console, an icon.
x86_64-w64-mingw32-objdump -p "$build/zemta.exe" | grep -q 'Subsystem.*(Windows GUI)' ||
  { echo "zemta.exe would open a console window" >&2; exit 1; }
x86_64-w64-mingw32-objdump -h "$build/zemta.exe" | grep -q '\.rsrc' ||
  { echo "zemta.exe carries no icon resource" >&2; exit 1; }

if [ "$parsed" -ne 0 ]; then
  echo "Some units are not Windows code (see above)" >&2
  exit 1
fi
echo "Windows check passed"

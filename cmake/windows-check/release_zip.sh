#!/usr/bin/env bash
# Makes Zemta's Windows release zip:
#   release_zip.sh ZEMTA_EXE QT_PREFIX ZIP LIBRARY_DLL...
# zemta.exe, the Qt libraries and plugins it needs (qtbase 6.4 has no
# windeployqt: the list is ours, and every DLL import of every file in the zip
# is checked to be in the zip or in Windows itself), those of the other DLLs
# given (MinGW's run-time, libgit2, libcurl and libssh2, QtKeychain) that they
# import, Qt's Japanese texts, the example workspace and a data.ini naming it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
exe=$1 qt=$2 zip=$3
shift 3
libraries=("$@")
qt_libraries=(Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport)
qt_plugins=(platforms/qwindows styles/qwindowsvistastyle)

# The DLL names (lower case) the given files import.
imports_of() {
  for file in "$@"; do x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'; done |
    tr '[:upper:]' '[:lower:]' | sort -u
}

stage=$(dirname "$zip")/release/zemta
rm -rf "$stage" "$zip"
mkdir -p "$stage/plugins" "$stage/translations"
cp "$exe" "$stage/"
for library in "${qt_libraries[@]}"; do cp "$qt/bin/$library.dll" "$stage/"; done
for plugin in "${qt_plugins[@]}"; do
  mkdir -p "$stage/plugins/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin.dll" "$stage/plugins/$plugin.dll"
done
# Each library imported by what is in the zip, and then those it imports.
added=1
while [ "$added" -eq 1 ]; do
  added=0
  imports=$(imports_of "$stage"/*.exe "$stage"/*.dll "$stage"/plugins/*/*.dll)
  for library in "${libraries[@]}"; do
    name=$(basename "$library")
    [ ! -e "$stage/$name" ] && grep -qx "${name,,}" <<<"$imports" || continue
    cp "$library" "$stage/"
    added=1
  done
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.dll "$stage"/plugins/*/*.dll "$stage/zemta.exe"
cp "$qt/translations/qtbase_ja.qm" "$stage/translations/"
# Qt finds its plugins and texts beside the program, wherever the zip is unpacked.
printf '[Paths]\r\nPrefix=.\r\nPlugins=plugins\r\nTranslations=translations\r\n' >"$stage/qt.conf"
cp -R "$root/examples/workspace" "$stage/workspace"
# The example's paths relative to the program's folder, where Explorer starts it.
sed -e 's|@WORKSPACE@/|workspace\\|' -e 's|@RUBY@|ruby.exe|' "$root/examples/data.ini" >"$stage/data.ini"

# Every import is in the zip or a DLL of Windows (the wine prefix's system32, or
# an API set, which the loader maps to one);
# every library in the zip is imported by something in it.
imports=$(imports_of "$stage"/*.exe "$stage"/*.dll "$stage"/plugins/*/*.dll)
system32=${WINEPREFIX:?}/drive_c/windows/system32
shipped=$(ls "$stage" | tr '[:upper:]' '[:lower:]')
missing=0
for dll in $imports; do
  [[ $dll == api-ms-win-* ]] || grep -qx "$dll" <<<"$shipped" || [ -e "$system32/$dll" ] && continue
  echo "release zip: $dll is imported but neither in the zip nor in Windows" >&2
  missing=1
done
for file in "$stage"/*.dll; do
  name=$(basename "$file" | tr '[:upper:]' '[:lower:]')
  grep -qx "$name" <<<"$imports" || { echo "release zip: $name is imported by nothing" >&2; missing=1; }
done
[ "$missing" -eq 0 ] || exit 1
(cd "$(dirname "$stage")" && zip -qr -X "$zip" "$(basename "$stage")")
echo "Made $zip ($(du -h "$zip" | cut -f1))"

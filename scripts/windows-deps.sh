#!/usr/bin/env bash
# Builds the libraries Zemta needs beside Qt for Windows (x86_64, MinGW-w64)
# from Debian's own sources, once, into a cache folder outside the work tree,
# and prints their prefix. A cached build is reused.
#   windows-deps.sh QT_PREFIX
# libgit2 for the entries' history (local repositories only: no network
# transport), libssh2 (on OpenSSL's libcrypto) and libcurl on Windows' own TLS
# (Schannel, which trusts the system's certificate store) for publishing over
# SFTP and FTP over TLS, QtKeychain on the Credential Manager.
# Used by scripts/windows-check.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
qt=$1
cache=${ZEMTA_WINDOWS_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zemta-windows-deps}
prefix=$cache/x86_64-w64-mingw32
jobs=${ZEMTA_WINDOWS_JOBS:-8}
toolchain=$root/cmake/windows-check/mingw-w64-posix.cmake
# A build made by this very script and toolchain is reused; another is not.
stamp=$(cat "$0" "$toolchain" | sha256sum | cut -d' ' -f1)
if [ "$(cat "$prefix/.complete" 2>/dev/null)" = "$stamp" ]; then
  echo "$prefix"
  exit 0
fi
bash "$root/scripts/deps.sh" dpkg-dev g++-mingw-w64-x86-64-posix qt6-base-dev-tools cmake ninja-build make perl >&2

rm -rf "$prefix" "$cache/build"
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
source_of() { bash "$root/scripts/debian-source.sh" "$1" "$cache/source"; }

# cmake_build NAME SOURCE_DIR OPTION...: configured, built and installed into
# the prefix, where it finds the libraries built before it.
cmake_build() {
  local build=$cache/build/$1 source=$2
  shift 2
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DZEMTA_WINDOWS_DEPS="$prefix" "$@" >&2
  cmake --build "$build" --parallel "$jobs" >&2
  cmake --install "$build" >&2
}

# c_archive NAME SOURCE_DIR FILE.c...: a static library of plain C files,
# compiled as the library's own makefile does.
c_archive() {
  local name=$1 source=$2 objects=$cache/build/$1
  shift 2
  mkdir -p "$objects"
  (cd "$objects" && x86_64-w64-mingw32-gcc-posix -O2 -c "${@/#/$source/}")
  x86_64-w64-mingw32-ar rcs "$prefix/lib/lib$name.a" "$objects"/*.o
}

# What libgit2 bundles and Debian's source of it leaves out (zlib, http-parser,
# a regular expression library), from Debian's sources of those, linked into
# libgit2's DLL.
zlib=$(source_of zlib)
c_archive z "$zlib" $(cd "$zlib" && ls ./*.c)
cp "$zlib"/zlib.h "$zlib"/zconf.h "$prefix/include/"
sed -e "s|@prefix@|$prefix|; s|@exec_prefix@|\${prefix}|; s|@libdir@|\${prefix}/lib|; s|@sharedlibdir@|\${libdir}|" \
    -e "s|@includedir@|\${prefix}/include|; s|@VERSION@|$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$zlib/zlib.h")|" \
    "$zlib/zlib.pc.in" >"$prefix/lib/pkgconfig/zlib.pc"
http_parser=$(source_of http-parser)
c_archive http_parser "$http_parser" http_parser.c
cp "$http_parser/http_parser.h" "$prefix/include/"
cmake_build pcre2 "$(source_of pcre2)" -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON -DPCRE2_BUILD_PCRE2GREP=OFF \
  -DPCRE2_BUILD_TESTS=OFF -DPCRE2_SUPPORT_LIBZ=OFF -DPCRE2_SUPPORT_LIBBZ2=OFF -DPCRE2_SUPPORT_LIBEDIT=OFF \
  -DPCRE2_SUPPORT_LIBREADLINE=OFF
cmake_build libgit2 "$(source_of libgit2)" -DBUILD_TESTS=OFF -DBUILD_CLI=OFF -DUSE_HTTPS=OFF -DUSE_WINHTTP=OFF \
  -DUSE_SSH=OFF -DUSE_GSSAPI=OFF -DUSE_NTLMCLIENT=OFF -DUSE_SHA1=CollisionDetection -DUSE_SHA256=Builtin \
  -DUSE_BUNDLED_ZLIB=OFF -DUSE_HTTP_PARSER=system -DREGEX_BACKEND=pcre2 -DCMAKE_C_FLAGS=-DPCRE2_STATIC

# OpenSSH servers of today refuse the host key algorithms that libssh2 1.10
# offers on Windows' own cryptography (CNG: ssh-rsa with SHA-1 only, no
# Ed25519): libssh2 works on OpenSSL's libcrypto, linked into its DLL.
openssl=$(source_of openssl)
mkdir -p "$cache/build/openssl"
(cd "$cache/build/openssl" &&
  "$openssl/Configure" mingw64 no-shared no-tests no-module no-engine no-legacy --prefix="$prefix" --libdir=lib \
    CC=x86_64-w64-mingw32-gcc-posix AR=x86_64-w64-mingw32-ar RANLIB=x86_64-w64-mingw32-ranlib \
    RC=x86_64-w64-mingw32-windres >&2 &&
  make -j "$jobs" build_libs >&2 && make install_dev >&2)
cmake_build libssh2 "$(source_of libssh2)" -DBUILD_SHARED_LIBS=ON -DCRYPTO_BACKEND=OpenSSL -DOPENSSL_USE_STATIC_LIBS=ON \
  -DENABLE_ZLIB_COMPRESSION=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF
# Only what publishing uses: FTP (with TLS) and SFTP; no other library. HTTP
# stays, since Debian's security fix of FTP's reply size calls into its code.
disabled=()
for feature in DICT FILE GOPHER IMAP LDAP LDAPS MQTT POP3 RTSP SMB SMTP TELNET TFTP; do
  disabled+=(-DCURL_DISABLE_$feature=ON)
done
cmake_build curl "$(source_of curl)" -DBUILD_SHARED_LIBS=ON -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DENABLE_MANUAL=OFF \
  -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_USE_LIBSSH2=ON -DCURL_USE_LIBSSH=OFF -DCURL_USE_GSSAPI=OFF \
  -DCURL_ZLIB=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DUSE_NGHTTP2=OFF -DUSE_LIBIDN2=OFF -DCURL_CA_BUNDLE=none \
  -DCURL_CA_PATH=none "${disabled[@]}"

cmake_build qtkeychain "$(source_of qtkeychain)" -DBUILD_WITH_QT6=ON -DBUILD_TRANSLATIONS=OFF -DBUILD_TEST_APPLICATION=OFF \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake

rm -rf "$prefix/share/doc" "$prefix/share/man" "$prefix/man" "$cache/build" "$cache/source"
echo "$stamp" >"$prefix/.complete"
echo "$prefix"

#!/usr/bin/env bash
# Places the example workspace for a built Zemta:
#   bash examples/install.sh EXECUTABLE_FOLDER [WORKSPACE_FOLDER]
# Copies the example workspace to WORKSPACE_FOLDER (default: EXECUTABLE_FOLDER/workspace)
# unless it already holds a velkin.conf, and writes EXECUTABLE_FOLDER/data.ini with
# the workspace's absolute paths, unless a data.ini is already there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 EXECUTABLE_FOLDER [WORKSPACE_FOLDER]" >&2; exit 2; }
exe_dir=$(cd "$1" && pwd)
workspace=${2:-$exe_dir/workspace}

if [ ! -e "$workspace/velkin.conf" ]; then
  mkdir -p "$workspace"
  cp -R "$here/workspace/." "$workspace/"
fi
workspace=$(cd "$workspace" && pwd)

ini=$exe_dir/data.ini
if [ -e "$ini" ]; then
  echo "Keeping $ini"
  exit 0
fi
ruby=$(command -v ruby || true)
[ -n "$ruby" ] || { echo "install.sh: no ruby on the PATH; install it first" >&2; exit 1; }
case "$workspace$ruby" in *$'\n'*|*$'\r'*) echo "install.sh: a path holds a line break" >&2; exit 1 ;; esac

# sed replacement text: escape the delimiter, "&" and backslashes.
escape() { printf '%s' "$1" | sed -e 's/[|&\\]/\\&/g'; }
tmp=$(mktemp "$exe_dir/data.ini.XXXXXX")
trap 'rm -f "$tmp"' EXIT
sed -e "s|@WORKSPACE@|$(escape "$workspace")|g" -e "s|@RUBY@|$(escape "$ruby")|g" "$here/data.ini" |
  iconv -f UTF-8 -t CP932 > "$tmp" || { echo "install.sh: a path cannot be written in code page 932" >&2; exit 1; }
mv "$tmp" "$ini"
trap - EXIT
echo "Wrote $ini for the workspace $workspace"

#!/usr/bin/env bash
# Fetches Debian's source package PACKAGE once into FOLDER/PACKAGE and prints the
# folder of the unpacked source (Debian's patches applied):
#   debian-source.sh PACKAGE FOLDER
# The source comes from the same archives as the machine's binary packages
# (main, updates and security), so that it is the version installed there.
# Used by scripts/windows-qt.sh and scripts/windows-deps.sh.
set -euo pipefail
package=$1
folder=$2/$1

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
ours=/etc/apt/sources.list.d/zemta-deb-src
# deb-src entries mirroring the deb entries of Debian's archives, unless the
# machine names deb-src entries of its own.
mirror_debian_archives() {
  local files=(/etc/apt/sources.list.d/*.sources) lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:[^\n]*deb([ \n]|$)/ && /\nURIs:[^\n]*\/debian(-security)?\/?([ \n]|$)/' \
    $(ls "${files[@]}" 2>/dev/null | grep -vx "$ours.sources") </dev/null | sed 's/^Types:.*/Types: deb-src/' >"$1.sources"
  grep -hsE '^deb\s+(\[[^]]*\]\s+)?\S+/debian(-security)?/?\s' "${lists[@]}" | grep -v "^$ours" |
    sed 's/^deb/deb-src/' >"$1.list" || true
  if [ ! -s "$1.sources" ] && [ ! -s "$1.list" ]; then
    printf 'deb-src http://deb.debian.org/debian %s main\n' "$(. /etc/os-release && echo "$VERSION_CODENAME")" >"$1.list"
  fi
}
if ! grep -rqE --include='*.list' --include='*.sources' --exclude='zemta-deb-src.*' '^(deb-src|Types:.*deb-src)' /etc/apt/; then
  wanted=$(mktemp -d)
  mirror_debian_archives "$wanted/entries"
  changed=0
  for kind in sources list; do
    cmp -s "$wanted/entries.$kind" <(cat "$ours.$kind" 2>/dev/null) && continue
    changed=1
    if [ -s "$wanted/entries.$kind" ]; then $sudo cp "$wanted/entries.$kind" "$ours.$kind"; else $sudo rm -f "$ours.$kind"; fi
  done
  [ "$changed" -eq 0 ] || $sudo apt-get update -qq >&2
  rm -rf "$wanted"
fi

mkdir -p "$folder"
cd "$folder"
unpacked() { find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sed -n 1p; }
[ -n "$(unpacked)" ] || apt-get source "$package" >&2
echo "$folder/$(unpacked)"

# Wine helpers for scripts/windows-check.sh (sourced).

# Makes the wine prefix at $1 the current one, creating it on first use. A
# first command run to its end keeps wine's services from holding the pipes
# of the next program open.
WinePrefix() {
  export WINEPREFIX=$1
  if [ ! -d "$WINEPREFIX/drive_c" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
  fi
  wine cmd /c exit >/dev/null 2>&1 || true
}

# The folders of the given files as one WINEPATH list (drive Z: is the root),
# each folder once.
WinePathList() {
  local file list=";"
  for file in "$@"; do
    local dir
    dir=$(dirname "$file")
    dir="Z:${dir//\//\\}"
    [[ $list == *";$dir;"* ]] || list+="$dir;"
  done
  list=${list#;}
  printf '%s' "${list%;}"
}

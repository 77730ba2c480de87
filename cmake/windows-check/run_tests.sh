#!/usr/bin/env bash
# Runs every test of the Windows test programs under wine, each test alone, in
# parallel shards with a wine prefix each, the per-user folders emptied before
# each test; prints one closing line "N passed, M failed" and the failures.
#   run_tests.sh TEST_FOLDER WORK_FOLDER SHARDS WINEPATH KNOWN_LIST
# Tests named in KNOWN_LIST (wine's own behaviour, explained there) are run and
# reported apart, and do not count as failures. Exits non-zero on a failure.
set -euo pipefail
tests=$(cd "$1" && pwd) known_list=$(cd "$(dirname "$5")" && pwd)/$(basename "$5")
work=$2 shards=$3 winepath=$4
source "$(dirname "$0")/wine.sh"
export WINEPATH=$winepath
mkdir -p "$work"
work=$(cd "$work" && pwd)

# Japanese file names pass through wine only in a UTF-8 locale of that language.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  mkdir -p "$work/locale"
  localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8" >/dev/null 2>&1 || true
  export LOCPATH=$work/locale
fi
export WINE_LOCALE=ja_JP.UTF-8

# One prefix made, then copied for every shard. Wine keeps QT_* variables out of
# a program's environment, so Qt's are set in the prefix's user environment.
WinePrefix "$work/prefix-template"
# The offscreen platform reads the fonts of one folder only, not its subfolders.
mkdir -p "$work/fonts"
find /usr/share/fonts -type f \( -name '*.ttf' -o -name '*.ttc' -o -name '*.otf' \) -exec ln -sf {} "$work/fonts/" \;
fonts=Z:${work//\//\\}\\fonts
for setting in "QT_QPA_PLATFORM=offscreen" "QT_QPA_FONTDIR=$fonts"; do
  wine reg add 'HKCU\Environment' /v "${setting%%=*}" /d "${setting#*=}" /f >/dev/null 2>&1
done
wineserver -w

mapfile -t programs < <(find "$tests" -maxdepth 1 -name 'test_*.exe' | sort)
list=$work/tests.txt
: >"$list"
for program in "${programs[@]}"; do
  LANG=$WINE_LOCALE LC_ALL=$WINE_LOCALE wine "$program" --gtest_list_tests 2>/dev/null | tr -d '\r' | awk -v program="$program" '
    /^[^ ]/ { suite = $1; next }
    /^  / { print program "\t" suite $1 }' >>"$list"
done
total=$(wc -l <"$list")
echo "Running $total tests under wine in $shards shards"

RunShard() {
  local shard=$1
  local prefix=$work/prefix-$shard results=$work/results-$shard.txt
  rm -rf "$prefix"
  # The shards share the template's 0.7 GB through hard links, all but the
  # registry, which wine writes into.
  if cp -al "$work/prefix-template" "$prefix" 2>/dev/null; then
    rm -f "$prefix"/*.reg
    cp -a "$work/prefix-template"/*.reg "$prefix/"
  else
    cp -a "$work/prefix-template" "$prefix"
  fi
  WinePrefix "$prefix"
  local users=$prefix/drive_c/users/${USER:-$(id -un)}
  : >"$results"
  # Tests run in a folder of the shard's own: what a Linux program that a test
  # starts through wine writes by a Windows name lands there, not in the tree.
  mkdir -p "$work/cwd-$shard"
  cd "$work/cwd-$shard"
  awk -v shard="$shard" -v shards="$shards" 'NR % shards == shard' "$list" |
    while IFS=$'\t' read -r program test; do
      # Real folders, not wine's links into the home of whoever runs the tests;
      # LocalLow too, where Windows' certificate checks keep their cache.
      rm -rf "$users"
      mkdir -p "$users"/{AppData/Roaming,AppData/Local,AppData/LocalLow,Temp,Desktop,Documents}
      local log=$work/logs/${test//\//_}.log outcome
      if LANG=$WINE_LOCALE LC_ALL=$WINE_LOCALE timeout -k 10 300 wine "$program" --gtest_filter="$test" </dev/null >"$log" 2>&1; then
        outcome=passed
        grep -q '^\[  SKIPPED \]' "$log" && outcome=skipped
      else
        outcome=failed
      fi
      printf '%s\t%s\n' "$outcome" "$test" >>"$results"
    done
  wineserver -k || true
  rm -rf "$prefix"
}
mkdir -p "$work/logs"
for shard in $(seq 0 $((shards - 1))); do RunShard "$shard" & done
wait

cat "$work"/results-*.txt | sort -k2 >"$work/results.txt"
# Names start a line; the lines below a name, indented, say why.
known=$(grep -E '^[A-Za-z]' "$known_list" | awk '{ print $1 }' || true)
passed=0 failed=0 skipped=0 wine_only=0
failures=()
while IFS=$'\t' read -r outcome test; do
  if grep -qxF "$test" <<<"$known"; then
    wine_only=$((wine_only + 1))
    [ "$outcome" = failed ] || echo "Passes now, drop it from the list: $test"
    continue
  fi
  case $outcome in
    passed) passed=$((passed + 1)) ;;
    skipped) skipped=$((skipped + 1)) ;;
    failed) failed=$((failed + 1)); failures+=("$test") ;;
  esac
done <"$work/results.txt"
for test in "${failures[@]}"; do echo "FAILED: $test (log: $work/logs/${test//\//_}.log)"; done
echo "($skipped skipped, $wine_only of wine's own listed in $(basename "$known_list"))"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

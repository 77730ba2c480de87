#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes each one for the given time,
# all at once, sharing the machine's cores. New inputs go to <build>/corpus/<target>,
# findings to <build>/findings/<target>; tests/fuzz/<target>/ holds the saved seeds.
# Usage: bash scripts/fuzz.sh [seconds, default 60] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/deps.sh clang-14 libclang-rt-14-dev cmake ninja-build ccache qt6-base-dev libgl-dev \
  libgit2-dev libcurl4-openssl-dev qtkeychain-qt6-dev
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
build=$(realpath -m "${ZEMTA_FUZZ_BUILD_DIR:-build-fuzz}")
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEMTA_BUILD_TESTS=OFF -DZEMTA_BUILD_FUZZ=ON
cmake --build "$build" -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$build"/tests/fuzz/fuzz_*; do
    [ -f "$program" ] && [ -x "$program" ] && targets+=("$(basename "$program" | sed 's/^fuzz_//')")
  done
fi
workers=$(( $(nproc) / ${#targets[@]} ))
[ "$workers" -lt 1 ] && workers=1
# The targets' work folders go to memory, in one folder for the run: the fork
# mode ends its children without letting them clean up.
work=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/zemta-fuzz-run-XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen TMPDIR=$work
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp
unset QT_QPA_PLATFORMTHEME
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  (cd "$build/findings/$target" &&
    "$build/tests/fuzz/fuzz_$target" -fork="$workers" -ignore_crashes=1 -max_total_time="$seconds" \
      -artifact_prefix="$build/findings/$target/" "$build/corpus/$target" "$root/tests/fuzz/$target" \
      >"$build/fuzz-$target.log" 2>&1) &
done
wait

status=0
for target in "${targets[@]}"; do
  findings=$(find "$build/findings/$target" -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' | wc -l)
  echo "$target: $(grep -E '^#[0-9]+' "$build/fuzz-$target.log" | tail -1) findings: $findings"
  [ "$findings" -eq 0 ] || status=1
done
exit $status

#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer) and runs each for a bounded time from its seed corpus in
# tests/fuzz/corpus/<target> (the level reader also from tests/fixtures/levels).
#
#   bash tools/fuzz.sh [seconds per target, default 22] [target ...]
#
# Inputs kept in tests/fuzz/regressions/<target>/ run first, every time. Any
# crash, leak or sanitizer report fails the run; the input that caused it is
# copied to tests/fuzz/regressions/<target>/, where it stays a test case once
# committed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-22}"
shift || true
all_targets=(level_reader_fuzz archetype_reader_fuzz material_reader_fuzz collider_reader_fuzz
  physics_material_reader_fuzz cue_pool_reader_fuzz settings_reader_fuzz sound_file_fuzz
  skeleton_json_fuzz skeleton_atlas_fuzz lua_loader_fuzz level_play_fuzz image_file_fuzz)
if [ "$#" -gt 0 ]; then targets=("$@"); else targets=("${all_targets[@]}"); fi

bash "$root/tools/setup.sh"
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQX_FUZZ=ON -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF >/dev/null
# Sanitizer builds take up to about 2 GB a compile job: stay within memory.
jobs=$(( $(awk '/MemTotal/ {print int($2 / 1024)}' /proc/meminfo) / 2000 ))
(( jobs > $(nproc) )) && jobs=$(nproc)
(( jobs < 1 )) && jobs=1
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs one target: its regressions first, then fuzzing from its corpus. Output
# goes to the target's log; the exit status says whether it found a fault.
fuzz_one() {
  local target="$1"
  local corpus="$work/$target/corpus"
  local artifacts="$work/$target/artifacts"
  mkdir -p "$corpus" "$artifacts"
  cp "$root/tests/fuzz/corpus/$target"/* "$corpus"/
  if [ "$target" = level_reader_fuzz ] || [ "$target" = level_play_fuzz ]; then
    find "$root/tests/fixtures/levels" -name "*.json" -exec cp {} "$corpus"/ \;
  fi
  local regressions="$root/tests/fuzz/regressions/$target"
  local status=0
  # The readers' messages about bad input would flood the log: the target's
  # own output is closed, libFuzzer's and the sanitizers' reports stay.
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    "$build/tests/fuzz/$target" -close_fd_mask=3 "$regressions"/* || status=$?
  fi
  if [ "$status" -eq 0 ]; then
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=32768 -timeout=60 -rss_limit_mb=2048 \
      -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" || status=$?
  fi
  return "$status"
}

# Each target is one process on one core: run as many side by side as cores
# and their memory limit allow; the time each one fuzzes stays the same.
parallel=$(( $(awk '/MemTotal/ {print int($2 / 1024)}' /proc/meminfo) / 2500 ))
(( parallel > $(nproc) )) && parallel=$(nproc)
(( parallel < 1 )) && parallel=1
run_one() {
  local status=0
  fuzz_one "$1" >"$work/$1/log" 2>&1 || status=$?
  echo "$status" >"$work/$1/status"
}
for target in "${targets[@]}"; do
  while (( $(jobs -rp | wc -l) >= parallel )); do sleep 0.2; done
  mkdir -p "$work/$target"
  run_one "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  status="$(cat "$work/$target/status" 2>/dev/null || echo 1)"
  cat "$work/$target/log"
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    regressions="$root/tests/fuzz/regressions/$target"
    mkdir -p "$regressions"
    for input in "$work/$target/artifacts"/*; do
      [ -e "$input" ] || continue
      cp "$input" "$regressions"/
      echo "$target: the failing input is kept as $regressions/$(basename "$input")"
    done
  else
    echo "$target: ${seconds} s without a crash"
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi

#!/usr/bin/env bash
# Builds the level reader's fuzz target with clang and runs it for a bounded
# time (default 60 s) from the small levels in tests/fixtures/levels.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
bash "$root/tools/setup.sh"
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQX_FUZZ=ON -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target level_reader_fuzz
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
find "$root/tests/fixtures/levels" -name "*.json" -exec cp {} "$corpus"/ \;
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The reader's messages about bad files would flood the log: the target's own
# output is closed, libFuzzer's and the sanitizers' reports stay.
"$build/tests/fuzz/level_reader_fuzz" -max_total_time="$seconds" -max_len=16384 \
  -close_fd_mask=3 -print_final_stats=1 "$corpus"
echo "level reader fuzzing: ${seconds} s without a crash"

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under a
# virtual display. With --sanitize the same happens in an AddressSanitizer and
# UndefinedBehaviorSanitizer build. With --update-level-frames it builds, draws
# every shipped level and makes those frames the references the level frame
# test compares with (tests/fixtures/level-frames/).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"

build="$root/build"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${1:-}" == "--sanitize" ]]; then
  build="$root/build-sanitize"
  flags+=(-DQX_SANITIZE=ON -DQX_BUILD_BENCH=OFF)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
jobs="$(nproc)"
# A sanitizer build's largest files take about 1.6 GB each to compile: keep the
# compile jobs within the machine's memory.
per_job_mb=1200
[[ "${1:-}" == "--sanitize" ]] && per_job_mb=2000
mem_mb="$(awk '/MemTotal/ {print int($2 / 1024)}' /proc/meminfo)"
build_jobs=$(( mem_mb / per_job_mb ))
(( build_jobs > jobs )) && build_jobs=$jobs
(( build_jobs < 1 )) && build_jobs=1
cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build" -j "$build_jobs"
cd "$build"
if [[ "${1:-}" == "--update-level-frames" ]]; then
  frames="$(mktemp -d)"
  trap 'rm -rf "$frames"' EXIT
  QX_UPDATE_LEVEL_FRAMES="$frames" xvfb-run -a -s "-screen 0 1920x1080x24" \
    ctest --output-on-failure -j "$jobs" --timeout 300 -R '^Shipped/LevelFrames\.'
  /usr/bin/python3 - "$frames" "$root/tests/fixtures/level-frames" "$root/assets/Levels" <<'PY'
import os, sys
from PIL import Image
src, dst, levels = sys.argv[1:]
os.makedirs(dst, exist_ok=True)
made = {f[:-4] for f in os.listdir(src) if f.endswith(".bmp")}
for name in sorted(made):
    partial = os.path.join(dst, name + ".png.partial")
    Image.open(os.path.join(src, name + ".bmp")).convert("RGB").save(partial, "PNG", optimize=True)
    os.replace(partial, os.path.join(dst, name + ".png"))
for f in os.listdir(dst):
    # "<level>.png", "<level>.later.png", "<level>.attack.png"
    if f.endswith(".png") and not os.path.exists(os.path.join(levels, f.split(".")[0] + ".json")):
        os.remove(os.path.join(dst, f))  # a level no longer shipped
print("level frames: %d references written to %s" % (len(made), dst))
PY
  exit 0
fi
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$jobs" --timeout 300

#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the
# game, e.g. `bash tools/play.sh -level MyLevel.json -nosandbox`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target launcher
# The game reads its window icon from the working directory.
cd "$root/assets"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found; running under a virtual one (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bin/launcher" "$@"
fi
exec "$build/bin/launcher" "$@"

#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; only what is missing.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config
  libglfw3-dev libglew-dev libgl-dev libgl1-mesa-dri libglx-mesa0
  liblua5.1-0-dev libjsoncpp-dev libglm-dev libsoil-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsndfile1-dev libsdl2-dev libbox2d-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-apps imagemagick xdotool
  python3-pil python3-numpy sox libsox-fmt-all fonts-dejavu-core
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

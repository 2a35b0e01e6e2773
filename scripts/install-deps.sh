#!/usr/bin/env bash
# Installs the Debian packages the game, its asset build, its tests, benchmarks, fuzz targets and
# package need.
# Idempotent: installs only what is missing and refreshes the package lists only when it must install.
# With package names as arguments it installs those instead (scripts/install-web-deps.sh does).
set -euo pipefail

packages=("$@")
[ ${#packages[@]} -gt 0 ] || packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-dev libcairo2-dev libpng-dev libfreetype-dev libmp3lame-dev fonts-dejavu-core fonts-comic-neue
  xvfb xauth
  dpkg-dev file desktop-file-utils
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -y
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

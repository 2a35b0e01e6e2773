#!/usr/bin/env bash
# The libraries the browser build links, made for WebAssembly from Debian's own source packages:
# SDL2, SDL2_image (PNG through its own stb_image), SDL2_mixer (MP3 through its own dr_mp3) and
# Box2D, as static libraries installed under PREFIX. Emscripten's ports download from the
# internet, so they are not used. apt-get runs with a private sources list and state folder
# under the cache folder; the machine's apt configuration is never touched.
# Each library is built once: a stamp file under PREFIX records what was built, and a second run
# with the same versions does nothing.
# Usage: scripts/web-libs.sh CACHE_DIR [JOBS]
set -euo pipefail

cache=$(realpath -m "${1:?usage: web-libs.sh CACHE_DIR [JOBS]}")
jobs=${2:-$(nproc)}
prefix="$cache/prefix"
src="$cache/src"
apt="$cache/apt"
mkdir -p "$prefix" "$src" "$apt/lists/partial" "$apt/archives/partial"

# The machine's node does not look where Debian puts emscripten's JavaScript modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

packages=(libsdl2 libsdl2-image libsdl2-mixer box2d)

# nlohmann-json is header-only: the desktop build's copy serves the browser build too.
if [ ! -d "$prefix/include/nlohmann" ]; then
  mkdir -p "$prefix/include"
  cp -r /usr/include/nlohmann "$prefix/include/"
fi

all_built=1
for p in "${packages[@]}"; do
  [ -f "$prefix/.built-$p" ] || all_built=0
done
[ "$all_built" = 1 ] && exit 0

aptopts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
         -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "Dir::State::Status=/var/lib/dpkg/status"
         -o "Debug::NoLocking=1")
mkdir -p "$apt/cache/archives/partial"
if [ ! -f "$apt/sources.list" ]; then
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename main" \
    > "$apt/sources.list"
fi
if ! ls "$apt/lists/"*Sources* > /dev/null 2>&1; then
  echo "web-libs: reading Debian's source package lists"
  apt-get "${aptopts[@]}" update -q > "$apt/update.log" 2>&1 || { cat "$apt/update.log"; exit 1; }
fi

# Unpacks a source package once; prints the folder it unpacked into.
unpack() {
  local pkg=$1
  local dir
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -1)
  if [ -z "$dir" ]; then
    (cd "$src" && apt-get "${aptopts[@]}" source -q --download-only "$pkg" > "$src/$pkg.log" 2>&1) \
      || { cat "$src/$pkg.log"; exit 1; }
    local dsc
    dsc=$(ls "$src"/"${pkg}"_*.dsc | head -1)
    (cd "$src" && dpkg-source --no-check -x "$dsc" > /dev/null 2>&1) || { echo "web-libs: cannot unpack $dsc"; exit 1; }
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -1)
  fi
  echo "$dir"
}

cmake_build() {
  local name=$1 dir=$2
  shift 2
  echo "web-libs: building $name for WebAssembly"
  rm -rf "$dir/build-wasm"
  mkdir -p "$dir/build-wasm"
  (cd "$dir/build-wasm" &&
    emcmake cmake .. -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" > build.log 2>&1 &&
    cmake --build . -j "$jobs" >> build.log 2>&1 &&
    cmake --install . >> build.log 2>&1) || { tail -40 "$dir/build-wasm/build.log"; exit 1; }
}

# Builds one source package's library once: PACKAGE NAME CMAKE_OPTIONS...
library() {
  local pkg=$1 name=$2
  shift 2
  [ -f "$prefix/.built-$pkg" ] && return 0
  local d
  d=$(unpack "$pkg" "$pkg")
  cmake_build "$name" "$d" "$@"
  touch "$prefix/.built-$pkg"
}

library libsdl2 SDL2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
library box2d Box2D -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
# PNG only, through the library's own stb_image.
library libsdl2-image SDL2_image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# MP3 (and WAV) only, through the library's own dr_mp3.
library libsdl2-mixer SDL2_mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF
echo "web-libs: ready in $prefix"

#!/usr/bin/env bash
# Installs the Debian packages the browser build and its tests need on top of the desktop build's
# (scripts/install-deps.sh): Emscripten, Node.js and npm (for the page tests' puppeteer-core),
# Debian's chromium to run the page in, python3 (the data packer), dpkg-dev (apt-get source
# unpacks the libraries' Debian sources with it), and the page's data squeezers: pngquant (PNGs
# to palettes), zopfli and optipng (lossless recompression), brotli (the .br copies).
# Idempotent, as scripts/install-deps.sh, which installs them.
set -euo pipefail

packages=(emscripten nodejs chromium python3 dpkg-dev ca-certificates debian-archive-keyring
          pngquant zopfli optipng brotli)
# Some nodejs packages carry their own npm (and conflict with Debian's): ask for it only if absent.
if ! command -v npm > /dev/null 2>&1; then packages+=(npm); fi

exec bash "$(dirname "$0")/install-deps.sh" "${packages[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the browser build and its tests need on top of the desktop build's
# (scripts/install-deps.sh): Emscripten, Node.js and npm (for the page tests' puppeteer-core),
# Debian's chromium to run the page in, python3 (the data packer and the page server), and
# dpkg-dev (apt-get source unpacks the libraries' Debian sources with it).
# Idempotent: installs only what is missing and refreshes the package lists only when it must install.
set -euo pipefail

packages=(emscripten nodejs chromium python3 dpkg-dev ca-certificates debian-archive-keyring)
# Some nodejs packages carry their own npm (and conflict with Debian's): ask for it only if absent.
if ! command -v npm > /dev/null 2>&1; then packages+=(npm); fi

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
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -y < /dev/null
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" < /dev/null

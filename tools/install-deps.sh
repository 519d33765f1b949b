#!/usr/bin/env bash
# Installs the Debian 12 packages the program and its tests need, when missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n libcups2-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation
  # The faces printing falls back to for characters the IPA faces lack
  # (𠮷 and other name characters): Noto CJK JP, Gothic and Mincho.
  fonts-noto-cjk
  unicode-data
)
if [ "${1:-}" = "--tests" ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
             cups printer-driver-cups-pdf poppler-utils python3 valgrind
             desktop-file-utils lld
             # The long run on a display of its own (tests/program).
             xvfb openbox xdotool)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

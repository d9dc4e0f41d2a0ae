#!/usr/bin/env bash
# Makes sure the Debian packages the project needs are installed. As root it installs
# what is missing with apt-get; otherwise it prints the one apt-get line to run and stops.
#   scripts/deps.sh          what building and running the program needs
#   scripts/deps.sh package  that, and what building and checking the Debian package needs
#   scripts/deps.sh test     all of that, and what the tests need
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-wqy-microhei nlohmann-json3-dev qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n)
if [ "${1:-}" = package ] || [ "${1:-}" = test ]; then
  packages+=(librsvg2-bin dpkg-dev file lintian desktop-file-utils appstream man-db)
fi
if [ "${1:-}" = test ]; then
  packages+=(iproute2 util-linux tshark clang libclang-rt-14-dev llvm-14)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
  # A fresh Debian has no sudo unless it was asked for at installation: root runs the line.
  echo "Some packages are missing. Install them as root (su -, or sudo where it is set up):" >&2
  echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

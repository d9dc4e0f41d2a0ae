#!/usr/bin/env bash
# Builds the Debian package of the program: a plain Release build with Debian's hardening
# flags, then CPack. Prints the path of the .deb; install it with
#   sudo apt install ./build/package/artnet-setup_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh package
build=build/package
# The flags every Debian package is built with: stack protector, fortified C library,
# read-only relocations.
eval "$(dpkg-buildflags --export=sh)"
rm -rf "$build/_CPack_Packages"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DARTNET_PACKAGING=ON \
  -DARTNET_BUILD_TESTS=OFF -DARTNET_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" 2>&1 | tee "$build/build.log"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/artnet-setup_*.deb

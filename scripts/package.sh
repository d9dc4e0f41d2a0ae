#!/usr/bin/env bash
# Builds the Debian package of the program: a plain Release build with Debian's hardening
# flags, then CPack. Prints the path of the .deb; install it, as root, with
#   apt install ./build/package/artnet-setup_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh package
build=build/package
# Debian's hardening flags, all of them: stack protector, fortified C library (a
# preprocessor flag, CPPFLAGS), position-independent code, and relocations made read-only
# before the program starts (relro with now). The defaults leave out "now": the program
# reads datagrams from any sender, so the table of addresses it calls through is worth
# making read-only at start-up, not just its first part.
# CMake reads CFLAGS, CXXFLAGS and LDFLAGS from the environment, never CPPFLAGS, and only
# when it first configures a build folder; so the flags are given to it here, every time.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
rm -rf "$build/_CPack_Packages"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DARTNET_PACKAGING=ON \
  -DARTNET_BUILD_TESTS=OFF -DARTNET_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build "$build" -j "$(nproc)" 2>&1 | tee "$build/build.log"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/artnet-setup_*.deb

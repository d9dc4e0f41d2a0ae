#!/usr/bin/env bash
# Builds the Debian package and checks it as a packager would: its file list, the desktop
# entry, the AppStream metainfo, lintian, and the programs run from the unpacked package.
# The package build is also the plain Release build of the project: it must not warn.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/package.sh >/dev/null
deb="$(ls build/package/artnet-setup_*.deb)"
fail() {
  echo "check-package: $*" >&2
  exit 1
}

if grep -n "warning:" build/package/build.log; then
  fail "the plain Release build warns"
fi

expected="usr/bin/artnet-node-sim
usr/bin/artnet-setup
usr/lib/sysctl.d/60-artnet-setup.conf
usr/share/applications/artnet-setup.desktop
usr/share/doc/artnet-setup/changelog.gz
usr/share/doc/artnet-setup/copyright
usr/share/icons/hicolor/128x128/apps/artnet-setup.png
usr/share/icons/hicolor/16x16/apps/artnet-setup.png
usr/share/icons/hicolor/24x24/apps/artnet-setup.png
usr/share/icons/hicolor/256x256/apps/artnet-setup.png
usr/share/icons/hicolor/32x32/apps/artnet-setup.png
usr/share/icons/hicolor/48x48/apps/artnet-setup.png
usr/share/icons/hicolor/64x64/apps/artnet-setup.png
usr/share/icons/hicolor/scalable/apps/artnet-setup.svg
usr/share/man/man1/artnet-node-sim.1.gz
usr/share/man/man1/artnet-setup.1.gz
usr/share/metainfo/com.korva.ArtnetSetup.metainfo.xml"
files="$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)"
[ "$files" = "$expected" ] || fail "unexpected file list:"$'\n'"$(diff <(echo "$expected") <(echo "$files"))"

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/artnet-setup.desktop"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/com.korva.ArtnetSetup.metainfo.xml" \
  >/dev/null
# lintian's errors fail the check, and so does a program built without one of Debian's
# hardening flags (lintian tells that only among its informational tags, -I); the rest of
# its warnings and notes are printed for a person to read.
lintian_report="$(lintian -I "$deb" 2>&1 | grep -v 'running with root privileges' || true)"
[ -z "$lintian_report" ] || echo "$lintian_report"
if grep -q '^E:' <<<"$lintian_report"; then
  fail "lintian found errors"
fi
if grep -qE ' hardening-no-(fortify-functions|bindnow|relro|pie) ' <<<"$lintian_report"; then
  fail "a program of the package lacks a hardening flag"
fi

# The unpacked programs answer without a display and without a network.
env -i PATH=/usr/bin:/bin "$unpacked/usr/bin/artnet-setup" --version | grep -q "$(sed -n \
  's/^project(artnet_setup VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ||
  fail "artnet-setup --version does not give the project's version"
"$unpacked/usr/bin/artnet-node-sim" --help | grep -q -- "--at" || fail "artnet-node-sim --help"
echo "package checked: $deb"

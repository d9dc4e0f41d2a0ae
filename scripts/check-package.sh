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
usr/bin/artnet-setup-cli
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
usr/share/man/man1/artnet-setup-cli.1.gz
usr/share/man/man1/artnet-setup.1.gz
usr/share/metainfo/com.korva.ArtnetSetup.metainfo.xml"
files="$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)"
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

# The man pages read the same without a UTF-8 locale, where man formats for ASCII: troff
# finds every character it is given, and every Chinese word of a page comes through
# whenever the output can carry it (man -E UTF-8).
man_in_c_locale() {
  env -i PATH=/usr/bin:/bin LANG=C MANWIDTH=80 MAN_KEEP_FORMATTING=1 man --warnings "$@"
}
for page in "$unpacked"/usr/share/man/man1/*.1.gz; do
  name="$(basename "$page")"
  for output in "" "-E UTF-8"; do
    # shellcheck disable=SC2086 # no option, or an option and its value
    complaints="$(man_in_c_locale $output -l "$page" 2>&1 >/dev/null)"
    [ -z "$complaints" ] || fail "man${output:+ $output} $name in the C locale:"$'\n'"$complaints"
  done
  # Bold and underlined letters come as overstrikes: keep the letter.
  shown="$(man_in_c_locale -E UTF-8 -l "$page" | perl -CSD -pe 's/.\x08//g')"
  for word in $(zcat "$page" | perl -CSD -ne 'print "$&\n" while /\p{Han}+/g'); do
    grep -qF "$word" <<<"$shown" || fail "man -E UTF-8 $name in the C locale drops $word"
  done
done

# The unpacked programs answer without a display and without a network.
env -i PATH=/usr/bin:/bin "$unpacked/usr/bin/artnet-setup" --version | grep -q "$(sed -n \
  's/^project(artnet_setup VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ||
  fail "artnet-setup --version does not give the project's version"
"$unpacked/usr/bin/artnet-node-sim" --help | grep -q -- "--at" || fail "artnet-node-sim --help"
env -i PATH=/usr/bin:/bin "$unpacked/usr/bin/artnet-setup-cli" --help | grep -q -- "discover" ||
  fail "artnet-setup-cli --help"
echo "package checked: $deb"

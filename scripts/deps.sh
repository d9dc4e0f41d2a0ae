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
  packages+=(iproute2 util-linux tshark clang libclang-rt-14-dev llvm-14 ola)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# The ola package starts its daemon olad as a service at once and at every boot, with every
# plugin on: it would send Art-Net on the machine's own network and hold port 6454. The
# tests start olad themselves, inside their lab, so the service is switched off before the
# package comes, with the switch its start script reads (an empty DAEMON_ARGS starts
# nothing). An /etc/default/ola already there is left as it is.
keep_olad_service_off() {
  [[ " ${missing[*]} " == *" ola "* && ! -e /etc/default/ola ]] || return 0
  printf '%s\n' "# Written by artnet-setup's scripts/deps.sh: olad is not started as a service." \
    "# Its tests start olad themselves, inside a private network namespace." \
    'DAEMON_ARGS=""' >/etc/default/ola
}

if [ "$(id -u)" -eq 0 ]; then
  keep_olad_service_off
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
  # A fresh Debian has no sudo unless it was asked for at installation: root runs the lines.
  echo "Some packages are missing. Install them as root (su -, or sudo where it is set up):" >&2
  if [[ " ${missing[*]} " == *" ola "* ]]; then
    # First keep the service the ola package starts (olad, which sends Art-Net) off.
    echo "  echo 'DAEMON_ARGS=\"\"' > /etc/default/ola" >&2
  fi
  echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

#!/usr/bin/env bash
# tools/netlab on a machine without /etc/hosts (and without /etc/nsswitch.conf too, as in a
# bare chroot): the lab still names its hosts from its own file, and the /etc it was started
# with stays as it was. The machine's /etc is not touched: each case runs in a private mount
# namespace whose /etc is a tmpfs of links to the machine's files, less those it hides.
#   NetlabWithoutEtcHostsTest.sh PATH-OF-NETLAB
set -euo pipefail

if [[ "$1" != __hidden ]]; then
  netlab="$(readlink -f "$1")"
  unshare_options=(--mount --propagation private)
  [[ "$(id -u)" -eq 0 ]] || unshare_options+=(--map-root-user)
  # The mount point of the namespace's tmpfs; empty again once the namespace is gone.
  scratch="$(mktemp -d)"
  trap 'rmdir "$scratch"' EXIT
  failures=0
  for hidden in "hosts" "hosts nsswitch.conf"; do
    unshare "${unshare_options[@]}" -- "$BASH" "$0" __hidden "$netlab" "$scratch" "$hidden" ||
      failures=$((failures + 1))
  done
  exit "$failures"
fi

# In the private mount namespace: hide the files, run a lab, look.
netlab="$2"
scratch="$3"
read -ra hidden <<<"$4"
mount -t tmpfs tmpfs "$scratch"
mkdir "$scratch/machine" "$scratch/etc"
mount --rbind /etc "$scratch/machine"
shopt -s dotglob
for entry in /etc/*; do
  name="${entry##*/}"
  [[ " ${hidden[*]} " != *" $name "* ]] || continue
  if [[ -L "$entry" ]]; then
    cp -P "$entry" "$scratch/etc/$name"
  else
    ln -s "$scratch/machine/$name" "$scratch/etc/$name"
  fi
done
mount --bind "$scratch/etc" /etc

status=0
complain() {
  echo "without ${hidden[*]}: $*" >&2
  status=1
}
for file in "${hidden[@]}"; do
  [[ ! -e "/etc/$file" ]] || complain "/etc/$file is not hidden"
done
names="$("$BASH" "$netlab" run -- getent hosts node-10 2>&1)" ||
  complain "the lab did not run: $names"
grep -q '^10\.0\.0\.100 *node-10$' <<<"$names" || complain "node-10 is not named: $names"
for file in "${hidden[@]}"; do
  [[ ! -e "/etc/$file" ]] || complain "the lab made /etc/$file outside its own namespace"
done
exit "$status"

#!/usr/bin/env bash
# Runs a command in a new, empty network namespace (only a loopback interface, no route
# out), as root or, where the kernel allows it, as an ordinary user. Fails rather than run
# the command in the machine's own network.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }

if [ "$(id -u)" -eq 0 ]; then
  exec unshare --net -- sh -c 'ip link set lo up && exec "$@"' sh "$@"
else
  exec unshare --map-root-user --net -- sh -c 'ip link set lo up && exec "$@"' sh "$@"
fi

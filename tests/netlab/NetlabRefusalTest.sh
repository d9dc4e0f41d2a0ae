#!/usr/bin/env bash
# What tools/netlab says when it cannot make a lab: each way it tried with unshare's own
# words, and, where / is not a mount point (a chroot entered without one), what to do about
# it. unshare and mountpoint are stubs here: nothing is unshared and the machine's own
# namespaces do not matter.
#   NetlabRefusalTest.sh PATH-OF-NETLAB
set -euo pipefail
netlab="$1"
stubs="$(mktemp -d)"
trap 'rm -rf "$stubs"' EXIT

# unshare fails with the words the case gives for the way it is asked (the options first).
cat >"$stubs/unshare" <<'STUB'
#!/bin/sh
case "$1" in
  -nm) printf '%s' "$AS_ROOT" >&2 ;;
  -rnm) printf '%s' "$AS_USER" >&2 ;;
esac
exit 1
STUB
cat >"$stubs/mountpoint" <<'STUB'
#!/bin/sh
exit "$ROOT_MOUNT_STATUS"
STUB
chmod +x "$stubs/unshare" "$stubs/mountpoint"

failures=0
complain() {
  echo "$*" >&2
  failures=$((failures + 1))
}

# A case: its name, what 'unshare -nm' and 'unshare -rnm' say, mountpoint's status for /,
# then the lines the refusal must hold ("!" first: must not hold).
refusal() {
  local name="$1" status=0 output line
  output="$(PATH="$stubs:$PATH" AS_ROOT="$2" AS_USER="$3" ROOT_MOUNT_STATUS="$4" \
    "$BASH" "$netlab" run -- touch "$stubs/ran" 2>&1)" || status=$?
  shift 4
  [[ $status -eq 125 ]] || complain "$name: exit status $status, not 125"
  [[ ! -e "$stubs/ran" ]] || complain "$name: the command ran"
  for line in "$@"; do
    if [[ "$line" == !* ]]; then
      ! grep -qF -- "${line#!}" <<<"$output" || complain "$name: says '${line#!}':"$'\n'"$output"
    else
      grep -qF -- "$line" <<<"$output" || complain "$name: lacks '$line':"$'\n'"$output"
    fi
  done
}

refusal "a chroot whose root is not a mount point" \
  "unshare: cannot change root filesystem propagation: Invalid argument" \
  "unshare: unshare failed: Operation not permitted" 32 \
  "'unshare -nm' failed: unshare: cannot change root filesystem propagation: Invalid argument" \
  "'unshare -rnm' failed: unshare: unshare failed: Operation not permitted" \
  "/ is not a mount point here" "mount --rbind DIR DIR"

refusal "an ordinary user where user namespaces are off" \
  "unshare: unshare failed: Operation not permitted" \
  "unshare: write failed /proc/self/uid_map: Operation not permitted" 0 \
  "'unshare -nm' failed: unshare: unshare failed: Operation not permitted" \
  "'unshare -rnm' failed: unshare: write failed /proc/self/uid_map: Operation not permitted" \
  "!not a mount point"

refusal "unshare failing without a word" "" "" 0 \
  "'unshare -nm' failed: without a message" "'unshare -rnm' failed: without a message"

[[ $failures -eq 0 ]]

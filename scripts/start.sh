#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it; arguments go to the program
# (scripts/start.sh --demo: against a simulated controller, no network used).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target artnet-setup -j "$(nproc)"
exec build/default/src/app/artnet-setup "$@"

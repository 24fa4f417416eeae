#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, with no display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
TESSALY_WERROR="${TESSALY_WERROR:-ON}" "$root/scripts/build.sh"
build="${TESSALY_BUILD_DIR:-$root/build}"
unset DISPLAY
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --timeout 300 -j"$(nproc)"

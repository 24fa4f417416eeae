#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, with no display.
# Tests build unoptimised into their own folder (build-test/), which compiles about twice as fast.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
export TESSALY_BUILD_DIR="${TESSALY_BUILD_DIR:-$root/build-test}"
export TESSALY_BUILD_TYPE="${TESSALY_BUILD_TYPE:-Debug}"
TESSALY_WERROR="${TESSALY_WERROR:-ON}" "$root/scripts/build.sh"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$TESSALY_BUILD_DIR" --output-on-failure --timeout 300 -j"$(nproc)"

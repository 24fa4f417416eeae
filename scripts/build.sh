#!/usr/bin/env bash
# Configures and builds the project into build/ (or $TESSALY_BUILD_DIR): every target, or only those
# TESSALY_BUILD_TARGETS names (separated by spaces), with TESSALY_BUILD_JOBS jobs (default one a
# core). TESSALY_SANITIZE=ON instruments it with AddressSanitizer and UndefinedBehaviorSanitizer
# (give it a folder of its own).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TESSALY_BUILD_DIR:-$root/build}"
type="${TESSALY_BUILD_TYPE:-RelWithDebInfo}"
sanitize="${TESSALY_SANITIZE:-OFF}"
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
# Warnings as errors only when TESSALY_WERROR says so (the tests do); otherwise a folder keeps the
# setting it has, so that the main job after the tests recompiles nothing.
werror=()
if [ -n "${TESSALY_WERROR:-}" ]; then werror=(-DTESSALY_WERROR="$TESSALY_WERROR"); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="$type" "${werror[@]}" \
    -DTESSALY_SANITIZE="$sanitize"
else
  cmake -S "$root" -B "$build" "${werror[@]}" -DTESSALY_SANITIZE="$sanitize" >/dev/null
fi
targets=()
for target in ${TESSALY_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j"${TESSALY_BUILD_JOBS:-$(nproc)}" "${targets[@]}"

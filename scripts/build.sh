#!/usr/bin/env bash
# Configures and builds the project into build/ (or $TESSALY_BUILD_DIR): every target, or only those
# TESSALY_BUILD_TARGETS names (separated by spaces). TESSALY_SANITIZE=ON instruments it with
# AddressSanitizer and UndefinedBehaviorSanitizer (give it a folder of its own).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TESSALY_BUILD_DIR:-$root/build}"
type="${TESSALY_BUILD_TYPE:-RelWithDebInfo}"
werror="${TESSALY_WERROR:-OFF}"
sanitize="${TESSALY_SANITIZE:-OFF}"
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="$type" -DTESSALY_WERROR="$werror" \
    -DTESSALY_SANITIZE="$sanitize"
else
  cmake -S "$root" -B "$build" -DTESSALY_WERROR="$werror" -DTESSALY_SANITIZE="$sanitize" >/dev/null
fi
targets=()
for target in ${TESSALY_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"

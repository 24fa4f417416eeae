#!/usr/bin/env bash
# Builds one fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/ (or $TESSALY_FUZZ_BUILD_DIR) and runs it with libFuzzer for a while.
#
#   scripts/fuzz.sh TARGET [SECONDS]      (default 600 seconds)
#
# Targets: csv_list xls_snapshot pcblib_text parameter_text csv_calculation (tests/fuzz/).
# It starts from the committed corpus, tests/fuzz/corpus/TARGET, and keeps what it finds new in
# build-fuzz/corpus/TARGET. A crash or a broken property stops it and leaves the input in
# build-fuzz/crashes/TARGET/: mend the fault, then commit the input to tests/fuzz/crashes/TARGET/,
# where the replay test (ctest -R fuzz_replay) keeps running it with the normal build.
# Needs clang and its libFuzzer runtime; installs them when missing (the normal build does not).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets="csv_list xls_snapshot pcblib_text parameter_text csv_calculation"
target="${1:-}"
seconds="${2:-600}"
if [ -z "$target" ] || [[ " $targets " != *" $target "* ]]; then
  echo "usage: scripts/fuzz.sh TARGET [SECONDS]   (TARGET: $targets)" >&2
  exit 2
fi
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "scripts/fuzz.sh: SECONDS must be a whole number, not \"$seconds\"" >&2
  exit 2
fi

"$root/scripts/install-deps.sh" >/dev/null
if ! command -v clang++ >/dev/null 2>&1 || ! dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null | grep -q "install ok installed"; then
  echo "Installing clang and its libFuzzer runtime"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi

build="${TESSALY_FUZZ_BUILD_DIR:-$root/build-fuzz}"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link -fno-omit-frame-pointer"
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DTESSALY_WERROR=OFF -DTESSALY_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"${TESSALY_FUZZ_JOBS:-4}" --target "fuzz_$target"

corpus="$build/corpus/$target"
crashes="$build/crashes/$target"
mkdir -p "$corpus" "$crashes"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen LC_ALL=C
unset DISPLAY WAYLAND_DISPLAY
# New inputs go to the first folder; the committed corpus is read only.
exec "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" "$root/tests/fuzz/corpus/$target"

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, with no display.
# The tests run on the build that ships: the main job's optimised build in build/ (scripts/run.sh
# builds the same folder the same way), so that what the optimiser makes of the code is tested.
# Then the core, report, batch and host tests and SOIC's run once more, built with AddressSanitizer
# and UndefinedBehaviorSanitizer into build-asan/ (or $TESSALY_SANITIZE_BUILD_DIR): the first fault
# in memory use, the first undefined behaviour and any leak of our own fail their test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
export TESSALY_BUILD_DIR="${TESSALY_BUILD_DIR:-$root/build}"
TESSALY_WERROR="${TESSALY_WERROR:-ON}" TESSALY_SANITIZE=OFF "$root/scripts/build.sh"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$TESSALY_BUILD_DIR" --output-on-failure --timeout 300 -j"$(nproc)"

# ctest runs each test on its own; every test program runs once more whole, its tests in a shuffled
# order, so that no test passes only on what another left behind. The seed comes from the clock
# and is printed with a failure; TESSALY_SHUFFLE_SEED repeats one.
whole="$(mktemp -d)"
trap 'rm -rf "$whole"' EXIT
ls "$TESSALY_BUILD_DIR"/bin/test_* | LC_ALL=C xargs -P"$(nproc)" -I{} sh -c \
  'timeout 1200 "$1" --gtest_shuffle --gtest_random_seed="$2" > "$3/$(basename "$1").log" 2>&1 || echo "$1"' \
  _ {} "${TESSALY_SHUFFLE_SEED:-0}" "$whole" > "$whole/failed"
if [ -s "$whole/failed" ]; then
  while read -r program; do
    log="$whole/$(basename "$program").log"
    echo "== $program, whole and shuffled:"
    grep -m1 "Randomizing tests' orders" "$log" || true
    if grep -q "Failure$" "$log"; then grep -A6 "Failure$" "$log" | head -n 60; else tail -n 40 "$log"; fi
    grep "^\[  FAILED  \] [A-Za-z]" "$log" | sort -u || true
  done < "$whole/failed"
  exit 1
fi

# The programs are run as they build (to list their tests), so the options hold from the build on.
# Leaks in the system's libraries are known by name in the suppressions file; none of ours is.
# The .xls reader's child caps its memory and counts on an allocation past the cap failing, not on
# the program stopping. The tests of the host's peak memory are left out: instrumented, the host alone
# takes more than the limit one checks, and holds what it frees for a while, which the other's
# comparison does not allow for; and so are the runs of programs without /proc (the tests named
# WithoutProc...): the leak checker reads the process's threads there and stops the program without it.
# Warnings stay warnings: instrumented, GCC 12 warns of uninitialised values inside std::regex that are not.
sanitized="test_base test_host_files test_core_host test_core test_reports test_batch_controllers test_batch test_host
           test_family_soic test_family_soic_pages"
unmeasurable="^(BatchProgramTest\.AnOversizedWorkbookIsRefusedInLittleMemory|BatchProgramTest\.AWindows1252ListIsRefusedInTheMemoryOfAnAsciiOne|[A-Za-z]+\.WithoutProc[A-Za-z]*)\$"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$root/tests/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
TESSALY_BUILD_DIR="${TESSALY_SANITIZE_BUILD_DIR:-$root/build-asan}" TESSALY_SANITIZE=ON TESSALY_WERROR=OFF \
  TESSALY_BUILD_TARGETS="$sanitized" "$root/scripts/build.sh"
labels="$(echo $sanitized | tr ' ' '|')"
ctest --test-dir "${TESSALY_SANITIZE_BUILD_DIR:-$root/build-asan}" -L "^($labels)\$" -E "$unmeasurable" \
  --output-on-failure --timeout 300 -j"$(nproc)"

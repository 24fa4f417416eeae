#!/usr/bin/env bash
# Times the batch as users run it: `tessaly-host BatchPCBLibCreate` on generated package lists, with
# the report, pinned to one core, best of three runs; prints a table of wall time, microseconds per
# footprint and peak memory. Builds tessaly-host, the plug-in and the list generator (bench_batch)
# into build/ (or $TESSALY_BUILD_DIR) first.
#
#   scripts/bench.sh                 # every case
#   scripts/bench.sh soic-10000 empty   # some cases (names as in the table)
#
# TESSALY_BENCH_CPU: the core (default 2); TESSALY_BENCH_HOST: another tessaly-host to time (its
# plug-in beside it) on the same lists; TESSALY_BENCH_RUNS: runs per case (default 3).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TESSALY_BUILD_DIR:-$root/build}"
cpu="${TESSALY_BENCH_CPU:-2}"
runs="${TESSALY_BENCH_RUNS:-3}"

TESSALY_BUILD_DIR="$build" TESSALY_BUILD_TARGETS="tessaly-host tessaly bench_batch" \
  "$root/scripts/build.sh" >/dev/null
host="${TESSALY_BENCH_HOST:-$build/bin/tessaly-host}"

# name, family as bench_batch --lists takes it, rows
cases=(
  "soic-1000 soic 1000"
  "soic-10000 soic 10000"
  "soic-100000 soic 100000"
  "qfp-10000 qfp 10000"
  "qfn-10000 qfn 10000"
  "chip-10000 chip 10000"
  "dip-10000 dip 10000"
  "bga16-10000 bga16 10000"
  "bga30-10000 bga30 10000"
  "empty soic 0"
)
wanted=("$@")

work="$(mktemp -d "${TMPDIR:-/tmp}/tessaly-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export TESSALY_CONFIG_DIR="$work/config"

selected() {
  [ ${#wanted[@]} -eq 0 ] && return 0
  local w
  for w in "${wanted[@]}"; do [ "$w" = "$1" ] && return 0; done
  return 1
}

printf '| list | rows | footprints | wall (s) | µs a footprint | peak (MB) |\n'
printf '|---|---:|---:|---:|---:|---:|\n'
for entry in "${cases[@]}"; do
  read -r name family rows <<<"$entry"
  selected "$name" || continue
  lists="$work/$name"
  mkdir -p "$lists"
  if [ "$rows" -eq 0 ]; then
    # A list with its family and field names and no package.
    printf 'SOIC\nFootprintName,PinCount,Pitch\n' >"$lists/empty.csv"
  else
    "$build/bin/bench_batch" --lists "$rows" "$lists" "$family" >/dev/null
  fi
  best="" peak="" footprints=0
  for ((run = 0; run < runs; ++run)); do
    out="$work/out"
    rm -rf "$out"
    start=$(date +%s%N)
    # An empty list writes no footprint and the command fails, as it should: time it all the same.
    taskset -c "$cpu" /usr/bin/time -f '%M' -o "$work/time" "$host" BatchPCBLibCreate \
      "FileName=$lists/|OutputFolder=$out|OpenReport=False" >"$work/console" 2>&1 || true
    end=$(date +%s%N)
    wall=$(((end - start) / 1000))
    kib=$(tail -n 1 "$work/time")
    if [ -z "$best" ] || [ "$wall" -lt "$best" ]; then best=$wall; fi
    if [ -z "$peak" ] || [ "$kib" -gt "$peak" ]; then peak=$kib; fi
    footprints=$(sed -n 's/.*Batch: \([0-9]*\) footprint(s) written.*/\1/p' "$work/console" | tail -n 1)
    footprints=${footprints:-0}
  done
  rm -rf "$lists" "$work/out"
  per="-"
  if [ "$footprints" -gt 0 ]; then per=$(awk -v t="$best" -v n="$footprints" 'BEGIN { printf "%.1f", t / n }'); fi
  printf '| %s | %s | %s | %s | %s | %s |\n' "$name" "$rows" "$footprints" \
    "$(awk -v t="$best" 'BEGIN { printf "%.3f", t / 1e6 }')" "$per" \
    "$(awk -v k="$peak" 'BEGIN { printf "%.0f", k / 1024 }')"
done

#!/usr/bin/env bash
# Times the batch as users run it: `tessaly-host BatchPCBLibCreate` on package lists, with the report,
# pinned to one core. Builds tessaly-host, the plug-in and the list generator (bench_batch) into build/
# (or $TESSALY_BUILD_DIR) first, unless TESSALY_BENCH_HOST names the host to time: then it builds
# nothing, and the generated lists need a bench_batch built before. A list name it does not know is
# refused (exit status 2) with the names it knows; so are an --against that is neither an executable
# file nor a commit git can read, and a TESSALY_BENCH_HOST that is no executable file, before
# anything is built or timed.
#
#   scripts/bench.sh                          # every list: best of three runs, wall time, peak memory
#   scripts/bench.sh soic-10000 empty         # some lists (names as in the table)
#   scripts/bench.sh --against 2c887c4 [...]  # this build paired with another commit's, CPU time
#   scripts/bench.sh --against /other/bin/tessaly-host [...]
#
# The lists: generated ones (bench_batch --lists), and every example list repeated ("soic.csv x
# 10000"), each row given a name of its own so that every row makes its footprint (rows that share a
# name map to the first footprint of it, which would leave most of the drawing untimed).
#
# --against pairs this build with another tessaly-host in one sitting: for each list, runs of the two
# alternate, TESSALY_BENCH_PAIRS times (default 5), one pair starting with this build and the next
# with the other, and the table gives each one's median CPU time (user + system), the minimum,
# median and maximum of the per-pair ratios of CPU time, and the median of those of user time alone.
# The two runs of every pair must write as many footprints and end with the same exit status: on a
# difference the script names the list and both builds' results and stops, with status 1.
# A commit is built once into a worktree of its own under $TESSALY_BENCH_WORK (default
# ~/.cache/tessaly-bench), with this build's type and without tests; a host given by path is used as
# it is (its plug-in beside it).
#
# Every table row ends with the load average (one minute) as the list's runs ended: figures taken
# under load are not to be compared with those taken on an idle machine.
#
# TESSALY_BENCH_CPU: the core (default 2); TESSALY_BENCH_HOST: another tessaly-host to time alone on
# the same lists; TESSALY_BENCH_RUNS: runs per list without --against (default 3);
# TESSALY_BENCH_REPORT: on (the default), off (the batch's "ReportEnabled=False") or both (each list
# twice, a row for each); TESSALY_BENCH_JOBS: the cores the builds use, this one's and the other
# commit's (default all).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TESSALY_BUILD_DIR:-$root/build}"
cpu="${TESSALY_BENCH_CPU:-2}"
runs="${TESSALY_BENCH_RUNS:-3}"
pairs="${TESSALY_BENCH_PAIRS:-5}"
jobs="${TESSALY_BENCH_JOBS:-$(nproc)}"
case "${TESSALY_BENCH_REPORT:-on}" in
  on) reports=(on) ;;
  off) reports=(off) ;;
  both) reports=(on off) ;;
  *) echo "bench.sh: TESSALY_BENCH_REPORT is on, off or both" >&2; exit 2 ;;
esac

against=""
if [ "${1:-}" = "--against" ]; then
  [ $# -ge 2 ] || { echo "bench.sh: --against needs a commit or a tessaly-host" >&2; exit 2; }
  against="$2"
  shift 2
fi
wanted=("$@")

# A host to time is an executable file; refused, like an --against that is neither such a file nor
# a commit git can read, before anything is built or run.
host_file_or_refuse() {
  if [ ! -e "$2" ]; then
    echo "bench.sh: $1 \"$2\": no such file" >&2
    exit 2
  fi
  if [ ! -f "$2" ] || [ ! -x "$2" ]; then
    echo "bench.sh: $1 \"$2\" is not an executable file" >&2
    exit 2
  fi
}
if [ -n "${TESSALY_BENCH_HOST:-}" ]; then host_file_or_refuse TESSALY_BENCH_HOST "$TESSALY_BENCH_HOST"; fi
against_sha=""
if [ -n "$against" ]; then
  if [ -e "$against" ]; then
    host_file_or_refuse --against "$against"
  elif ! against_sha="$(git -C "$root" rev-parse --verify --quiet "$against^{commit}")"; then
    echo "bench.sh: --against \"$against\" is neither a tessaly-host file nor a commit git can read" >&2
    exit 2
  fi
fi

# The tessaly-host of Against: the file itself, or the commit's, built once into its own worktree.
other_host() {
  local tree type
  if [ -z "$against_sha" ]; then
    echo "$1"
    return
  fi
  tree="${TESSALY_BENCH_WORK:-${XDG_CACHE_HOME:-$HOME/.cache}/tessaly-bench}/$against_sha"
  if [ ! -x "$tree/build/bin/tessaly-host" ]; then
    if [ ! -d "$tree" ]; then
      mkdir -p "$(dirname "$tree")"
      git -C "$root" worktree add --detach "$tree" "$against_sha" >&2
    fi
    type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
    cmake -S "$tree" -B "$tree/build" -DCMAKE_BUILD_TYPE="${type:-RelWithDebInfo}" \
      -DTESSALY_BUILD_TESTS=OFF -DTESSALY_BUILD_BENCH=OFF >&2
    cmake --build "$tree/build" -j"$jobs" --target tessaly-host tessaly >&2
  fi
  echo "$tree/build/bin/tessaly-host"
}
# name, where its rows come from (a family as bench_batch --lists takes it, or example:<list>), rows
cases=(
  "soic-1000 soic 1000"
  "soic-10000 soic 10000"
  "soic-100000 soic 100000"
  "soicvaried-10000 soicvaried 10000"
  "qfp-10000 qfp 10000"
  "qfn-10000 qfn 10000"
  "chip-10000 chip 10000"
  "dip-10000 dip 10000"
  "bga16-10000 bga16 10000"
  "bga30-10000 bga30 10000"
  "soic.csv-10000 example:soic 10000"
  "soic.csv-100000 example:soic 100000"
  "qfn.csv-10000 example:qfn 10000"
  "qfp.csv-3000 example:qfp 3000"
  "bga.csv-2000 example:bga 2000"
  "bqfp.csv-2000 example:bqfp 2000"
  "empty soic 0"
)
# Every other example list at 10,000 rows, but CAN and CAN-FM at 3,000 and 2,000: a build paired
# with --against may take seconds a thousand rows of these, and fewer keep such a pairing short.
declare -A example_rows=([can]=3000 [canfm]=2000)
for list in "$root"/examples/csv/*.csv; do
  stem="$(basename "$list" .csv)"
  case " ${cases[*]} " in *" example:$stem "*) continue ;; esac
  rows="${example_rows[$stem]:-10000}"
  cases+=("$stem.csv-$rows example:$stem $rows")
done

selected() {
  [ ${#wanted[@]} -eq 0 ] && return 0
  local w
  for w in "${wanted[@]}"; do [ "$w" = "$1" ] && return 0; done
  return 1
}

# A name of no list is refused before anything is built or run.
names=()
for entry in "${cases[@]}"; do names+=("${entry%% *}"); done
for w in "${wanted[@]}"; do
  known=0
  for name in "${names[@]}"; do [ "$w" = "$name" ] && known=1; done
  if [ "$known" -eq 0 ]; then
    echo "bench.sh: no list \"$w\"; the lists are: ${names[*]}" >&2
    exit 2
  fi
done

# This build is made only where its tessaly-host is timed: with TESSALY_BENCH_HOST (and --against a
# file) nothing is built, and generated lists take the list generator already in the build.
if [ -z "${TESSALY_BENCH_HOST:-}" ]; then
  TESSALY_BUILD_DIR="$build" TESSALY_BUILD_JOBS="$jobs" TESSALY_BUILD_TARGETS="tessaly-host tessaly bench_batch" \
    "$root/scripts/build.sh" >/dev/null
else
  generated=()
  for entry in "${cases[@]}"; do
    read -r name source rows <<<"$entry"
    if [[ "$source" != example:* ]] && [ "$rows" -gt 0 ] && selected "$name"; then generated+=("$name"); fi
  done
  if [ ${#generated[@]} -gt 0 ] && [ ! -x "$build/bin/bench_batch" ]; then
    echo "bench.sh: $build/bin/bench_batch, which makes the lists ${generated[*]}, is not built;" \
      "build it (TESSALY_BUILD_TARGETS=bench_batch scripts/build.sh) or name example lists only" >&2
    exit 2
  fi
fi
host="${TESSALY_BENCH_HOST:-$build/bin/tessaly-host}"
other=""
if [ -n "$against" ]; then other="$(other_host "$against")"; fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tessaly-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export TESSALY_CONFIG_DIR="$work/config"

# The rows of examples/csv/<Stem>.csv repeated into Folder up to Rows rows, in lists of 25,000, each
# row named "<Stem>-R<n>" in its first column, the footprint name's in every example list.
repeat_example() {
  awk -v rows="$2" -v per=25000 -v folder="$3" -v stem="$1" '
    NR == 1 { family = $0; next }
    NR == 2 { header = $0; next }
    /[^[:space:],]/ { body[++n] = $0 }
    END {
      for (i = 0; i < rows; ++i) {
        if (i % per == 0) {
          if (file != "") close(file)
          file = sprintf("%s/%s-%d.csv", folder, stem, i / per + 1)
          print family > file
          print header > file
        }
        line = body[i % n + 1]
        sub(/^[^,]*/, stem "-R" i, line)
        print line > file
      }
    }' "$root/examples/csv/$1.csv"
}

# Writes the lists of a case into Folder.
write_lists() {
  local source="$1" rows="$2" folder="$3"
  mkdir -p "$folder"
  if [ "$rows" -eq 0 ]; then
    # A list with its family and field names and no package.
    printf 'SOIC\nFootprintName,PinCount,Pitch\n' >"$folder/empty.csv"
  elif [[ "$source" == example:* ]]; then
    repeat_example "${source#example:}" "$rows" "$folder"
  else
    "$build/bin/bench_batch" --lists "$rows" "$folder" "$source" >/dev/null
  fi
}

# One run of Host over Folder's lists, the report on or off, its console into Console (default
# $work/console): "<wall µs> <peak KiB> <user s> <system s> <footprints> <exit status>".
run_once() {
  local start end footprints status=0 console="${4:-$work/console}"
  local parameters="FileName=$2/|OutputFolder=$work/out|OpenReport=False"
  if [ "$3" = off ]; then parameters+="|ReportEnabled=False"; fi
  rm -rf "$work/out"
  start=$(date +%s%N)
  # An empty list writes no footprint and the command fails, as it should: time it all the same.
  # The shell's own clock of its children tells CPU time to the millisecond, time(1) only to the
  # hundredth.
  {
    TIMEFORMAT='%3U %3S'
    time taskset -c "$cpu" /usr/bin/time -f '%M' -o "$work/time" "$1" BatchPCBLibCreate \
      "$parameters" >"$console" 2>&1 || status=$?
  } 2>"$work/cpu"
  end=$(date +%s%N)
  footprints=$(sed -n 's/.*Batch: \([0-9]*\) footprint(s) written.*/\1/p' "$console" | tail -n 1)
  echo "$(((end - start) / 1000)) $(tail -n 1 "$work/time") $(tail -n 1 "$work/cpu") ${footprints:-0} $status"
}

# Stops the pairing when the two builds' runs of a list did not end alike: a build that refuses rows
# or stops early would look faster. Arguments: list, report, then each build's footprints and exit
# status.
same_outcome() {
  [ "$3" = "$5" ] && [ "$4" = "$6" ] && return 0
  {
    echo "bench.sh: the builds differ on $1 (report $2):"
    echo "  this build:    $3 footprint(s) written, exit status $4 ($host)"
    echo "  against build: $5 footprint(s) written, exit status $6 ($other)"
    echo "This build's console ends:"
    tail -n 5 "$work/console.this"
    echo "The other build's console ends:"
    tail -n 5 "$work/console.that"
  } >&2
  exit 1
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
load() { cut -d ' ' -f 1 /proc/loadavg; }

echo "Load average at the start: $(cut -d ' ' -f 1-3 /proc/loadavg) ($(nproc) cores)"
if [ -n "$other" ]; then
  echo "This build: $host"
  echo "Against:    $other"
  echo "CPU $cpu; $pairs pairs a list, each pair started by the other build than the one before;"
  echo "CPU time is user + system."
  echo
  printf '| list | rows | report | CPU (s), this | CPU (s), against | ratio, CPU | min | max | ratio, user | load |\n'
  printf '|---|---:|---|---:|---:|---:|---:|---:|---:|---:|\n'
else
  echo
  printf '| list | rows | report | footprints | wall (s) | µs a footprint | peak (MB) | load |\n'
  printf '|---|---:|---|---:|---:|---:|---:|---:|\n'
fi
for entry in "${cases[@]}"; do
  read -r name source rows <<<"$entry"
  selected "$name" || continue
  lists="$work/$name"
  write_lists "$source" "$rows" "$lists"
  for report in "${reports[@]}"; do
    if [ -n "$other" ]; then
      : >"$work/this" && : >"$work/that" && : >"$work/ratio" && : >"$work/user"
      for ((pair = 0; pair < pairs; ++pair)); do
        if ((pair % 2 == 0)); then
          read -r _ _ user system made status <<<"$(run_once "$host" "$lists" "$report" "$work/console.this")"
          read -r _ _ other_user other_system other_made other_status \
            <<<"$(run_once "$other" "$lists" "$report" "$work/console.that")"
        else
          read -r _ _ other_user other_system other_made other_status \
            <<<"$(run_once "$other" "$lists" "$report" "$work/console.that")"
          read -r _ _ user system made status <<<"$(run_once "$host" "$lists" "$report" "$work/console.this")"
        fi
        same_outcome "$name" "$report" "$made" "$status" "$other_made" "$other_status"
        awk -v u="$user" -v s="$system" 'BEGIN { print u + s }' >>"$work/this"
        awk -v u="$other_user" -v s="$other_system" 'BEGIN { print u + s }' >>"$work/that"
        awk -v a="$user" -v b="$system" -v c="$other_user" -v d="$other_system" \
          'BEGIN { print (c + d > 0) ? (a + b) / (c + d) : 0 }' >>"$work/ratio"
        awk -v a="$user" -v c="$other_user" 'BEGIN { print (c > 0) ? a / c : 0 }' >>"$work/user"
      done
      printf '| %s | %s | %s | %.2f | %.2f | %.3f | %.3f | %.3f | %.3f | %s |\n' "$name" "$rows" "$report" \
        "$(median <"$work/this")" "$(median <"$work/that")" "$(median <"$work/ratio")" \
        "$(sort -g "$work/ratio" | head -n 1)" "$(sort -g "$work/ratio" | tail -n 1)" \
        "$(median <"$work/user")" "$(load)"
    else
      best="" peak="" footprints=0
      for ((run = 0; run < runs; ++run)); do
        read -r wall kib _ _ footprints _ <<<"$(run_once "$host" "$lists" "$report")"
        if [ -z "$best" ] || [ "$wall" -lt "$best" ]; then best=$wall; fi
        if [ -z "$peak" ] || [ "$kib" -gt "$peak" ]; then peak=$kib; fi
      done
      per="-"
      if [ "$footprints" -gt 0 ]; then per=$(awk -v t="$best" -v n="$footprints" 'BEGIN { printf "%.1f", t / n }'); fi
      printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "$name" "$rows" "$report" "$footprints" \
        "$(awk -v t="$best" 'BEGIN { printf "%.3f", t / 1e6 }')" "$per" \
        "$(awk -v k="$peak" 'BEGIN { printf "%.0f", k / 1024 }')" "$(load)"
    fi
  done
  rm -rf "$lists" "$work/out"
done

#!/usr/bin/env bash
# The main job: installs what is missing, builds, and generates the example package lists'
# footprint libraries and batch report with the plug-in in the substitute host, without a display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The host, the plug-in and the templates beside it: the tests are scripts/test.sh's.
TESSALY_BUILD_TARGETS="tessaly-host tessaly tessaly_batch_templates" "$root/scripts/build.sh"
build="${TESSALY_BUILD_DIR:-$root/build}"
out="${TESSALY_OUTPUT_DIR:-$root/out}"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen
# Each run starts from an empty output folder, so that its report is the only one there; a folder
# given by the caller is never emptied, only added to.
if [ -z "${TESSALY_OUTPUT_DIR:-}" ]; then rm -rf "$out"; fi
mkdir -p "$out"
"$build/bin/tessaly-host" BatchPCBLibCreate \
  "FileName=$root/examples/csv/|OutputFolder=$out|NamingMethod=eNamingMethod_InputFile_FootprintName|OpenReport=False"
echo
echo "Libraries:"
find "$out" -name '*.PcbLib' | sort | sed 's/^/  /'
echo "Report:"
find "$out" -name 'Tessaly - Batch Report *' | sort | sed 's/^/  /'
echo "Print a library with: $build/bin/tessaly-host --show \"$out/soic.PcbLib\""

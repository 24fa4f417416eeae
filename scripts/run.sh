#!/usr/bin/env bash
# The main job: installs what is missing, builds, and runs the plug-in in the substitute host.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${TESSALY_BUILD_DIR:-$root/build}"
unset DISPLAY
export QT_QPA_PLATFORM=offscreen
"$build/bin/tessaly-host" --list

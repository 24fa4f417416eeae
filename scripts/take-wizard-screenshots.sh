#!/usr/bin/env bash
# Takes the wizard's pictures in docs/ (docs/wizard-*.png) again: builds test_wizard and runs its
# screenshot tests on a virtual display of their own, at the wizard's default size. The pictures
# that docs/ holds are replaced; the tests' other shots are left in a temporary folder, named.
#
#   scripts/take-wizard-screenshots.sh [DISPLAY_NUMBER]   (default 99; needs Xvfb)
#
# The build is build/ unless TESSALY_BUILD_DIR names another.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TESSALY_BUILD_DIR:-$root/build}"
display="${1:-99}"
if [ -e "/tmp/.X11-unix/X$display" ]; then
  echo "display :$display is in use; name a free one" >&2
  exit 1
fi
cmake --build "$build" --target test_wizard >/dev/null
shots="$(mktemp -d)"
Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb"' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
# The destination and last pages show the current folder: a neutral one, not the checkout.
(cd /tmp && DISPLAY=":$display" QT_QPA_PLATFORM=xcb TESSALY_WIZARD_SCREENSHOTS="$shots" \
  "$build/bin/test_wizard" --gtest_filter='*Screenshots' >/dev/null)
for shot in "$shots"/*.png; do
  name="$(basename "$shot")"
  if [ -e "$root/docs/$name" ]; then
    mv "$shot" "$root/docs/$name"
    echo "docs/$name"
  fi
done
if compgen -G "$shots/*.png" >/dev/null; then
  echo "not in docs/, left in $shots:" $(cd "$shots" && ls)
else
  rmdir "$shots"
fi

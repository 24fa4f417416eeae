#!/usr/bin/env bash
# Rewrites docs/package-lists.md, the column reference of package lists, from the families
# registered in the plug-in (and their example lists in examples/csv/). Run it after adding or
# changing a family; the test PackageListReferenceTest.DocsPageMatchesTheRegisteredFamilies fails
# until the page is rewritten. Builds the generator into build/ (or $TESSALY_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TESSALY_BUILD_DIR:-$root/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  TESSALY_BUILD_DIR="$build" "$root/scripts/build.sh" >/dev/null
fi
cmake --build "$build" --target tessaly-package-lists >/dev/null
"$build/bin/tessaly-package-lists" "$root/examples/csv" > "$root/docs/package-lists.md.tmp"
mv "$root/docs/package-lists.md.tmp" "$root/docs/package-lists.md"
echo "wrote docs/package-lists.md"

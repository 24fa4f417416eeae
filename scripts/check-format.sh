#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says (clang-format 14), and names
# the ones that are not. Fix them with: clang-format-14 -i FILE...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
format=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 && "$candidate" --version | grep -q "version 14\."; then
    format="$candidate"
    break
  fi
done
if [ -z "$format" ]; then
  echo "check-format: clang-format 14 is not installed" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
# One run over all files; each violation is reported as "FILE:LINE:COLUMN: error: ...".
mapfile -t drifting < <("$format" --dry-run --Werror "${files[@]}" 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*clang-format-violations.*$/\1/p' | sort -u)
if [ "${#drifting[@]}" -gt 0 ]; then
  echo "Not formatted as .clang-format says (fix with: $format -i FILE...):" >&2
  printf '  %s\n' "${drifting[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"

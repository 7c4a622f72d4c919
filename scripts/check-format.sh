#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what the project's .clang-format makes of it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
mapfile -t drifted < <(clang-format --dry-run "${sources[@]}" 2>&1 | sed -n 's/^\([^ :]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ "${#drifted[@]}" -gt 0 ]; then
  echo "Not formatted as .clang-format wants (run clang-format -i on them):" >&2
  printf '  %s\n' "${drifted[@]}" >&2
  clang-format --dry-run --Werror "${drifted[0]}" 2>&1 | head -20 >&2
  exit 1
fi
echo "formatting: ${#sources[@]} files as .clang-format wants them"

#!/usr/bin/env bash
# Installs what building and running need (not what the tests need), builds the program alone
# in build-run/ (no tests, no benchmarks) and runs it; arguments go to the application (for
# example: --convert-test ~/Music/song.mp3 m4a).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh" run
cmake -S "$top" -B "$top/build-run" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$top/build-run"
exec "$top/build-run/app/kelvo-convert" "$@"

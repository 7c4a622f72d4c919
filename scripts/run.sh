#!/usr/bin/env bash
# Installs, builds and runs Kelvo Convert; arguments go to the application
# (for example: --convert-test ~/Music/song.mp3 m4a).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/build.sh"
exec "$top/build/app/kelvo-convert" "$@"

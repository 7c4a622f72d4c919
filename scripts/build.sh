#!/usr/bin/env bash
# Installs everything the project needs (to build, run and test), then configures and builds
# it with its tests and benchmarks in build/. Arguments are passed on to CMake's configure.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$top/build"

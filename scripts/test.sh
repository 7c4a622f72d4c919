#!/usr/bin/env bash
# Installs everything (both lists of scripts/setup.sh), builds and runs every test; then builds
# again with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more
# under them.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
# Line tables only (-g1): enough for every stack trace the tests and sanitizers print, where full
# debug information makes compiling a third slower and linking and the build folder larger.
lines_only="-g1"

"$top/scripts/build.sh" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $lines_only -DNDEBUG"
(cd "$top/build" && ctest --output-on-failure -j "$jobs")

echo "== again under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$top" -B "$top/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVO_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="$lines_only" >/dev/null
cmake --build "$top/build-sanitize"
logs="$top/build-sanitize/sanitizer-logs"
rm -rf "$logs" && mkdir -p "$logs"
# Reports go to files: the test mode's own standard error is silent by design.
export ASAN_OPTIONS="log_path=$logs/asan:exitcode=86:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="log_path=$logs/ubsan:print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
# Code built with the sanitizers runs several times slower: every wait of the tests is
# stretched this much, unless the caller chose a factor.
export KELVO_TEST_TIME_SCALE="${KELVO_TEST_TIME_SCALE:-4}"
(cd "$top/build-sanitize" && ctest --output-on-failure -j "$jobs")
if grep -l -E 'ERROR|runtime error' "$logs"/* 2>/dev/null; then
  echo "Sanitizer reports:"
  grep -l -E 'ERROR|runtime error' "$logs"/* | xargs cat
  exit 1
fi

#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer and
# UndefinedBehaviorSanitizer), checks the benchmarks against their bounds
# (tools/bench.sh, an optimised build of its own, only the gated programs),
# then runs every test, the replay of every fuzz harness's seeds and saved
# inputs among them (fuzz_replay). Fuzzing itself is a command of its own,
# for as long as asked: tools/run-fuzzers.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --tests
# A build that runs out of disk stops deep in the compiler with a message
# about a temporary file; say it plainly before starting. The test and
# benchmark builds take about 3.5 GB together.
free_kb=$(df -Pk . | awk 'NR == 2 { print $4 }')
if [ "${free_kb:-0}" -lt 4000000 ]; then
  echo "test: only $((free_kb / 1024)) MB free on $(df -P . | awk 'NR == 2 { print $6 }'); the builds need about 4 GB" >&2
fi
bash tools/start-cups.sh
# The layering and file-local name rules are checked before the long build.
python3 tools/check-layers.py
python3 tools/check-local-names.py
jobs=$(nproc)
# The benchmarks are built optimised by tools/bench.sh, not here.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRINGPAD_SANITIZE=ON -DRINGPAD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1
cmake --build build/test -j "$jobs"
# The benchmarks run first so that the test runner's summary closes the
# output. A benchmark past its bound fails the run, but only after the
# tests, whose results are worth having either way. No test may run past
# ten minutes (cmake/Ringpad.cmake): a hung one fails instead of holding
# the run.
bench=0
bash tools/bench.sh || bench=$?
(cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600)
if [ "$bench" -ne 0 ]; then
  echo "test: tools/bench.sh failed: a benchmark past its bound or not built (see above)" >&2
  exit "$bench"
fi

#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer and
# UndefinedBehaviorSanitizer), checks the benchmarks against their bounds
# (tools/bench.sh, an optimised build of its own, only the gated programs),
# then runs every test, the replay of every fuzz harness's seeds and saved
# inputs among them (fuzz_replay). Fuzzing itself is a command of its own,
# for as long as asked: tools/run-fuzzers.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each step's wall time is printed when the script ends, however it ends, so
# that a CI log shows where a run's time went.
step_names=()
step_seconds=()
step_started=$SECONDS
step_name=""
begin_step() {
  end_step
  step_name=$1
  step_started=$SECONDS
}
end_step() {
  if [ -n "$step_name" ]; then
    step_names+=("$step_name")
    step_seconds+=($((SECONDS - step_started)))
    step_name=""
  fi
}
print_step_times() {
  end_step
  echo "test: time of each step (wall clock, $(nproc) cores):"
  local i
  for i in "${!step_names[@]}"; do
    printf 'test:   %-58s %5d s\n' "${step_names[$i]}" "${step_seconds[$i]}"
  done
  printf 'test:   %-58s %5d s\n' "in all" "$SECONDS"
  # The test runner's verdict closes the output, after the times.
  if [ -n "${ctest_log:-}" ] && [ -f "$ctest_log" ]; then
    grep -E 'tests passed, [0-9]+ tests? failed out of' "$ctest_log" | tail -n 1 || true
  fi
}
ctest_log=""
trap print_step_times EXIT
begin_step "packages (tools/install-deps.sh --tests)"
bash tools/install-deps.sh --tests
# A build that runs out of disk stops deep in the compiler with a message
# about a temporary file; say it plainly before starting. The test and
# benchmark builds take about 3.5 GB together.
free_kb=$(df -Pk . | awk 'NR == 2 { print $4 }')
if [ "${free_kb:-0}" -lt 4000000 ]; then
  echo "test: only $((free_kb / 1024)) MB free on $(df -P . | awk 'NR == 2 { print $6 }'); the builds need about 4 GB" >&2
fi
begin_step "print service for the tests (tools/start-cups.sh)"
bash tools/start-cups.sh
# The layering and file-local name rules are checked before the long build.
python3 tools/check-layers.py
python3 tools/check-local-names.py
jobs=$(nproc)
begin_step "test build with AddressSanitizer (configure and build)"
# The benchmarks are built optimised by tools/bench.sh, not here.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRINGPAD_SANITIZE=ON -DRINGPAD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1
cmake --build build/test -j "$jobs"
# The benchmarks run first so that the test runner's summary closes the
# output. A benchmark past its bound fails the run, but only after the
# tests, whose results are worth having either way.
bench=0
begin_step "benchmark build and counted cases (tools/bench.sh)"
bash tools/bench.sh || bench=$?
begin_step "every test (ctest)"
# Every test carries its own limit (cmake/Ringpad.cmake): its processor time,
# never the clock, so a busy machine makes the run slower, never failed. A
# --timeout here would put a clock limit back.
ctest_log=build/test/ctest-summary.log
(cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs") 2>&1 | tee "$ctest_log"
end_step
if [ "$bench" -ne 0 ]; then
  echo "test: tools/bench.sh failed: a benchmark past its bound or not built (see above)" >&2
  exit "$bench"
fi

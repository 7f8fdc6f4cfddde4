#!/usr/bin/env bash
# Builds everything and runs every test headlessly; then builds the test
# programs again with the address and undefined-behaviour sanitizers and runs
# every test once more, where any report fails the test. Every build here
# treats a warning as an error, and one more builds everything at -O3 (the
# Release configuration), whose warnings the other two do not show; it runs
# nothing. Each test run gets a temporary folder of its own, which must be
# empty again afterwards: a test leaves nothing behind.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${SYORI_BUILD:-$here/build/test}"
asan="${SYORI_ASAN_BUILD:-$here/build/asan}"
release="${SYORI_RELEASE_BUILD:-$here/build/release-tests}"
# Parallel jobs of the builds and the test runs (every core unless told).
jobs="${SYORI_JOBS:-$(nproc)}"

# Runs the tests of a build folder with TMPDIR set to a new folder, and fails
# when anything is left in it.
run_tests() {
    local tmp
    tmp="$(mktemp -d "${TMPDIR:-/tmp}/syori-tests.XXXXXX")"
    TMPDIR="$tmp" ctest --test-dir "$1" --output-on-failure -j"$jobs"
    if [ -n "$(ls -A "$tmp")" ]; then
        echo "The tests left these in the temporary folder $tmp:" >&2
        ls -lA "$tmp" >&2
        exit 1
    fi
    rmdir "$tmp"
}

"$here/scripts/deps.sh" test
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSYORI_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"
export QT_QPA_PLATFORM=offscreen
run_tests "$build"

cmake -S "$here" -B "$release" -DCMAKE_BUILD_TYPE=Release -DSYORI_WERROR=ON >/dev/null
cmake --build "$release" -j"$jobs"

# Unoptimised: it builds in less time than it would save in the runs. Only
# the programs the tests run are built (not the program itself or the benchmarks).
cmake -S "$here" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DSYORI_SANITIZE=ON -DSYORI_WERROR=ON >/dev/null
cmake --build "$asan" -j"$jobs" --target test_programs
run_tests "$asan"

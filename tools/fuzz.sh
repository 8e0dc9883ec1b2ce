#!/usr/bin/env bash
# Builds the fuzz targets of the readers (clang, libFuzzer, ASan + UBSan) in
# build-fuzz and runs each for the given time, one after the other, starting
# from the shipped files, what earlier runs found (build-fuzz/tests/fuzz/corpus)
# and the committed regression inputs (tests/fuzz/regressions).
#   bash tools/fuzz.sh [seconds per target, default 60] [target ...]
# A crash is kept as build-fuzz/tests/fuzz/crashes/<target>-crash-*; once
# fixed, commit it into tests/fuzz/regressions/<target>/ so every test run
# replays it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

seconds="${1:-60}"
shift || true
bash tools/deps.sh

cmake -S . -B build-fuzz -G Ninja -DZR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZR_WERROR=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZR_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build build-fuzz -j "$(nproc 2>/dev/null || echo 2)"

runtime_dir="$(mktemp -d /tmp/zr770-fuzz-XDG.XXXXXX)"
trap 'rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR="$runtime_dir"

filter=()
if [ $# -gt 0 ]; then
    filter=(-R "^fuzz_($(IFS='|'; echo "$*"))\$")
fi
# Each test prints libFuzzer's closing figures: executions, coverage (cov:
# edges, ft: features) and the corpus size.
ctest --test-dir build-fuzz -V "${filter[@]}" --timeout $((seconds + 300)) 2>&1 |
    grep -E '^[0-9]+: (#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs|stat::number_of_executed_units|==[0-9]+==ERROR|fuzz check failed|SUMMARY)|Test +#|tests passed|tests failed'
exit "${PIPESTATUS[0]}"

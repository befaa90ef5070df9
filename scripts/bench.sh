#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them; arguments go to every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DSIZORIA_BUILD_TESTS=OFF -DSIZORIA_BUILD_BENCHMARKS=ON
cmake --build build-bench
for bench in build-bench/bin/bench_*; do
    "$bench" "$@"
done

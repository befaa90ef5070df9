#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it. Without
# arguments it opens an example distribution: two peaks and five size ranges.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSIZORIA_BUILD_TESTS=OFF
cmake --build build
if [ "$#" -eq 0 ]; then
    set -- Sizoria - L384R 1.2.1 \
        0.7,0,3.5e-05,2.2:0.3,2,8e-05,0.4 \
        0,2e-05,4e-05,6e-05,8e-05,0.0001
fi
exec build/bin/sizoria "$@"

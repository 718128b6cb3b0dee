#!/usr/bin/env bash
# Builds the core alone, without Qt, under AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-core, and runs its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/setup-deps.sh
if [ ! -f build-core/CMakeCache.txt ]; then
  cmake -S . -B build-core "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPIKORA_CORE_ONLY=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
fi
cmake --build build-core -j"$jobs"
ctest --test-dir build-core --output-on-failure -j"$jobs" --timeout 600

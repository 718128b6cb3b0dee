#!/usr/bin/env bash
# Builds the core's libFuzzer targets with clang into ./build-fuzz and runs
# every *_fuzz target found there for a bounded time (PIKORA_FUZZ_SECONDS
# each, 5 by default). The corpora live in a temporary directory; the input
# of a crash or a sanitizer report is kept in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/setup-deps.sh
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPIKORA_FUZZ=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
fi
cmake --build build-fuzz -j"$jobs"

seconds=${PIKORA_FUZZ_SECONDS:-5}
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir -p build-fuzz/artifacts
targets=()
for t in build-fuzz/fuzz/*_fuzz; do
  [ -x "$t" ] && targets+=("$t")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets in build-fuzz/fuzz" >&2
  exit 1
fi
failed=()
for t in "${targets[@]}"; do
  name=$(basename "$t")
  mkdir -p "$corpus/$name"
  echo "fuzz: $name for ${seconds}s"
  if ! "$t" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="build-fuzz/artifacts/$name-" "$corpus/$name" 2>"$corpus/$name.log"; then
    tail -n 60 "$corpus/$name.log" >&2
    failed+=("$name")
  else
    grep -E '^stat::number_of_executed_units' "$corpus/$name.log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: FAILED: ${failed[*]} (inputs in build-fuzz/artifacts/)" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets passed"

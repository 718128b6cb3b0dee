# Sourced by the build scripts: parallel jobs (the machine is shared, so at
# most six unless PIKORA_JOBS says otherwise) and the generator.
jobs=${PIKORA_JOBS:-$(nproc)}
if [ -z "${PIKORA_JOBS:-}" ] && [ "$jobs" -gt 6 ]; then jobs=6; fi
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)

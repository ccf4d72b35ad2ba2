#!/usr/bin/env bash
# Installs what is missing, builds the program and its language files (not the
# tests and benchmarks: scripts/test.sh builds those), and starts VQ_RK8.
# Arguments go to the program (for example --folder DIR to run on another
# program folder).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_TARGETS=VQ_RK8 scripts/build.sh
exec build/bin/VQ_RK8 "$@"

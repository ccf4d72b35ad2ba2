#!/usr/bin/env bash
# Installs what is missing, builds the programs and every file their
# installation takes (language files, icons, man pages; not the tests and
# benchmarks: scripts/test.sh builds those), and starts VQ_RK8.
# Arguments go to the program (for example --folder DIR to run on another
# program folder).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_TARGETS=vq_installable scripts/build.sh
exec build/bin/VQ_RK8 "$@"

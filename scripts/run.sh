#!/usr/bin/env bash
# Installs what is missing, builds, and starts VQ_RK8. Arguments go to the
# program (for example --folder DIR to run on another program folder).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/bin/VQ_RK8 "$@"

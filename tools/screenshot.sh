#!/usr/bin/env bash
# Builds the program and saves a picture of its main window as started by
# scripts/run.sh, under a virtual display: tools/screenshot.sh [OUT.png].
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshot.png}
BUILD_TARGETS=vq_screenshot scripts/build.sh
xvfb-run -a -s "-screen 0 1400x900x24" build/tools/vq_screenshot "$out" --folder build/bin

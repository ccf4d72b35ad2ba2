#!/usr/bin/env bash
# Builds the program and saves a picture of its main window as started by
# scripts/run.sh, or of one editor window over it, under a virtual display:
#   tools/screenshot.sh [OUT.png] [--window NAME] [program arguments]
# OUT.png is taken from the folder the script is started in; without it the
# picture is build/screenshot.png in the tree.
# NAME: Frm_X_CH, Frm_APRS, FrmAlert, Frm_Opt or Frm5Tone. The environment
# chooses the rest as it does for the program: QT_SCALE_FACTOR=2 (the virtual
# screen is then 1920x1080, as on a high-density laptop), VQ_RK8_LOCALE (e.g.
# zh_TW.UTF-8 for Traditional Chinese), SCREEN (the virtual screen, e.g.
# 1366x768x24). Examples:
#   QT_SCALE_FACTOR=2 tools/screenshot.sh channel-editor-scale2.png --window Frm_X_CH
#   VQ_RK8_LOCALE=zh_TW.UTF-8 tools/screenshot.sh aprs-tchinese.png --window Frm_APRS
set -euo pipefail
# --help prints the comment above.
if [[ ${1:-} == --help ]]; then sed -n '2,/^set -/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0; fi
out=
if [[ $# -gt 0 && $1 != -* ]]; then
  out=$(realpath -m -- "$1")
  shift
fi
cd "$(dirname "$0")/.."
out=${out:-$PWD/build/screenshot.png}
mkdir -p "$(dirname "$out")"
if [[ -z ${SCREEN:-} ]]; then
  if [[ ${QT_SCALE_FACTOR:-1} == 2 ]]; then SCREEN=1920x1080x24; else SCREEN=1400x900x24; fi
fi
BUILD_TARGETS=vq_screenshot scripts/build.sh
xvfb-run -a -s "-screen 0 $SCREEN" build/tools/vq_screenshot "$out" --folder build/bin "$@"

#!/usr/bin/env bash
# Tries a read without a radio: starts the simulated radio on a
# pseudo-terminal, filled as a write of the factory data (or of the data file
# given) would leave a radio, offers its device to the program and starts the
# program. Then choose Program > Read from Radio. When the machine has serial
# ports of its own, pick the simulated one first under Setting > Com Port (the
# device path printed below). Closing the program stops the simulated radio.
#
#   tools/demo-read.sh [FILE.rdt] [-- program arguments]
set -euo pipefail
# --help prints the comment above.
if [[ ${1:-} == --help ]]; then sed -n '2,/^set -/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0; fi
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_TARGETS="VQ_RK8 radiosim" scripts/build.sh

fill=(--factory)
if [[ $# -gt 0 && $1 != -- ]]; then
  fill=(--rdt "$(realpath "$1")")
  shift
fi
[[ ${1:-} == -- ]] && shift

out=$(mktemp)
build/tools/radiosim "${fill[@]}" >"$out" &
sim=$!
trap 'kill "$sim" 2>/dev/null; rm -f "$out"' EXIT
for _ in $(seq 100); do
  [[ -s $out ]] && break
  kill -0 "$sim" 2>/dev/null || exit 1
  sleep 0.1
done
device=$(head -n 1 "$out")
echo "demo-read: the simulated radio is $device; choose Program > Read from Radio." >&2
VQ_RK8_EXTRA_PORTS="$device${VQ_RK8_EXTRA_PORTS:+:$VQ_RK8_EXTRA_PORTS}" build/bin/VQ_RK8 "$@"

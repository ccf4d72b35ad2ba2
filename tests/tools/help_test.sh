#!/usr/bin/env bash
# Every program the build puts in its tools folder answers --help as a person
# at a terminal without a display needs it: its usage on standard output, the
# first line starting "Usage: ", nothing on the error stream, and status 0.
# The programs are found in the folder, so a new tool is held to this too.
#
#   help_test.sh TOOLS_DIR     (run by ctest as the test "tools_help")
set -uo pipefail
dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

checked=0
failed=()
for program in "$dir"/*; do
  [[ -f $program && -x $program ]] || continue
  name=${program##*/}
  checked=$((checked + 1))
  # No display of any kind, also when ctest or the shell names one.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout 60 "$program" --help >"$work/out" 2>"$work/err" </dev/null
  status=$?
  first=$(head -n 1 "$work/out")
  if [[ $status -ne 0 || $first != "Usage: "* || -s $work/err ]]; then
    echo "FAIL: $name --help: status $status" >&2
    echo "  standard output: $(head -c 400 "$work/out")" >&2
    echo "  error stream: $(head -c 400 "$work/err")" >&2
    failed+=("$name")
  fi
done

if [[ $checked -eq 0 ]]; then
  echo "FAIL: no programs in $dir" >&2
  exit 1
fi
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "FAIL: --help without a display: ${failed[*]}" >&2
  exit 1
fi
echo "$checked programs answer --help without a display"

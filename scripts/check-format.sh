#!/usr/bin/env bash
# Fails with the file and line of every source line that clang-format would
# change (the style is .clang-format at the top of the tree).
set -euo pipefail
cd "$(dirname "$0")/.."
folders=(app tests bench tools driversetup)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    list() { git ls-files -co --exclude-standard -- "${folders[@]/%//*.cpp}" "${folders[@]/%//*.h}"; }
else
    # A copy without git (an unpacked archive) may lack some of the folders.
    list() {
        for f in "${folders[@]}"; do
            if [[ -d $f ]]; then find "$f" \( -name '*.cpp' -o -name '*.h' \); fi
        done
    }
fi
list | xargs -r clang-format --dry-run -Werror

#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $BUILD_DIR).
# $BUILD_TARGETS (blank-separated) builds only those targets and what they
# need; without it everything is built. $SOURCE_DIR is the path the tree is
# configured through (default: the tree's own path). Other arguments go to
# the configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
SOURCE_DIR=${SOURCE_DIR:-$PWD}
# A build folder configured through another path of the tree is configured
# afresh: CMake refuses a second source path for one cache.
cache=$BUILD_DIR/CMakeCache.txt
if [[ -f $cache ]] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$SOURCE_DIR" "$cache"; then
  rm -f "$cache"
fi
cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" -G Ninja "$@" >/dev/null
targets=()
for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$BUILD_DIR" "${targets[@]}"

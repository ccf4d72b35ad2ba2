#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test; then builds the core
# library and its tests again with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs those too. Both builds treat a compiler warning in the project's
# code as an error (VQ_WERROR). That second build configures the tree through a path with
# a folder named gui in it (build-asan/gui, a link to the tree), which shows that
# a clone under such a folder builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
jobs=$(nproc)

BUILD_DIR=build scripts/build.sh -DVQ_WERROR=ON
(cd build && ctest --output-on-failure -j "$jobs")

mkdir -p build-asan
ln -sfn .. build-asan/gui
SOURCE_DIR=$PWD/build-asan/gui BUILD_DIR=build-asan scripts/build.sh \
  -DVQ_SANITIZE=ON -DVQ_BUILD_GUI=OFF -DVQ_BUILD_BENCH=OFF -DVQ_WERROR=ON
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")

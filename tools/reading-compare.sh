#!/usr/bin/env bash
# How two builds read the same list files: writes every list file of the
# reading tests' generators (build/tools/readingcompare --write) once with
# this tree's build, reads them with a build of OLDREV and with this tree's
# build (or one of NEWREV), each file under its locale, and prints per row
# (locale, set, form, length) the files read as written, asked about or read
# wrongly by each, the files that moved (right -> asked, asked -> wrong, ...)
# or that both read wrongly, the first offers that turned right or wrong, and
# the first such files of each locale.
#
#   tools/reading-compare.sh [--seed N ...] [--words FOLDER] [--examples N] [--keep DIR]
#                            [--better-of REV] OLDREV [NEWREV]
#
# --seed runs every generator at that seed (repeatable; default: each at its
# test's own seed). --words FOLDER writes instead list files of the words of
# the spelling dictionaries in FOLDER (readingcompare --write-words; Debian's
# hunspell-* packages put theirs in /usr/share/hunspell), text no rule was
# tuned on, at the seeds given (default 1). --examples N lists N moved files
# of each kind in each locale (default 2). --keep DIR keeps the corpus and both results there.
# --better-of REV reads the corpus with a build of REV as well, compares it
# with the new build too, and lists the rows where the new build asks about or
# misreads more files than the better of OLDREV and REV, with how many of
# those it asks about hold at most a few differing cells (as this tree weighs them).
# A revision is built in a git worktree made under the build folder, from its
# own core library and this tree's reader (tools/readingcompare/reader.cmake),
# and removed afterwards; the compiler cache serves what it shares with this
# tree.
set -euo pipefail
# --help prints the comment above.
if [[ ${1:-} == --help ]]; then sed -n '2,/^set -/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0; fi
cd "$(dirname "$0")/.."
root=$PWD
BUILD_DIR=${BUILD_DIR:-build}

seeds=()
words=
examples=2
keep=
second=
revs=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --seed) seeds+=(--seed "$2"); shift 2 ;;
    --words) words=$2; shift 2 ;;
    --examples) examples=$2; shift 2 ;;
    --keep) keep=$(realpath -m "$2"); shift 2 ;;
    --better-of) second=$2; shift 2 ;;
    -*) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
    *) revs+=("$1"); shift ;;
  esac
done
if [[ ${#revs[@]} -lt 1 || ${#revs[@]} -gt 2 ]]; then
  echo "Usage: tools/reading-compare.sh [--seed N ...] [--words FOLDER] [--examples N] [--keep DIR]" \
    "[--better-of REV] OLDREV [NEWREV]" >&2
  exit 2
fi

BUILD_TARGETS="readingcompare" BUILD_DIR=$BUILD_DIR scripts/build.sh >/dev/null
tool=$root/$BUILD_DIR/tools/readingcompare

mkdir -p "$BUILD_DIR"
work=$(mktemp -d "$root/$BUILD_DIR/reading-compare.XXXXXX")
cleanup() {
  local tree
  for tree in "$work"/tree-*; do
    [[ -d $tree ]] && git -C "$root" worktree remove --force "$tree" >/dev/null 2>&1
  done
  rm -rf "$work"
  git -C "$root" worktree prune
}
trap cleanup EXIT
out=${keep:-$work}
mkdir -p "$out"

# The reader of REV, built in a worktree of it: its core library as it was,
# with this tree's reader copied in.
build_reader() {
  local rev=$1 tree=$work/tree-$1 build=$work/build-$1
  git -C "$root" worktree add --detach "$tree" "$rev" >/dev/null 2>&1
  mkdir -p "$tree/tools/readingcompare"
  cp "$root"/tools/readingcompare/{corpus.h,corpus.cpp,read_corpus.h,read_corpus.cpp,reader_main.cpp,reader.cmake} \
    "$tree/tools/readingcompare/"
  grep -q 'readingcompare/reader.cmake' "$tree/CMakeLists.txt" ||
    echo 'include(${CMAKE_SOURCE_DIR}/tools/readingcompare/reader.cmake)' >>"$tree/CMakeLists.txt"
  # The windows and benchmarks are not needed; the core library's flags are
  # this tree's, so the compiler cache serves the files they share.
  local werror
  werror=$(sed -n 's/^VQ_WERROR:BOOL=//p' "$root/$BUILD_DIR/CMakeCache.txt")
  cmake -S "$tree" -B "$build" -G Ninja -DVQ_BUILD_GUI=OFF -DVQ_BUILD_BENCH=OFF -DVQ_WERROR="${werror:-OFF}" >/dev/null
  cmake --build "$build" --target readingcompare-reader >"$work/build-$rev.log" 2>&1 ||
    { cat "$work/build-$rev.log" >&2; exit 1; }
  echo "$build/tools/readingcompare-reader"
}

echo "Writing the corpus..." >&2
if [[ -n $words ]]; then
  "$tool" --write-words "$out/corpus" --dictionaries "$words" "${seeds[@]}" >"$out/corpus.txt"
else
  "$tool" --write "$out/corpus" "${seeds[@]}" >"$out/corpus.txt"
fi
old=${revs[0]}
echo "Building the reader of $old..." >&2
old_reader=$(build_reader "$old")
if [[ ${#revs[@]} -eq 2 ]]; then
  new=${revs[1]}
  echo "Building the reader of $new..." >&2
  new_reader=$(build_reader "$new")
else
  new="this tree"
  new_reader=$tool
fi
echo "Reading with both..." >&2
"$old_reader" --read "$out/corpus" --out "$out/old.tsv" &
old_pid=$!
"$new_reader" --read "$out/corpus" --out "$out/new.tsv"
wait "$old_pid"
echo "old: $old ($(git -C "$root" rev-parse --short "$old")), new: $new"
"$tool" --compare "$out/old.tsv" "$out/new.tsv" --examples "$examples"
if [[ -n $second ]]; then
  echo "Building the reader of $second..." >&2
  second_reader=$(build_reader "$second")
  "$second_reader" --read "$out/corpus" --out "$out/second.tsv"
  echo
  echo "old: $second ($(git -C "$root" rev-parse --short "$second")), new: $new"
  "$tool" --compare "$out/second.tsv" "$out/new.tsv" --examples "$examples"
  echo
  echo "first: $old, second: $second, new: $new"
  "$tool" --worse "$out/old.tsv" "$out/second.tsv" "$out/new.tsv" --corpus "$out/corpus"
fi

#!/usr/bin/env bash
# The installed program, as a user gets it: installs the build into a
# temporary DESTDIR (prefix /usr) and builds the Debian package, checks the
# files of both, validates the desktop entries, the metainfo and the data file
# type, and starts the installed VQ_RK8 (from the DESTDIR and from the
# package unpacked with dpkg -x) under a virtual display, with HOME and
# XDG_CONFIG_HOME in a temporary folder: it finds its language files, shows its
# main window, opens a data file named on the command line, and writes its
# settings under XDG_CONFIG_HOME/VQ_RK8 and nowhere under the prefix. The
# package carries its copyright statement and changelog, and lintian (when it
# is installed) finds no error or warning in it, nor a program without
# hardening.
#
#   install_test.sh BUILD_DIR     (run by ctest as the test "install")
#
# With --after-run, that what scripts/run.sh builds is all an installation
# takes: every file that cmake --install and cpack copy from the build folder
# is one that building only the run command's targets makes. The installation
# itself is the test "install", on the same files; nothing is built again.
#
#   install_test.sh --after-run BUILD_DIR   (the test "install_after_run")
set -euo pipefail

if [[ ${1:-} == --after-run ]]; then
  build=$(realpath "$2")
  source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
  # The targets as the run command names them: BUILD_TARGETS="..." scripts/build.sh
  targets=$(sed -n -E 's/^BUILD_TARGETS="?([^"]*)"? scripts\/build\.sh$/\1/p' "$source/scripts/run.sh")
  if [[ -z $targets ]]; then
    echo "FAIL: no BUILD_TARGETS line in $source/scripts/run.sh" >&2
    exit 1
  fi
  # Everything building those targets makes or reads: the nodes of their part
  # of the build's own graph (paths relative to the build folder).
  # shellcheck disable=SC2086
  made=$(cd "$build" && ninja -t graph $targets | grep -oE 'label="[^"]+"' | sed 's/^label="//; s/"$//') ||
    { echo "FAIL: ninja -t graph $targets" >&2; exit 1; }
  # The files the installation copies out of the build folder (the programs,
  # language files, icons, man pages, documents), from the install scripts.
  taken=$(find "$build" -name cmake_install.cmake -not -path "$build/after-run/*" -exec \
    grep -hoE "\"$build/[^\"\$]+\"" {} + | tr -d '"' | grep -v '/cmake_install\.cmake$' | sort -u)
  if [[ -z $taken ]]; then
    echo "FAIL: the install scripts take no file from $build" >&2
    exit 1
  fi
  failures=0
  while read -r file; do
    rel=${file#"$build"/}
    if [[ ! -e $file ]]; then
      echo "FAIL: the installation takes $rel, which is not there" >&2
      failures=$((failures + 1))
    elif ! grep -qxF -- "$rel" <<<"$made" && (cd "$build" && ninja -t query "$rel" >/dev/null 2>&1); then
      # A file the build makes, but not for those targets. (A file that the
      # build does not know was written when the tree was configured.)
      echo "FAIL: the installation takes $rel, which building $targets does not make" >&2
      failures=$((failures + 1))
    fi
  done <<<"$taken"
  ((failures == 0)) || exit 1
  echo "after-run test passed: $(wc -l <<<"$taken") installed files, all made by $targets"
  exit 0
fi

# A program started under the virtual display: prints the title of its main
# window once that is shown, then ends the program. Run as
# "install_test.sh --window PROGRAM HOME CONFIG [ARGS]" inside xvfb-run.
if [[ ${1:-} == --window ]]; then
  program=$2 home=$3 config=$4
  shift 4
  mkdir -p -m 700 "$home/runtime"
  HOME=$home XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$home/runtime "$program" "$@" >"$home/out.txt" 2>&1 &
  pid=$!
  for _ in $(seq 600); do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "ended before showing its window" >&2
      cat "$home/out.txt" >&2
      exit 1
    fi
    line=$(xwininfo -root -tree 2>/dev/null | grep -m1 -E '^ *0x[0-9a-f]+ "VQ_RK8\[' || true)
    if [[ -n $line ]]; then
      id=${line%% \"*}
      if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        title=${line#*\"}
        echo "${title%%\":*}"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        exit 0
      fi
    fi
    sleep 0.1
  done
  echo "no window after 60 s" >&2
  kill "$pid"
  exit 1
fi

build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
unset VQ_RK8_HOME VQ_RK8_LOCALE
export LC_ALL=C.UTF-8 LANG=C.UTF-8

app_id=org.vqrk8.VQ_RK8
expected_files=(
  usr/bin/VQ_RK8
  usr/bin/YP_ComDriverSetup
  usr/share/vq-rk8/CountryData.ini
  usr/share/vq-rk8/language/english.ini
  usr/share/vq-rk8/language/chinese.ini
  usr/share/vq-rk8/language/Tchinese.ini
  usr/share/applications/$app_id.desktop
  usr/share/applications/org.vqrk8.YP_ComDriverSetup.desktop
  usr/share/icons/hicolor/scalable/apps/$app_id.svg
  usr/share/icons/hicolor/16x16/apps/$app_id.png
  usr/share/icons/hicolor/48x48/apps/$app_id.png
  usr/share/icons/hicolor/256x256/apps/$app_id.png
  usr/share/mime/packages/$app_id.xml
  usr/share/metainfo/$app_id.metainfo.xml
  usr/share/man/man1/VQ_RK8.1.gz
  usr/share/man/man1/YP_ComDriverSetup.1.gz
  usr/share/doc/vq-rk8/copyright
  usr/share/doc/vq-rk8/changelog.gz
)

# Lists every file and folder under a root with its size and time, so that a
# change anywhere shows.
snapshot() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }

check_files() {  # ROOT WHAT
  for f in "${expected_files[@]}"; do
    [[ -e $1/$f ]] || fail "$2: $f is missing"
  done
}

# --help, --version and a wrong option answer on the terminal, with no display
# to open a window on.
check_command_line() {  # PROGRAM NAME VERSION_PATTERN
  local out err status
  status=0
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --help 2>"$work/err") || status=$?
  [[ $status -eq 0 && $out == "Usage: $2 [OPTIONS]"* && ! -s $work/err ]] || fail "$2 --help: status $status, $out"
  status=0
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --version 2>"$work/err") || status=$?
  [[ $status -eq 0 && $out =~ ^$3$ && ! -s $work/err ]] || fail "$2 --version: status $status, $out"
  status=0
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --no-such-option 2>"$work/err") || status=$?
  err=$(cat "$work/err")
  [[ $status -eq 2 && -z $out && $(head -n 1 <<<"$err") == "$2: unknown option --no-such-option" &&
    $(sed -n 2p <<<"$err") == "Usage: $2 [OPTIONS]"* ]] || fail "$2 --no-such-option: status $status, $err"
}

# --- cmake --install into a DESTDIR ---
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
check_files "$root" "cmake --install"

desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.txt" ||
  { cat "$work/appstream.txt" >&2; fail "appstreamcli validate"; }
cp -r "$root/usr/share/mime" "$work/mime"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -qx 'application/x-vq-rk8-data:\*.rdt' "$work/mime/globs" || fail "the data file type has no *.rdt glob"

check_command_line "$root/usr/bin/VQ_RK8" VQ_RK8 'VQ_RK8 [0-9]+\.[0-9]+'
check_command_line "$root/usr/bin/YP_ComDriverSetup" YP_ComDriverSetup 'YP_ComDriverSetup [0-9.]+'

# --- the Debian package ---
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.txt" 2>&1) ||
  { cat "$work/cpack.txt" >&2; fail "cpack -G DEB"; }
deb=$(find "$work/package" -maxdepth 1 -name 'vq-rk8_*.deb' | head -n 1)
if [[ -z $deb ]]; then
  fail "cpack made no package"
else
  dpkg-deb --contents "$deb" >"$work/contents.txt"
  for f in "${expected_files[@]}"; do
    grep -q " \./$f\$" "$work/contents.txt" || fail "the package lacks $f"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  [[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "package dependencies: $depends"
  dpkg -x "$deb" "$work/unpacked"
  check_files "$work/unpacked" "dpkg -x"
  changelog=$work/unpacked/usr/share/doc/vq-rk8/changelog.gz
  if [[ -f $changelog ]]; then
    version=$(dpkg-deb -f "$deb" Version)
    logged=$(gzip -dc "$changelog" | dpkg-parsechangelog -l - -S Version)
    [[ $logged == "$version" ]] || fail "the changelog's last version $logged is not the package's $version"
  fi
  if command -v lintian >/dev/null; then
    lintian --pedantic --fail-on error,warning -- "$deb" >"$work/lintian.txt" 2>&1 ||
      { cat "$work/lintian.txt" >&2; fail "lintian finds errors or warnings"; }
    if grep -q 'hardening-no-' "$work/lintian.txt"; then
      grep 'hardening-no-' "$work/lintian.txt" >&2
      fail "a program of the package is built without hardening"
    fi
  fi
fi

# --- starting the installed program ---
data_file=$work/files/mine.rdt
mkdir -p "$work/files"
"${VQ_FULLFILE:-$build/tools/fullfile}" "$data_file" >/dev/null
mkdir -p "$work/home1" "$work/home2" "$work/home3"
chmod -R a-w "$root" "${work}/unpacked" 2>/dev/null || true
before=$(snapshot "$root")

run_window() {  # PROGRAM HOME [ARGS]: the title of its main window
  local program=$1 home=$2
  shift 2
  xvfb-run -a -s "-screen 0 1280x800x24" "$0" --window "$program" "$home" "$home/config" "$@"
}

title=$(run_window "$root/usr/bin/VQ_RK8" "$work/home1") || fail "the installed VQ_RK8 showed no window"
# Language text 2012 ("File") in the caption: the English language file was found.
[[ $title == "VQ_RK8[VQ-RK8:"*"][File:new.rdt]" ]] || fail "caption of a first start: $title"
settings=$work/home1/config/VQ_RK8
[[ -f $settings/language/mysetup.ini && -f $settings/Setting.ini ]] ||
  fail "settings not written under XDG_CONFIG_HOME/VQ_RK8: $(cd "$work/home1" && find . -type f)"

title=$(run_window "$root/usr/bin/VQ_RK8" "$work/home2" "$data_file") || fail "VQ_RK8 FILE.rdt showed no window"
[[ $title == *"[File:$data_file]" ]] || fail "the file named on the command line was not loaded: $title"
grep -q "^LastFile=$data_file" "$work/home2/config/VQ_RK8/language/mysetup.ini" ||
  fail "the opened file is not the last file"

[[ $(snapshot "$root") == "$before" ]] || fail "the program wrote under the prefix"

if [[ -d $work/unpacked ]]; then
  title=$(run_window "$work/unpacked/usr/bin/VQ_RK8" "$work/home3") || fail "VQ_RK8 from the package showed no window"
  [[ $title == *"][File:new.rdt]" ]] || fail "caption from the package: $title"
fi

chmod -R u+w "$work"
if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install test passed"

#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need,
# when any of them is missing. qt6-translations-l10n carries Qt's own texts
# (standard buttons, file dialogs) in the program's Chinese languages.
# The installation and its test: rsvg-convert renders the icon's sizes,
# dpkg-shlibdeps finds the package's dependencies, desktop-file-validate,
# appstreamcli and update-mime-database check the desktop's files,
# xwininfo finds the started program's main window, and lintian checks the
# package. hunspell-th's word list is what the list files' table of Thai
# letters is checked against; it and the other languages' dictionaries are
# the words tools/reading-compare.sh --words reads the list files' reading on.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6opengl6-dev
  qt6-translations-l10n
  zlib1g-dev libminizip-dev libasound2-dev libicu-dev libxxhash-dev
  libgtest-dev libgmock-dev libbenchmark-dev hunspell-th
  hunspell-ar hunspell-bg hunspell-cs hunspell-da hunspell-de-de hunspell-el hunspell-es hunspell-fr
  hunspell-he hunspell-hr hunspell-hu hunspell-it hunspell-ko hunspell-lt hunspell-lv hunspell-nl
  hunspell-pl hunspell-pt-pt hunspell-ro hunspell-ru hunspell-sk hunspell-sl hunspell-sv hunspell-tr
  hunspell-uk hunspell-vi
  fonts-dejavu-core fonts-wqy-microhei
  xvfb xauth
  librsvg2-bin dpkg-dev desktop-file-utils appstream shared-mime-info x11-utils lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[[ $(id -u) -eq 0 ]] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

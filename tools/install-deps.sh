#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: tools/install-deps.sh [build|test|bench|fuzz|shots|package|all]...
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
       qt6-serialport-dev libusb-1.0-0-dev
       qt6-translations-l10n fonts-ipafont-gothic libgif-dev libpng-dev ccache)
test=(libgtest-dev googletest xvfb xauth xdotool xclip clang-format clang-tidy python3)
bench=(libbenchmark-dev)
fuzz=(clang libclang-rt-14-dev)
shots=(xvfb xauth xdotool xclip imagemagick)
# Making and checking the Debian package.
package=(dpkg-dev binutils desktop-file-utils appstream shared-mime-info libglib2.0-bin
         man-db lintian)

wanted=("${build[@]}")
for what in "$@"; do
  case "$what" in
    build) ;;
    test) wanted+=("${test[@]}") ;;
    bench) wanted+=("${bench[@]}") ;;
    fuzz) wanted+=("${fuzz[@]}") ;;
    shots) wanted+=("${shots[@]}") ;;
    package) wanted+=("${package[@]}") ;;
    all) wanted+=("${test[@]}" "${bench[@]}" "${fuzz[@]}" "${shots[@]}" "${package[@]}") ;;
    *) echo "install-deps: unknown set '$what'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the project needs. Idempotent: packages already present are not
# fetched again.
#   scripts/setup.sh [build]   what building, playing and packaging the games needs
#                              (scripts/run.sh, scripts/package.sh)
#   scripts/setup.sh test      that, and what testing and benchmarking need (scripts/test.sh)
#   scripts/setup.sh build|test PACKAGE...   and these too (a measurement names what it needs)
set -euo pipefail

# Building and playing: the compiler, Qt, the codecs and the fonts the movies are made from.
# libpulse-dev is the sound server's client library the launchers play through.
# `file` and dpkg-dev (in build-essential) let CPack read the programs' library dependencies.
build_packages=(
  build-essential cmake ninja-build pkg-config file
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6
  qt6-qpa-plugins libgl-dev
  libmpg123-dev libmp3lame-dev zlib1g-dev libfreetype-dev libpulse-dev
  fonts-dejavu-core fonts-bebas-neue fonts-blankenburg xfonts-base
)

# Testing and benchmarking: test and benchmark libraries, the fuzzer's compiler, an X server and
# tools to drive and measure windows, pictures and sounds, and the package checks
# (scripts/ci-packages.sh). Steps of the test run add their own tools here.
test_packages=(
  git libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang
  xvfb xauth xdotool x11-utils imagemagick sox
  lintian desktop-file-utils appstream mmdebstrap
  openbox
)
packages=("${build_packages[@]}")
case "${1:-build}" in
  build) ;;
  test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [build|test] [PACKAGE...]" >&2; exit 2 ;;
esac
shift || true
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  # Another apt on the machine may hold the lock for a while: wait for it rather than fail.
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi

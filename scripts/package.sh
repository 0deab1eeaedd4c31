#!/usr/bin/env bash
# Builds the Debian package of each game in Release and prints their paths:
#   build-packages/packages/varkovia-times_<version>_amd64.deb, .../corvalis_<version>_amd64.deb
# (the build folder is $PACKAGE_BUILD_DIR when set). Install one with
#   sudo apt install ./build-packages/packages/corvalis_<version>_amd64.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
build="${PACKAGE_BUILD_DIR:-$here/build-packages}"
# Debian's own build flags, hardening included, less its debug information (the programs are
# stripped on install anyway). Warnings stay warnings here: the test build is where they fail
# the run, and GCC's optimiser at -O3 reports false ones (-Wrestrict) the test build never sees.
unset CI
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags=$(echo " $(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) " | sed 's/ -g / /')
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DWARNINGS_AS_ERRORS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target package_files >&2
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/packages/*.deb

#!/usr/bin/env bash
# Makes the Debian package of Solfex GS from a Release build and checks it:
#   tools/package.sh   ->  build-release/package/solfex-gs_VERSION_ARCH.deb
# Install it with `sudo apt install ./build-release/package/solfex-gs_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
# Only what the package holds: no tests, no benchmarks.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DSOLFEX_TESTS=OFF -DSOLFEX_BENCH=OFF >/dev/null
cmake --build build-release -j"${JOBS:-2}"
rm -f build-release/package/solfex-gs_*.deb
(cd build-release && cpack -G DEB)
deb=$(ls build-release/package/solfex-gs_*.deb)
tests/package/check_package.sh "$deb" .
echo "$deb"

#!/bin/sh
# Installs the build's packages, checks the code's format, builds Kivro with the
# sanitizers, warnings as errors, and runs every test.
set -e
cd "$(dirname "$0")/.."
tools/packages.sh
tools/format-check.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIVRO_SANITIZE=ON -DKIVRO_WERROR=ON
cmake --build build-test -j2
ctest --test-dir build-test --output-on-failure -j2

#!/bin/sh
# Installs the build's packages, builds Kivro with the sanitizers and runs every test.
set -e
cd "$(dirname "$0")/.."
tools/packages.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIVRO_SANITIZE=ON -DKIVRO_WERROR=ON
cmake --build build-test -j2
ctest --test-dir build-test --output-on-failure -j2

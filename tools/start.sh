#!/bin/sh
# Installs the build's packages, builds Kivro and starts it.
set -e
cd "$(dirname "$0")/.."
tools/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVRO_TESTS=OFF
cmake --build build -j2
exec build/src/kivro

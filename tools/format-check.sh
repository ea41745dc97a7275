#!/bin/sh
# Fails when a C++ file under src/ or tests/ differs from what clang-format
# (the repository's .clang-format) would write; `clang-format -i` mends it.
set -e
cd "$(dirname "$0")/.."
find src tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

#!/bin/sh
# Builds the libFuzzer targets with clang and the sanitizers, then runs each.
# Usage: tools/fuzz.sh [seconds per target, default 300] [target...]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-300}
[ $# -gt 0 ] && shift
targets=${*:-"fuzz_codec fuzz_import fuzz_roundtrip fuzz_parts fuzz_settings fuzz_padxml"}
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKIVRO_FUZZ=ON -DKIVRO_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target $targets

for target in $targets; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$build/findings/$target"
  # Seed with the test documents and the real PAD files.
  cp -n tests/data/*.xml tests/data/*/*.xml "$corpus"/ 2>/dev/null || true
  echo "== $target: $seconds s"
  LSAN_OPTIONS=suppressions=fuzz/lsan.supp QT_QPA_PLATFORM=offscreen "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" \
    -max_len=65536 -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target/"
done

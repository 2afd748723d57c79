#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz and runs each for the given number of seconds
# (default 60). A crash or a sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build_dir=build-fuzz
cmake -S . -B "$build_dir" -G Ninja -DZZ_FUZZ=ON -DZZ_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target zz_link_frame_reader_fuzz
corpus="$build_dir/corpus/frame_reader"
mkdir -p "$corpus"
"$build_dir/link/zz_link_frame_reader_fuzz" -max_total_time="$seconds" -print_final_stats=1 "$corpus"
cmake --build "$build_dir" --target zz_vyn_script_fuzz && mkdir -p "$build_dir/corpus/vyn_script" && "$build_dir/vyn/zz_vyn_script_fuzz" -max_total_time="$seconds" -print_final_stats=1 "$build_dir/corpus/vyn_script" codegen/tests/golden

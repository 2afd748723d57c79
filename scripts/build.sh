#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). Extra arguments go to CMake's configure.
# A build folder already configured with the same arguments is not configured again: the build
# itself configures again when a CMake file changed.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
# Clang: GCC 12 destroys temporaries of co_await expressions twice, which breaks routines.
export CC=${CC:-clang} CXX=${CXX:-clang++}
arguments_file="$build_dir/configure-arguments"
arguments="$*"
if [ ! -f "$build_dir/build.ninja" ] || [ ! -f "$arguments_file" ] || [ "$(cat "$arguments_file")" != "$arguments" ]; then
  cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
  printf '%s' "$arguments" >"$arguments_file"
fi
cmake --build "$build_dir" -j"$(nproc)"

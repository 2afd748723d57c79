#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz and runs each, one after the other, for the
# given number of seconds (default 60). A crash or a sanitizer report fails the run; its input is
# kept under build-fuzz/artifacts/<corpus>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds per target]" >&2
  exit 2
fi
build_dir=build-fuzz

# One line per fuzz target: its build target, its corpus folder under build-fuzz/corpus, and where
# its seeds come from:
#   run:<build target>   a program built with the fuzz targets that writes seeds into the folder
#                        it is given
#   copy:<folder>        a folder of this repository whose files are copied in
#   -                    no seeds
targets=(
  "zz_link_frame_reader_fuzz  frame_reader  run:zz_link_frame_reader_seeds"
  "zz_vyn_script_fuzz         vyn_script    copy:codegen/tests/golden"
  "zz_files_program_text_fuzz program_text  copy:assets/Preloaded"
  "zz_robot_reply_fuzz        robot_reply   run:zz_robot_reply_seeds"
  "zz_esp32_frame_fuzz        esp32_frame   run:zz_esp32_frame_seeds"
)

executable() {
  local found
  found=$(find "$build_dir" -type f -name "$1" -perm -u+x -print -quit)
  [ -n "$found" ] || { echo "fuzz: $1 was not built" >&2; exit 1; }
  echo "$found"
}

build_targets=()
for entry in "${targets[@]}"; do
  read -r target _ seeds <<<"$entry"
  build_targets+=("$target")
  [[ "$seeds" == run:* ]] && build_targets+=("${seeds#run:}")
done

cmake -S . -B "$build_dir" -G Ninja -DZZ_FUZZ=ON -DZZ_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target "${build_targets[@]}"

for entry in "${targets[@]}"; do
  read -r target corpus seeds <<<"$entry"
  corpus_dir="$build_dir/corpus/$corpus"
  artifacts_dir="$build_dir/artifacts/$corpus"
  mkdir -p "$corpus_dir" "$artifacts_dir"
  case "$seeds" in
    run:*) seed_writer=$(executable "${seeds#run:}"); "$seed_writer" "$corpus_dir" ;;
    copy:*) cp -r "${seeds#copy:}/." "$corpus_dir/" ;;
    -) ;;
    *) echo "fuzz: unknown seed source '$seeds' for $target" >&2; exit 2 ;;
  esac
  fuzzer=$(executable "$target")
  echo "== $target for ${seconds} s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts_dir/" "$corpus_dir"
done

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. BUILD_DIR and extra CMake arguments
# select another build (the sanitizer runs use this); CTEST_ARGS adds arguments to ctest, such as
# -R <regex> to run some of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
build_dir=${BUILD_DIR:-build}
# Tests that open a real window need a display; give them a virtual one when there is none.
runner=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  runner=(xvfb-run -a -s "-screen 0 1280x800x24")
fi
read -r -a ctest_args <<<"${CTEST_ARGS:-}"
"${runner[@]}" ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" "${ctest_args[@]}"

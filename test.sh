#!/usr/bin/env bash
# Installs what the build needs, builds everything (benchmarks included) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source ./deps.sh
tallyform_install_deps

build_dir=${TALLYFORM_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"

#!/usr/bin/env bash
# Installs what the build needs, builds everything (benchmarks included) and runs every test,
# then builds the file readers alone under the sanitizers and runs their tests.
set -euo pipefail
cd "$(dirname "$0")"
source ./deps.sh
tallyform_install_deps

build_dir=${TALLYFORM_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
# The desktop tests start the program on an X server of their own with a window manager;
# here a missing one fails them rather than skipping them.
export TALLYFORM_DESKTOP_TESTS=required
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error --parallel "$(nproc)"

# The file readers once more, built alone under AddressSanitizer and
# UndefinedBehaviorSanitizer: their tests feed them workbooks and text files made to
# break them, and a read or write past what a reader allocated ends the run.
sanitized_dir=${TALLYFORM_SANITIZED_BUILD_DIR:-build-readers-sanitized}
cmake -S . -B "$sanitized_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYFORM_SANITIZED_READERS=ON
cmake --build "$sanitized_dir" --parallel "$(nproc)"
ctest --test-dir "$sanitized_dir" --output-on-failure --no-tests=error --parallel "$(nproc)"

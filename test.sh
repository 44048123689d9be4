#!/usr/bin/env bash
# Installs what the build needs, builds everything (benchmarks included) and runs every test,
# then builds the readers' tests and the tests that drive real windows under the
# sanitizers and runs them.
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

# Once more under AddressSanitizer and UndefinedBehaviorSanitizer, only the test programs
# that need it: the file readers' tests, which feed them workbooks and text files made
# to break them, and the tests that drive real windows (the main window from end to
# end, the program on a desktop), where closing windows and letting events run can free
# what a handler still uses. A sanitizer's report ends the process and fails the run.
sanitized_dir=${TALLYFORM_SANITIZED_BUILD_DIR:-build-sanitized}
cmake -S . -B "$sanitized_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYFORM_SANITIZED=ON
cmake --build "$sanitized_dir" --parallel "$(nproc)" --target reader_tests app_tests desktop_tests
ctest --test-dir "$sanitized_dir" --output-on-failure --no-tests=error --parallel "$(nproc)"

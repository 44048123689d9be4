#!/usr/bin/env bash
# Installs what the build needs, builds the program, installs it into the program
# folder ($HOME/Tallyform2015, or TALLYFORM_HOME) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source ./deps.sh
tallyform_install_deps

build_dir=${TALLYFORM_BUILD_DIR:-build}
export TALLYFORM_HOME=${TALLYFORM_HOME:-$HOME/Tallyform2015}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$(nproc)" --target tallyform tallyform-datafile EfileUpload import_templates efile_templates
# Stripped: the debug symbols stay with the build in "$build_dir" for debugging.
cmake --install "$build_dir" --prefix "$TALLYFORM_HOME" --component program --strip

if [ ! -e "$TALLYFORM_HOME/w2015.mdb" ]; then
  "$TALLYFORM_HOME/tallyform-datafile"
fi
# The testing data file the testing-data import offers, under the same key.
if [ ! -e "$TALLYFORM_HOME/Demo2015.mdb" ]; then
  "$TALLYFORM_HOME/tallyform-datafile" --demo
fi
# The folder the backup proposes, as the installer of old made it.
mkdir -p "$TALLYFORM_HOME/Backup"

exec "$TALLYFORM_HOME/tallyform" "$@"

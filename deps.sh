#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tallyform need.
# Sourced by run.sh and test.sh; installs only what is missing.

TALLYFORM_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core fonts-urw-base35 libxcb1-dev
  # A Debian desktop's fonts (Noto Sans its sans-serif), which the desktop tests run on.
  fonts-noto-core fonts-dejavu fonts-liberation2
  libsqlcipher-dev
  libzip-dev libfreexl-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils
  xvfb openbox xdotool x11-utils libxcb1-dev
  dbus-daemon at-spi2-core
)

tallyform_install_deps() {
  local missing=()
  local pkg
  for pkg in "${TALLYFORM_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}

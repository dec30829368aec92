#!/bin/sh
# Installs the Debian packages that building, running and testing need,
# but only when one of them is missing, so a second run costs nothing.
set -eu

packages="
  build-essential
  clang-14
  libclang-rt-14-dev
  llvm-14
  cmake
  ninja-build
  qt6-base-dev
  libicu-dev
  libgl-dev
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  xvfb
  xauth
  x11-common
  xdotool
  x11-xserver-utils
  xclip
  openbox
  x11-utils
  imagemagick
  librsvg2-bin
  desktop-file-utils
  appstream
  wmctrl
  trayer
  pkgconf
  libxcb1-dev
  libx11-dev
  libxext-dev
  libxtst-dev
  libxdamage-dev
  qt6-wayland
  sway
  swaybg
  xwayland
  grim
  pipewire
  xdg-desktop-portal
  xdg-desktop-portal-wlr
  xdg-desktop-portal-gtk
  dbus-daemon
  dbus-bin
"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
else
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086
$sudo apt-get install -y -q --no-install-recommends $missing

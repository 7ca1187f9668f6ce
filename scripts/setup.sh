#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run the demo.
# Safe to run again: apt-get skips what is already installed.
#
#   bash scripts/setup.sh              the Linux build, its tests and the demo
#   bash scripts/setup.sh --windows    also the Windows build and its tests under Wine: the MinGW-w64
#                                      cross compilers, Wine (32- and 64-bit), the 32-bit ODBC drivers
#                                      Wine's ODBC hands over to, and Debian's source packages of Qt
#                                      and SQLite (scripts/windows/third-party.sh builds them)
set -euo pipefail

windows=0
for arg in "$@"; do
  case "$arg" in
    --windows) windows=1 ;;
    *) echo "setup: unknown option '$arg'" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-translations-l10n
  libqt6sql6-sqlite libqt6sql6-odbc qt6-qpa-plugins libqt6opengl6-dev
  libgl-dev libxkbcommon-dev librsvg2-bin
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsqlite3-dev sqlite3
  unixodbc unixodbc-dev odbc-postgresql tdsodbc
  postgresql postgresql-client
  xvfb xauth x11-utils
  fonts-liberation fonts-dejavu-core fonts-wine
  tzdata
  clang libclang-rt-14-dev
  dpkg-dev file python3 fp-compiler
)

windows_packages=(
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix gcc-mingw-w64-i686-posix gcc-mingw-w64-x86-64-posix
  binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 mingw-w64-tools
  wine wine64 wine32:i386 libwine-dev
  libodbc2:i386 odbc-postgresql:i386 tdsodbc:i386
  tcl zip unzip
)

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

if [ "$windows" -eq 1 ]; then
  packages+=("${windows_packages[@]}")
  # Wine's 32-bit half and the 32-bit ODBC drivers come from the i386 architecture; Qt and SQLite
  # for Windows are built from Debian's source packages.
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  if ! grep -rqs "^Types:.*deb-src" /etc/apt/sources.list.d/ && ! grep -qs "^deb-src" /etc/apt/sources.list; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      | $SUDO tee /etc/apt/sources.list.d/tkt-deb-src.sources >/dev/null
    $SUDO apt-get update -qq
  fi
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
echo "setup: all packages present"

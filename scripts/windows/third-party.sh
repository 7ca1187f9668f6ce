#!/usr/bin/env bash
# Builds what the Windows build links against, from Debian's source packages only, once per
# architecture, version and options: SQLite (one sqlite3.dll for Qt's driver and the module),
# qtbase (Core, Gui, Widgets, Sql with its SQLite and ODBC drivers, Network, Test) and GoogleTest.
# Everything lands outside the checkout, in a folder whose name carries what it was built from,
# so that a later run with the same inputs finds it and skips the build.
#
#   bash scripts/windows/third-party.sh x86|x64     prints the prefix folder on its last line
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
arch="${1:-x86}"
case "$arch" in
  x86) triple=i686-w64-mingw32 ;;
  x64) triple=x86_64-w64-mingw32 ;;
  *) echo "third-party: unknown architecture '$arch' (x86 or x64)" >&2; exit 2 ;;
esac
cache="${TKT_WIN_CACHE:-/var/cache/tkt-windows}"
sources="$cache/sources"
toolchain="$root/cmake/toolchains/windows-$arch.cmake"
jobs="$(nproc)"

qt_options=(
  -release -shared -opensource -confirm-license -nomake examples -nomake tests
  -no-feature-dbus -no-feature-concurrent -no-feature-printsupport -no-feature-xml
  -no-feature-sql-psql -no-feature-sql-mysql -no-feature-sql-ibase -no-feature-sql-oci -no-feature-sql-db2
  -sql-sqlite -system-sqlite -sql-odbc
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -no-icu
)
sqlite_defines=(
  -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS
  -DSQLITE_ENABLE_FTS5 -DSQLITE_ENABLE_JSON1 -DSQLITE_ENABLE_RTREE -DSQLITE_THREADSAFE=1
)

source_of() { # package: unpacks Debian's source package once and prints its folder
  mkdir -p "$sources"
  local dir
  dir="$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n1)"
  if [ -z "$dir" ]; then
    (cd "$sources" && apt-get source -qq "$1" >&2)
    dir="$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n1)"
  fi
  echo "$dir"
}

qt_src="$(source_of qt6-base)"
sqlite_src="$(source_of sqlite3)"
qt_version="$(basename "$qt_src" | sed -E 's/^qt6-base-([0-9.]+).*/\1/')"
sqlite_version="$(basename "$sqlite_src" | sed -E 's/^sqlite3-//')"
key="$(printf '%s\n' "${qt_options[*]}" "${sqlite_defines[*]}" "$(cat "$root/cmake/toolchains/mingw-w64.cmake" "$toolchain")" | sha1sum | cut -c1-10)"
prefix="$cache/$arch-qt$qt_version-sqlite$sqlite_version-$key"
work="$cache/work/$arch-$key"
mkdir -p "$prefix" "$work"

if [ ! -f "$prefix/.sqlite-done" ]; then
  echo "third-party: SQLite $sqlite_version for $arch" >&2
  if [ ! -f "$sqlite_src/sqlite3.c" ]; then
    (cd "$sqlite_src" && ./configure -q >/dev/null && make -s sqlite3.c >&2)
  fi
  mkdir -p "$prefix/bin" "$prefix/lib" "$prefix/include"
  "$triple-gcc-posix" -O2 -shared "${sqlite_defines[@]}" "$sqlite_src/sqlite3.c" -o "$prefix/bin/sqlite3.dll" \
    -Wl,--out-implib,"$prefix/lib/libsqlite3.dll.a" -static-libgcc
  cp "$sqlite_src/sqlite3.h" "$sqlite_src/sqlite3ext.h" "$prefix/include/"
  touch "$prefix/.sqlite-done"
fi

if [ ! -f "$prefix/.qt-done" ]; then
  echo "third-party: qtbase $qt_version for $arch (about 20 minutes on 2 cores)" >&2
  # Debian's source leaves out the Wintab headers of the windows platform plugin (tablet input).
  # Wine's development package has wintab.h, written for Wine's own headers: the two Wine macros it
  # uses are defined before it, and the calling convention its users name API; pktdef.h, the tablet packet the plugin reads, is written here from
  # the Wintab interface's packet layout.
  wintab="$qt_src/src/3rdparty/wintab"
  mkdir -p "$wintab"
  cp /usr/include/wine/wine/windows/wintab.h "$wintab/wintab-wine.h"
  cat > "$wintab/wintab.h" <<'HEADER'
#ifndef TKT_WINTAB_H
#define TKT_WINTAB_H
#ifndef DECL_WINELIB_TYPE_AW
#ifdef UNICODE
#define DECL_WINELIB_TYPE_AW(type) typedef type##W type;
#define WINELIB_NAME_AW(name) name##W
#else
#define DECL_WINELIB_TYPE_AW(type) typedef type##A type;
#define WINELIB_NAME_AW(name) name##A
#endif
#endif
#include "wintab-wine.h"
#ifndef API
#define API WINAPI
#endif
#endif
HEADER
  cat > "$wintab/pktdef.h" <<'HEADER'
/* The tablet packet: the fields PACKETDATA names, in the Wintab interface's order. */
#ifndef PACKETDATA
#define PACKETDATA (PK_X | PK_Y | PK_BUTTONS)
#endif
#ifndef PACKETMODE
#define PACKETMODE 0
#endif
typedef struct tagPACKET {
#if PACKETDATA & PK_CONTEXT
    HCTX pkContext;
#endif
#if PACKETDATA & PK_STATUS
    UINT pkStatus;
#endif
#if PACKETDATA & PK_TIME
    DWORD pkTime;
#endif
#if PACKETDATA & PK_CHANGED
    WTPKT pkChanged;
#endif
#if PACKETDATA & PK_SERIAL_NUMBER
    UINT pkSerialNumber;
#endif
#if PACKETDATA & PK_CURSOR
    UINT pkCursor;
#endif
#if PACKETDATA & PK_BUTTONS
    DWORD pkButtons;
#endif
#if PACKETDATA & PK_X
    LONG pkX;
#endif
#if PACKETDATA & PK_Y
    LONG pkY;
#endif
#if PACKETDATA & PK_Z
    LONG pkZ;
#endif
#if PACKETDATA & PK_NORMAL_PRESSURE
#if PACKETMODE & PK_NORMAL_PRESSURE
    int pkNormalPressure;
#else
    UINT pkNormalPressure;
#endif
#endif
#if PACKETDATA & PK_TANGENT_PRESSURE
#if PACKETMODE & PK_TANGENT_PRESSURE
    int pkTangentPressure;
#else
    UINT pkTangentPressure;
#endif
#endif
#if PACKETDATA & PK_ORIENTATION
    ORIENTATION pkOrientation;
#endif
#if PACKETDATA & PK_ROTATION
    ROTATION pkRotation;
#endif
} PACKET, *PPACKET, *NPPACKET, *LPPACKET;
HEADER
  # A build stopped half-way resumes where it stopped.
  if [ ! -f "$work/qtbase/build.ninja" ]; then
    rm -rf "$work/qtbase" && mkdir -p "$work/qtbase"
    (cd "$work/qtbase" && "$qt_src/configure" -prefix "$prefix" "${qt_options[@]}" \
        -qt-host-path /usr -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTKT_WIN_PREFIX="$prefix" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
        -DSQLite3_INCLUDE_DIR="$prefix/include" -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.dll.a" >&2)
  fi
  cmake --build "$work/qtbase" --parallel "$jobs" >&2
  cmake --install "$work/qtbase" >&2
  rm -rf "$work/qtbase"
  touch "$prefix/.qt-done"
fi

if [ ! -f "$prefix/.gtest-done" ]; then
  echo "third-party: GoogleTest for $arch" >&2
  rm -rf "$work/gtest"
  cmake -S /usr/src/googletest -B "$work/gtest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -Dgtest_disable_pthreads=OFF >&2
  cmake --build "$work/gtest" --parallel "$jobs" >&2
  cmake --install "$work/gtest" >&2
  rm -rf "$work/gtest"
  touch "$prefix/.gtest-done"
fi

echo "$prefix"

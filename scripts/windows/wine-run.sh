#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: CMake's cross-compiling emulator for the
# windows-x86 and windows-x64 presets, so that ctest, and the test scripts it starts, run every
# .exe this way.
#
#   wine-run.sh x86|x64 PROGRAM.exe [ARGUMENTS...]
#
# Each architecture has its own Wine prefix (32-bit Wine for x86), made on first use outside the
# checkout. Qt's offscreen platform on Windows reads fonts from one folder only (QT_QPA_FONTDIR):
# it gets the same fonts the Linux tests use.
set -euo pipefail
arch="$1"
shift
cache="${TKT_WIN_CACHE:-/var/cache/tkt-windows}"
case "$arch" in
  x86) wine=/usr/lib/wine/wine; export WINEARCH=win32 ;;
  x64) wine=/usr/lib/wine/wine64; export WINEARCH=win64 ;;
  *) echo "wine-run: unknown architecture '$arch' (x86 or x64)" >&2; exit 2 ;;
esac
# Debian puts Wine's loaders and server out of PATH, behind a `wine` that always picks the 32-bit one.
export WINELOADER="$wine"
export WINEPREFIX="${TKT_WINEPREFIX:-$cache/wine-$arch}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer dialogs: the tests need neither.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
fonts="$cache/fonts"
if [ ! -d "$fonts" ]; then
  mkdir -p "$fonts.new"
  cp /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$fonts.new/" 2>/dev/null || true
  cp /usr/share/wine/fonts/tahoma*.ttf "$fonts.new/" 2>/dev/null || true
  mv "$fonts.new" "$fonts" 2>/dev/null || rm -rf "$fonts.new"
fi
export QT_QPA_FONTDIR="${QT_QPA_FONTDIR:-Z:$fonts}"
# Wine keeps the QT_ variables to its own Unix side; one named WINEQT_... reaches the Windows program
# as QT_... (QT_QPA_PLATFORM=offscreen for the tests, the fonts above).
while IFS= read -r name; do
  export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  "$wine" wineboot -i >/dev/null 2>&1 || true
  /usr/lib/wine/wineserver -w || true
fi
exec "$wine" "$@"

#!/usr/bin/env bash
# Builds the module as the Windows DLLs a store's host loads and runs the whole suite under Wine:
# sets up the cross toolchain from Debian's packages (Qt, SQLite and GoogleTest built once from
# Debian's sources, kept outside the checkout), builds the windows-x86 preset (32-bit, what store
# hosts load) or windows-x64, starts a throwaway PostgreSQL on loopback, reached through Wine's ODBC,
# and runs ctest. Arguments other than --x86/--x64 go to ctest.
#
#   bash scripts/windows.sh [--x64] [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

arch=x86
ctest_args=()
for arg in "$@"; do
  case "$arg" in
    --x86) arch=x86 ;;
    --x64) arch=x64 ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) ctest_args+=("$arg") ;;
  esac
done
preset="windows-$arch"

bash scripts/setup.sh --windows
TKT_WIN_PREFIX="$(bash scripts/windows/third-party.sh "$arch" | tail -n 1)"
export TKT_WIN_PREFIX
echo "windows: Qt, SQLite and GoogleTest for $arch in $TKT_WIN_PREFIX"

# The Wine prefix is made once, before the build runs the catalogue check under Wine and the tests
# start in parallel.
scripts/windows/wine-run.sh "$arch" cmd /c exit 0 >/dev/null 2>&1 || true

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"

if [ -z "${TKT_PG_ODBC:-}" ]; then
  eval "$(bash scripts/pg-start.sh)"
  trap 'bash scripts/pg-stop.sh' EXIT
fi

ctest --preset "$preset" -j "$(nproc)" "${ctest_args[@]}"

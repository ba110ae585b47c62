#!/usr/bin/env bash
# Builds Quendrix.exe and runs it: under Wine on your X display when there is
# one; otherwise on a virtual display, where a short demonstration shows it
# closing a window titled "advert demo" and leaves screenshots in build/demo/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake --preset windows
cmake --build --preset windows -j"$(nproc)"
exe=build/windows/src/win32/Quendrix.exe

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  mkdir -p build/run
  cp "$exe" build/run/Quendrix.exe
  echo "Quendrix runs in the notification area; its configuration is build/run/Quendrix.INI"
  exec env WINEDEBUG=-all wine build/run/Quendrix.exe "$@"
fi
python3 scripts/demo.py --quendrix "$exe" --helper build/windows/tests/e2e/helper/qxwin.exe --out build/demo

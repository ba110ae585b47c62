#!/usr/bin/env bash
# Builds Quendrix and runs it: on your X display when there is one; otherwise
# on a virtual display, where a short demonstration shows it closing a window
# titled "advert demo" and leaves screenshots in build/demo/.
#
#   scripts/run.sh            the native Linux build (quendrix)
#   scripts/run.sh --windows  Quendrix.exe under Wine
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

has_display() { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }

if [ "${1:-}" = "--windows" ]; then
  shift
  cmake --preset windows
  cmake --build --preset windows -j"$(nproc)"
  exe=build/windows/src/win32/Quendrix.exe
  if has_display; then
    mkdir -p build/run
    cp "$exe" build/run/Quendrix.exe
    echo "Quendrix runs in the notification area; its configuration is build/run/Quendrix.INI"
    exec env WINEDEBUG=-all wine build/run/Quendrix.exe "$@"
  fi
  exec python3 scripts/demo_windows.py --quendrix "$exe" \
    --helper build/windows/tests/e2e/helper/qxwin.exe --out build/demo/windows
fi

cmake --preset linux
cmake --build --preset linux -j"$(nproc)"
if has_display; then
  echo "quendrix runs in the tray; its configuration is \${XDG_CONFIG_HOME:-~/.config}/quendrix/Quendrix.INI"
  exec build/linux/src/linux/quendrix "$@"
fi
exec python3 scripts/demo_linux.py --quendrix build/linux/src/linux/quendrix \
  --window build/linux/tests/linux/qx_testwindow --out build/demo/linux

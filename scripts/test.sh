#!/usr/bin/env bash
# Builds everything and runs every test: the core's unit tests (also under
# AddressSanitizer and UndefinedBehaviorSanitizer) and the end-to-end tests of
# Quendrix.exe under Wine on a virtual display, the Linux program's tests, and
# its Debian package installed and checked.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-layers.sh

cmake --preset host
cmake --build --preset host -j"$(nproc)"
ctest --preset host

cmake --preset sanitize
cmake --build --preset sanitize -j"$(nproc)"
ctest --preset sanitize

cmake --preset windows
cmake --build --preset windows -j"$(nproc)"
ctest --test-dir build/windows --output-on-failure

cmake --preset linux
cmake --build --preset linux -j"$(nproc)"
ctest --preset linux
scripts/test-package.sh

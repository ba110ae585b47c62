#!/usr/bin/env bash
# The core's shape, checked: includes run one way (shell -> dialog, watcher,
# config -> ui, base, platform), no core folder includes a backend, and every
# interface a backend implements lives in src/platform. Prints which folders
# each core folder includes; exits non-zero on a violation.
set -euo pipefail
cd "$(dirname "$0")/../src"

folders=(base ui platform config watcher dialog shell)
declare -A layer=([base]=0 [ui]=0 [platform]=0 [config]=1 [watcher]=1 [dialog]=1 [shell]=2)
status=0

for from in "${folders[@]}"; do
  targets=$(grep -rhoE '^#include "[A-Za-z0-9_]+/' "$from" | sed -E 's/^#include "//; s#/$##' | sort -u | grep -vx "$from" || true)
  echo "$from -> $(echo $targets)"
  for to in $targets; do
    if [[ -z "${layer[$to]:-}" ]]; then
      echo "error: src/$from includes src/$to, which is not part of the core" >&2
      status=1
    elif (( layer[$to] > layer[$from] )); then
      echo "error: src/$from includes src/$to, a layer above it" >&2
      status=1
    fi
  done
done

# A backend implements only interfaces from src/platform, so everything a new
# backend must provide is in one folder. Interfaces the core implements for
# itself (an observer of the watcher, say) may live beside their users.
backends=$(ls -d win32 linux posix wayland 2>/dev/null || true)
for header in $(grep -rlE '\) (const )?= 0;' base ui config watcher dialog shell || true); do
  for name in $(grep -oE '^class [A-Za-z0-9_]+' "$header" | cut -d' ' -f2); do
    users=$(grep -rlE "public (quendrix::)?$name\b" $backends || true)
    if [[ -n "$users" ]]; then
      echo "error: $name ($header) is implemented by a backend ($(echo $users)); move it to src/platform" >&2
      status=1
    fi
  done
done
echo "interfaces in src/platform: $(grep -lE '\) (const )?= 0;' platform/*.h | xargs -n1 basename | tr '\n' ' ')"
exit "$status"

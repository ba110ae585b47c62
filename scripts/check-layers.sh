#!/usr/bin/env bash
# The core's shape, checked: includes run one way (shell -> dialog, watcher,
# config -> ui, base, platform), no core folder includes a backend, and every
# interface of the core (a class with pure virtual functions) lives in
# src/platform. Prints which folders each core folder includes; exits non-zero
# on a violation.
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

# TextCase is the one interface still outside src/platform while text case
# handling is being replaced.
outside=$(grep -rlE '\) (const )?= 0;' base ui config watcher dialog shell | grep -vx 'base/TextCase.h' || true)
if [[ -n "$outside" ]]; then
  echo "error: interfaces outside src/platform: $outside" >&2
  status=1
fi
echo "interfaces in src/platform: $(grep -lE '\) (const )?= 0;' platform/*.h | xargs -n1 basename | tr '\n' ' ')"
exit "$status"

#!/usr/bin/env bash
# Includes point only down the diagram in docs/architecture.md, and no platform's header is included
# above the hosts.
set -euo pipefail
cd "$(dirname "$0")/../src"

below_view='common|engine|sim'
declare -A may_include=(
  [sim]=sim
  [engine]=engine
  [common]=$below_view
  [view]="view|$below_view"
  [shell]="shell|view|$below_view"
  [story]="story|view|$below_view"
  [puzzles]="puzzles|$below_view"
  [app]="app|shell|story|puzzles|view|$below_view"
)

strays=$(
  for layer in "${!may_include[@]}"; do
    grep -rn '#include "' "$layer" | grep -vE "\"(${may_include[$layer]})/" || true
    grep -rnE '#include <.*\.h>' "$layer" || true
  done
  grep -rn '#include <nlohmann' sim engine || true
)
[[ -z $strays ]] || {
  echo "$strays"
  exit 1
}

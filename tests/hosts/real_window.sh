# shellcheck shell=bash
# Sourced by the tests that start the real program: takes its path, works in a folder of its own
# that goes at the end, with every program started here, and gives `fail`.
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
# The graphics libraries keep caches until exit.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

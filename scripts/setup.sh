# shellcheck shell=bash
# Sourced by the other scripts: finds what is missing, installs that and no more, and builds.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# A requirement is "probe=Debian package". A probe is a command, or lib:NAME for a pkg-config module.
build_requirements=(
  c++=g++ cmake=cmake ninja=ninja-build pkg-config=pkg-config npm=npm
  lib:sdl2=libsdl2-dev lib:cairo=libcairo2-dev lib:freetype2=libfreetype-dev lib:libpng=libpng-dev
  lib:librsvg-2.0=librsvg2-dev lib:nlohmann_json=nlohmann-json3-dev
)
test_requirements=(lib:gtest=libgtest-dev lib:gmock=libgmock-dev lib:benchmark=libbenchmark-dev)

is_present() {
  case $1 in
    lib:*) pkg-config --exists "${1#lib:}" 2>/dev/null ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

require() {
  local requirement missing=() as_root=()
  for requirement in "$@"; do
    is_present "${requirement%%=*}" || missing+=("${requirement#*=}")
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "Please install these first (they go by their Debian names here): ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# The fonts, and the library that drives the browser tests.
require_node_modules() {
  [[ $root/node_modules/.package-lock.json -nt $root/package-lock.json ]] ||
    (cd "$root" && npm ci --no-audit --no-fund >&2)
}

# build PRESET [TARGET...] builds into build/PRESET. Further CMake options may be in $cmake_options.
build() {
  local preset=$1
  shift
  require "${build_requirements[@]}"
  require_node_modules
  # shellcheck disable=SC2086
  (cd "$root" && cmake --preset "$preset" --log-level=WARNING ${cmake_options:-} >/dev/null &&
    cmake --build --preset "$preset" ${1:+--target} "$@" >&2)
}

# The same in the release build, for the programs that stand on the tests' driver.
build_release_tools() {
  require "${build_requirements[@]}" "${test_requirements[@]}"
  cmake_options=-DQUORVANE_TESTS=ON build release "$@"
}

# The browser app, in build/web/site. Its pictures and its baseline run are made by native tools.
build_site() {
  require "${build_requirements[@]}" em++=emscripten
  build release resources
  build web site
}

#!/usr/bin/env bash
# Shared by scripts/play and scripts/test: installs the Debian packages the build needs when
# any is missing, then configures and builds one configuration.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libglm-dev
  nlohmann-json3-dev libsqlite3-dev sqlite3 libbullet-dev librecast-dev libsdl2-dev libepoxy-dev
  libstb-dev libfmt-dev libcurl4-openssl-dev fonts-dejavu-core xvfb xauth
  libgl1-mesa-dri libegl-mesa0 libglx-mesa0 ccache)

install_deps() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# build CONFIG [TARGET...] (CONFIG: Debug, Release or Asan) -> prints the build folder
build() {
  local config=$1 dir="$ROOT/build/$(echo "$1" | tr '[:upper:]' '[:lower:]')"
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  # ccache makes a rebuild of unchanged sources nearly free (and shares objects across checkouts
  # when its base_dir covers them).
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Called as dir=$(build ...), where errexit does not reach: a failed step must end it here.
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$config" "${launcher[@]}" >&2 || return 1
  cmake --build "$dir" -j "${JOBS:-$(nproc)}" "${targets[@]}" >&2 || return 1
  echo "$dir"
}

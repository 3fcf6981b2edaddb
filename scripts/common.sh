# Shared by scripts/run and scripts/test: install what is missing, then build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}

packages=(cmake ninja-build ccache g++ pkg-config qt6-base-dev libqt6sql6-odbc tdsodbc
          libsqlite3-dev libsodium-dev libctemplate-dev libbenchmark-dev libgl-dev
          poppler-utils fonts-dejavu-core fonts-liberation2)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# configure_and_build [target]: everything, or only the named target.
configure_and_build() {
  local launcher=() target=()
  [ $# -gt 0 ] && target=(--target "$1")
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}"
  # Without --parallel, cmake takes CMAKE_BUILD_PARALLEL_LEVEL from the
  # environment (a shared machine caps the build with it); unset, Ninja uses
  # every core.
  cmake --build "$build" "${target[@]}"
}

# Shared by scripts/run and scripts/test: installs what is missing, then configures and builds a tree.
# Sourced, not run.

CYCLORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CYCLORA_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev
  libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  clang libclang-rt-14-dev
  xvfb xdotool x11-utils imagemagick
)

cyclora_missing_packages() {
  local pkg
  for pkg in "${CYCLORA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || echo "$pkg"
  done
}

cyclora_install_missing() {
  local missing
  missing="$(cyclora_missing_packages | tr '\n' ' ')"
  [ -z "${missing// }" ] && return 0
  echo "== installing: $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# cyclora_build DIR [cmake options...]: configure once, then build incrementally.
cyclora_build() {
  local dir="$1"
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$CYCLORA_ROOT" -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}

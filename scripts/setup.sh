# Shared by scripts/run and scripts/test: installs what is missing, then configures and builds a tree.
# Sourced, not run.

CYCLORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# How many compile and test jobs run at once; lower it when several builds share the machine.
CYCLORA_JOBS="${CYCLORA_JOBS:-$(nproc)}"
CYCLORA_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsodium-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  clang libclang-rt-14-dev clang-format
  xvfb xdotool x11-utils imagemagick
  # the screen-reader test: the desktop's accessibility bus, and Debian's Python with the reader's library
  dbus-daemon at-spi2-core python3-pyatspi
  # the reminder's tests: systemd-analyze for the units, gio to read the autostart entry as a desktop does,
  # and a real notification server for the window stage
  systemd libglib2.0-bin dunst
  python3
  # the Debian package and the checks of what it installs
  dpkg-dev lintian desktop-file-utils appstream mandoc xdg-utils shared-mime-info libfile-mimeinfo-perl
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

# cyclora_configure DIR [cmake options...]: configures DIR the first time only; later runs keep its cache.
cyclora_configure() {
  local dir="$1"
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$CYCLORA_ROOT" -B "$dir" -G Ninja "$@"
  fi
}

# cyclora_build DIR [cmake options...]: configure once, then build incrementally.
cyclora_build() {
  cyclora_configure "$@"
  cmake --build "$1" --parallel "$CYCLORA_JOBS"
}

# The sanitizer settings every sanitized test runs with: any report ends the process with a failure,
# leaks are reported at exit, and the few leaks of the system libraries underneath Qt are suppressed
# (tests/support/lsan.supp says which and why). strict_string_checks stays off: the X keyboard library hands
# strndup arrays without a terminating zero, as strndup allows, and that check would call it an overflow.
cyclora_sanitizer_environment() {
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:print_summary=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$CYCLORA_ROOT/tests/support/lsan.supp:print_suppressions=0"
}

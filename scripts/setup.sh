# Shared by scripts/run and scripts/test: installs what is missing, then configures and builds a tree.
# Sourced, not run.

CYCLORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# How many compile and test jobs run at once; lower it when several builds share the machine.
CYCLORA_JOBS="${CYCLORA_JOBS:-$(nproc)}"
# What each purpose needs, so that a plain run installs no test or packaging tools.
# Building and running (scripts/run): the compiler, Qt, the libraries the program links and its fonts.
CYCLORA_RUN_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsodium-dev zlib1g-dev
  fonts-liberation
)
# What testing adds (scripts/test, scripts/fuzz, scripts/bench): the test and benchmark libraries, clang with
# its sanitizer and fuzzer runtimes and its formatter, the X server and tools the window tests drive the
# program with, and the desktop's accessibility bus with Debian's Python and the screen reader's library.
CYCLORA_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev clang-format
  xvfb xdotool x11-utils imagemagick
  dbus-daemon at-spi2-core python3-pyatspi
  # the reminder's tests: systemd-analyze for the units, gio to read the autostart entry as a desktop does,
  # and a real notification server for the window stage
  systemd libglib2.0-bin dunst
  python3
)
# What packaging adds (scripts/package and the package stage): the Debian package tools and the checks of
# what it installs.
CYCLORA_PACKAGE_PACKAGES=(
  dpkg-dev lintian desktop-file-utils appstream appstream-compose mandoc xdg-utils shared-mime-info
  libfile-mimeinfo-perl
)

# cyclora_missing_packages [run] [test] [package]: the packages of those purposes not installed yet; all of
# them when none is named.
cyclora_missing_packages() {
  local needs=("$@") need pkg
  [ ${#needs[@]} -eq 0 ] && needs=(run test package)
  local -a packages=()
  for need in "${needs[@]}"; do
    case "$need" in
      run) packages+=("${CYCLORA_RUN_PACKAGES[@]}") ;;
      test) packages+=("${CYCLORA_TEST_PACKAGES[@]}") ;;
      package) packages+=("${CYCLORA_PACKAGE_PACKAGES[@]}") ;;
      *) echo "unknown purpose '$need' (run, test, package)" >&2; return 2 ;;
    esac
  done
  for pkg in "${packages[@]}"; do
    dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || echo "$pkg"
  done
}

# cyclora_install_missing [run] [test] [package]: installs what those purposes need and is missing.
cyclora_install_missing() {
  local missing
  missing="$(cyclora_missing_packages "$@" | tr '\n' ' ')"
  [ -z "${missing// }" ] && return 0
  echo "== installing: $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# cyclora_configure DIR [cmake options...]: configures DIR the first time; later runs keep its cache, and
# configure again only when one of the project's own switches (-DCYCLORA_...=VALUE) asks for another value
# than the cache holds: scripts/run leaves the tests out of build/, which scripts/test then turns on.
cyclora_configure() {
  local dir="$1"
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$CYCLORA_ROOT" -B "$dir" -G Ninja "$@"
    return
  fi
  local option name value
  for option in "$@"; do
    [[ $option =~ ^-D(CYCLORA_[A-Z0-9_]+)(:[A-Z]+)?=(.*)$ ]] || continue
    name="${BASH_REMATCH[1]}"
    value="${BASH_REMATCH[3]}"
    if ! grep -qxF -e "$name:BOOL=$value" -e "$name:STRING=$value" -e "$name:UNINITIALIZED=$value" \
      "$dir/CMakeCache.txt"; then
      cmake -S "$CYCLORA_ROOT" -B "$dir" "$@"
      return
    fi
  done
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

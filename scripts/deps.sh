# Sourced by run.sh, test.sh and bench.sh: installs the Debian packages that
# building and testing need, when any of them is missing.
STELVANE_PACKAGES="qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite xvfb xauth libgl-dev \
libjpeg62-turbo-dev cmake g++ make libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-wqy-microhei poppler-utils locales"

stelvane_install_packages() {
  local missing=()
  local package
  for package in $STELVANE_PACKAGES; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $STELVANE_PACKAGES
}

# How many jobs build and test at once: CMAKE_BUILD_PARALLEL_LEVEL when set
# (a shared machine can lower it), else every core.
stelvane_jobs() {
  if [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
    echo "$CMAKE_BUILD_PARALLEL_LEVEL"
  else
    nproc 2>/dev/null || echo 2
  fi
}

# Runs the command (the tests) under the locale STELVANE_TEST_LOCALE names,
# when set (for example de_DE.UTF-8, a decimal comma), as on a desktop of that
# locale; the locale is generated first when the system lacks it. (A locale
# of our own through LOCPATH would do without root, but glibc then leaks the
# search path and the sanitized run fails.)
stelvane_run_in_test_locale() {
  local name="${STELVANE_TEST_LOCALE:-}"
  if [ -z "$name" ]; then
    "$@"
    return
  fi
  if [ "$(LC_ALL="$name" locale charmap 2>/dev/null)" != "${name#*.}" ]; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Generating the locale $name"
    # localedef ends with 1 on mere warnings; whether the locale works decides.
    $sudo localedef -i "${name%%.*}" -f "${name#*.}" "$name" || true
    if [ "$(LC_ALL="$name" locale charmap 2>/dev/null)" != "${name#*.}" ]; then
      echo "The locale $name cannot be generated." >&2
      return 1
    fi
  fi
  echo "Tests run under the locale $name"
  LC_ALL="$name" "$@"
}

#!/usr/bin/env bash
# Sets up a Debian 12 machine for Korvex, builds it, and then either runs every test
# (`./setup.sh test`, normally and under the sanitizers, then the check of the libraries'
# binary interface) or the main program (`./setup.sh run`).
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev postgresql mariadb-server libqt6sql6-mysql
          qt6-l10n-tools qt6-translations-l10n abigail-tools)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# build DIR [CMAKE OPTIONS...]
build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DKORVEX_WERROR=ON "$@" >/dev/null
  cmake --build "$dir"
}

case "${1:-}" in
  test)
    # The whole suite twice: as built normally, and with AddressSanitizer and
    # UndefinedBehaviorSanitizer, where any finding fails the test that ran into it.
    install_missing
    build build
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    build build-san -DKORVEX_SANITIZE=address,undefined
    ctest --test-dir build-san --output-on-failure -j "$(nproc)"
    # The binary interface against the revision this one starts from.
    .ci/abi-check
    ;;
  run)
    install_missing
    build build
    demo=build/apps/demo/korvex-demo
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      exec "$demo"
    fi
    echo "No display here: rendering the demo offscreen into build/screenshots instead of opening its window."
    QT_QPA_PLATFORM=offscreen "$demo" --screenshot build/screenshots
    ;;
  *)
    echo "usage: $0 test|run" >&2
    exit 64
    ;;
esac

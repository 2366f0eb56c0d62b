#!/usr/bin/env bash
# Installs through apt whatever the build, the tests and the program still lack.
# Quiet when everything is present; uses sudo when not run as root.
#   scripts/deps.sh            what the build, the program and the tests need
#   scripts/deps.sh fuzz       and clang's libFuzzer for the fuzz targets
#   scripts/deps.sh arm64      and the cross compiler, qemu and arm64 libraries
#   scripts/deps.sh pictures   and the tools that make the README's pictures (webp,
#                              ImageMagick), which neither the tests nor the program need
#   scripts/deps.sh wayland    and the headless Wayland compositors (weston, KWin with
#                              Xwayland), Qt's Wayland plugin and what the Wayland check
#                              builds its input helper with (tests/e2e/wayland.sh)
#   scripts/deps.sh package    and Debian's package checker (tests/e2e/package.sh)
#   scripts/deps.sh web        and what builds and tests the browser page: emscripten
#                              (its optimiser needs Node's acorn), Node with npm, chromium
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libhwy-dev
  xvfb xauth xdotool x11-utils fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev
)
want_fuzz=false want_arm64=false want_pictures=false want_wayland=false want_package=false want_web=false
for group in "$@"; do
  case $group in
    fuzz) want_fuzz=true ;;
    arm64) want_arm64=true ;;
    pictures) want_pictures=true ;;
    wayland) want_wayland=true ;;
    package) want_package=true ;;
    web) want_web=true ;;
    *) echo "deps.sh: unknown group '$group' (fuzz, arm64, pictures, wayland, package, web)" >&2; exit 2 ;;
  esac
done
$want_fuzz && packages+=(clang libclang-rt-14-dev)
$want_pictures && packages+=(webp imagemagick)
$want_wayland && packages+=(weston kwin-wayland xwayland qt6-wayland dbus-daemon dbus-bin
                            libwayland-dev libwayland-bin plasma-wayland-protocols gcc)
$want_package && packages+=(lintian)
if $want_web; then
  packages+=(emscripten node-acorn nodejs chromium)
  # A Node from another source (such as NodeSource's nodejs) brings its own npm, which
  # Debian's npm package would conflict with.
  command -v npm >/dev/null || packages+=(npm)
fi

# The arm64 check (scripts/arm64.sh) on an x86-64 machine: the cross compiler, the user-mode
# emulator and Debian's arm64 builds of the libraries the simulation and its tests link.
native=$(dpkg --print-architecture)
arm64_packages=()
if $want_arm64 && [[ $native == amd64 ]]; then
  packages+=(g++-aarch64-linux-gnu qemu-user)
  # The arm64 programs run on libc6:arm64 and libstdc++6:arm64, not on the cross copies.
  arm64_packages=(libhwy-dev:arm64 libgtest-dev:arm64 libc6:arm64 libstdc++6:arm64)
fi

# A name without :ARCH means this machine's own architecture (or an architecture-free package);
# once arm64 is added, dpkg-query lists a package's installs for both.
installed() {
  local name=${1%%:*} arch=$native
  [[ $1 == *:* ]] && arch=${1#*:}
  dpkg-query -W -f='${Status}|${Architecture}\n' "$name" 2>/dev/null |
    grep -E "^install ok installed\|($arch|all)\$" >/dev/null
}

missing=()
for p in "${packages[@]}" "${arm64_packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Other installs may run at the same time: wait for apt's locks instead of failing.
apt=(apt-get -o DPkg::Lock::Timeout=600)
if [[ ${#arm64_packages[@]} -gt 0 ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo[@]}" dpkg --add-architecture arm64
fi
# apt-get update does not wait for the lock of the package lists another apt holds.
errors=$(mktemp)
for _ in $(seq 120); do
  "${sudo[@]}" "${apt[@]}" update -qq 2>"$errors" && break
  grep -q 'Could not get lock' "$errors" || { cat "$errors" >&2; rm -f "$errors"; exit 1; }
  sleep 5
done
rm -f "$errors"
"${sudo[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

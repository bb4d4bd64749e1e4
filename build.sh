#!/usr/bin/env bash
# Sets up a Debian 12 machine for vexel, builds it, then plays the show
# ("play") or runs every test ("test"). Idempotent: installs only what is
# missing and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-play}
case "$mode" in play|test) ;; *) echo "usage: $0 [play|test]" >&2; exit 2 ;; esac

packages=(build-essential cmake pkg-config git
          libgl-dev libglu1-mesa-dev freeglut3-dev libglew-dev
          libsdl1.2-dev libsdl-mixer1.2-dev libx11-dev zlib1g-dev
          libpng-dev libvorbis-dev libogg-dev libfreetype-dev fonts-dejavu-core
          libfluidsynth-dev fluid-soundfont-gm
          libgtest-dev xvfb xauth xdotool)

say() { echo "build.sh: $*"; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  say "installing ${#missing[@]} packages: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

jobs=$(nproc)
if [ ! -f build/CMakeCache.txt ]; then
  say "configuring (cmake, build type RelWithDebInfo)"
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Progress lines are dropped; what the compiler and linker say (warnings,
# errors) goes through. The stage line appears only when there is work.
cmake --build build -j "$jobs" -- --no-print-directory 2>&1 | awk -v jobs="$jobs" '
  /^\[ *[0-9]+%\] (Building|Linking|Generating)/ { if (!said) { print "build.sh: building (" jobs " jobs)"; said = 1 } next }
  /^\[ *[0-9]+%\]/ { next }
  { print; fflush() }'

if [ "$mode" = play ]; then
  say "playing"
  if [ -n "${DISPLAY:-}" ]; then
    exec build/dist/bin/vexel
  else
    exec xvfb-run -a -s "-screen 0 800x600x24" build/dist/bin/vexel
  fi
fi

# Tests always run under their own Xvfb with Mesa's software renderer, so
# that golden images compare bit for bit.
say "running tests"
exec xvfb-run -a -s "-screen 0 800x600x24" \
  ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600

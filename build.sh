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
          libpng-dev libvorbis-dev libogg-dev libfreetype-dev
          fonts-dejavu-core fonts-dejavu-extra
          libfluidsynth-dev fluid-soundfont-gm
          libgtest-dev xvfb xauth xdotool
          clang-14 libclang-rt-14-dev)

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
# errors) goes through. The stage line appears as soon as there is work.
# The filter is bash's own line reading: awk would hold the line back until
# the build ends where it buffers a pipe (Debian's default awk, mawk, does).
filter_build() {
  local said=0 line
  local progress='^\[ *[0-9]+%\]' stage='^\[ *[0-9]+%\] (Building|Linking|Generating)'
  while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line =~ $progress ]]; then
      if ((!said)) && [[ $line =~ $stage ]]; then
        say "building ($jobs jobs)"
        said=1
      fi
      continue
    fi
    printf '%s\n' "$line"
  done
}
cmake --build build -j "$jobs" -- --no-print-directory 2>&1 | filter_build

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

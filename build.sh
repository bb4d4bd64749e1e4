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

# The Windows leg of the tests: the mingw-w64 cross compiler (posix thread
# model: the win32 one has no std::thread or std::mutex), zlib for it, and
# wine with its 32-bit half and a 32-bit GL. The 64-bit compiler and wine64
# serve machines whose kernel runs no 32-bit programs. Installed without
# recommends (with them apt would remove libfluidsynth-dev on Debian 12).
windows_packages=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
                  wine wine64 wine32:i386 libgl1:i386)

say() { echo "build.sh: $*"; }

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
updated=0
# install_missing [apt-get options...] -- packages...
install_missing() {
  local opts=() missing=() p
  while [ "$1" != "--" ]; do opts+=("$1"); shift; done
  shift
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  say "installing ${#missing[@]} packages: ${missing[*]}"
  if [ "$updated" = 0 ]; then $sudo apt-get update -qq; updated=1; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    "${opts[@]}" "${missing[@]}" >/dev/null
}

install_missing -- "${packages[@]}"
if [ "$mode" = test ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
    updated=0
  fi
  install_missing --no-install-recommends -- "${windows_packages[@]}"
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

# The Windows program: cross-built, its platform tests and its start-up
# under wine (tools/windows/run_windows_tests.sh).
bash tools/windows/run_windows_tests.sh build

# Tests always run under their own Xvfb with Mesa's software renderer, so
# that golden images compare bit for bit. -noreset: by default the server
# resets whenever its last client leaves, and a test that connects during
# that reset fails to open the display.
say "running tests"
exec xvfb-run -a -s "-screen 0 800x600x24 -noreset" \
  ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600

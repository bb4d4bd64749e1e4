#!/usr/bin/env bash
# The Windows leg of `build.sh test`: cross-builds vexel.exe (32-bit,
# mingw-w64 posix) with its platform test program, then runs the test
# program under wine and the program's start-up under wine on Xvfb.
#
# Wine runs 32-bit Windows programs through 32-bit Linux code, which needs a
# kernel that runs 32-bit programs. Where the kernel cannot (no IA-32
# emulation, as on some virtual machines), the same sources are also built
# for 64-bit Windows and that build is what runs under 64-bit wine; the
# 32-bit program is still built and checked to link.
# Usage: run_windows_tests.sh <build folder of the Linux build>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
jobs=$(nproc)
say() { echo "build.sh: $*"; }

deps=$build/win-deps
crossbuild() {  # <arch> <folder>
  local arch=$1 dir=$2
  bash "$root/tools/windows/build_freeglut.sh" "$deps" "$arch"
  cmake -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXEL_FREEGLUT_PREFIX="$deps/prefix-$arch" >/dev/null
  cmake --build "$dir" -j "$jobs" -- --no-print-directory 2>&1 | grep -v '^\[ *[0-9]*%\]' || true
  [ -f "$dir/dist/bin/vexel.exe" ] && [ -f "$dir/dist/bin/platform_windows_test.exe" ] || {
    echo "build.sh: the Windows build ($arch) failed" >&2; exit 1; }
}

say "cross-building the Windows program (32-bit)"
crossbuild i686 "$build/win"

if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  arch=i686 dir=$build/win wine=/usr/lib/wine/wine winearch=win32
else
  say "this kernel runs no 32-bit programs: the Windows tests run a 64-bit build under 64-bit wine"
  crossbuild x86_64 "$build/win64"
  arch=x86_64 dir=$build/win64 wine=/usr/lib/wine/wine64 winearch=win64
fi

export WINEPREFIX=$build/wine-$arch WINEARCH=$winearch WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winegstreamer="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  say "making the wine prefix ($winearch)"
  xvfb-run -a "$wine" wineboot -i >/dev/null 2>&1
  "$(dirname "$wine")/wineserver" -w
fi

say "running the Windows platform tests under wine"
(cd "$dir/dist/bin" && xvfb-run -a -s "-screen 0 800x600x24" "$wine" platform_windows_test.exe)

say "running the Windows program under wine"
VEXEL_WINDOWS_EXE=$dir/dist/bin/vexel.exe VEXEL_WINE=$wine VEXEL_DIST=$build/dist \
  VEXEL_GOLDEN_OUT=$build/golden-diff \
  "$build/tests/test_app_program_run_test" --gtest_filter='WindowsProgram.*'

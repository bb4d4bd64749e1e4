#!/usr/bin/env bash
# Cross-builds freeglut as a static Windows library from Debian's own source
# package. apt runs with a private configuration (its own deb-src list,
# lists and cache under the work folder): the machine's apt sources are left
# as they are. Usage: build_freeglut.sh <work folder> <arch: i686|x86_64>;
# the library and headers end up in <work folder>/prefix-<arch>. Does
# nothing when they are there already.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mkdir -p "$1" && cd "$1" && pwd)
arch=$2
prefix=$work/prefix-$arch
[ -f "$prefix/lib/libfreeglut_static.a" ] && [ -f "$prefix/include/GL/freeglut.h" ] && exit 0

srcdir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'freeglut-*' 2>/dev/null | head -1 || true)
if [ -z "$srcdir" ]; then
  apt=$work/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$apt/prefs"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    > "$apt/sources.list"
  aptopts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
           -o Dir::Etc::PreferencesParts="$apt/prefs"
           -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
           -o APT::Sandbox::User="$(id -un)" -qq)
  apt-get "${aptopts[@]}" update
  rm -rf "$work/src" && mkdir -p "$work/src"
  (cd "$work/src" && apt-get "${aptopts[@]}" source freeglut >/dev/null 2>&1)
  srcdir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'freeglut-*' | head -1)
  [ -n "$srcdir" ] || { echo "build_freeglut.sh: no freeglut source unpacked" >&2; exit 1; }
fi

log=$work/build-$arch.log
if ! { cmake -S "$srcdir" -B "$work/build-$arch" \
         -DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/mingw-w64-$arch.cmake" \
         -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
         -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON \
         -DFREEGLUT_BUILD_DEMOS=OFF -DFREEGLUT_GLES=OFF &&
       cmake --build "$work/build-$arch" -j "$(nproc)" &&
       cmake --install "$work/build-$arch"; } >"$log" 2>&1; then
  tail -20 "$log" >&2
  echo "build_freeglut.sh: freeglut build failed (whole log: $log)" >&2
  exit 1
fi

#!/usr/bin/env bash
# Checks that the engine's includes run downward only:
#   app > show > render > world > resources > core, platform beside.
# Prints every upward include line (and every include of a platform folder
# from outside it, by path or by a bare name of a platform header), then the
# folder-pair counts; exits 1 if there is any.
# The programs' main files at the top of src/ (main.cpp, remote_main.cpp)
# stand above every layer. A line marked "layer-callback:" in the same line is a named callback route
# and is listed apart, not counted.
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
  case "$1" in
    core) echo 1 ;; resources) echo 2 ;; world) echo 3 ;; render) echo 4 ;;
    show) echo 5 ;; app) echo 6 ;; platform) echo 0 ;; *) echo -1 ;;
  esac
}

bad=0
declare -A pairs=()
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}; rest=${rest#*:}
  target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"$rest")
  [ -n "$target" ] || continue
  from=$(cut -d/ -f2 <<<"$file")
  case "$target" in
    */*) to=${target%%/*} ;;
    # A bare name found in a platform folder (through its include path) is a
    # platform include; platform_gl.h only picks the GL interface and its
    # entry points, as <GL/glew.h> would.
    platform_gl.h) to=$from ;;
    *) if [ "$from" != platform ] && compgen -G "src/platform/*/$target" >/dev/null; then
         to=platform
       else
         to=$from
       fi ;;
  esac
  rf=$(rank "$from"); rt=$(rank "$to")
  [ "$rt" -ge 0 ] || continue
  [ "$from" != "$to" ] || continue
  upward=0
  if [ "$to" = platform ]; then
    upward=1            # platform is reached through declarations only
  elif [ "$from" != platform ] && [ "$rt" -gt "$rf" ]; then
    upward=1
  fi
  [ $upward -eq 1 ] || continue
  if grep -q 'layer-callback:' <<<"$rest"; then
    echo "callback route: $hit"
    continue
  fi
  echo "upward: $hit"
  pairs["$from -> $to"]=$(( ${pairs["$from -> $to"]:-0} + 1 ))
  bad=$((bad + 1))
done < <(grep -rn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src --include='*.cpp' --include='*.h' | grep -v '^src/[a-z_]*main\.cpp:')

for p in "${!pairs[@]}"; do echo "  $p: ${pairs[$p]}"; done | sort
echo "upward include lines: $bad"

# Folder cycles: tsort(1) names the folders that lie on a cycle in the graph of
# all include lines between folders (callback routes included).
cycles=$(grep -rn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]*/' src --include='*.cpp' --include='*.h' |
  grep -v '^src/[a-z_]*main\.cpp:' |
  sed -n 's|^src/\([a-z_]*\)/[^:]*:[0-9]*:[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)/.*|\1 \2|p' |
  awk '$1 != $2' | sort -u | tsort 2>&1 >/dev/null |
  sed -n 's/^tsort: \([a-z_]*\)$/\1/p' | sort -u | tr '\n' ' ' || true)
if [ -n "$cycles" ]; then
  echo "folders in an include cycle:" $cycles
  bad=$((bad + 1))
else
  echo "folder cycles: none"
fi
[ $bad -eq 0 ]

#!/usr/bin/env bash
# Checks that the engine's includes run downward only:
#   app > show > render > world > resources > core, platform beside.
# Prints every upward include line (and every include of a platform folder
# from outside it, by path or by a bare name of a platform header), then the
# folder-pair counts, the folders on an include cycle, and the modules on an
# include cycle inside a folder; exits 1 if there is any.
# The programs' main files at the top of src/ (main.cpp, remote_main.cpp)
# stand above every layer. A line marked "layer-callback:" in the same line is a named callback route
# and is listed apart, not counted.
set -euo pipefail
cd "$(dirname "$0")/.."

# One awk pass: the platform folders' files first, then every include line.
upward=$(
  { find src/platform -name '*.h' -o -name '*.cpp'; echo "--"
    grep -rn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src --include='*.cpp' --include='*.h' |
      grep -v '^src/[a-z_]*main\.cpp:'; } |
  awk '
  BEGIN { split("core resources world render show app", order, " ")
          for (k in order) rank[order[k]] = k + 0; rank["platform"] = 0 }
  $0 == "--" { listed = 1; next }
  !listed { f = $0; sub(/^.*\//, "", f); platformFile[f] = 1; next }
  {
    hit = $0
    file = hit; sub(/:.*/, "", file)
    text = hit; sub(/^[^:]*:[^:]*:/, "", text)
    target = text; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    if (target == "") next
    split(file, part, "/"); from = part[2]
    if (index(target, "/")) { to = target; sub(/\/.*/, "", to) }
    # A bare name found in a platform folder (through its include path) is a
    # platform include; platform_gl.h only picks the GL interface and its
    # entry points, as <GL/glew.h> would.
    else if (target == "platform_gl.h") to = from
    else if (from != "platform" && (target in platformFile)) to = "platform"
    else to = from
    if (!(to in rank) || from == to) next
    # platform is reached through declarations only
    if (!(to == "platform" || (from != "platform" && rank[to] > rank[from]))) next
    if (index(text, "layer-callback:")) { print "callback route: " hit; next }
    print "upward: " hit
    pairs[from " -> " to]++
    bad++
  }
  END {
    for (p in pairs) print "  " p ": " pairs[p] | "sort"
    close("sort")
    print "upward include lines: " bad + 0
  }')
echo "$upward"
bad=$(sed -n 's/^upward include lines: //p' <<<"$upward")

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

# Module cycles inside a folder. A module is a header and its source file of
# the same name, counted as one; within every folder of src/ (each platform
# folder on its own) the modules must form a top-down graph. Each group of
# modules that reach one another through includes is listed with the include
# lines that join them. One awk pass: the file list first, then the includes.
module_cycles=$(
  { find src -name '*.h' -o -name '*.cpp'; echo "--"
    grep -rn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src --include='*.cpp' --include='*.h'; } |
  awk '
  function dirOf(f) { sub(/\/[^\/]*$/, "", f); return f }
  function modOf(f) { sub(/^.*\//, "", f); sub(/\.[a-z]*$/, "", f); return f }
  function sortNames(a, n,   i, j, t) {
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && a[j] < a[j - 1]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
  }
  $0 == "--" { listed = 1; next }
  !listed { exists[$0] = 1; next }
  {
    file = $0; sub(/:.*/, "", file)
    at = $0; sub(/^[^:]*:/, "", at); sub(/:.*/, "", at)
    target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    dir = dirOf(file)
    # "layer/name.h" from src/, a bare name from the file'"'"'s own folder
    path = (index(target, "/") ? "src/" target : dir "/" target)
    if (!(path in exists) || dirOf(path) != dir) next
    from = modOf(file); to = modOf(path)
    if (from == to) next
    key = dir SUBSEP from SUBSEP to
    if (key in edge) edge[key] = edge[key] " " file ":" at
    else edge[key] = file ":" at
    if (!(dir in dirs)) { dirs[dir] = 1; dirList[++nd] = dir }
    mods[dir, from] = 1; mods[dir, to] = 1
  }
  END {
    sortNames(dirList, nd)
    for (di = 1; di <= nd; di++) {
      d = dirList[di]; n = 0
      delete name; delete reach; delete done
      for (k in mods) { split(k, part, SUBSEP); if (part[1] == d) name[++n] = part[2] }
      sortNames(name, n)
      # reach[i, j]: module j can be reached from module i (Warshall)
      for (i = 1; i <= n; i++)
        for (j = 1; j <= n; j++) reach[i, j] = ((d SUBSEP name[i] SUBSEP name[j]) in edge)
      for (k = 1; k <= n; k++)
        for (i = 1; i <= n; i++)
          if (reach[i, k]) for (j = 1; j <= n; j++) if (reach[k, j]) reach[i, j] = 1
      for (i = 1; i <= n; i++) {
        if (!reach[i, i] || (i in done)) continue
        members = ""; count = 0
        for (j = 1; j <= n; j++)
          if (reach[i, j] && reach[j, i]) { done[j] = 1; members = members " " name[j]; count++ }
        printf "module cycle in %s (%d modules):%s\n", d, count, members
        for (a = 1; a <= n; a++) {
          if (!(reach[i, a] && reach[a, i])) continue
          for (b = 1; b <= n; b++) {
            key = d SUBSEP name[a] SUBSEP name[b]
            if (reach[i, b] && reach[b, i] && (key in edge)) printf "    %s -> %s: %s\n", name[a], name[b], edge[key]
          }
        }
      }
    }
  }')
if [ -n "$module_cycles" ]; then
  echo "$module_cycles"
  bad=$((bad + 1))
else
  echo "module cycles: none"
fi
[ $bad -eq 0 ]

#!/usr/bin/env bash
# Runs tools/check_layers.sh on small made-up source trees: a module cycle
# inside a folder (through headers or sources, platform folders included)
# fails the check and is named with its modules; a top-down folder passes.
# Usage: check_layers_test.sh <source root>
set -euo pipefail
script="$1/tools/check_layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree <name> <file>=<include>[,<include>...] ...: a tree whose files include the given headers.
tree() {
  local root="$work/$1" spec file incs inc
  shift
  mkdir -p "$root/tools"
  cp "$script" "$root/tools/"
  for spec in "$@"; do
    file=${spec%%=*}; incs=${spec#*=}
    mkdir -p "$root/src/$(dirname "$file")"
    : > "$root/src/$file"
    [ "$incs" = "$spec" ] && continue
    IFS=, read -ra list <<<"$incs"
    for inc in "${list[@]}"; do echo "#include \"$inc\"" >> "$root/src/$file"; done
  done
}

# expect <name> <status> <text>: the check of tree <name> ends with <status> and prints <text>.
expect() {
  local out status=0
  out=$(bash "$work/$1/tools/check_layers.sh" 2>&1) || status=$?
  if [ "$status" != "$2" ] || ! grep -qF -- "$3" <<<"$out"; then
    echo "FAILED: $1: wanted status $2 and \"$3\", got status $status:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

tree top_down core/a.cpp=core/a.h,core/b.h core/a.h=core/b.h core/b.h core/b.cpp=core/b.h \
     world/b.cpp=world/a.h,core/b.h world/a.h
expect top_down 0 "module cycles: none"

tree two_sources show/x.cpp=show/x.h,show/y.h show/x.h show/y.cpp=show/y.h,show/x.h show/y.h
expect two_sources 1 "module cycle in src/show (2 modules): x y"
expect two_sources 1 "x -> y: src/show/x.cpp:2"

tree three_headers render/a.h=render/b.h render/b.h=render/c.h render/c.h render/c.cpp=render/a.h render/d.cpp=render/a.h
expect three_headers 1 "module cycle in src/render (3 modules): a b c"

tree platform_bare platform/x11/p.cpp=q.h platform/x11/q.h platform/x11/q.cpp=p.h platform/x11/p.h
expect platform_bare 1 "module cycle in src/platform/x11 (2 modules): p q"

[ "$failures" -eq 0 ] && echo "check_layers: every case as expected"
[ "$failures" -eq 0 ]

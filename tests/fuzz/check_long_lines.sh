#!/usr/bin/env bash
# Passes when the fuzzer's run wrote into its corpus at least one input of its
# own (not a copy of a seed) holding a line of 256 bytes or more between line
# ends (LF, CR, NUL): the run then reached the bounds of the command lines.
# usage: check_long_lines.sh <corpus folder> <seeds folder>
set -euo pipefail
corpus=$1 seeds=$2
found=0
for f in "$corpus"/*; do
  [ -f "$f" ] || continue
  LC_ALL=C grep -qaP '[^\r\x00\n]{256}' "$f" || continue
  seed=0
  for s in "$seeds"/*; do cmp -s "$f" "$s" && { seed=1; break; }; done
  ((seed)) || { found=$((found + 1)); echo "long line in $(basename "$f") ($(stat -c %s "$f") bytes)"; }
done
if ((found == 0)); then
  echo "no input of the run has a line of 256 bytes or more" >&2
  exit 1
fi

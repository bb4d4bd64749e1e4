#!/usr/bin/env bash
# Passes when the fuzzer's run performed a line longer than every command
# line's bound (256 bytes at most): the report the target writes at its end
# holds "<longest line> <longest input>" in bytes.
# usage: check_long_lines.sh <report>
set -euo pipefail
report=$1
if [ ! -s "$report" ]; then
  echo "no report from the fuzzer's run: $report" >&2
  exit 1
fi
read -r line input < "$report"
echo "longest line performed: $line bytes; longest input: $input bytes"
if ((line <= 256)); then
  echo "no line of the run went past the lines' bounds (256 bytes)" >&2
  exit 1
fi

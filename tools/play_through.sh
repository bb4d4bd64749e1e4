#!/usr/bin/env bash
# Plays the whole show in real time as a user starts it (bash build.sh play),
# on an X server of its own and, unless SDL_AUDIODRIVER says otherwise, with
# no sound device; passes when the program ends by itself with status 0
# within the time limit (default 720 s: about 10 minutes of show, the
# start-up and the loading stage). Too long for the test suite, so run by
# hand:  bash tools/play_through.sh [seconds]
# The program's console goes to build/play_through.log.
set -uo pipefail
cd "$(dirname "$0")/.."

limit=${1:-720}
case "$limit" in '' | *[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;; esac
log=build/play_through.log
mkdir -p build

echo "play_through: bash build.sh play, at most ${limit} s, console in $log"
start=$(date +%s)
# timeout signals its whole process group on expiry: build.sh, xvfb-run,
# its server and the program.
env -u DISPLAY SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
  timeout --kill-after=10 "$limit" bash build.sh play >"$log" 2>&1
status=$?
elapsed=$(($(date +%s) - start))

if [ "$status" -eq 0 ]; then
  echo "play_through: ended by itself with status 0 after ${elapsed} s"
  exit 0
fi
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "play_through: still running after ${limit} s; stopped" >&2
else
  echo "play_through: ended with status $status after ${elapsed} s" >&2
fi
tail -n 20 "$log" >&2
exit 1

#!/usr/bin/env bash
# Remakes the pictures in docs/screenshots/ from a build: the start-up and
# loading screens as the program-run tests grab them from a real run, and
# eight moments of the show as the show sheet plays it (the whole show on its
# fake clock in an 800 x 600 window; the first frame at or after each moment,
# halved to 400 x 300). About as long as one show sheet.
# Usage: bash tools/screenshots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The two screens before the show: the tests write their grabs to <build>/golden-diff/.
xvfb-run -a -s "-screen 0 800x600x24" ctest --test-dir "$build" --output-on-failure \
  -R '^app\.Program\.(FirstPictureIsTheStartupScreen|LoadingScreenShowsTheRabbitAndTheCoverMovingRight)$'
cp "$build/golden-diff/program_startup_screen.png" "$out/startup_screen.png"
cp "$build/golden-diff/program_loading_screen.png" "$out/loading_screen.png"

# The show: a frame a second, halved; the kept frames are named 800x600-MSSd.png.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x600x24" "$build/tools/sheet/show_sheet" "$tmp" \
  --size 800x600 --every 1 --frames --frame-shrink 2
for moment in 1:12=ship_formation 1:35=running_animal 2:35=picture_in_picture 3:20=greetings \
              3:55=hands_and_ribbons 5:00=castle 6:10=hall 8:40=ending; do
  at=${moment%%=*}; name=${moment#*=}
  # The glob lists the frames in time order; no pipe that a reader could
  # close early (with pipefail that ended the script on SIGPIPE).
  first=""
  for f in "$tmp"/800x600-[0-9][0-9][0-9][0-9].png; do
    f=${f##*/}
    if [[ ! $f < "800x600-${at/:/}0.png" ]]; then first=$f; break; fi
  done
  [ -n "$first" ] || { echo "screenshots: no frame at or after $at" >&2; exit 1; }
  cp "$tmp/$first" "$out/show_${at%%:*}m${at#*:}_$name.png"
done
echo "screenshots: $out remade"

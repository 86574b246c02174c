#!/usr/bin/env bash
# Takes the screenshots of the documentation: builds the editor (Release, build/),
# starts it under a virtual X server on a copy of the empty-card template, and
# writes docs/screenshots/main-window.png and docs/screenshots/preview.png.
# Needs xvfb-run, xdotool and ImageMagick; installs them when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh shots

# Client-area places of the main window: toolbox frame + button 11 + half a button.
readonly CLIENT_HEIGHT=446
readonly PREVIEW_X=$((336 + 88 + 16))
readonly PREVIEW_Y=$((0 + 184 + 16))

# Prints "x y width height" of the first visible window whose name matches $1.
window_geometry() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# Grabs the screen and cuts out the window geometry $1 into file $2.
shoot() {
  local x y w h
  read -r x y w h <<<"$1"
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

capture() {
  work=$1
  export LC_ALL=C.UTF-8
  build/zantle "$work/sample.PS" &
  app_pid=$!
  trap 'kill "$app_pid" 2>/dev/null || true' EXIT

  local main
  main=$(window_geometry '^Zantle - ')
  sleep 1
  shoot "$main" docs/screenshots/main-window.png

  # The menu bar sits above the client area; its height is what the window has more.
  local x y w h
  read -r x y w h <<<"$main"
  xdotool mousemove $((x + PREVIEW_X)) $((y + h - CLIENT_HEIGHT + PREVIEW_Y)) click 1
  local preview
  preview=$(window_geometry '^プレビュー$')
  sleep 1
  shoot "$preview" docs/screenshots/preview.png
}

if [[ ${1:-} == --capture ]]; then
  capture "$2"
  exit 0
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target zantle
mkdir -p docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/emptymc.dat "$work/sample.PS"
xvfb-run -a -s "-screen 0 800x600x24" "$0" --capture "$work"
echo "Wrote docs/screenshots/main-window.png and docs/screenshots/preview.png"

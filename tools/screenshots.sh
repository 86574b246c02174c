#!/usr/bin/env bash
# Takes the screenshots of the documentation: builds the editor (Release, build/),
# starts it under a virtual X server on a copy of the empty-card template, and
# writes docs/screenshots/main-window.png and docs/screenshots/preview.png, then
# the main window at 200 % scale (QT_SCALE_FACTOR=2) as
# docs/screenshots/main-window-2x.png, then a round trip through another program
# (an arrow copied out, edited in ImageMagick, pasted back) as
# docs/screenshots/outside-editor.png and docs/screenshots/pasted.png.
# Needs xvfb-run, xdotool, xclip and ImageMagick; installs them when missing.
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

# A private home and XDG folders, so that no setting of the desktop's reaches the
# shots and none is left behind.
private_home() {
  local home=$1/home
  mkdir -p "$home/config" "$home/state" "$home/data" "$home/cache" "$home/runtime"
  chmod 700 "$home/runtime"
  export HOME=$home XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state \
    XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime
}

capture() {
  work=$1
  private_home "$work"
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

# The main window alone at 200 %.
capture_dense() {
  work=$1
  private_home "$work"
  export LC_ALL=C.UTF-8 QT_SCALE_FACTOR=2
  build/zantle "$work/sample.PS" &
  app_pid=$!
  trap 'kill "$app_pid" 2>/dev/null || true' EXIT
  local main
  main=$(window_geometry '^Zantle - ')
  sleep 1
  shoot "$main" docs/screenshots/main-window-2x.png
}

# Copy, edit elsewhere, paste: GET slot 2 (↑(1P)), Ctrl+C, xclip hands the PNG to
# ImageMagick, which enlarges it 9 times and paints a square in pure yellow (no
# editor colour); xclip offers the result and Ctrl+V takes it back.
capture_round_trip() {
  work=$1
  private_home "$work"
  export LC_ALL=C.UTF-8
  build/zantle "$work/sample.PS" &
  app_pid=$!
  trap 'kill "$app_pid" 2>/dev/null || true' EXIT
  local main x y w h menu id
  main=$(window_geometry '^Zantle - ')
  read -r x y w h <<<"$main"
  menu=$((h - CLIENT_HEIGHT))
  sleep 1
  xdotool mousemove $((x + 1 + 8 + 80 + 16)) $((y + menu + 368 + 32)) click --repeat 2 --delay 60 1
  sleep 0.5
  xdotool key ctrl+c
  sleep 0.5
  xclip -selection clipboard -o -t image/png >"$work/arrow.png"
  convert "$work/arrow.png" -filter point -resize 900% +antialias -fill '#FFFF00' -stroke none \
    -draw 'rectangle 27,27 89,89' "$work/edited.png"
  display -title 'edited.png - ImageMagick' -geometry +480+0 "$work/edited.png" &
  local display_pid=$!
  window_geometry '^edited.png - ImageMagick$' >/dev/null
  sleep 1  # display settles its window size after showing it
  shoot "$(window_geometry '^edited.png - ImageMagick$')" docs/screenshots/outside-editor.png
  kill "$display_pid"
  xclip -selection clipboard -t image/png -i "$work/edited.png"
  sleep 1
  id=$(xdotool search --onlyvisible --name '^Zantle - ' | head -n 1)
  xdotool windowfocus --sync "$id" key ctrl+v
  sleep 1
  shoot "$main" docs/screenshots/pasted.png
}

if [[ ${1:-} == --capture ]]; then
  capture "$2"
  exit 0
fi
if [[ ${1:-} == --capture-dense ]]; then
  capture_dense "$2"
  exit 0
fi
if [[ ${1:-} == --capture-round-trip ]]; then
  capture_round_trip "$2"
  exit 0
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target zantle
mkdir -p docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/emptymc.dat "$work/sample.PS"
xvfb-run -a -s "-screen 0 800x600x24" "$0" --capture "$work"
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --capture-dense "$work"
xvfb-run -a -s "-screen 0 800x600x24" "$0" --capture-round-trip "$work"
echo "Wrote docs/screenshots/main-window.png, preview.png, main-window-2x.png,"
echo "outside-editor.png and pasted.png"

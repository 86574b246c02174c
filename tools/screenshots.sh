#!/usr/bin/env bash
# Takes the screenshots of the documentation: builds the editor (Release, build/),
# starts it under a virtual X server on a copy of the empty-card template, and
# writes docs/screenshots/main-window.png and docs/screenshots/preview.png, then
# the main window at 200 % scale (QT_SCALE_FACTOR=2) as
# docs/screenshots/main-window-2x.png.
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

if [[ ${1:-} == --capture ]]; then
  capture "$2"
  exit 0
fi
if [[ ${1:-} == --capture-dense ]]; then
  capture_dense "$2"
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
echo "Wrote docs/screenshots/main-window.png, preview.png and main-window-2x.png"

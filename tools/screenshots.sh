#!/usr/bin/env bash
# Takes the screenshots of the documentation: builds the editor (Release, build/),
# starts it under a virtual X server on a copy of the empty-card template, and
# writes docs/screenshots/main-window.png, then draws one arrow with symmetric
# drawing and makes the full set from it (four-directions.png for the question,
# arrow-set.png for the result), then preview.png of that set, then the main
# window at 200 % scale (QT_SCALE_FACTOR=2) as docs/screenshots/main-window-2x.png,
# then a round trip through another program (an arrow copied out, edited in
# ImageMagick, pasted back) as docs/screenshots/outside-editor.png and
# docs/screenshots/pasted.png.
# Needs xvfb-run, xdotool, xclip and ImageMagick; installs them when missing.
# ZANTLE_BINARY=path uses an editor already built instead of building one.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh shots

# Client-area places of the main window: toolbox frame + button 11 + half a button.
readonly CLIENT_HEIGHT=446
readonly PREVIEW_X=$((336 + 88 + 16))
readonly PREVIEW_Y=$((0 + 184 + 16))
readonly binary=${ZANTLE_BINARY:-build/zantle}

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

# A private home and XDG folders ($1/home-$2), so that no setting of the desktop's
# reaches the shots and none is left behind; each capture has its own, so that the
# recovery file of one (unsaved arrows) does not greet the next with a question.
private_home() {
  local home=$1/home-$2
  mkdir -p "$home/config" "$home/state" "$home/data" "$home/cache" "$home/runtime"
  chmod 700 "$home/runtime"
  export HOME=$home XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state \
    XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime
}

# Pointer to client-area pixel ($1, $2) of the main window.
point() {
  xdotool mousemove $((client_x + $1)) $((client_y + $2))
  sleep 0.1
}
# Pointer to canvas cell ($1, $2): the zoomed view is at (20, 16), 9 pixels a cell.
cell() {
  point $((20 + 9 * $1 + 4)) $((16 + 9 * $2 + 4))
}
tool() {  # toolbox button at column $1 (0-2), row $2 (0-4)
  point $((336 + 8 + 40 * $1 + 16)) $((24 + 40 * $2 + 16))
  xdotool click 1
}
pen() {  # the left pen takes colour code $1 from the palette
  point $((344 + 16 * ($1 % 7) + 8)) $((328 + 16 * ($1 / 7) + 8))
  xdotool click 1
}
line() {  # a line from cell ($1, $2) to cell ($3, $4) with the left button
  cell "$1" "$2"
  xdotool mousedown 1
  cell "$3" "$4"
  xdotool mouseup 1
  sleep 0.1
}
keys() {  # keys typed into the focused window, one after the other
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}

# Gives the main window the keyboard focus. Without a window manager nobody hands
# it back when a message box closes.
focus_main() {
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Zantle - ' | head -n 1)"
  sleep 0.2
}

# Draws the top half of a left arrow with top-bottom symmetry on (the bottom half
# comes with it), makes 1P's four directions and copies them to 2P, shooting the
# question and the result.
make_arrow_set() {
  focus_main
  keys alt+e y
  pen 0
  tool 1 1  # filled rectangle: clear the canvas
  line 0 0 31 31
  pen 1
  tool 1 0  # line
  line 2 15 13 4
  line 13 4 13 10
  line 13 10 28 10
  line 28 10 28 15
  pen 9
  tool 2 0  # fill
  cell 9 12
  xdotool click 1
  sleep 0.2
  pen 4
  tool 1 0
  line 6 15 24 15
  keys alt+a d
  local question
  question=$(window_geometry '^4方向を作成$')
  sleep 1
  shoot "$question" docs/screenshots/four-directions.png
  keys Return
  focus_main
  keys alt+a 2
  window_geometry '^1Pの矢印を2Pにコピー$' >/dev/null
  keys Return
  focus_main
  point 8 150  # over the canvas frame: the status help names the mode
  sleep 1
  shoot "$1" docs/screenshots/arrow-set.png
}

# Starts the editor on the sample card in a private home named after the capture
# `$2`, in the work folder `$1`; it is ended when the capture script exits.
start_editor() {
  work=$1
  private_home "$work" "$2"
  export LC_ALL=C.UTF-8
  "$binary" "$work/sample.PS" &
  app_pid=$!
  trap 'kill "$app_pid" 2>/dev/null || true' EXIT
}

capture() {
  start_editor "$1" "${FUNCNAME[0]}"

  local main
  main=$(window_geometry '^Zantle - ')
  sleep 1
  shoot "$main" docs/screenshots/main-window.png

  # The menu bar sits above the client area; its height is what the window has more.
  local x y w h
  read -r x y w h <<<"$main"
  client_x=$x
  client_y=$((y + h - CLIENT_HEIGHT))
  make_arrow_set "$main"
  xdotool mousemove $((client_x + PREVIEW_X)) $((client_y + PREVIEW_Y)) click 1
  local preview
  preview=$(window_geometry '^プレビュー$')
  sleep 1
  shoot "$preview" docs/screenshots/preview.png
}

# The main window alone at 200 %.
capture_dense() {
  work=$1
  private_home "$work" "${FUNCNAME[0]}"
  export LC_ALL=C.UTF-8 QT_SCALE_FACTOR=2
  "$binary" "$work/sample.PS" &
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
  start_editor "$1" "${FUNCNAME[0]}"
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

# The live view beside the main window, both in the game's colours: rows drawn with
# the rainbow brush (W) and the line tool, each row from the next pen code, inside a
# black frame; then ゲームの色で表示 (Alt+V G) and the live view (F4).
capture_live_view() {
  start_editor "$1" "${FUNCNAME[0]}"
  local main x y w h
  main=$(window_geometry '^Zantle - ')
  read -r x y w h <<<"$main"
  client_x=$x
  client_y=$((y + h - CLIENT_HEIGHT))
  sleep 1
  focus_main
  pen 0
  tool 1 1  # filled rectangle: clear the canvas
  line 0 0 31 31
  keys w
  tool 1 0  # line
  local row
  for row in $(seq 8 23); do
    pen $((5 + (row % 9)))
    line 6 "$row" 25 "$row"
  done
  keys w
  pen 1
  tool 0 1  # rectangle
  line 5 7 26 24
  keys alt+v g F4
  local live lx ly lw lh
  live=$(window_geometry '^ライブビュー$')
  read -r lx ly lw lh <<<"$live"
  point 8 150
  sleep 1
  shoot "$x $y $((lx + lw - x)) $h" docs/screenshots/live-view.png
}

if [[ ${1:-} == --capture-live-view ]]; then
  capture_live_view "$2"
  exit 0
fi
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

if [[ -z ${ZANTLE_BINARY:-} ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build --target zantle
fi
mkdir -p docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/emptymc.dat "$work/sample.PS"
xvfb-run -a -s "-screen 0 800x600x24" "$0" --capture "$work"
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --capture-dense "$work"
xvfb-run -a -s "-screen 0 800x600x24" "$0" --capture-round-trip "$work"
xvfb-run -a -s "-screen 0 800x600x24" "$0" --capture-live-view "$work"
echo "Wrote docs/screenshots/main-window.png, four-directions.png, arrow-set.png, preview.png,"
echo "main-window-2x.png,"
echo "outside-editor.png, pasted.png and live-view.png"

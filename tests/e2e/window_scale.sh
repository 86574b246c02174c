#!/usr/bin/env bash
# End-to-end: the window scale kept in the settings file is taken by the next
# start of the real editor in a real X server. With no setting the main window is
# 466 px wide; with 150 %, 200 % and 300 % stored it is that much wider and higher,
# and a scale the environment already gives Qt is multiplied, not replaced. A
# scale chosen in the View menu of the running editor is used at once: the window
# is that much larger, painted to its edges, and the choice is kept.
#
# Usage: window_scale.sh ZANTLE E2E_PICTURE
# Exits 77 (skipped) only when no X server can be started.
set -uo pipefail

zantle=$1
e2e_picture=$2
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window_driver.sh"
need_tools Xvfb xdotool
start_session 1600x1600x24
mkdir -p "$XDG_CONFIG_HOME/zantle"
unset QT_SCALE_FACTOR

# Starts the editor with the stored scale $1 (none when empty) and the environment's
# QT_SCALE_FACTOR $2 (none when empty); sets win once its main window shows.
start() {
  local stored=$1 outer=$2
  rm -f "$XDG_CONFIG_HOME/zantle/zantle.conf"
  [ -n "$stored" ] && printf '[view]\nwindowScale=%s\n' "$stored" >"$XDG_CONFIG_HOME/zantle/zantle.conf"
  local env=(QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0)
  [ -n "$outer" ] && env+=(QT_SCALE_FACTOR="$outer")
  env "${env[@]}" "$zantle" >>"$work/zantle.log" 2>&1 &
  app_pid=$!
  win=$(find_window 30 '^Zantle - ') || fail "the main window did not show (stored '$stored', outer '$outer')"
}

stop() {
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=
}

# Checks that the main window ($win) is $1 px wide and its client area (below the
# menu bar) $2 px high; sets X, Y, WIDTH and HEIGHT.
check_size() {
  local width=$1 client=$2
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" -eq "$width" ] || fail "the window is $WIDTH px wide, not $width"
  local menu=$((HEIGHT - client))
  [ "$menu" -gt 0 ] && [ "$menu" -lt $((60 * width / 466)) ] ||
    fail "the window is $HEIGHT px high: no room for a $client px client area under a menu bar"
}

# The colour of the screen's pixel ($1, $2).
pixel() { "$e2e_picture" screen-pixel "$1,$2" || fail "cannot read the screen at $1,$2"; }

# Starts the editor with the stored scale $1 and the environment's QT_SCALE_FACTOR
# $2 and checks that its main window is $3 px wide and its client area $4 px high.
check() {
  local stored=$1 outer=$2
  start "$stored" "$outer"
  check_size "$3" "$4"
  log "stored '$stored', QT_SCALE_FACTOR '$outer': ${WIDTH}x${HEIGHT}"
  stop
  # The editor writes nothing into the settings file at start.
  if [ -n "$stored" ]; then
    grep -q "windowScale=$stored" "$XDG_CONFIG_HOME/zantle/zantle.conf" || fail "the setting changed"
  fi
}

# Conditions for choose: the main window is $1 px wide (sets win, X, Y, WIDTH and
# HEIGHT); its bottom-right corner is the colour $1.
main_window_wide() {
  win=$(find_window 1 '^Zantle - ') && eval "$(xdotool getwindowgeometry --shell "$win")" &&
    [ "$WIDTH" -eq "$1" ]
}
corner_is() { [ "$(pixel $((X + WIDTH - 2)) $((Y + HEIGHT - 2)))" = "$1" ]; }

# Chooses $1 % in the menu "表示(&V)" > "ウインドウの大きさ(&W)" of the running
# editor, whose main window must then be $2 px wide with a $3 px high client area at
# once, painted to its bottom-right corner in the colour $4, and the choice kept.
choose() {
  local percent=$1 width=$2 client=$3 corner=$4
  local key=${percent:0:1}
  [ "$percent" = 150 ] && key=5
  focus "$win" || fail "cannot focus the main window"
  xdotool key alt+v
  wait_windows 2 || fail "the View menu did not open"
  xdotool key w
  wait_windows 3 || fail "the window scale menu did not open"
  xdotool key "$key"
  # The main window is made anew at the new scale: a new window id.
  wait_until 5 main_window_wide "$width"
  check_size "$width" "$client"
  log "chose $percent % in the menu: ${WIDTH}x${HEIGHT}"
  wait_windows_at_most 1 || fail "a menu is still shown"
  wait_until 5 corner_is "$corner"
  local got
  got=$(pixel $((X + WIDTH - 2)) $((Y + HEIGHT - 2)))
  [ "$got" = "$corner" ] || fail "the window's bottom-right corner is #$got, not #$corner"
  grep -q "windowScale=$percent" "$XDG_CONFIG_HOME/zantle/zantle.conf" ||
    fail "the choice of $percent % was not kept"
}

check "" "" 466 446
check 150 "" 699 669
check 200 "" 932 892
check 300 "" 1398 1338
check 200 1.5 1398 1338

start "" ""
check_size 466 446
corner=$(pixel $((X + WIDTH - 2)) $((Y + HEIGHT - 2)))
choose 200 932 892 "$corner"
choose 100 466 446 "$corner"
choose 300 1398 1338 "$corner"
stop
start 200 1.5
choose 100 699 669 "$corner"
stop
log "passed"

#!/usr/bin/env bash
# End-to-end: the window scale kept in the settings file is taken by the next
# start of the real editor in a real X server. With no setting the main window is
# 466 px wide; with 150 %, 200 % and 300 % stored it is that much wider and higher,
# and a scale the environment already gives Qt is multiplied, not replaced.
#
# Usage: window_scale.sh ZANTLE
# Exits 77 (skipped) only when no X server can be started.
set -uo pipefail

zantle=$1
source "$(dirname "$0")/session.sh"
need_tools Xvfb xdotool
start_session 1600x1600x24
mkdir -p "$XDG_CONFIG_HOME/zantle"
unset QT_SCALE_FACTOR

# Starts the editor with the stored scale $1 (none when empty) and the environment's
# QT_SCALE_FACTOR $2 (none when empty), and checks that its main window is $3 px wide
# and its client area (below the menu bar) $4 px high.
check() {
  local stored=$1 outer=$2 width=$3 client=$4
  rm -f "$XDG_CONFIG_HOME/zantle/zantle.conf"
  [ -n "$stored" ] && printf '[view]\nwindowScale=%s\n' "$stored" >"$XDG_CONFIG_HOME/zantle/zantle.conf"
  local env=(QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0)
  [ -n "$outer" ] && env+=(QT_SCALE_FACTOR="$outer")
  env "${env[@]}" "$zantle" >>"$work/zantle.log" 2>&1 &
  app_pid=$!
  local win
  win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zantle - ' 2>/dev/null | head -1)
  [ -n "$win" ] || fail "the main window did not show (stored '$stored', outer '$outer')"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  log "stored '$stored', QT_SCALE_FACTOR '$outer': ${WIDTH}x${HEIGHT}"
  [ "$WIDTH" -eq "$width" ] || fail "the window is $WIDTH px wide, not $width (stored '$stored')"
  local menu=$((HEIGHT - client))
  [ "$menu" -gt 0 ] && [ "$menu" -lt $((60 * width / 466)) ] ||
    fail "the window is $HEIGHT px high: no room for a $client px client area under a menu bar"
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=
  # The editor writes nothing into the settings file at start.
  if [ -n "$stored" ]; then
    grep -q "windowScale=$stored" "$XDG_CONFIG_HOME/zantle/zantle.conf" || fail "the setting changed"
  fi
}

check "" "" 466 446
check 150 "" 699 669
check 200 "" 932 892
check 300 "" 1398 1338
check 200 1.5 1398 1338
log "passed"

#!/usr/bin/env bash
# End-to-end: the real editor in a real X server, used from the keyboard alone.
#
#   Ctrl+3 takes slot 2 onto the canvas, Shift+Right shifts it one dot, ] steps the
#   left pen, Alt+6 puts the canvas into slot 5 and Ctrl+S saves: the card file must
#   then hold exactly the expected bytes. Ctrl+X then ends the editor without a
#   question, since nothing is left unsaved.
#
# Usage: keyboard.sh ZANTLE E2E_CARD TEMPLATE
# Exits 77 (skipped) only when no X server can be started.
set -uo pipefail

zantle=$1
e2e_card=$2
template=$3
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window_driver.sh"
need_tools Xvfb xdotool
start_session 1024x768x24

"$e2e_card" make "$template" "$work/card.PS" || fail "cannot make the card fixture"
cp "$work/card.PS" "$work/original.PS"
QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$zantle" "$work/card.PS" >>"$work/zantle.log" 2>&1 &
app_pid=$!
win=$(find_window 30 '^Zantle - ') || fail "the main window did not show"
key ctrl+3         # GET slot 2 (↑(1P))
key shift+Right    # a one-dot shift of the canvas
key bracketright   # the left pen steps on: a key that changes no picture
key alt+6          # SET into slot 5 (↓(2P))
key ctrl+s
wait_file_changed "$work/card.PS" "$work/original.PS" || fail "Ctrl+S wrote nothing"
"$e2e_card" shift "$work/original.PS" "$work/expected.PS" 2 5 || fail "cannot compute the expected card"
if ! cmp -s "$work/card.PS" "$work/expected.PS"; then
  echo "differing bytes (offset, saved, expected; octal):" >&2
  cmp -l "$work/card.PS" "$work/expected.PS" | head -20 >&2
  fail "the saved card is not the expected one"
fi
log "GET, shift, SET and save from the keyboard: the card matches byte for byte"

key ctrl+x
wait_editor_ended "Ctrl+X did not end the editor after the save"
log "Ctrl+X ended the editor"

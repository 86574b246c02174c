#!/usr/bin/env bash
# End-to-end: pictures through the X clipboard between the real editor and another
# X client (xclip), in a real X server.
#
#   xclip offers a PNG (an arrow enlarged twice, colours a little off, code 0
#   transparent); Ctrl+V in the editor takes it; Ctrl+C puts the canvas back on
#   the clipboard, and xclip must read it as a 32 x 32 PNG in the exact editor
#   colours and as the private picture holding the arrow's codes. Ctrl+Z must take
#   the paste back in one step and Ctrl+R bring it again. Ctrl+X then asks about
#   the drawing that no slot holds, and the card file stays as it was.
#
# Usage: clipboard.sh ZANTLE E2E_PICTURE TEMPLATE
# Exits 77 (skipped) only when a tool is missing or no X server can be started.
set -uo pipefail

zantle=$1
e2e_picture=$2
template=$3
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window_driver.sh"
need_tools Xvfb xdotool xclip
start_session 1024x768x24

"$e2e_picture" make "$work/offered.png" || fail "cannot make the picture fixture"
cp "$template" "$work/card.PS"
QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$zantle" "$work/card.PS" >>"$work/zantle.log" 2>&1 &
app_pid=$!

win=$(find_window 30 '^Zantle - ') || fail "the main window did not show"

# What xclip reads of the clipboard: the PNG and the private picture; fails while
# the editor does not own it (xclip offers no private picture).
read_clipboard() {
  timeout 5 xclip -selection clipboard -o -t image/png >"$work/copied.png" 2>/dev/null &&
    timeout 5 xclip -selection clipboard -o -t application/x-zantle-picture \
      >"$work/copied.codes" 2>/dev/null
}
# Conditions: xclip owns the clipboard; the editor's copy holds the arrow's codes,
# or other codes.
xclip_owns() {
  local targets
  targets=$(timeout 5 xclip -selection clipboard -o -t TARGETS 2>/dev/null) &&
    grep -q image/png <<<"$targets" && ! grep -q x-zantle-picture <<<"$targets"
}
holds_arrow() { read_clipboard && "$e2e_picture" check-codes "$work/copied.codes" 2>"$work/check.log"; }
holds_other() { read_clipboard && ! "$e2e_picture" check-codes "$work/copied.codes" 2>/dev/null; }

# Another client offers the PNG; the editor hears of the new owner before the keys
# that follow and enables Paste; Ctrl+V takes it and Ctrl+C hands the canvas back.
# Once xclip reads the private picture the editor has handled both keys. Tried
# again in case the editor took the keys before it had the new owner's offer.
pasted=
for attempt in 1 2 3; do
  xclip -selection clipboard -t image/png -i "$work/offered.png" || fail "xclip cannot offer the PNG"
  wait_until 5 xclip_owns || fail "xclip does not own the clipboard"
  key ctrl+v
  key ctrl+c
  wait_until 5 read_clipboard || fail "xclip cannot read what the editor copied"
  if "$e2e_picture" check-codes "$work/copied.codes" 2>"$work/check.log"; then
    pasted=yes
    break
  fi
  log "attempt $attempt: the canvas does not hold the pasted arrow"
done
[ -n "$pasted" ] || fail "Ctrl+V did not take the offered PNG: $(cat "$work/check.log")"
log "the PNG offered by xclip was pasted: its codes came back through the private picture"
"$e2e_picture" check-image "$work/copied.png" || fail "the copied PNG is not the arrow in editor colours"
log "the copied PNG is the arrow at 32 x 32 in the editor colours, code 0 transparent"

key ctrl+z
key ctrl+c
wait_until 5 holds_other || fail "Ctrl+Z did not take the paste back"
key ctrl+r
key ctrl+c
wait_until 5 holds_arrow || fail "Ctrl+R did not bring the paste again: $(cat "$work/check.log")"
log "the paste was one undo step"

# The pasted drawing is in no slot: Ctrl+X asks before throwing it away, and
# "破棄して続ける(&D)" ends the editor; nothing was SET, so nothing asks to save.
key ctrl+x
question=$(find_window 10 '描画の確認') || fail "Ctrl+X did not ask about the pasted drawing"
focus "$question"
xdotool key d
wait_editor_ended "the editor did not end on Ctrl+X"
cmp -s "$work/card.PS" "$template" || fail "the card file changed"
log "the card file is untouched"

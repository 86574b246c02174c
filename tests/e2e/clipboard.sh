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
need_tools Xvfb xdotool xclip
start_session 1024x768x24

"$e2e_picture" make "$work/offered.png" || fail "cannot make the picture fixture"
cp "$template" "$work/card.PS"
QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$zantle" "$work/card.PS" >>"$work/zantle.log" 2>&1 &
app_pid=$!

win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zantle - ' 2>/dev/null | head -1)
[ -n "$win" ] || fail "the main window did not show"
key() {
  timeout 5 xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool key "$1"
  sleep 0.3
}

# The canvas onto the clipboard, then what xclip reads of it: the PNG and the
# private picture.
copy_back() {
  key ctrl+c
  timeout 5 xclip -selection clipboard -o -t image/png >"$work/copied.png" 2>/dev/null &&
    timeout 5 xclip -selection clipboard -o -t application/x-zantle-picture \
      >"$work/copied.codes" 2>/dev/null
}

# Another client offers the PNG; the editor notices the new owner and enables
# Paste; Ctrl+V takes it. Tried a few times in case the key came before the notice.
pasted=
for attempt in 1 2 3; do
  xclip -selection clipboard -t image/png -i "$work/offered.png" || fail "xclip cannot offer the PNG"
  sleep 1
  key ctrl+v
  copy_back || fail "xclip cannot read what the editor copied"
  if "$e2e_picture" check-codes "$work/copied.codes" 2>"$work/check.log"; then
    pasted=yes
    break
  fi
  log "attempt $attempt: the canvas does not hold the pasted arrow yet"
done
[ -n "$pasted" ] || fail "Ctrl+V did not take the offered PNG: $(cat "$work/check.log")"
log "the PNG offered by xclip was pasted: its codes came back through the private picture"
"$e2e_picture" check-image "$work/copied.png" || fail "the copied PNG is not the arrow in editor colours"
log "the copied PNG is the arrow at 32 x 32 in the editor colours, code 0 transparent"

key ctrl+z
copy_back || fail "xclip cannot read the canvas after Ctrl+Z"
"$e2e_picture" check-codes "$work/copied.codes" 2>/dev/null && fail "Ctrl+Z did not take the paste back"
key ctrl+r
copy_back || fail "xclip cannot read the canvas after Ctrl+R"
"$e2e_picture" check-codes "$work/copied.codes" || fail "Ctrl+R did not bring the paste again"
log "the paste was one undo step"

# The pasted drawing is in no slot: Ctrl+X asks before throwing it away, and
# "破棄して続ける(&D)" ends the editor; nothing was SET, so nothing asks to save.
key ctrl+x
question=$(timeout 10 xdotool search --sync --onlyvisible --name '描画の確認' 2>/dev/null | head -1)
[ -n "$question" ] || fail "Ctrl+X did not ask about the pasted drawing"
timeout 5 xdotool windowfocus --sync "$question" 2>/dev/null
xdotool key d
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the editor did not end on Ctrl+X"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the editor ended with status $status"
cmp -s "$work/card.PS" "$template" || fail "the card file changed"
log "the card file is untouched"

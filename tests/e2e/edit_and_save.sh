#!/usr/bin/env bash
# End-to-end: the real editor in a real X server, driven like a person with
# xdotool (pointer moves, clicks, key presses).
#
#   GET slot 2 by double-click, draw a line with the line tool, SET it into slot 5,
#   Ctrl+S: the card file must then hold exactly the expected bytes. Another SET,
#   then Ctrl+X must ask "保存確認"; Esc keeps the editor running; Ctrl+X and No
#   end it without saving. Then the same edit into slot 6 and a kill -9 with the
#   work unsaved, and another program saves another game into the card meanwhile:
#   the next start must ask "復元確認", Enter (restore, the default) must bring the
#   work back, and Ctrl+S must write exactly the other program's card with the
#   restored arrows. Then another program moves the paint save: after a SET into
#   slot 7, Ctrl+S must ask "カードの変更" and write nothing on Enter (Cancel, the
#   default); asked again, O (overwrite) writes the editor's card.
#   Then GET slot 2 again, take both pens from it with Ctrl+click (left and right
#   button), click a dot with each: Ctrl+X must ask "描画の確認" about the drawing
#   that no slot has, and Enter (cancel, the default) keeps the editor running;
#   SET into slot 7 and Ctrl+S must write the picked codes at the clicked dots and
#   nothing at the Ctrl+clicked ones. A further dot, then Ctrl+N: the same question,
#   D discards the drawing and the new paint comes; Ctrl+X then ends at once.
#
# Usage: edit_and_save.sh ZANTLE E2E_CARD TEMPLATE
# Exits 77 (skipped) only when no X server can be started.
set -uo pipefail

zantle=$1
e2e_card=$2
template=$3
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window_driver.sh"
need_tools Xvfb xdotool
start_session 1024x768x24
recovery="$XDG_STATE_HOME/zantle/recovery"

"$e2e_card" make "$template" "$work/card.PS" || fail "cannot make the card fixture"
cp "$work/card.PS" "$work/original.PS"

start_editor() {
  QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$zantle" "$work/card.PS" >>"$work/zantle.log" 2>&1 &
  app_pid=$!
}
start_editor

win=$(find_window 30 '^Zantle - ') || fail "the main window did not show"
eval "$(xdotool getwindowgeometry --shell "$win")"
log "main window $win: ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$WIDTH" -eq 466 ] || fail "the main window is $WIDTH px wide, not 466"
menu=$((HEIGHT - 446))
[ "$menu" -gt 0 ] && [ "$menu" -lt 60 ] || fail "no room for a menu bar above a 446 px client area"

row=20 first=4 last=27
edit_into() {  # $1: the slot to SET the edited picture into
  focus "$win"
  double_click $(thumb 2)                     # GET slot 2
  click $(tool 48 24)                         # the line tool
  move $(cell $first $row)
  xdotool mousedown 1
  for x in 8 14 20 26 $last; do move $(cell $x $row); done
  xdotool mouseup 1
  click $(tool 48 184)                        # SET
  click $(thumb "$1")                         # ... into slot $1
}
edit_into 5
key ctrl+s
wait_file_changed "$work/card.PS" "$work/original.PS" || fail "Ctrl+S wrote nothing"

"$e2e_card" expect "$work/original.PS" "$work/expected.PS" 2 5 $row $first $last ||
  fail "cannot compute the expected card"
if ! cmp -s "$work/card.PS" "$work/expected.PS"; then
  echo "differing bytes (offset, saved, expected; octal):" >&2
  cmp -l "$work/card.PS" "$work/expected.PS" | head -20 >&2
  fail "the saved card is not the expected one ($(stat -c %s "$work/card.PS") bytes)"
fi
log "saved card matches byte for byte"

click $(tool 48 184)                          # another SET: unsaved again
click $(thumb 6)
key ctrl+x
prompt=$(find_window 10 '保存確認') || fail "Ctrl+X with unsaved changes showed no prompt"
log "prompt $prompt shown"
focus "$prompt"
xdotool key Escape
wait_gone '保存確認' || fail "Esc did not close the prompt"
editor_settled || fail "the editor no longer answers after Cancel"
kill -0 "$app_pid" 2>/dev/null || fail "the editor ended on Cancel"
xdotool search --onlyvisible --name '^Zantle - ' >/dev/null || fail "the main window is gone after Cancel"
log "Cancel kept the editor running"

key ctrl+x
prompt=$(find_window 10 '保存確認') || fail "the second Ctrl+X showed no prompt"
focus "$prompt"
xdotool key n                                 # No: end without saving
wait_editor_ended "the editor did not end after No"
cmp -s "$work/card.PS" "$work/expected.PS" || fail "No saved the card after all"
log "No ended the editor without saving"

ls "$recovery"/*.recovery >/dev/null 2>&1 && fail "a recovery file outlived the end of the editor"

# A crash with unsaved work, then the restore.
start_editor
win=$(find_window 30 '^Zantle - ') || fail "the main window did not show again"
edit_into 6
# The recovery file follows the last change within a second: one written after
# the editor has handled the whole edit holds it.
editor_settled || fail "the editor no longer answers after the edit"
touch "$work/edited"
recovery_written() { [ -n "$(find "$recovery" -name '*.recovery' -newer "$work/edited")" ]; }
wait_until 5 recovery_written || fail "no recovery file was written for the unsaved SET"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=
cmp -s "$work/card.PS" "$work/expected.PS" || fail "the card changed before the crash"
log "editor killed with unsaved work"

other_program other "$work/other.PS"
log "another program saved another game into the card"

start_editor
question=$(find_window 30 '復元確認') || fail "the next start did not offer the unsaved work"
focus "$question"
xdotool key Return                            # restore: the default answer
win=$(find_window 30 '^Zantle - ') || fail "the main window did not show after the restore"
log "work restored"
key ctrl+s
wait_file_changed "$work/card.PS" "$work/other.PS" || fail "Ctrl+S after the restore wrote nothing"
"$e2e_card" expect "$work/other.PS" "$work/restored.PS" 2 6 $row $first $last ||
  fail "cannot compute the expected card after the restore"
if ! cmp -s "$work/card.PS" "$work/restored.PS"; then
  cmp -l "$work/card.PS" "$work/restored.PS" | head -20 >&2
  fail "the restored work did not reach the card byte for byte beside the other program's save"
fi
log "restored work saved byte for byte, the other program's save kept"

# A change that leaves no room for the arrows alone is asked about.
click $(tool 48 184)                          # SET the canvas into slot 7: unsaved
click $(thumb 7)
other_program move "$work/moved.PS"
key ctrl+s
box=$(find_window 10 'カードの変更') || fail "Ctrl+S over a moved paint save asked nothing"
focus "$box"
xdotool key Return                            # Cancel: the default answer
wait_gone 'カードの変更' || fail "Enter did not close the changed-card question"
editor_settled || fail "the editor no longer answers after Cancel"
cmp -s "$work/card.PS" "$work/moved.PS" || fail "Cancel wrote the card"
kill -0 "$app_pid" 2>/dev/null || fail "the editor ended on Cancel"
log "the moved paint save was asked about; Cancel wrote nothing"

key ctrl+s
box=$(find_window 10 'カードの変更') || fail "the second Ctrl+S asked nothing"
focus "$box"
xdotool key o                                 # 上書き保存(&O)
wait_file_changed "$work/card.PS" "$work/moved.PS" || fail "Overwrite wrote nothing"
"$e2e_card" expect "$work/restored.PS" "$work/overwritten.PS" 2 7 $row $first $last ||
  fail "cannot compute the overwritten card"
if ! cmp -s "$work/card.PS" "$work/overwritten.PS"; then
  cmp -l "$work/card.PS" "$work/overwritten.PS" | head -20 >&2
  fail "Overwrite did not write the editor's card byte for byte"
fi
log "Overwrite wrote the editor's card byte for byte"
ctrl_click() { move "$1" "$2"; xdotool keydown ctrl click "$3" keyup ctrl; }

# Slot 2 holds code ((x + 2y) / 3) mod 14 at (x, y): 5 at (10, 3), 7 at (3, 9).
focus "$win"
double_click $(thumb 2)                       # GET slot 2
ctrl_click $(cell 10 3) 1                     # the left pen takes 5
ctrl_click $(cell 3 9) 3                      # the right pen takes 7
click $(tool 8 24)                            # freehand
click $(cell 30 30)                           # left pen
move $(cell 0 31); xdotool click 3            # right pen
key ctrl+x
question=$(find_window 10 '描画の確認') || fail "Ctrl+X with drawing that no slot has asked nothing"
log "canvas question $question shown"
focus "$question"
xdotool key Return                            # cancel: the default answer
wait_gone '描画の確認' || fail "Enter did not close the canvas question"
editor_settled || fail "the editor no longer answers after the canvas question's cancel"
kill -0 "$app_pid" 2>/dev/null || fail "the editor ended on the canvas question's cancel"
xdotool search --onlyvisible --name '保存確認' >/dev/null 2>&1 && fail "cancel went on to the save prompt"
log "the canvas question's cancel kept the editor running"

cp "$work/card.PS" "$work/before_pens.PS"
click $(tool 48 184)                          # SET
click $(thumb 7)                              # ... into slot 7
key ctrl+s
wait_file_changed "$work/card.PS" "$work/before_pens.PS" || fail "Ctrl+S after the eyedropper wrote nothing"
"$e2e_card" paint "$work/before_pens.PS" "$work/picked.PS" 2 7 30 30 5 0 31 7 ||
  fail "cannot compute the expected card after the eyedropper"
if ! cmp -s "$work/card.PS" "$work/picked.PS"; then
  cmp -l "$work/card.PS" "$work/picked.PS" | head -20 >&2
  fail "the picked pens did not paint as expected (or Ctrl+click painted)"
fi
log "Ctrl+click took both pens and painted nothing"

click $(tool 8 24)
click $(cell 15 15)                           # drawing no slot has, again
key ctrl+n
question=$(find_window 10 '描画の確認') || fail "Ctrl+N with drawing that no slot has asked nothing"
focus "$question"
xdotool key d                                 # discard and go on
wait_gone '描画の確認' || fail "D did not close the canvas question"
find_window 10 '^Zantle - 新規ペイントデータ' >/dev/null || fail "discard did not go on to the new paint"
win=$(find_window 10 '^Zantle - ') || fail "the main window is gone after the discard"
log "discard went on to the new paint"

key ctrl+x                                    # nothing unsaved: ends without a prompt
wait_editor_ended "the editor did not end after the save"
ls "$recovery"/*.recovery >/dev/null 2>&1 && fail "the recovery file outlived the clean end"
log "clean end removed the recovery file"

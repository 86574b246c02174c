#!/usr/bin/env bash
# End-to-end: the game's own paint mode (here e2e_card) changes arrows in the card
# file while the editor has it open, writing a new file and renaming it over the
# old one.
#
#   With nothing unsaved, the editor reads the file again: a GET of the changed
#   slot 4 and a SET into slot 0 then save the game's picture into slot 0. With a
#   SET into slot 1 unsaved, the game changes slot 6: the file is not read again,
#   and Ctrl+S writes slot 1 and keeps the game's slot 6. Then a SET into slot 3
#   while the game changes slot 3 too: Ctrl+S asks "矢印の変更", and K keeps the
#   game's picture. Ctrl+X then ends the editor without a prompt.
#
# Usage: follow_card.sh ZANTLE E2E_CARD TEMPLATE E2E_PICTURE
# Exits 77 (skipped) only when no X server can be started.
set -uo pipefail

zantle=$1
e2e_card=$2
template=$3
e2e_picture=$4
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window_driver.sh"
need_tools Xvfb xdotool
start_session 1024x768x24

"$e2e_card" make "$template" "$work/card.PS" || fail "cannot make the card fixture"
QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$zantle" "$work/card.PS" >>"$work/zantle.log" 2>&1 &
app_pid=$!
win=$(find_window 30 '^Zantle - ') || fail "the main window did not show"
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$((HEIGHT - 446))

# The game changes one dot (x 0, y 0) of slot $1 into $2: a code it did not have,
# kept in painted.
game_paints() {
  local code
  for code in 1 2; do
    "$e2e_card" paint "$work/card.PS" "$2" "$1" "$1" 0 0 "$code" || fail "cannot make the game's card"
    cmp -s "$2" "$work/card.PS" || break
  done
  other_program paint "$2" "$1" "$1" 0 0 "$code"
  painted=$code
}
# Whether the thumbnail of slot $1 shows its dot (0, 0) in the editor colour of
# code $2 (1 #202020, 2 #808080).
thumb_dot_is() {
  local colours=(008600 202020 808080)
  [ "$("$e2e_picture" screen-pixel $((X + 1 + 8 + 40 * $1)),$((Y + menu + 368 + 16)))" = \
    "${colours[$2]}" ]
}
set_into() { click $(tool 48 184); click $(thumb "$1"); }  # SET the canvas into slot $1
save_and_expect() {  # $1: the card before the save, $2: the card expected after it
  key ctrl+s
  wait_file_changed "$work/card.PS" "$1" || cmp -s "$1" "$2" || fail "Ctrl+S wrote nothing"
  wait_until 5 same "$work/card.PS" "$2"
  if ! cmp -s "$work/card.PS" "$2"; then
    cmp -l "$work/card.PS" "$2" | head -20 >&2
    fail "the saved card is not the expected one"
  fi
}

# Nothing unsaved: the slots follow the file.
game_paints 4 "$work/game1.PS"
wait_until 5 thumb_dot_is 4 "$painted" || fail "the changed file was not read again"
focus "$win"
double_click $(thumb 4)                       # GET slot 4 as the file has it now
set_into 0
"$e2e_card" paint "$work/game1.PS" "$work/expected1.PS" 4 0 || fail "cannot compute the expected card"
save_and_expect "$work/game1.PS" "$work/expected1.PS"
log "with nothing unsaved the file was read again: the game's slot 4 reached slot 0"

# A SET unsaved: the save merges slot by slot.
set_into 1
game_paints 6 "$work/game2.PS"
# Nothing shows that the editor saw the change and kept its own slots: time for
# its look at the file, which would read it again if it were wrong.
sleep 1.5
"$e2e_card" paint "$work/game2.PS" "$work/expected2.PS" 4 1 || fail "cannot compute the expected card"
save_and_expect "$work/game2.PS" "$work/expected2.PS"
log "the save kept the game's slot 6 beside the editor's slot 1"

# The same slot changed on both sides: asked, and K keeps the game's.
set_into 3
game_paints 3 "$work/game3.PS"
key ctrl+s
box=$(find_window 10 '矢印の変更') || fail "Ctrl+S over a slot changed on both sides asked nothing"
focus "$box"
xdotool key k                                 # カードの絵を残す(&K)
wait_gone '矢印の変更' || fail "K did not close the question"
editor_settled || fail "the editor no longer answers after K"
cmp -s "$work/card.PS" "$work/game3.PS" || fail "K did not keep the game's slot 3"
log "a slot changed on both sides was asked about; K kept the game's picture"

key ctrl+x                                    # saved: ends without a prompt
wait_editor_ended "the editor did not end after the merged save"
log "clean end"

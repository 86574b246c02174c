#!/usr/bin/env bash
# End-to-end: a player's own card without a paint save, in the real editor under
# Xvfb, driven with xdotool.
#
#   A DexDrive card holding another game's save and a deleted one opens with the
#   question "ペイントデータの追加"; Enter adds the paint save (the default) into the
#   first free block. Ctrl+X then asks "保存確認"; Enter saves (はい, the default)
#   and the editor ends. The file must then be the player's card byte for byte with
#   only the template's paint save added in block 4 (and the DexDrive header's
#   copy of its directory frame): the other game's save and the deleted one kept.
#
# Usage: add_to_card.sh ZANTLE E2E_CARD TEMPLATE
# Exits 77 (skipped) only when no X server can be started.
set -uo pipefail

zantle=$1
e2e_card=$2
template=$3
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/window_driver.sh"
need_tools Xvfb xdotool
start_session 1024x768x24

"$e2e_card" foreign "$work/card.gme" || fail "cannot make the card fixture"
"$e2e_card" added "$work/card.gme" "$template" 4 "$work/expected.gme" ||
  fail "cannot compute the expected card"
cp "$work/card.gme" "$work/original.gme"

QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$zantle" "$work/card.gme" >>"$work/zantle.log" 2>&1 &
app_pid=$!

answer 'ペイントデータの追加' Return          # add: the default
win=$(find_window 10 '^Zantle - .*card\.gme') || fail "the card is not the document after the add"
cmp -s "$work/card.gme" "$work/original.gme" || fail "the add wrote the file before a save"
log "the paint save was added in memory; the file is untouched"

focus "$win"
xdotool key ctrl+x
answer '保存確認' Return                      # はい: the default saves
wait_editor_ended "the editor did not end after the save"
if ! cmp -s "$work/card.gme" "$work/expected.gme"; then
  echo "differing bytes (offset, saved, expected; octal):" >&2
  cmp -l "$work/card.gme" "$work/expected.gme" | head -20 >&2
  fail "the saved card is not the player's card with the paint save added"
fi
log "saved card matches byte for byte: every save kept, the paint save in block 4"

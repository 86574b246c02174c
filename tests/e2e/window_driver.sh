# The main window driven like a person with xdotool, sourced by the end-to-end
# scripts after session.sh. They set win (the main window's id) and menu (the
# height of the menu bar above the 446 px client area) once the window shows, and
# e2e_card and work for other_program.

# Waits up to $1 seconds for a visible window whose name matches $2; prints its id.
find_window() {
  local id
  id=$(timeout "$1" xdotool search --sync --onlyvisible --name "$2" 2>/dev/null | head -1)
  [ -n "$id" ] && echo "$id"
}

# Client coordinates (the menu bar above them) to pointer moves and clicks.
move() { xdotool mousemove --window "$win" "$1" $(($2 + menu)); }
click() { move "$1" "$2"; xdotool click 1; }
double_click() { move "$1" "$2"; xdotool click --repeat 2 --delay 60 1; }
focus() { timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null; }
key() { focus "$win"; xdotool key "$1"; }
thumb() { echo $((1 + 8 + 40 * $1 + 16)) $((368 + 16 + 16)); }  # centre of picArrow(n)
cell() { echo $((1 + 19 + 9 * $1 + 4)) $((0 + 16 + 9 * $2 + 4)); }  # centre of a canvas cell
tool() { echo $((336 + $1 + 16)) $(($2 + 16)); }  # centre of the button at (x, y) in fraToolBox

# Conditions for wait_until.
differs() { ! cmp -s "$1" "$2"; }
same() { cmp -s "$1" "$2"; }
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
not_shown() { ! shown "$1"; }
# The number of windows the editor ($app_pid) shows; an open menu is one.
shown_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
windows_at_least() { [ "$(shown_windows)" -ge "$1" ]; }
windows_at_most() { [ "$(shown_windows)" -le "$1" ]; }
ended() { ! kill -0 "$1" 2>/dev/null; }

# Succeeds once the file $1 differs from $2 (within 10 s).
wait_file_changed() { wait_until 10 differs "$1" "$2"; }
# Waits up to 5 s until the editor shows at least $1 windows; wait_windows_at_most
# until it shows at most $1.
wait_windows() { wait_until 5 windows_at_least "$1"; }
wait_windows_at_most() { wait_until 5 windows_at_most "$1"; }
# Fails when a window named $1 is still shown after 5 s.
wait_gone() { wait_until 5 not_shown "$1"; }

# Waits until the editor has handled all it was sent before: it shows its Help
# menu for Alt+H (two Escs close it and leave the menu bar). False when that menu
# does not come and go within 5 s each, or the main window is gone.
editor_settled() {
  focus "$win" && xdotool key alt+h && wait_windows 2 && xdotool key Escape Escape &&
    wait_windows_at_most 1
}

# Waits up to 10 s for the editor ($app_pid) to end; fails with "$1" when it does
# not, or when it ended with a status other than 0.
wait_editor_ended() {
  wait_until 10 ended "$app_pid" || fail "$1"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "the editor ended with status $status"
}

# A question box named $1 (found within 20 s) gets the key $2.
answer() {
  local box
  box=$(find_window 20 "$1") || fail "no \"$1\" box"
  focus "$box"
  xdotool key "$2"
  wait_gone "$1" || fail "\"$2\" did not close the \"$1\" box"
}

# Another program writes the card as emulators do: a new file renamed over it.
other_program() {  # $1: e2e_card command, $2: what the card file becomes, then its arguments
  "$e2e_card" "$1" "$work/card.PS" "$2" "${@:3}" || fail "cannot make the other program's card"
  cp "$2" "$work/card.PS.new" && mv "$work/card.PS.new" "$work/card.PS" ||
    fail "cannot replace the card file"
}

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
pause() { sleep 0.15; }
move() { xdotool mousemove --window "$win" "$1" $(($2 + menu)); pause; }
click() { move "$1" "$2"; xdotool click 1; pause; }
double_click() { move "$1" "$2"; xdotool click --repeat 2 --delay 60 1; pause; }
focus() { timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null; }
key() { focus "$win"; xdotool key "$1"; pause; }
thumb() { echo $((1 + 8 + 40 * $1 + 16)) $((368 + 16 + 16)); }  # centre of picArrow(n)
cell() { echo $((1 + 19 + 9 * $1 + 4)) $((0 + 16 + 9 * $2 + 4)); }  # centre of a canvas cell
tool() { echo $((336 + $1 + 16)) $(($2 + 16)); }  # centre of the button at (x, y) in fraToolBox

wait_file_changed() {  # $1 file, $2 the content it had
  for _ in $(seq 100); do
    cmp -s "$1" "$2" || return 0
    sleep 0.1
  done
  return 1
}

# Waits up to 5 s until the editor ($app_pid) shows at least $1 windows (an open
# menu is one); wait_windows_at_most until it shows at most $1.
wait_windows() {
  for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
wait_windows_at_most() {
  for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -le "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

wait_gone() {  # $1: a window name; fails when it is still shown after 5 s
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Waits up to 10 s for the editor ($app_pid) to end; fails with "$1" when it does
# not, or when it ended with a status other than 0.
wait_editor_ended() {
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "$1"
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
  sleep 0.3
}

# Another program writes the card as emulators do: a new file renamed over it.
other_program() {  # $1: e2e_card command, $2: what the card file becomes, then its arguments
  "$e2e_card" "$1" "$work/card.PS" "$2" "${@:3}" || fail "cannot make the other program's card"
  cp "$2" "$work/card.PS.new" && mv "$work/card.PS.new" "$work/card.PS" ||
    fail "cannot replace the card file"
}

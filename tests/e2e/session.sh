# What every end-to-end script shares, sourced after it has read its arguments:
# messages, the skip for a missing tool, and a session of its own (a private home
# and XDG folders, so that settings and the recovery file stay inside the test, and
# an X server that nothing else uses), ended by one cleanup on exit.
# The script sets app_pid while an editor runs, so that the cleanup ends it.

readonly kSkip=77

log() { echo "e2e: $*"; }
fail() {
  echo "e2e: FAILED: $*" >&2
  if [ -n "${work:-}" ] && [ -s "$work/zantle.log" ]; then
    echo "--- editor output:" >&2
    tail -30 "$work/zantle.log" >&2
  fi
  exit 1
}

# Runs "${@:2}" every tenth of a second until it succeeds, for at most $1 seconds
# (whole); returns its last status. Every wait of the scripts is one of these: they
# wait for what they expect next, never a fixed time.
wait_until() {
  local tries=$(($1 * 10))
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# Skips the test (exit 77) unless every named program is installed.
need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "e2e: SKIPPED: $tool is not installed (tools/install-deps.sh test installs it)"
      exit $kSkip
    fi
  done
}

# Makes $work with the private home and XDG folders, and starts Xvfb with a screen of
# $1 (e.g. 1024x768x24) on a display of its own; skips the test when none starts.
start_session() {
  work=$(mktemp -d)
  export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
    XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  xvfb_pid=
  app_pid=
  trap end_session EXIT

  # Xvfb picks a free display number and writes it once it is ready.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  xvfb_settled() { [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
  wait_until 10 xvfb_settled
  if [ ! -s "$work/display" ]; then
    echo "e2e: SKIPPED: no X server could be started:"
    cat "$work/xvfb.log"
    exit $kSkip
  fi
  export DISPLAY=":$(head -1 "$work/display")"
  export LC_ALL=C.UTF-8
  log "X server on $DISPLAY"
}

end_session() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null  # an xclip ends with its display
  wait 2>/dev/null
  rm -rf "$work"
}

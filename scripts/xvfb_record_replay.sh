#!/usr/bin/env bash
# Plays the demo in a real window on a virtual display (Xvfb) while xdotool clicks and types into it as a
# player would, recording the session; then replays the record headless and checks that both runs print
# the same state hash.
#   xvfb_record_replay.sh [BINARY] [DATA]
set -euo pipefail
binary=${1:-build/release/pennatrix}
data=${2:-data/demo}
out=$(mktemp -d)
[[ -n "${KEEP_OUT:-}" ]] || trap 'rm -rf "$out"' EXIT

xvfb-run -a -s "-screen 0 1600x900x24" bash -c '
  set -euo pipefail
  "$1" --data "$2" --frames 900 --record "$3/session.rec" --hash >"$3/window.log" 2>&1 &
  player=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name "Pennatrix" 2>/dev/null | head -1) || true
    [[ -n "$window" ]] && break
    sleep 0.1
  done
  if [[ -z "$window" ]]; then echo "no window appeared"; kill "$player"; exit 1; fi
  sleep 1
  # Real X input: a click that skips the opening line, Space to flash the hotspots, two taps on the
  # inventory bar.
  xdotool mousemove --window "$window" 640 360 click 1
  sleep 1
  xdotool key --window "$window" space
  sleep 1
  xdotool mousemove --window "$window" 40 40 click 1
  sleep 0.5
  xdotool mousemove --window "$window" 40 40 click 1
  wait "$player"
' _ "$binary" "$data" "$out"

window_hash=$(grep -o "state hash: [0-9a-f]*" "$out/window.log" | tail -1)
window_hashes=$(grep -c "state hash: " "$out/window.log" || true)
if [[ "$window_hashes" != 1 ]]; then
  echo "the window run printed its final state hash $window_hashes times, not once"
  tail -5 "$out/window.log"
  exit 1
fi
clicks=$(grep -c "mousedown Left" "$out/session.rec" || true)
keys=$(grep -c "keydown Space" "$out/session.rec" || true)
replay_hash=$("$binary" --data "$data" --replay "$out/session.rec" --hash 2>&1 | grep -o "state hash: [0-9a-f]*" | tail -1)
if [[ -z "$window_hash" || "$window_hash" != "$replay_hash" || "$clicks" -lt 3 || "$keys" -lt 1 ]]; then
  echo "the window session and its replay differ, or the input did not arrive (window: '$window_hash'," \
    "replay: '$replay_hash', $clicks clicks, $keys Space presses)"
  tail -5 "$out/window.log"
  exit 1
fi
echo "window session recorded ($clicks clicks, $keys Space) and replayed headless: both $window_hash"

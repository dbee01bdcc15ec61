#!/usr/bin/env bash
# Plays a game's data headless with the given pennatrix binary and fails on a crash (a non-zero exit, a
# sanitizer report) or on any error or warning line in its log.
#   play_headless.sh BINARY [DATA] [FRAMES]
set -uo pipefail
binary=$1
data=${2:-data/demo}
frames=${3:-600}
out=$(mktemp -d)
log="$out/pennatrix.log"
"$binary" --data "$data" --headless --frames "$frames" --seed 7 --screenshot "$out/last.png" >"$log" 2>&1
rc=$?
if (( rc != 0 )) || grep -qiE '^\[(error|warning)\]|ERROR: AddressSanitizer|runtime error:' "$log"; then
  echo "headless play of $data with $binary failed (exit $rc):"
  grep -iE '\[(error|warning)\]|AddressSanitizer|runtime error' "$log" | head -20
  tail -5 "$log"
  rm -rf "$out"
  exit 1
fi
echo "headless play of $data with $binary: $frames frames, no error or warning ($(tail -1 "$log"))"
rm -rf "$out"

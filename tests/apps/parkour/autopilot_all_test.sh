#!/usr/bin/env bash
# CI's run of the autopilot over every room of every world, headless. Every report line is
# printed; the run fails on a room the expectations file names (one room ID a line, `#` starts
# a comment) that is not finished, or on any room at all once the file holds the line
# "every room". Rooms it does not name may fail while their worlds are being built.
set -u
game=$1 content=$2 expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --content "$content" --autopilot all >"$work/out" 2>"$work/err"
code=$?
cat "$work/out"
grep -v '^autopilot ' "$work/err" | head -20
reports=$(grep -c -E '^autopilot [^ ]+ (finished|failed) frames=[0-9]+ deaths=[0-9]+$' "$work/out")
[ "$code" -le 1 ] && [ "$reports" -gt 0 ] || { echo "FAIL: the run ended with code $code"; exit 1; }
mapfile -t want < <(sed 's/#.*//; s/[[:space:]]*$//' "$expected" | grep -v '^$')
every=0
for w in "${want[@]}"; do [ "$w" = "every room" ] && every=1; done
bad=0
while read -r _ room result _; do
  [ "$result" = finished ] && continue
  named=$every
  for w in "${want[@]}"; do [ "$w" = "$room" ] && named=1; done
  if [ "$named" = 1 ]; then
    echo "FAIL: $room was expected to be finished: $(grep "^autopilot $room:" "$work/err")"
    bad=1
  else
    echo "note: $room not finished (not yet expected): $(grep "^autopilot $room:" "$work/err")"
  fi
done < <(grep '^autopilot ' "$work/out")
for w in "${want[@]}"; do
  [ "$w" = "every room" ] || grep -q "^autopilot $w " "$work/out" ||
    echo "note: expected room $w is in no world"
done
[ "$bad" = 0 ] && echo "ok"
exit "$bad"

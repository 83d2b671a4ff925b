#!/usr/bin/env bash
# CI's run of the autopilot over every room of every world, headless. Every report line is
# printed; the run fails on a room the expectations file names (one room ID a line, `#` starts
# a comment) that is not finished, or on any room at all once the file holds the line
# "every room". Rooms it does not name may fail while their worlds are being built. Then each
# finished room's recorded script is replayed on a save with the frontier its header names, and
# must get as far: the next room's checkpoint, the next world, or the end gate.
set -u
game=$1 content=$2 expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --content "$content" --autopilot all --record-input "$work/rec" >"$work/out" 2>"$work/err"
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

# Where each room leads: the next room of its world, else the next world, else the end.
declare -A leads
prev="" prev_world=""
while read -r _ world _ list; do
  list=${list##*rooms=}
  [ -n "$prev" ] && leads[$prev]="world $world"
  IFS=, read -r -a ids <<<"$list"
  for ((i = 0; i + 1 < ${#ids[@]}; i++)); do leads[${ids[i]}]="room ${ids[i + 1]}"; done
  prev=${ids[-1]}
done < <("$game" --check-content --content "$content" | grep '^world ')
[ -n "$prev" ] && leads[$prev]="end"

while read -r _ room result frames _; do
  [ "$result" = finished ] || continue
  frames=${frames#frames=}
  script="$work/rec/$room.txt" save="$work/$room.sqlite"
  [ -s "$script" ] || { echo "FAIL: $room: no recorded script"; bad=1; continue; }
  "$game" --headless --frames 1 --content "$content" --save "$save" >/dev/null 2>&1
  for key in $(sed -n 's/^#   //p' "$script"); do
    sqlite3 "$save" "insert or replace into settings(key, type, value) values ('$key', 'int', 1)"
  done
  "$game" --headless --content "$content" --save "$save" --input-script "$script" \
    --frames $((frames + 60)) --log "$work/$room.log" --analytics-out "$work/$room.jsonl" \
    >/dev/null 2>&1
  read -r kind target <<<"${leads[$room]:-none}"
  case $kind in
    room) grep -q "\"event\":\"reach_room\",\"params\":{\"room_id\":\"$target\"" "$work/$room.jsonl" ;;
    world) grep -q "^Load World: $target$" "$work/$room.log" ;;
    end) grep -q "^End gate reached$" "$work/$room.log" ;;
    *) false ;;
  esac || { echo "FAIL: the replay of $room's script did not reach ${leads[$room]:-its goal}"; bad=1; }
done < <(grep '^autopilot ' "$work/out")
[ "$bad" = 0 ] && echo "ok"
exit "$bad"

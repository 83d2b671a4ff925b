#!/usr/bin/env bash
# World 3's rooms played from input scripts, headless, each on a save whose frontier is that
# room (as a returning player's save holds it): the run must reach the next room's checkpoint,
# or in the world's last room the end gate.
set -u
game=$1 content=$2 scripts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
for script in "$scripts"/w3_room*.txt; do
  room=$(basename "$script" .txt)
  n=${room#w3_room}
  save="$work/$room.sqlite"
  "$game" --headless --frames 1 --content "$content" --save "$save" >/dev/null 2>"$work/err" ||
    fail "$room: fresh save: $(cat "$work/err")"
  rows="('world_unlocked_world_2', 'int', 1), ('world_unlocked_world_3', 'int', 1)"
  for w in 1 2; do for i in 1 2 3 4 5 6 7 8; do rows="$rows, ('FEATURE_UNLOCKED_w${w}_room$i', 'int', 1)"; done; done
  for i in $(seq 1 "$n"); do rows="$rows, ('FEATURE_UNLOCKED_w3_room$i', 'int', 1)"; done
  sqlite3 "$save" "insert or replace into settings(key, type, value) values $rows" ||
    fail "$room: sqlite3 could not write the save"
  "$game" --headless --seconds 45 --content "$content" --save "$save" --input-script "$script" \
    --log "$work/$room.log" --analytics-out "$work/$room.jsonl" >/dev/null 2>"$work/err" ||
    fail "$room: run: $(cat "$work/err")"
  grep -q "^Player at room $room " "$work/$room.log" || fail "$room: not started there: $(grep '^Player at' "$work/$room.log")"
  next="w3_room$((n + 1))"
  if grep -q "\"Datas/Rooms/$next\"" "$content/Datas/Worlds/world_3.json"; then
    grep -q "\"event\":\"reach_room\",\"params\":{\"room_id\":\"$next\"" "$work/$room.jsonl" ||
      fail "$room: $next not reached"
  else
    grep -q "^End gate reached$" "$work/$room.log" || fail "$room: the end gate not reached"
  fi
done
echo "ok"

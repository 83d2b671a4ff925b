#!/usr/bin/env bash
# The spine end to end: a fresh save starts in world 1's first room; a save whose flags put the
# frontier at room 3 of world 2 resumes there; analytics lines and the content check.
set -u
game=$1 content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() { "$game" --headless --content "$content" --save "$work/s.sqlite" "$@"; }

run --seconds 5 --log "$work/log1.txt" --analytics-out "$work/a1.jsonl" >/dev/null 2>"$work/err" ||
  fail "fresh run: $(cat "$work/err")"
order=$(grep -E '^(LoadedData|Load World: |loaded world)' "$work/log1.txt" | tr '\n' '|')
[ "$order" = "LoadedData|Load World: world_1|loaded world|" ] || fail "start-up lines: $order"
grep -q '^Player at room w1_room1' "$work/log1.txt" || fail "player not placed at room 1: $(grep '^Player at' "$work/log1.txt")"
# Every line is one JSON object with event, params and game time.
while IFS= read -r line; do
  printf '%s' "$line" | grep -q -E '^\{"event":"[a-z0-9_]+","params":\{.*\},"t":[0-9.e-]+\}$' ||
    fail "analytics line: $line"
done <"$work/a1.jsonl"
grep -q '"event":"player_login","params":{"day_login":"1"}' "$work/a1.jsonl" || fail "no player_login"

# The frontier moves to room 3 of world 2, written with the sqlite3 tool as a player's save holds it.
sqlite3 "$work/s.sqlite" "insert or replace into settings(key, type, value) values
  ('world_unlocked_world_2', 'int', 1), ('FEATURE_UNLOCKED_w2_room1', 'int', 1),
  ('FEATURE_UNLOCKED_w2_room2', 'int', 1), ('FEATURE_UNLOCKED_w2_room3', 'int', 1)" ||
  fail "sqlite3 could not write the save"
run --seconds 5 --log "$work/log2.txt" >/dev/null 2>"$work/err" || fail "resumed run: $(cat "$work/err")"
grep -q '^Load World: world_2$' "$work/log2.txt" || fail "did not load world 2: $(grep 'Load World' "$work/log2.txt")"
grep -q '^Player at room w2_room3' "$work/log2.txt" || fail "not at room 3 of world 2: $(grep '^Player at' "$work/log2.txt")"

# The content check: one line per world, exit 0.
out=$("$game" --check-content --content "$content" 2>&1) || fail "content check failed: $out"
printf '%s\n' "$out" | grep -q '^world world_1 "World 1" rooms=w1_room1,w1_room2,w1_room3,w1_room4,w1_room5,w1_room6,w1_room7,w1_room8$' ||
  fail "content check lines: $out"
echo "ok"

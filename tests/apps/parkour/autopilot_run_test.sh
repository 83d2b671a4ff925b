#!/usr/bin/env bash
# The autopilot end to end: it finishes the shipped first world's first room, its recorded
# script replayed on a save with that frontier reaches the same checkpoint, a second run with the
# same seed plays the same input, a person's recording of that replay replays too, and bad
# requests are refused.
set -u
game=$1 content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The first world's first two rooms, from the content check.
rooms=$("$game" --check-content --content "$content" | sed -n 's/^world [^ ]* ".*" rooms=//p' | head -1)
first=${rooms%%,*}
rest=${rooms#*,}
second=${rest%%,*}
[ -n "$first" ] && [ -n "$second" ] && [ "$first" != "$rooms" ] || fail "no two rooms in: $rooms"

out=$("$game" --headless --content "$content" --autopilot "$first" --record-input "$work/rec" \
  --log "$work/log.txt" 2>"$work/err") || fail "autopilot: $out $(cat "$work/err")"
printf '%s\n' "$out" | grep -q -E "^autopilot $first finished frames=[0-9]+ deaths=0$" ||
  fail "report line: $out"
frames=$(printf '%s\n' "$out" | sed -n 's/.*frames=\([0-9]*\).*/\1/p')
script="$work/rec/$first.txt"
[ -s "$script" ] || fail "no script at $script"
grep -q ' stick ' "$script" || fail "the script never moves the stick"

# The same seed plays the same input.
"$game" --headless --content "$content" --autopilot "$first" --record-input "$work/rec2" \
  >/dev/null 2>&1 || fail "second autopilot run"
cmp -s "$script" "$work/rec2/$first.txt" || fail "two runs played differently"

# A save with the rows the script names, written as a player's save holds them.
replay() {  # replay SCRIPT SAVE ANALYTICS [flags]
  local s=$1 save=$2 events=$3
  shift 3
  "$game" --headless --content "$content" --save "$save" --frames 1 >/dev/null 2>&1 ||
    fail "could not make a save"
  for key in $(sed -n 's/^#   //p' "$script"); do
    sqlite3 "$save" "insert or replace into settings(key, type, value) values ('$key', 'int', 1)" ||
      fail "sqlite3 could not write the save"
  done
  "$game" --headless --content "$content" --save "$save" --input-script "$s" \
    --frames $((frames + 30)) --analytics-out "$events" "$@" >/dev/null 2>"$work/err" ||
    fail "replay of $s: $(cat "$work/err")"
  grep -q "\"event\":\"reach_room\",\"params\":{\"room_id\":\"$second\"" "$events" ||
    fail "the replay of $s did not reach $second: $(grep reach_room "$events")"
}
replay "$script" "$work/a.sqlite" "$work/a.jsonl" --record-input "$work/person.txt"
# A person's play is recorded the same way: what the replay fed, replayed once more.
grep -q ' stick ' "$work/person.txt" || fail "the recording has no stick lines"
replay "$work/person.txt" "$work/b.sqlite" "$work/b.jsonl"

# Bad requests: one error line, exit 1, nothing played.
expect_error() {  # expect_error PATTERN FLAGS...
  local pattern=$1
  shift
  "$game" --headless --content "$content" "$@" >"$work/o" 2>"$work/e" && fail "accepted: $*"
  grep -q -- "$pattern" "$work/e" || fail "$*: $(cat "$work/e")"
}
expect_error "no room 'nowhere'" --autopilot nowhere
expect_error "drop --save" --autopilot all --save "$work/x.sqlite"
expect_error "drop --input-script" --autopilot "$first" --input-script "$script"
expect_error "expected a room ID" --autopilot "a/b"
echo "ok"

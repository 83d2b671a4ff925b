#!/usr/bin/env bash
# kill_save_test.sh GAME CONTENT [KILLS]: scripted play that writes the save (coins on every G,
# room 2's checkpoint, the login rows) is killed with SIGKILL at a random moment, again and
# again on the same save. After each kill the save passes SQLite's integrity check, holds every
# write the log acknowledged ("saved: KEY" after "save: KEY = VALUE", --log-saves) or the one
# that was under way, and the next launch puts the player where the save says.
set -u
game=$1 content=$2 kills=${3:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save="$work/save.sqlite"
corrupted=0 lost=0 resumed=0 unplaced=0

# Forward up the ramp to room 2, and ten coins every quarter second for as long as it lives.
{
  echo "1 stick 0 1"
  for _ in $(seq 1 4000); do printf '+14 key down G\n+1 key up G\n'; done
} >"$work/play.txt"

# The room a launch resumes in: the last unlocked room of the last unlocked world.
expected_room() {
  local world room
  world=$(sqlite3 "$save" "select max(cast(substr(key, length('world_unlocked_world_') + 1) as int))
    from settings
    where key like 'world_unlocked_world_%' and value = 1")
  world=${world:-1}
  room=$(sqlite3 "$save" "select max(cast(substr(key, length('FEATURE_UNLOCKED_w${world}_room') + 1)
    as int)) from settings
    where key like 'FEATURE_UNLOCKED_w${world}_room%' and value = 1")
  echo "w${world}_room${room:-1}"
}

# Every acknowledged write is in the save, except that the last announced one may or may not be.
check_save() {
  local log=$1 line rest key value
  if [ "$(sqlite3 "$save" 'pragma integrity_check' 2>&1)" != ok ]; then
    corrupted=$((corrupted + 1))
    echo "corrupted save after kill $2: $(sqlite3 "$save" 'pragma integrity_check' 2>&1 | head -3)"
    return
  fi
  declare -A acked=() stored=() types=()
  local pending_key="" pending_value=""
  while IFS= read -r line; do
    case $line in
      "save: "*)
        rest=${line#save: }
        if [[ $rest == *" = "* ]]; then
          pending_key=${rest%% = *} pending_value=${rest#* = }
        else
          pending_key=${rest% deleted} pending_value="<deleted>"
        fi ;;
      "saved: "*)
        key=${line#saved: }
        if [ "$key" = "*" ]; then acked=(); else acked[$key]=$pending_value; fi
        pending_key="" ;;
    esac
  done < <(grep -s -E '^saved?: ' "$log")
  while IFS=$'\t' read -r key type value; do
    stored[$key]=$value types[$key]=$type
  done < <(sqlite3 -separator $'\t' "$save" "select key, type, value from settings")
  for key in "${!acked[@]}"; do
    value=${stored[$key]-<deleted>}
    same "$value" "${acked[$key]}" "${types[$key]-}" && continue
    [ "$key" = "$pending_key" ] && same "$value" "$pending_value" "${types[$key]-}" && continue
    lost=$((lost + 1))
    echo "lost write after kill $2: $key = ${acked[$key]} acknowledged, the save has $value"
  done
}
# Floats are logged in their shortest form and printed by sqlite3 as doubles.
same() {
  [ "$1" = "$2" ] && return 0
  [ "$3" = float ] && awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; exit !(d * d < 1e-10) }'
}

# The first placement of a launch names the room the save said.
check_resume() {
  local log=$1 want=$2 at
  at=$(grep -s -m1 '^Player at room ' "$log" | cut -d' ' -f4)
  if [ -z "$at" ]; then
    unplaced=$((unplaced + 1))
  elif [ "$at" = "$want" ]; then
    resumed=$((resumed + 1))
  else
    echo "launch $3 put the player at $at, the save says $want"
    lost=$((lost + 1))
  fi
}

want=w1_room1
for i in $(seq 1 "$kills"); do
  log="$work/log$i.txt"
  "$game" --headless --frames 1000000 --content "$content" --save "$save" --log "$log" \
    --log-saves --input-script "$work/play.txt" >/dev/null 2>"$work/err$i" &
  pid=$!
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.05 + r / 32767 * 3.95 }')"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  check_save "$log" "$i"
  check_resume "$log" "$want" "$i"
  want=$(expected_room)
done
# A last launch that runs to its end, so that the resume is seen at least once.
"$game" --headless --frames 300 --content "$content" --save "$save" --log "$work/last.txt" \
  >/dev/null 2>"$work/err" || { echo "FAIL: the launch after the kills: $(cat "$work/err")"; exit 1; }
check_resume "$work/last.txt" "$want" last

echo "kills=$kills corrupted=$corrupted lost=$lost resumed=$resumed unplaced=$unplaced" \
  "coins=$(sqlite3 "$save" "select value from settings where key = 'coin'")" \
  "room=$want"
[ "$corrupted" -eq 0 ] && [ "$lost" -eq 0 ] || { echo "FAIL"; exit 1; }
echo "ok"

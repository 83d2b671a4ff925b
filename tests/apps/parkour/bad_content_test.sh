#!/usr/bin/env bash
# Broken content, one fault per case in a copy of the shipped content: both the content check
# and a launch end in exit code 1 with an "error: " line naming the fault, and never crash.
set -u
game=$1 content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A JSON list of the file emptied, or holding only null: `list FILE KEY VALUE`.
list() { KEY=$2 VALUE=$3 perl -0pi -e 's{"$ENV{KEY}": \[[^\]]*\]}{"$ENV{KEY}": $ENV{VALUE}}' "$1"; }
# Objects nested N deep in "children", as a world scene.
deep() {
  perl -e 'my $n = shift; print "{\"objects\": [", "{\"children\": [" x $n, "{}", "]}" x $n, "]}"' \
    "$1" >"Scenes/World 1.json"
}

# name | the fault, run in the copy | what the error line says
cases=(
  "no-worlds|list Datas/_List/Worlds.json Datas '[]'|Datas/_List/Worlds: no world at all"
  "null-world|list Datas/_List/Worlds.json Datas '[null]'|Datas/_List/Worlds: world #0 is null"
  "no-rooms|list Datas/Worlds/world_1.json Datas '[]'|Datas/Worlds/world_1: no room at all"
  "null-room|list Datas/Worlds/world_1.json Datas '[null]'|Datas/Worlds/world_1: room #0 is null"
  "no-skins|list Datas/_List/Skins.json Datas '[]'|Datas/_List/Skins: no skin at all"
  "duplicate-world|list Datas/_List/Worlds.json Datas '[\"Datas/Worlds/world_1\", \"Datas/Worlds/world_1\"]'|duplicate world ID \"world_1\""
  "no-checkpoints|list 'Scenes/World 1.json' rooms '[]'|Scenes/World 1: 0 checkpoints for the world's 8 rooms"
  "deep-children|deep 100000|Scenes/World 1.json: /objects/0$(printf '/children/0%.0s' {1..127}): nested deeper than 256 levels"
  "huge-file|truncate -s 65M Datas/GameConfigs.json|Datas/GameConfigs.json: the file is 68157440 bytes, more than the 67108864 a content file may have"
  "number-out-of-range|sed -i 's/\"version\": \"0.1.0\"/\"version\": 1e400/' Datas/Application.json|Datas/Application.json: /version: number out of range: 1e400"
  "bytes-after-the-value|echo '{}' >>Datas/PlayerMoveConfigs.json|Datas/PlayerMoveConfigs.json: parse error at line"
  "path-leaves-the-folder|sed -i 's#\"Datas/Physics\"#\"../content/Datas/Physics\"#' Datas/Application.json|Datas/Application.json: /physics: \"../content/Datas/Physics\" leaves the content folder"
  "physics|sed -i 's/\"queriesHitTriggers\": true/\"queriesHitTriggers\": 1/' Datas/Physics.json|Datas/Physics.json: /queriesHitTriggers: expected a boolean, found a number"
  "start-scene|sed -i 's/\"InputManagerZ\"/\"InputManager\"/' Scenes/Start.json|unknown component type \"InputManager\""
  "camera-rig|sed -i 's/\"mainCamera\": { \"ref\": 2 }/\"mainCamera\": { \"ref\": 99 }/' Prefabs/CameraRig.json|Prefabs/CameraRig.json: /components/0/mainCamera: no object with id 99 in this template"
  "animator|sed -i 's/\"type\": \"Float\"/\"type\": \"Real\"/' Animators/Character.json|Animators/Character.json: /parameters/0/type: unknown"
  "broken-png|head -c 100 Textures/UI/panel.png >p && mv p Textures/UI/panel.png|Textures/UI/panel.png: a broken PNG picture"
  "broken-wav|head -c 100 /dev/zero >Audio/jump.wav|Audio/jump.wav: not a WAV file"
  "broken-mesh|echo 'f 1 2 3' >Meshes/gem.obj|Meshes/gem.obj: line 1: face index out of range"
  "missing-screen|rm GUI/CheckPointCGUIZ.json|screen CheckPointCGUIZ has no template GUI/CheckPointCGUIZ.json"
)

# `expect NAME MODE WANT COMMAND...`: exit 1, the expected error line, no sanitizer report.
expect() {
  local name=$1 mode=$2 want=$3
  shift 3
  "$@" >"$work/out" 2>"$work/err"
  local code=$?
  if [ $code -ne 1 ]; then
    fail "$name ($mode): exit code $code: $(head -c 600 "$work/err")"
  elif ! grep -F -q -- "error: " "$work/err" || ! grep '^error: ' "$work/err" | grep -F -q -- "$want"; then
    fail "$name ($mode): no error line with \"$want\" in: $(head -c 600 "$work/err")"
  elif grep -E -q 'Sanitizer|runtime error:' "$work/err"; then
    fail "$name ($mode): crashed: $(grep -E -m1 'Sanitizer|runtime error:' "$work/err")"
  fi
}

for c in "${cases[@]}"; do
  IFS='|' read -r name fault want <<<"$c"
  rm -rf "$work/c" && cp -r "$content" "$work/c"
  (cd "$work/c" && eval "$fault") || { fail "$name: could not put the fault in"; continue; }
  expect "$name" check "$want" "$game" --check-content --content "$work/c"
  expect "$name" launch "$want" "$game" --headless --seconds 3 --content "$work/c" --save "$work/s.sqlite"
  # The launch stops before the save is opened.
  [ -e "$work/s.sqlite" ] && fail "$name: the launch wrote a save"
  rm -f "$work/s.sqlite"
done

[ $failures -eq 0 ] || exit 1
echo "ok"

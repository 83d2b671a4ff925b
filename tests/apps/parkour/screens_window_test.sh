#!/usr/bin/env bash
# Opens the map, the checkpoint popup, the settings popup, the gift popup and the skin shop in a
# window at 1280x720 and at 720x1280, as a player reaches them (the map key, walking onto room 2's
# checkpoint, the pause button, the speed offer's key L, the shop button), and keeps a screenshot
# of each in OUT for a person to look at. Each must not be blank. Skipped (77) when there is no
# virtual X server.
set -u
game=$1 check=$2 content=$3 fixtures=$4 out=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

command -v xvfb-run >/dev/null || skip "xvfb-run is not installed (apt-get install xvfb xauth)"
VIRTUAL_SCREEN=1280x1280x24 source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
"${xvfb[@]}" true >/dev/null 2>&1 || skip "the virtual X server does not start"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$out"

shoot() {  # NAME SIZE SCRIPT FRAMES
  local name=$1 size=$2 script=$3 frames=$4
  local png="$out/${name}_${size}.png"
  rm -f "$png" "$work/s.sqlite"
  in_window "$game" --frames "$frames" --window "$size" --input-script "$script" \
    --screenshot "$png" --save "$work/s.sqlite" --content "$content" --log "$work/log.txt" \
    >/dev/null 2>"$work/err" || fail "$name at $size: $(cat "$work/err")"
  [ -s "$png" ] || fail "$name at $size: no screenshot"
  "$check" "$png" "${size%x*}" "${size#*x}" 8 90 || fail "$name at $size looks blank"
}

for size in 1280x720 720x1280; do
  shoot map "$size" "$fixtures/map.txt" 300
  shoot checkpoint "$size" "$content/InputScripts/walk_to_room2.txt" 560
  shoot settings "$size" "$fixtures/settings_$size.txt" 300
  shoot gift "$size" "$fixtures/gift.txt" 300
  shoot shop "$size" "$fixtures/shop_$size.txt" 300
done
echo "ok: screenshots in $out"

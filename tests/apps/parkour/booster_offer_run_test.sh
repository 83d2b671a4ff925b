#!/usr/bin/env bash
# The speed offer through the real input path: key L opens it, a tap on its get button watches
# the simulated rewarded advert and runs the booster; the second offer is declined, which asks
# for the interstitial at "close_get_speed". The analytics lines are read from --analytics-out.
set -u
game=$1 content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# A headless screen is 1280x720 (pixels from the bottom left): the gift popup's get button sits
# at (640, 215), its decline button at (640, 110).
cat >"$work/offer.txt" <<'SCRIPT'
400  key down L
+1   key up L
+60  touch down 0 640 215
+1   touch up 0 640 215
+240 key down L
+1   key up L
+60  touch down 0 640 110
+1   touch up 0 640 110
SCRIPT
"$game" --headless --seconds 16 --content "$content" --save "$work/s.sqlite" \
  --input-script "$work/offer.txt" --analytics-out "$work/a.jsonl" >/dev/null 2>"$work/err" ||
  fail "run: $(cat "$work/err")"
lines() { grep -E "\"event\":\"$1\"" "$work/a.jsonl" | sed -E 's/,"t":[0-9.e-]+\}$/}/'; }
[ "$(lines show_rewarded_ads)" = '{"event":"show_rewarded_ads","params":{"has_ads":"True","placement":"speed"}}' ] ||
  fail "rewarded advert: $(lines show_rewarded_ads)"
[ "$(lines use_booster)" = '{"event":"use_booster","params":{"id":"speed","placement":"popup","room":"w1_room1","view":"tps"}}' ] ||
  fail "use_booster: $(lines use_booster)"
[ "$(lines show_interstitial_ads)" = '{"event":"show_interstitial_ads","params":{"has_ads":"True","placement":"close_get_speed"}}' ] ||
  fail "decline: $(lines show_interstitial_ads)"
echo "ok"

#!/usr/bin/env bash
# Runs the game in a window on a virtual X server and checks it drew: a screenshot of the last
# frame that is not blank, and render figures in the stats line. Skipped (77) when there is no
# virtual X server to run it on.
set -u
game=$1 check=$2 content=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

command -v xvfb-run >/dev/null || skip "xvfb-run is not installed (apt-get install xvfb xauth)"
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
"${xvfb[@]}" true >/dev/null 2>&1 || skip "the virtual X server does not start"

export SDL_AUDIODRIVER=dummy
# Mesa's drivers unload before the leak check and leave allocations no suppression can name;
# our own leaks are the unit tests' and the headless run's to find.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# The test course: every kind of ground the character moves on.
out=$(in_window "$game" --seconds 4 --scene TestCourse --stats --screenshot "$work/shot.png" \
  --save "$work/s.sqlite" --content "$content" --log "$work/log.txt" 2>"$work/err")
code=$?
[ $code -eq 0 ] || fail "exit code $code: $(cat "$work/err")"
grep -q 'running headless' "$work/log.txt" && fail "no window: $(grep headless "$work/log.txt")"
grep -q '^window: 1280x720' "$work/log.txt" || fail "no window line in the log"
grep -q '^Loaded scene TestCourse' "$work/log.txt" || fail "the test course was not loaded"
grep -q 'sound: sdl:dummy' "$work/log.txt" || fail "no sound device: $(cat "$work/err")"
printf '%s\n' "$out" | grep -q -E '^stats: frames=[0-9]+ .* render_ms_median=[0-9]+\.[0-9]+ draw_calls=[0-9]+$' ||
  fail "no render figures in: $out"
[ -s "$work/shot.png" ] || fail "no screenshot written"
"$check" "$work/shot.png" 1280 720 3 98 || fail "the screenshot looks blank"

# A window larger than the display would show garbage where it is off the screen: a screenshot
# of it is refused before the game starts.
err=$(in_window "$game" --frames 3 --window 2000x600 --screenshot "$work/wide.png" \
  --save "$work/s.sqlite" --content "$content" 2>&1 >/dev/null)
code=$?
[ $code -eq 1 ] || fail "an oversized window's screenshot gave exit code $code"
[ "$err" = "error: a 2000x600 window does not fit the 1280x720 display: no screenshot of that size" ] ||
  fail "oversized window: $err"
[ -e "$work/wide.png" ] && fail "a screenshot of an oversized window was written"

# Headless, a screenshot is not taken, and the run says so without failing.
err=$("$game" --headless --frames 3 --screenshot "$work/none.png" --save "$work/s.sqlite" \
  --content "$content" 2>&1 >/dev/null)
code=$?
[ $code -eq 0 ] || fail "headless --screenshot gave exit code $code"
[ -e "$work/none.png" ] && fail "headless wrote a screenshot"
printf '%s\n' "$err" | grep -q 'no screenshot written' || fail "no warning headless: $err"
echo "ok"

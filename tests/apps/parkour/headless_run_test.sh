#!/usr/bin/env bash
# Runs the game headless the ways tools and players will, and checks what it prints and stores.
set -u
game=$1 content=$2 fixtures=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# 120 frames on the shipped content: exit 0 and exactly one stats line of the documented form.
out=$("$game" --headless --frames 120 --stats --save "$work/s.sqlite" --content "$content" --log "$work/log.txt" 2>"$work/err")
code=$?
[ $code -eq 0 ] || fail "exit code $code: $(cat "$work/err")"
n=$(printf '%s\n' "$out" | grep -c -E '^stats: frames=120 frame_ms_median=[0-9]+\.[0-9]+ frame_ms_p99=[0-9]+\.[0-9]+ peak_rss_mb=[0-9]+\.[0-9]+$')
[ "$n" -eq 1 ] || fail "no single stats line in: $out"
grep -q 'KeltoExtension init game' "$work/log.txt" || fail "the launch hook did not run"
[ "$(sqlite3 "$work/s.sqlite" "select value from settings where key='day_login'")" = 1 ] || fail "day_login not stored"

# The same save again on the same day: still one login day.
"$game" --headless --frames 5 --save "$work/s.sqlite" --content "$content" >/dev/null 2>&1 || fail "second run"
[ "$(sqlite3 "$work/s.sqlite" "select value from settings where key='day_login'")" = 1 ] || fail "same day counted twice"

# --seconds counts headless frames of 1/60 s.
out=$("$game" --headless --seconds 2 --stats --save "$work/s.sqlite" --content "$content" 2>&1)
printf '%s\n' "$out" | grep -q '^stats: frames=120 ' || fail "--seconds 2 did not run 120 frames: $out"

# A malformed content file: exit code 1 and one line naming the file, the pointer and the fault.
err=$("$game" --headless --frames 5 --save "$work/s.sqlite" --content "$fixtures/bad_content" 2>&1 >/dev/null)
code=$?
[ $code -eq 1 ] || fail "bad content gave exit code $code"
[ "$(printf '%s\n' "$err" | grep -c .)" -eq 1 ] || fail "more than one error line: $err"
printf '%s\n' "$err" | grep -q 'Application.json: /firstScene: expected a string' || fail "unclear error: $err"

# Bad flags are in flags_run_test.sh.
"$game" --help | grep -q -- '--save' || fail "--help does not list --save"
echo "ok"

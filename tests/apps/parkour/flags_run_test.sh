#!/usr/bin/env bash
# Bad command lines, each against the real executable: exit code 1 and one short "error: ..."
# line, before anything runs or, for an output that stops taking writes, at the end of the run.
set -u
game=$1 content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Where a run without --save keeps its save.
export XDG_DATA_HOME=$work/data
mkdir "$work/folder"
printf '1 key down Spcae\n' >"$work/typo.txt"
long=$(printf '9%.0s' $(seq 300))

# Each case: the flags after a headless run's, then the one line it must print on stderr. Those
# that get as far as running stop after a few frames.
cases=(
  "--frames -3"                    "error: --frames: expected a whole number of frames from 1, got '-3'"
  "--frames 0"                     "error: --frames: expected a whole number of frames from 1, got '0'"
  "--frames $long"                 "error: --frames: expected a whole number of frames from 1, got '$(printf '9%.0s' $(seq 40))...'"
  "--frames 3 --frames 4"          "error: --frames is given twice"
  "--seconds nan"                  "error: --seconds: expected a number of seconds above 0, got 'nan'"
  "--seconds inf"                  "error: --seconds: expected a number of seconds above 0, got 'inf'"
  "--seconds 1e400"                "error: --seconds: expected a number of seconds above 0, got '1e400'"
  "--seconds -1"                   "error: --seconds: expected a number of seconds above 0, got '-1'"
  "--seed -1"                      "error: --seed: expected a whole number of 0 or more, got '-1'"
  "--seed 18446744073709551616"    "error: --seed: expected a whole number of 0 or more, got '18446744073709551616'"
  "--window 100x100junk"           "error: --window: expected WIDTHxHEIGHT such as 720x1280, got '100x100junk'"
  "--window 1280x"                 "error: --window: expected WIDTHxHEIGHT such as 720x1280, got '1280x'"
  "--window -5x5"                  "error: --window: expected WIDTHxHEIGHT such as 720x1280, got '-5x5'"
  "--window 0x720"                 "error: --window: expected each side from 1 to 16384, got '0x720'"
  "--window 99999x720"             "error: --window: expected each side from 1 to 16384, got '99999x720'"
  "--save="                        "error: --save: expected a path, got nothing"
  "--log="                         "error: --log: expected a path, got nothing"
  "--save --stats"                 "error: --save needs a value: --save PATH"
  "--stats=1"                      "error: --stats takes no value"
  "--bogus"                        "error: unknown flag '--bogus' (--help lists them)"
  "stray"                          "error: unexpected 'stray': every value follows its flag"
  "--scene ../Scenes/Start"        "error: --scene: expected the name of a scene in the content's Scenes folder, got '../Scenes/Start'"
  "--scene Nowhere --frames 5"     "error: --scene: no scene 'Nowhere' in $content/Scenes"
  "--input-script $work/folder --frames 5" "error: $work/folder: the input script is not a regular file"
  "--input-script /dev/zero --frames 5" "error: /dev/zero: the input script is not a regular file"
  "--input-script $work/typo.txt --frames 5" "error: $work/typo.txt:1: unknown key 'Spcae'"
  "--log $work/no/log.txt --frames 5" "error: cannot write the log file $work/no/log.txt: No such file or directory"
  "--log /dev/full --frames 5"     "error: cannot write the log file /dev/full: No space left on device"
  "--analytics-out $work/no/a --frames 5" "error: cannot write analytics to $work/no/a: No such file or directory"
  "--analytics-out /dev/full --frames 5" "error: cannot write analytics to /dev/full: No space left on device"
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  read -r -a flags <<<"${cases[i]}"
  want=${cases[i + 1]}
  err=$(timeout 60 "$game" --headless --content "$content" "${flags[@]}" 2>&1 >/dev/null)
  code=$?
  [ $code -eq 1 ] || fail "${cases[i]}: exit code $code"
  [ "$err" = "$want" ] || fail "${cases[i]}: printed '$err', not '$want'"
done
# The empty value spelt as its own word, as a shell passes --save "".
err=$("$game" --headless --frames 5 --save "" 2>&1 >/dev/null)
[ $? -eq 1 ] && [ "$err" = "error: --save: expected a path, got nothing" ] || fail "--save '': $err"
# A value with control bytes comes back escaped, so it cannot drive the terminal.
err=$("$game" --window $'\e[2J' 2>&1 >/dev/null)
[ "$err" = "error: --window: expected WIDTHxHEIGHT such as 720x1280, got '\\x1B[2J'" ] || fail "escape: $err"

# --scene naming the first scene plays it once, then the world the save resumes in.
"$game" --headless --frames 200 --scene Start --save "$work/s.sqlite" --content "$content" \
  --log "$work/log.txt" >/dev/null 2>"$work/err" || fail "--scene Start: $(cat "$work/err")"
[ "$(grep -c '^Loaded scene Start$' "$work/log.txt")" -eq 1 ] || fail "Start loaded twice"
grep -q '^Loaded scene World 1$' "$work/log.txt" || fail "--scene Start loaded no world"

# The console shows the debug log without rich-text tags; the log file keeps them.
out=$("$game" --headless --frames 30 --save "$work/s.sqlite" --content "$content" 2>&1)
printf '%s\n' "$out" | grep -q '^KeltoExtension init game$' || fail "no plain init line on the console"
printf '%s\n' "$out" | grep -q -E '</?(color|b|i|size)[=>]' && fail "markup on the console: $(printf '%s\n' "$out" | grep -m1 -E '</?(color|b|i|size)[=>]')"
grep -q '<color=#00FF00>KeltoExtension init game</color>' "$work/log.txt" || fail "the log file lost its tags"
echo "ok"

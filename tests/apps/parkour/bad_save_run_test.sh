#!/usr/bin/env bash
# Saves damaged by hand or by another program: a value that cannot be read for its key gives
# the key's default with one warning naming it and the game plays on; a database that is not a
# save is refused untouched with one error line.
set -u
game=$1 content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# G (ten coins, a desktop shortcut) on frame 5, so the coins are read too.
printf '5 key down G\n+1 key up G\n' >"$work/coins.txt"
run() {
  "$game" --headless --frames 10 --content "$content" --save "$1" --input-script "$work/coins.txt" \
    >/dev/null 2>"$work/err"
}
value() { sqlite3 "$1" "select value from settings where key='$2'"; }

run "$work/base.sqlite" || fail "fresh run: $(cat "$work/err")"
[ "$(value "$work/base.sqlite" day_login)" = 1 ] || fail "the fresh run stored no login day"

# key|type|value as SQL: each is read during a launch's first frames.
while IFS='|' read -r key type sql; do
  [ -z "$key" ] && continue
  save="$work/$key-$RANDOM.sqlite"
  cp "$work/base.sqlite" "$save"
  sqlite3 "$save" "insert or replace into settings values ('$key', '$type', $sql)" ||
    fail "$key: sqlite3 could not write the row"
  run "$save" || fail "$key = $sql: exit code $?: $(cat "$work/err")"
  warnings=$(grep -c "^warning: stored setting " "$work/err")
  named=$(grep -c "^warning: stored setting '$key' " "$work/err")
  [ "$warnings" -eq 1 ] && [ "$named" -eq 1 ] ||
    fail "$key = $sql: expected one warning naming the key, got: $(cat "$work/err")"
done <<'ROWS'
last_time_login|string|'garbage'
last_time_login|string|'{}'
last_time_login|string|'{"value":1e300}'
last_time_login|int|5
fov_seting|float|'abc'
fov_seting|float|'nan'
fov_seting|float|1e308
fov_seting|string|'0.5'
sensitive_seting|float|7
sensitive_seting|float|-1
audio_volumn_Master|float|3
audio_volumn_BgMusic|float|'nan'
coin|int|3000000000
coin|int|'lots'
is_tps|int|'yes'
ROWS

# The unreadable login date stands as the default, long ago: this launch is a new login day,
# and the date is written afresh.
save="$work/date.sqlite"
cp "$work/base.sqlite" "$save"
sqlite3 "$save" "update settings set value = 'garbage' where key = 'last_time_login'"
run "$save" || fail "garbage date: $(cat "$work/err")"
[ "$(value "$save" day_login)" = 2 ] || fail "garbage date: day_login $(value "$save" day_login)"
value "$save" last_time_login | grep -q -E '^\{"value":-?[0-9]+\}$' || fail "date not rewritten"

# Coins beyond int's range stand as none: the shortcut's ten are all there is.
save="$work/coins.sqlite"
cp "$work/base.sqlite" "$save"
sqlite3 "$save" "update settings set value = 3000000000 where key = 'coin'"
run "$save" || fail "coins out of range: $(cat "$work/err")"
[ "$(value "$save" coin)" = 10 ] || fail "coins out of range: coin $(value "$save" coin)"

# Not a save: refused with one error line, exit 1, the file as it was.
while IFS= read -r schema; do
  [ -z "$schema" ] && continue
  save="$work/foreign-$RANDOM.sqlite"
  sqlite3 "$save" "$schema" || fail "sqlite3: $schema"
  cp "$save" "$save.before"
  run "$save"
  code=$?
  [ $code -eq 1 ] || fail "$schema: exit code $code"
  [ "$(grep -c . "$work/err")" -eq 1 ] && grep -q "^error: .*$save.*settings" "$work/err" ||
    fail "$schema: expected one error line naming the file: $(cat "$work/err")"
  cmp -s "$save" "$save.before" || fail "$schema: the file was changed"
  [ -e "$save-wal" ] && fail "$schema: a WAL file was made"
done <<'SCHEMAS'
create table extra (x); insert into extra values (1)
create table settings (key TEXT PRIMARY KEY, value)
create table t (x); create view settings as select x as key, x as type, x as value from t
SCHEMAS

# An empty file becomes a save.
: >"$work/empty.sqlite"
run "$work/empty.sqlite" || fail "empty file: $(cat "$work/err")"
[ "$(value "$work/empty.sqlite" day_login)" = 1 ] || fail "empty file: no login day stored"
echo "ok"

# Sourced by the window tests: `in_window CMD ARGS...` runs CMD on a virtual X server and returns
# CMD's own exit code. xvfb-run returns 5 when it cannot remove its temporary folder, whatever the
# command did (seen on loaded machines), so the code is taken from the command itself.
xvfb=(xvfb-run -a -s "-screen 0 ${VIRTUAL_SCREEN:-1280x720x24}")
in_window() {
  local code_file
  code_file=$(mktemp)
  "${xvfb[@]}" sh -c '"$@"; echo $? > "$0"' "$code_file" "$@"
  local code=$?
  [ -s "$code_file" ] && code=$(cat "$code_file")
  rm -f "$code_file"
  return "$code"
}

#!/usr/bin/env bash
# Ctrl-C stops a long run, a long --rows, a long wheel and a read waiting for input with
# exit status 130 and 已取消. The signal goes once the program catches it (its handler is
# installed) and, for --rows, once the rows stream (the report is out).
set -u
cli="$1"
out="${TMPDIR:-/tmp}/ctrl_c_test.$$"
list=$(seq 1 60 | awk '{ printf "%s%d", (NR > 1 ? "," : ""), $1 * 1000000 + $1 }')

# Waits, up to 10 s, until the command holds: a condition, not a guess at a time.
wait_until() {
  for _ in $(seq 1000); do
    eval "$1" && return 0
    sleep 0.01
  done
  echo "gave up waiting until: $1"
  return 1
}
catches_int() { [ $(( 0x$(awk '/^SigCgt/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0) & 2 )) -ne 0 ]; }

stop() {  # pid, expected output
  kill -INT "$1"
  wait_until "! kill -0 $1 2>/dev/null" || { kill -KILL "$1"; echo "still running 10 s after Ctrl-C"; exit 1; }
  wait "$1"
  local status=$?
  [ "$status" -eq 130 ] || { echo "exit status $status, expected 130"; exit 1; }
  local printed
  printed=$(cat "$out")
  [ "$printed" = "$2" ] || { echo "printed '$printed', expected '$2'"; exit 1; }
}

"$cli" --candidates "$list" --odd 7 --even 8 --lower -2147483648 --upper 2147483647 --target 1 > "$out" 2>&1 &
pid=$!
wait_until "catches_int $pid" || exit 1
stop "$pid" "已取消"

# The output file goes before each stage: the shell empties it only once the
# program is on its way, and the lines of the stage before are not this one's.
rm -f "$out"
"$cli" --candidates "$(seq -s, 1 60)" --odd 7 --even 8 --lower 250 --upper 253 --target 61 --rows \
  2> "$out" > /dev/null &
pid=$!
wait_until "grep -qs 共找到 '$out'" || exit 1
stop "$pid" "$(printf '%s\n' "$(head -2 "$out")" ; echo 已取消)"
# A wheel over 656,353 survivors: seconds of work once the report is out.
rm -f "$out"
"$cli" --candidates "$(seq -s, 1 35)" --odd 3 --even 4 --lower 100 --upper 150 --target 36 --cover 6 \
  > "$out" 2>&1 &
pid=$!
wait_until "grep -qs 共找到 '$out'" || exit 1
stop "$pid" "$(printf '%s\n' "$(head -2 "$out")" ; echo 已取消)"
# A read that waits for input that never comes.
rm -f "$out"
silent="$out.fifo"
mkfifo "$silent"
exec 3<>"$silent"  # held open for writing, never written
"$cli" --history - <&3 > "$out" 2>&1 &
pid=$!
wait_until "catches_int $pid" || exit 1
stop "$pid" "已取消"
exec 3>&-
rm -f "$out" "$silent"
echo "stopped with 130: a run, its rows, a wheel, a read"

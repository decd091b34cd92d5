#!/bin/sh
# Without any display the program says so on one line of stderr and ends
# with exit code 1, instead of Qt's abort.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
code=$?
printf '%s\n' "$out"
[ "$code" -eq 1 ] || { echo "exit code $code instead of 1"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "more than one line"; exit 1; }
case "$out" in
  "letrix-demo: no display: "*) ;;
  *) echo "not the no-display message"; exit 1 ;;
esac

#!/bin/sh
# Each program answers --version with its name and the version, and --help
# with its usage, on standard output with status 0, even with no display.
#   program_options_test.sh VERSION PROGRAM...
set -eu
version=$1
shift
status=0
for program in "$@"; do
  name=$(basename "$program")
  got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) || { echo "$name --version failed"; status=1; }
  [ "$got" = "$name $version" ] || { echo "$name --version said '$got', not '$name $version'"; status=1; }
  usage=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) || { echo "$name --help failed"; status=1; }
  case $usage in
    "Usage: $name"*) ;;
    *) echo "$name --help does not begin with its usage: $usage"; status=1 ;;
  esac
done
exit $status

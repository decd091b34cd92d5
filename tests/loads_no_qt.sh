#!/bin/sh
# Fails when the program named loads a Qt library, itself or through another
# library: the authoring tool needs no window system, and starts without
# loading one.
libraries=$(ldd "$1") || exit 1
if printf '%s\n' "$libraries" | grep 'libQt'; then
  echo "$1 loads Qt" >&2
  exit 1
fi

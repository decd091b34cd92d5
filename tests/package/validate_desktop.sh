#!/bin/sh
# Validates the menu entries and the AppStream file with the desktop's own
# validators (Debian: desktop-file-utils, appstream; scripts/deps installs
# them); skips, saying so, where they are missing.
#   validate_desktop.sh FILE.desktop... FILE.metainfo.xml
set -eu
for tool in desktop-file-validate appstreamcli; do
  command -v $tool >/dev/null || { echo "$tool is not installed (scripts/deps installs it): skipped"; exit 77; }
done
for file in "$@"; do
  case $file in
    *.desktop) desktop-file-validate "$file" ;;
    *.metainfo.xml) appstreamcli validate --no-net --pedantic "$file" ;;
  esac
done

#!/bin/sh
# The MIME types of window descriptions, as the desktop's database built
# from packaging/org.letrix.window-description.xml gives them: binary and
# text descriptions are known by their first bytes whatever their names,
# and other files keep their own types.
#   mime_types_test.sh MIME_XML MIME_TYPE_OF SOURCE_DIR
set -eu
xml=$1 typeof=$2 source=$3
command -v update-mime-database >/dev/null || { echo "update-mime-database is not installed (scripts/deps installs shared-mime-info): skipped"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/letrix-mime.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/mime/packages" "$work/home"
cp /usr/share/mime/packages/freedesktop.org.xml "$xml" "$work/data/mime/packages/"
XDG_DATA_DIRS=$work/data XDG_DATA_HOME=$work/home update-mime-database "$work/data/mime" 2>"$work/update.log"
if [ -s "$work/update.log" ]; then cat "$work/update.log"; echo "update-mime-database complains"; exit 1; fi

# The demo's window file (resource header), its bare stream, its text.
cp "$source/demo/Form1.bin" "$work/form.bin"
offset=$(grep -abo TPF0 "$work/form.bin" | head -n1 | cut -d: -f1)
tail -c +"$((offset + 1))" "$work/form.bin" >"$work/bare-stream"
cp "$source/demo/Form1.txt" "$work/form.txt"
printf 'inherited Child: TChild\nend\n' >"$work/inherited.txt"
printf 'Nothing to see.\n' >"$work/notes.txt"
printf '\001\002\003 no header' >"$work/other.bin"
status=0
while read -r file expected; do
  got=$(XDG_DATA_DIRS=$work/data XDG_DATA_HOME=$work/home QT_QPA_PLATFORM=offscreen "$typeof" "$work/$file")
  if [ "$got" = "$expected" ]; then echo "ok   $file: $got"; else echo "FAIL $file: $got, not $expected"; status=1; fi
done <<CASES
form.bin application/x-letrix-window
bare-stream application/x-letrix-window
form.txt text/x-letrix-window
inherited.txt text/x-letrix-window
notes.txt text/plain
other.bin application/octet-stream
CASES
exit $status

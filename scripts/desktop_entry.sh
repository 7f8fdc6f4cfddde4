#!/usr/bin/env bash
# Puts the installed program in the desktop's menu: writes its entry,
# syori.desktop, into the user's applications folder
# ($XDG_DATA_HOME/applications, by default ~/.local/share/applications), so
# that the program starts from the menu on later days without a terminal or
# a build. scripts/run.sh calls it after installing the program.
#
# usage: desktop_entry.sh PROGRAM
#   PROGRAM: the installed program, an absolute path
# Prints the entry's path.
set -euo pipefail
program="$1"
case "$program" in
  /*) ;;
  *) echo "desktop_entry.sh: the program's path must be absolute: $program" >&2; exit 2 ;;
esac
case "$program" in
  *$'\n'*|*$'\r'*) echo "desktop_entry.sh: a path with a line break cannot stand in an entry" >&2; exit 2 ;;
esac

# Exec takes the program quoted, a backslash before " ` $ and \ in it, and %
# doubled; the key's value then doubles every backslash again.
quoted="$(printf '%s' "$program" | sed -e 's/[\\"`$]/\\&/g' -e 's/%/%%/g' -e 's/\\/\\\\/g')"
folder="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
entry="$folder/syori.desktop"
mkdir -p "$folder"
cat >"$entry.new" <<ENTRY
[Desktop Entry]
Type=Application
Name=Estimates and Invoices
Name[ja]=見積・請求書作成
Exec="$quoted"
Terminal=false
Categories=Office;
ENTRY
mv "$entry.new" "$entry"
echo "$entry"

#!/usr/bin/env bash
# Puts the installed program in the desktop's menu: writes its entry,
# syori.desktop, into the user's applications folder
# ($XDG_DATA_HOME/applications, by default ~/.local/share/applications), so
# that the program starts from the menu on later days without a terminal or
# a build. scripts/run.sh calls it after installing the program.
#
# usage: desktop_entry.sh PROGRAM
#   PROGRAM: the installed program, an absolute path
# Prints the entry's path once it is written; anything less is told on
# standard error with a non-zero status, and nothing is printed.
set -euo pipefail
program="$1"
refuse() { echo "desktop_entry.sh: $*" >&2; exit 2; }
case "$program" in
  /*) ;;
  *) refuse "the program's path must be absolute: $program" ;;
esac
# Exec is a string of UTF-8 with no control character: a tab, a line break
# or any other stands in no entry, however quoted.
printf '%s' "$program" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 ||
    refuse "the program's path is not UTF-8, an entry cannot hold it"
if [ "$(printf '%s' "$program" | LC_ALL=C tr -d '\001-\037\177')" != "$program" ] ||
   printf '%s' "$program" | LC_ALL=C grep -q $'\xc2[\x80-\x9f]'; then
    refuse "the program's path holds a control character, an entry cannot hold it"
fi

# Exec takes the program quoted, a backslash before " ` $ and \ in it, and %
# doubled; the key's value then doubles every backslash again.
quoted="$(printf '%s' "$program" | sed -e 's/[\\"`$]/\\&/g' -e 's/%/%%/g' -e 's/\\/\\\\/g')"

# A relative XDG_DATA_HOME counts as unset (the XDG base directory rules); a
# relative home would put the entry under whatever folder this runs in.
data="${XDG_DATA_HOME:-}"
case "$data" in
  /*) ;;
  *)
    case "${HOME:-}" in
      /*) data="$HOME/.local/share" ;;
      *) refuse "HOME is not an absolute path (${HOME:-unset}): no applications folder to write into" ;;
    esac
    ;;
esac
folder="$data/applications"
entry="$folder/syori.desktop"
if [ -L "$entry" ] || [ ! -e "$entry" ]; then
    :  # a link at the name is replaced, never written through
elif [ ! -f "$entry" ]; then
    refuse "something other than a file stands at $entry: left as it is, no entry written"
fi
mkdir -p "$folder" 2>/dev/null || refuse "cannot make the folder $folder: no entry written"

# The scratch file is a new one of its own name, so that nothing standing
# beside the entry (a link left there) is written through; it takes the
# entry's name in one rename, which replaces a link there instead of
# following it.
scratch="$(mktemp "$folder/.syori.desktop.XXXXXX" 2>/dev/null)" ||
    refuse "cannot write into $folder: no entry written"
trap 'rm -f "$scratch"' EXIT
chmod 644 "$scratch"
cat >"$scratch" <<ENTRY || refuse "cannot write into $folder: no entry written"
[Desktop Entry]
Type=Application
Name=Estimates and Invoices
Name[ja]=見積・請求書作成
Exec="$quoted"
Terminal=false
Categories=Office;
ENTRY
mv -T "$scratch" "$entry" 2>/dev/null || refuse "cannot put the entry at $entry: no entry written"
trap - EXIT
echo "$entry"

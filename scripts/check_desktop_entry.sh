#!/usr/bin/env bash
# The menu entry of the install step (scripts/desktop_entry.sh), written into
# a home folder of the test's own: where it lands (XDG_DATA_HOME respected),
# that desktop-file-validate takes it, its names, and that its Exec names the
# installed program by its absolute path, quoted as the format wants even
# through a blank, a dollar and a percent sign. Nothing is started.
#
# usage: check_desktop_entry.sh SOURCE_DIR
# Exits 77 (skipped) where desktop-file-validate is missing (scripts/deps.sh
# test installs it).
set -euo pipefail
src="$1"
command -v desktop-file-validate >/dev/null ||
    { echo "desktop-file-validate is missing (scripts/deps.sh test installs desktop-file-utils)"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

# Writes the entry for PROGRAM and checks it at ENTRY; EXEC is the line
# expected.
check() {
    local program="$1" entry="$2" exec="$3" said
    said="$("$src/scripts/desktop_entry.sh" "$program")"
    [ "$said" = "$entry" ] || fail "the entry went to $said, not $entry"
    [ -f "$entry" ] || fail "no entry at $entry"
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
    grep -qx 'Name=Estimates and Invoices' "$entry" || fail "no English name in $entry"
    grep -qx 'Name\[ja\]=見積・請求書作成' "$entry" || fail "no Japanese name in $entry"
    grep -qxF "$exec" "$entry" || { cat "$entry"; fail "Exec is not: $exec"; }
    [ -z "$(ls -A "$(dirname "$entry")" | grep -v '^syori\.desktop$')" ] || fail "more than the entry beside it"
}

export HOME="$work/home"
unset XDG_DATA_HOME
check "$HOME/Syori/Syori" "$HOME/.local/share/applications/syori.desktop" "Exec=\"$HOME/Syori/Syori\""
# Written again over the first: one entry, the new program.
check "$work/My \$Syori 100%/Syori" "$HOME/.local/share/applications/syori.desktop" \
      "Exec=\"$work/My \\\\\$Syori 100%%/Syori\""
export XDG_DATA_HOME="$work/data"
check "$work/Syori/Syori" "$work/data/applications/syori.desktop" "Exec=\"$work/Syori/Syori\""
# A relative path would start nothing from the menu.
if "$src/scripts/desktop_entry.sh" Syori/Syori 2>/dev/null; then fail "a relative path was taken"; fi
echo "the entries hold"

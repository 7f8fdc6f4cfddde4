#!/usr/bin/env bash
# The menu entry of the install step (scripts/desktop_entry.sh), written into
# home folders of the test's own, each case run in an empty folder that must
# stay empty: where it lands (XDG_DATA_HOME respected, a relative one ignored,
# a relative home refused), that desktop-file-validate takes it, its names,
# that its Exec names the installed program by its absolute path, quoted as
# the format wants even through a blank, a dollar and a percent sign, and
# that no link at its name (to a file, a folder, nowhere) or beside it is
# followed. What it cannot write, or a path an
# entry cannot hold, is told on standard error, not printed as written, and
# leaves the entry that stood there as it was. And scripts/run.sh starts the
# program when the entry cannot be written (its build and install stubbed).
#
# Root may write where the folder's permissions forbid it: run by root, the
# test runs itself again as the user nobody on copies of the scripts.
#
# usage: check_desktop_entry.sh SOURCE_DIR
# Exits 77 (skipped) where desktop-file-validate is missing (scripts/deps.sh
# test installs it).
set -euo pipefail
src="$1"
command -v desktop-file-validate >/dev/null ||
    { echo "desktop-file-validate is missing (scripts/deps.sh test installs desktop-file-utils)"; exit 77; }

if [ "$(id -u)" -eq 0 ]; then
    user=nobody
    as_user() { setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "$@"; }
    if as_user true 2>/dev/null; then
        base="${TMPDIR:-/tmp}"
        as_user test -x "$base" -a -w "$base" 2>/dev/null || base=/tmp
        top="$(mktemp -d "$base/syori-entry.XXXXXX")"
        trap 'rm -rf "$top"' EXIT
        mkdir -p "$top/src/scripts" "$top/tmp"
        cp "$src/scripts/check_desktop_entry.sh" "$src/scripts/desktop_entry.sh" "$src/scripts/run.sh" \
           "$top/src/scripts/"
        chown -R "$user" "$top"
        status=0
        TMPDIR="$top/tmp" as_user bash "$top/src/scripts/check_desktop_entry.sh" "$top/src" || status=$?
        exit "$status"
    fi
    echo "setpriv cannot switch to the user $user: run as root, the unwritable folder is not tried"
fi

work="$(mktemp -d)"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
mkdir "$work/cwd"

# Runs the script for PROGRAM in the empty folder with HOME and
# XDG_DATA_HOME as given ("-" leaves the variable unset); its output goes
# to $work/out and $work/err.
entry_for() {
    local home="$1" data="$2" program="$3" status=0
    local -a unset=() set=()
    if [ "$home" = - ]; then unset+=(-u HOME); else set+=("HOME=$home"); fi
    if [ "$data" = - ]; then unset+=(-u XDG_DATA_HOME); else set+=("XDG_DATA_HOME=$data"); fi
    (cd "$work/cwd" && env "${unset[@]}" "${set[@]}" "$src/scripts/desktop_entry.sh" "$program") >"$work/out" 2>"$work/err" || status=$?
    [ -z "$(ls -A "$work/cwd")" ] || fail "the script wrote into the folder it ran in: $(ls -A "$work/cwd")"
    return "$status"
}
no_scratch() {
    [ ! -d "$1" ] || [ -z "$(ls -A "$1" | grep '^\.syori')" ] || fail "a scratch file is left in $1"
}

# writes HOME XDG_DATA_HOME PROGRAM ENTRY EXEC: the entry lands at ENTRY, a
# file, with EXEC as its Exec line.
writes() {
    local home="$1" data="$2" program="$3" entry="$4" exec="$5"
    entry_for "$home" "$data" "$program" || { cat "$work/err"; fail "no entry for $program"; }
    [ "$(cat "$work/out")" = "$entry" ] || fail "the entry went to $(cat "$work/out"), not $entry"
    [ -f "$entry" ] && [ ! -L "$entry" ] || fail "no file at $entry"
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
    grep -qx 'Name=Estimates and Invoices' "$entry" || fail "no English name in $entry"
    grep -qx 'Name\[ja\]=見積・請求書作成' "$entry" || fail "no Japanese name in $entry"
    grep -qxF "$exec" "$entry" || { cat "$entry"; fail "Exec is not: $exec"; }
    no_scratch "$(dirname "$entry")"
}

# refuses HOME XDG_DATA_HOME PROGRAM ENTRY: told on standard error, nothing
# printed, and whatever stood at ENTRY (the entry of before, a folder,
# nothing) stands there as it was.
refuses() {
    local home="$1" data="$2" program="$3" entry="$4" before after
    before="$(ls -ld --time-style=full-iso "$entry" 2>&1; [ ! -f "$entry" ] || cat "$entry")"
    if entry_for "$home" "$data" "$program"; then fail "an entry was written for $(printf '%q' "$program")"; fi
    [ ! -s "$work/out" ] || fail "told as written: $(cat "$work/out")"
    [ -s "$work/err" ] || fail "refused without a word: $(printf '%q' "$program")"
    after="$(ls -ld --time-style=full-iso "$entry" 2>&1; [ ! -f "$entry" ] || cat "$entry")"
    [ "$before" = "$after" ] || fail "$entry changed: $before -> $after"
    no_scratch "$(dirname "$entry")"
}

h="$work/home"
apps="$h/.local/share/applications"
mkdir "$h"
writes "$h" - "$h/Syori/Syori" "$apps/syori.desktop" "Exec=\"$h/Syori/Syori\""
# Written again over the first: one entry, the new program.
writes "$h" - "$work/My \$Syori 100%/Syori" "$apps/syori.desktop" "Exec=\"$work/My \\\\\$Syori 100%%/Syori\""
writes "$h" "" "$work/ソフト/Syori" "$apps/syori.desktop" "Exec=\"$work/ソフト/Syori\""
writes "$h" "$work/data" "$work/Syori/Syori" "$work/data/applications/syori.desktop" "Exec=\"$work/Syori/Syori\""
# A relative XDG_DATA_HOME counts as unset.
writes "$h" data "$h/Syori/Syori" "$apps/syori.desktop" "Exec=\"$h/Syori/Syori\""
# A link at the entry's name, to a file, to a folder or to nowhere, is
# replaced by the entry, and one beside it left alone: none is written
# through, and the entry told is the file at its name.
echo mine >"$work/linked"
mkdir "$work/linked-folder"
ln -s "$work/target" "$apps/syori.desktop.new"
for target in "$work/linked" "$work/linked-folder" "$work/nowhere"; do
    ln -sfn "$target" "$apps/syori.desktop"
    writes "$h" - "$h/Syori/Syori" "$apps/syori.desktop" "Exec=\"$h/Syori/Syori\""
    [ "$(cat "$work/linked")" = mine ] || fail "the entry was written through a link at its name"
    [ -z "$(ls -A "$work/linked-folder")" ] ||
        fail "the entry went into the folder a link at its name named: $(ls -A "$work/linked-folder")"
    [ ! -e "$work/nowhere" ] || fail "a file was made through a link to nowhere at its name"
    [ ! -e "$work/target" ] || fail "a file was made through the link at syori.desktop.new"
done
rm "$apps/syori.desktop.new"

# A path the entry cannot hold, or no place to put it; the entry of before
# stays.
for program in Syori/Syori $'/opt/a\tb/Syori' $'/opt/a\nb/Syori' $'/opt/Syori\n' $'/opt/\x01/Syori' \
               $'/opt/\x7f/Syori' $'/opt/\xff/Syori' $'/opt/\xc2\x85/Syori'; do
    refuses "$h" - "$program" "$apps/syori.desktop"
done
refuses home - "$h/Syori/Syori" "$work/cwd/home/.local/share/applications/syori.desktop"
refuses home data "$h/Syori/Syori" "$work/cwd/home/.local/share/applications/syori.desktop"
refuses "" - "$h/Syori/Syori" "$work/cwd/.local/share/applications/syori.desktop"
refuses - - "$h/Syori/Syori" "$work/cwd/.local/share/applications/syori.desktop"
# Something other than a file at its name is not swallowed.
mkdir -p "$work/folder/applications/syori.desktop"
echo kept >"$work/folder/applications/syori.desktop/x"
refuses "$h" "$work/folder" "$h/Syori/Syori" "$work/folder/applications/syori.desktop"
[ "$(cat "$work/folder/applications/syori.desktop/x")" = kept ] || fail "the folder at the entry's name changed"
mkdir -p "$work/fifo/applications"
mkfifo "$work/fifo/applications/syori.desktop"
refuses "$h" "$work/fifo" "$h/Syori/Syori" "$work/fifo/applications/syori.desktop"
mkdir -p "$work/file"
echo "not a folder" >"$work/file/applications"
refuses "$h" "$work/file" "$h/Syori/Syori" "$work/file/applications/syori.desktop"
if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "$apps"
    refuses "$h" - "$work/Other/Syori" "$apps/syori.desktop"
    chmod u+w "$apps"
fi

# scripts/run.sh with its build, dependencies and program stubbed: an entry
# that cannot be written is warned of, and the program starts all the same.
tree="$work/tree"
mkdir -p "$tree/scripts" "$work/bin"
cp "$src/scripts/run.sh" "$src/scripts/desktop_entry.sh" "$tree/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/deps.sh"
cat >"$work/bin/cmake" <<'STUB'
#!/bin/sh
# configures nothing; "builds" a program that says it started
if [ "$1" = --build ]; then printf '#!/bin/sh\necho the program started\n' >"$2/Syori"; else mkdir -p "$4"; fi
STUB
chmod +x "$tree/scripts/deps.sh" "$work/bin/cmake"
said="$(cd "$work/cwd" && PATH="$work/bin:$PATH" HOME="$h" XDG_DATA_HOME="$work/file" SYORI_HOME="$work/installed" \
        SYORI_BUILD="$work/build" bash "$tree/scripts/run.sh" 2>"$work/err")" || { cat "$work/err"; fail "run.sh failed"; }
[ "$(tail -n 1 <<<"$said")" = "the program started" ] || fail "run.sh did not start the program: $said"
grep -q 'menu' "$work/err" || fail "run.sh did not tell of the entry it could not write: $(cat "$work/err")"
echo "the entries hold"

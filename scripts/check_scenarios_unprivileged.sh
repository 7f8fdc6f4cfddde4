#!/usr/bin/env bash
# Every scenario script run by hand, as the README shows
# (build/test/scenario tests/scenarios/<x>.txt), by an unprivileged user: a
# script needs nothing but the session's own places. Run by root, it copies
# the scenario program and the scripts where the user nobody reads them and
# runs each script as nobody; run by anyone else, the scenario tests already
# run unprivileged, and this one is skipped.
#
# usage: check_scenarios_unprivileged.sh SCENARIO_PROGRAM SCENARIOS_DIR
# Exits 77 (skipped) when not run by root, or where setpriv cannot switch to
# the user nobody.
set -euo pipefail
program="$1"
scenarios="$2"
[ "$(id -u)" -eq 0 ] || { echo "not root: the scenario tests run unprivileged already"; exit 77; }
user=nobody
as_user() { setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "$@"; }
as_user true 2>/dev/null || { echo "setpriv cannot switch to the user $user"; exit 77; }

# A folder the user can reach: the test's temporary folder where it can,
# else /tmp.
base="${TMPDIR:-/tmp}"
as_user test -x "$base" -a -w "$base" 2>/dev/null || base=/tmp
work="$(mktemp -d "$base/syori-unprivileged.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/test" "$work/tests" "$work/tmp"
cp "$program" "$work/build/test/scenario"
cp -r "$scenarios" "$work/tests/scenarios"
chmod -R a+rX "$work"
chown "$user" "$work/tmp"

failed=0
count=0
while IFS= read -r script; do
    count=$((count + 1))
    if ! said="$(cd "$work" && HOME="$work/tmp" TMPDIR="$work/tmp" as_user build/test/scenario "$script" 2>&1)"; then
        echo "$script, as $user:"
        echo "$said"
        failed=$((failed + 1))
    fi
done < <(cd "$work" && find tests/scenarios -name '*.txt' | sort)
left="$(ls -A "$work/tmp")"
[ -z "$left" ] || { echo "left in the temporary folder: $left"; failed=$((failed + 1)); }
echo "$count scripts run as $user, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# scripts/check_test_limits.sh on small lists of CTest's own (a
# CTestTestfile.cmake of each case, listed by the real CTest): a list that
# keeps every rule passes; a list with a test without a time limit, one above
# the most, one without the variables that keep the desktop away, one that
# keeps the desktop's input method or X authority, and one whose bus socket is
# there fails, naming each of them and none of the others; an empty list
# fails.
#
# usage: check_limits_checker.sh CTEST AWAY...
#   AWAY: the ENVIRONMENT_MODIFICATION entries the build gives every test
#         (SYORI_TEST_AWAY_FROM_DESKTOP in CMakeLists.txt)
set -euo pipefail
ctest="$1"
shift
away=("$@")
checker="$(dirname "$0")/check_test_limits.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
true_program="$(type -P true)"
program="$(type -P env)"  # stands for a test program that keeps the desktop away itself
most=300

# The entries of the list but those of the variables named.
without() {
    local entry name skip
    for entry in "${away[@]}"; do
        skip=
        for name in "$@"; do [ "${entry%%=*}" != "$name" ] || skip=1; done
        [ -n "$skip" ] || printf '%s;' "$entry"
    done
}
# test NAME COMMAND TIMEOUT ENV: a line of a CTestTestfile.cmake ("-": the
# property not set).
test_line() {
    local name="$1" command="$2" timeout="$3" env="$4" props=""
    [ "$timeout" = - ] || props+=" TIMEOUT $timeout"
    [ "$env" = - ] || props+=" ENVIRONMENT_MODIFICATION [==[${env%;}]==]"
    printf 'add_test([==[%s]==] [==[%s]==])\n' "$name" "$command"
    [ -z "$props" ] || printf 'set_tests_properties([==[%s]==] PROPERTIES%s)\n' "$name" "$props"
}
all="$(without)"
good() {
    test_line script.away "$true_program" 120 "$all"
    test_line script.longest "$true_program" "$most" "$all"
    test_line program.case "$program" 60 -
}
# check LIST STATUS NAMES...: the checker on LIST ends with STATUS and names
# exactly the tests NAMES.
check() {
    local list="$1" expected="$2" status=0 named
    shift 2
    mkdir -p "$work/$list"
    "$list" >"$work/$list/CTestTestfile.cmake"
    bash "$checker" "$ctest" "$work/$list" "$most" "$program" >"$work/$list.out" 2>&1 || status=$?
    [ "$status" = "$expected" ] || { cat "$work/$list.out"; fail "$list: the checker ended with $status, not $expected"; }
    named="$({ grep ': ' "$work/$list.out" || true; } | cut -d: -f1 | sort -u | tr '\n' ' ')"
    [ "$named" = "$(printf '%s\n' "$@" | { grep . || true; } | sort | tr '\n' ' ')" ] ||
        { cat "$work/$list.out"; fail "$list: the checker named [$named], not [$*]"; }
}
breaking() {
    good
    test_line untimed "$true_program" - "$all"
    test_line too.long "$true_program" $((most + 1)) "$all"
    test_line no.limit "$true_program" 0 "$all"
    test_line no.bus.settings "$true_program" 120 -
    test_line input.method.kept "$true_program" 120 "$(without XMODIFIERS GTK_IM_MODULE)"
    test_line xauthority.kept "$true_program" 120 "$(without XAUTHORITY)"
    test_line set.again "$true_program" 120 "${all}XMODIFIERS=set:@im=ibus"
    test_line bus.there "$true_program" 120 "$(without DBUS_SESSION_BUS_ADDRESS)DBUS_SESSION_BUS_ADDRESS=set:unix:path=$work"
}
empty() { :; }

check good 0
check breaking 1 untimed too.long no.limit no.bus.settings input.method.kept xauthority.kept set.again bus.there
check empty 1
grep -qx 'input.method.kept: the desktop within reach: XMODIFIERS GTK_IM_MODULE' "$work/breaking.out" ||
    { cat "$work/breaking.out"; fail "the variables kept are not named"; }
echo "the limits checker holds"

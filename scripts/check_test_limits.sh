#!/usr/bin/env bash
# Every CTest test of a build folder, as CTest itself lists them (the
# GoogleTest cases found in the test programs too), has a time limit of at
# most MOST seconds, and runs away from the desktop: either it runs one of
# the test programs, which keep it away themselves (tests/TestEnvironment.cpp),
# or CTest's ENVIRONMENT_MODIFICATION leaves it none of the desktop's
# variables below (its display, X authority, session manager, input method,
# accessibility bus) and names the session and system buses by sockets that
# are not there. The variables are named here, not taken from the build, so
# that one dropped from CMakeLists.txt's list fails this check.
# scripts/check_limits_checker.sh runs it on lists that break each rule.
#
# usage: check_test_limits.sh CTEST BUILD_DIR MOST PROGRAM...
#   PROGRAM: the paths of the test programs that keep the desktop away
set -euo pipefail
ctest="$1"
build="$2"
most="$3"
shift 3
"$ctest" --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, os, sys
most = float(sys.argv[1])
programs = set(sys.argv[2:])
unset = ["DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "XMODIFIERS", "GTK_IM_MODULE",
         "QT_IM_MODULE", "IBUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DBUS_STARTER_ADDRESS", "DBUS_STARTER_BUS_TYPE",
         "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"]
buses = ["DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"]
tests = json.load(sys.stdin)["tests"]
bad = []
for test in tests:
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    timeout = float(props.get("TIMEOUT", 0))
    if not 0 < timeout <= most:
        bad.append("%s: time limit %s" % (test["name"], props.get("TIMEOUT", "none")))
    if (test.get("command") or [""])[0] in programs:
        continue
    # The last change of a variable is the one it runs with.
    last = {}
    for entry in props.get("ENVIRONMENT_MODIFICATION", []):
        name, _, change = entry.partition("=")
        last[name] = change
    kept = [n for n in unset if last.get(n) != "unset:"]
    for bus in buses:
        change = last.get(bus, "")
        if not change.startswith("set:unix:path=") or os.path.lexists(change[len("set:unix:path="):]):
            kept.append(bus)
    if last.get("NO_AT_BRIDGE") != "set:1":
        kept.append("NO_AT_BRIDGE")
    if kept:
        bad.append("%s: the desktop within reach: %s" % (test["name"], " ".join(kept)))
for line in bad:
    print(line)
print("%d tests, %d without their limits" % (len(tests), len({line.split(": ")[0] for line in bad})))
sys.exit(1 if bad or not tests else 0)
' "$most" "$@"

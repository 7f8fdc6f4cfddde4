#!/usr/bin/env bash
# Every CTest test of a build folder, as CTest itself lists them (the
# GoogleTest cases found in the test programs too), has a time limit of at
# most MOST seconds, and runs away from the desktop's buses: CTest names them
# as sockets that are not there for it, or it runs one of the test programs
# that do so themselves (tests/TestEnvironment.cpp).
#
# usage: check_test_limits.sh CTEST BUILD_DIR MOST PROGRAM...
#   PROGRAM: the paths of the test programs that keep the desktop away
set -euo pipefail
ctest="$1"
build="$2"
most="$3"
shift 3
"$ctest" --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys
most = float(sys.argv[1])
programs = set(sys.argv[2:])
tests = json.load(sys.stdin)["tests"]
bad = []
for test in tests:
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    timeout = float(props.get("TIMEOUT", 0))
    if not 0 < timeout <= most:
        bad.append("%s: time limit %s" % (test["name"], props.get("TIMEOUT", "none")))
    env = props.get("ENVIRONMENT_MODIFICATION", [])
    if not any(e.startswith("DBUS_SESSION_BUS_ADDRESS=set:unix:path=") for e in env) and \
            not (test.get("command") or [""])[0] in programs:
        bad.append("%s: the desktop'"'"'s buses within reach" % test["name"])
for line in bad:
    print(line)
print("%d tests, %d without their limits" % (len(tests), len(bad)))
sys.exit(1 if bad or not tests else 0)
' "$most" "$@"

#!/usr/bin/env bash
# Builds the program, installs it into its program folder (default ~/Syori,
# or $SYORI_HOME) with a Data folder beside it, puts it in the desktop's menu
# (scripts/desktop_entry.sh; where it cannot, it warns and goes on) and starts
# it. The program folder lies outside the build tree: rebuilding or cleaning
# never touches Data. On later days the menu entry or the installed program
# starts it without a build.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
home="${SYORI_HOME:-$HOME/Syori}"
build="${SYORI_BUILD:-$here/build/release}"

"$here/scripts/deps.sh" run
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target Syori -j"$(nproc)"
mkdir -p "$home/Data"
home="$(cd "$home" && pwd)"
install -m 755 "$build/Syori" "$home/Syori"
# The menu entry is a convenience: the program starts without it.
if "$here/scripts/desktop_entry.sh" "$home/Syori" >/dev/null; then
    echo "Installed as $home/Syori, and in the desktop's menu as 見積・請求書作成."
else
    echo "Installed as $home/Syori; the desktop's menu entry could not be written (said above)." >&2
fi
exec "$home/Syori"

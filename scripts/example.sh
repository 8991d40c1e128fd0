#!/usr/bin/env bash
# Builds the toolchain with its web road and runs the example program
# examples/முதன்மை.கொவுரை with it. em++ and the rest of the web road are
# installed first when missing, so that the configure step finds them and
# the build lays the web runtime into build/bin beside the driver.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" web
cmake -S "$here" -B "$here/build" -G Ninja -DKOVURAI_TESTS=OFF >/dev/null
cmake --build "$here/build"
cd "$here/examples"
exec "$here/build/bin/ஒவெ" முதன்மை.கொவுரை

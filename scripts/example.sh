#!/usr/bin/env bash
# Builds the toolchain and runs the example program examples/முதன்மை.கொவுரை with it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" core
cmake -S "$here" -B "$here/build" -G Ninja -DKOVURAI_TESTS=OFF >/dev/null
cmake --build "$here/build"
cd "$here/examples"
exec "$here/build/bin/ஒவெ" முதன்மை.கொவுரை

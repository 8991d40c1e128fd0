#!/usr/bin/env bash
# Installs what is missing, builds everything with the tests and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" all
cmake -S "$here" -B "$here/build-test" -G Ninja -DKOVURAI_TESTS=ON >/dev/null
cmake --build "$here/build-test"
cd "$here/build-test"
ctest --output-on-failure -j "$(nproc)"

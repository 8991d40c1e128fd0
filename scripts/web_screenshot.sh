#!/usr/bin/env bash
# Builds the example web application's page (the test build's example_web,
# from examples/வலைச்செயலி) and takes the README's picture of it in
# headless chromium: docs/web_example.png.
#   bash scripts/web_screenshot.sh [build folder, default build-test]
# The build folder is configured with -DKOVURAI_TESTS=ON and has em++, as
# the second command of the README leaves it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build-test}" && pwd)"
cmake --build "$build" --target web_page_example_web
exec node "$here/scripts/web_screenshot.mjs" "$build/tests/web/cases" "$here/docs/web_example.png"

#!/usr/bin/env bash
# Installs the Debian packages (and the npm package) a build needs, skipping
# whatever is already there.  Usage: scripts/deps.sh core|web|all
#   core  the toolchain and its console road, with the Tamil face web builds
#         preload, and Debian's python3 (/usr/bin/python3, which bench/run.sh
#         times the corpus against)
#   web   core and the web road: em++ and the drawing layer's stb headers
#   all   web and the tests' browser tools: chromium, node, npm, playwright-core
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-core}"

core_pkgs=(cmake ninja-build g++ binutils libgtest-dev libgmock-dev libcpp-httplib-dev python3 fonts-noto-core)
web_pkgs=(libstb-dev)
test_pkgs=(chromium)

want=("${core_pkgs[@]}")
case "$mode" in
  core) ;;
  web) want+=("${web_pkgs[@]}") ;;
  all) want+=("${web_pkgs[@]}" "${test_pkgs[@]}") ;;
  *) echo "usage: scripts/deps.sh core|web|all" >&2; exit 2 ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

missing=()
for p in "${want[@]}"; do
  installed "$p" || missing+=("$p")
done
# em++ and Node.js may come from elsewhere than Debian: a working one on the
# search path will do.
if [ "$mode" != core ]; then
  command -v em++ >/dev/null 2>&1 || installed emscripten || missing+=(emscripten)
fi
if [ "$mode" = all ]; then
  command -v node >/dev/null 2>&1 || missing+=(nodejs)
  command -v npm >/dev/null 2>&1 || missing+=(npm)
fi
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# The browser tests drive Debian's chromium through playwright-core (no browser download).
if [ "$mode" = all ] && [ ! -d "$here/tests/web/node_modules/playwright-core" ] && [ -f "$here/tests/web/package.json" ]; then
  (cd "$here/tests/web" && npm install --no-audit --no-fund --loglevel=error)
fi

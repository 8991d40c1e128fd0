#!/usr/bin/env bash
# Installs the Debian packages (and the npm package) a build needs, skipping
# whatever is already there.  Usage: scripts/deps.sh core|all
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

core_pkgs=(cmake ninja-build g++ binutils libgtest-dev libgmock-dev libcpp-httplib-dev)
web_pkgs=(emscripten chromium libstb-dev fonts-noto-core)

want=("${core_pkgs[@]}")
[ "${1:-core}" = all ] && want+=("${web_pkgs[@]}")

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node.js may come from elsewhere than Debian: a working node and npm will do.
if [ "${1:-core}" = all ]; then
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
if [ "${1:-core}" = all ] && [ ! -d "$here/tests/web/node_modules/playwright-core" ] && [ -f "$here/tests/web/package.json" ]; then
  (cd "$here/tests/web" && npm install --no-audit --no-fund --loglevel=error)
fi

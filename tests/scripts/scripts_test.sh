#!/usr/bin/env bash
# The install scripts against stand-ins: scripts/deps.sh decides what to
# install from a stand-in package database and search path (apt-get only
# notes its calls), and scripts/example.sh installs, configures, builds and
# runs in that order.
#
#   bash scripts_test.sh <repository>
set -uo pipefail
repo="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

check() {  # name expected actual
  if [ "$2" = "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s\n  expected: %s\n  got:      %s\n' "$1" "$2" "$3"
  fi
}

# A search path of the few tools deps.sh needs, and stand-ins for the
# package tools: dpkg-query answers from the list in $INSTALLED, apt-get
# writes its arguments to $CALLS.
bin="$scratch/bin"
mkdir -p "$bin"
for tool in bash dirname grep id cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
cat > "$bin/dpkg-query" <<'STUB'
#!/bin/bash
package="${@: -1}"
grep -qx "$package" "$INSTALLED" && printf 'install ok installed'
exit 0
STUB
cat > "$bin/apt-get" <<'STUB'
#!/bin/bash
echo "$*" >> "$CALLS"
STUB
chmod +x "$bin/dpkg-query" "$bin/apt-get"

core="cmake ninja-build g++ binutils libgtest-dev libgmock-dev libcpp-httplib-dev python3 fonts-noto-core"

# mode, installed packages, extra tools on the path, the install expected
# ("" for none).
run_deps() {
  local mode="$1" packages="$2" tools="$3"
  local path="$scratch/path.$RANDOM"
  mkdir -p "$path"
  for tool in $tools; do printf '#!/bin/sh\n' > "$path/$tool"; chmod +x "$path/$tool"; done
  printf '%s\n' $packages > "$scratch/installed"
  : > "$scratch/calls"
  INSTALLED="$scratch/installed" CALLS="$scratch/calls" PATH="$bin:$path" \
    bash "$repo/scripts/deps.sh" "$mode" > /dev/null 2>&1
  echo "status $?: $(grep '^install' "$scratch/calls" || true)"
}

check "web road without em++: emscripten is installed" \
  "status 0: install -y -qq emscripten" "$(run_deps web "$core libstb-dev" "")"
check "web road with an em++ on the path: nothing" \
  "status 0: " "$(run_deps web "$core libstb-dev" "em++")"
check "web road with Debian's emscripten off the path: nothing" \
  "status 0: " "$(run_deps web "$core libstb-dev emscripten" "")"
check "web road on a bare machine: the core, the stb headers, then emscripten" \
  "status 0: install -y -qq $core libstb-dev emscripten" "$(run_deps web "" "")"
check "core without the Tamil face: fonts-noto-core, never emscripten" \
  "status 0: install -y -qq fonts-noto-core" "$(run_deps core "${core% fonts-noto-core}" "")"
check "core without Debian's python3 (the interpreter the benchmarks time): python3" \
  "status 0: install -y -qq python3" "$(run_deps core "${core/ python3/}" "")"
check "a python3 on the search path is not Debian's: python3 is installed all the same" \
  "status 0: install -y -qq python3" "$(run_deps core "${core/ python3/}" "python3")"
check "all with node and npm: chromium" \
  "status 0: install -y -qq chromium" "$(run_deps all "$core libstb-dev" "em++ node npm")"
check "an unknown mode is refused" "status 2: " "$(run_deps webb "$core" "")"

# example.sh in a copy of the scripts folder: a stand-in deps.sh, cmake and
# driver note their calls in one file, in order.
fake="$scratch/repo"
mkdir -p "$fake/scripts" "$fake/examples" "$fake/build/bin" "$scratch/tools"
cp "$repo/scripts/example.sh" "$fake/scripts/"
printf '#!/bin/sh\necho "deps $*" >> "%s"\n' "$scratch/order" > "$fake/scripts/deps.sh"
printf '#!/bin/sh\necho "cmake $1 $2" >> "%s"\n' "$scratch/order" > "$scratch/tools/cmake"
printf '#!/bin/sh\necho "run $(basename "$PWD") $*" >> "%s"\n' "$scratch/order" > "$fake/build/bin/ஒவெ"
chmod +x "$fake/scripts/deps.sh" "$scratch/tools/cmake" "$fake/build/bin/ஒவெ"
PATH="$scratch/tools:$PATH" bash "$fake/scripts/example.sh" > /dev/null 2>&1
check "example.sh installs the web road, then configures, builds and runs the example" \
  "deps web|cmake -S $fake|cmake --build $fake/build|run examples முதன்மை.கொவுரை" \
  "$(paste -sd'|' "$scratch/order")"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Benchmarks: a few programs of the language, built by the real driver and
# run, next to the same algorithm in Python 3; and the time the compiler's
# own stages (read, lex, parse, generate) take on a 10,000-line program.
# Prints the figures and never fails on them.
#
#   bench/run.sh [build folder]      (default: build, else the first build-*)
#
# Goals the figures serve: every generated program at least twice as fast as
# Python 3, and the compiler's stages under 50 ms for 10,000 lines.
set -u

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(dirname "$here")"
build="${1:-}"
if [ -z "$build" ]; then
    for candidate in "$repo/build" "$repo"/build-*; do
        if [ -x "$candidate/bin/ஒவெ" ]; then build="$candidate"; break; fi
    done
fi
build="$(cd "$build" 2>/dev/null && pwd)"
driver="$build/bin/ஒவெ"
if [ ! -x "$driver" ]; then
    echo "bench: no driver found (build the project first, or name the build folder)" >&2
    exit 0
fi
command -v python3 >/dev/null || { echo "bench: python3 is not on the path" >&2; exit 0; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Wall time of a command in seconds (best of two runs), its output discarded.
seconds() {
    python3 - "$@" <<'PY'
import subprocess, sys, time
best = None
for _ in range(2):
    start = time.perf_counter()
    subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    took = time.perf_counter() - start
    best = took if best is None else min(best, took)
print(f"{best:.3f}")
PY
}

printf '%-28s %10s %10s %8s\n' "benchmark" "ஒவெ (s)" "python (s)" "ratio"

# bench <name> <program text> <python text>
bench() {
    local name="$1" program="$2" python="$3"
    local dir="$work/$name"
    mkdir -p "$dir"
    printf '%s\n' "$program" > "$dir/முதன்மை.கொவுரை"
    printf '%s\n' "$python" > "$dir/bench.py"
    (cd "$dir" && "$driver" முதன்மை.கொவுரை >/dev/null 2>&1 </dev/null)
    local app="$dir/.நிலையற்ற/கொவுரை_செயலி"
    if [ ! -x "$app" ]; then
        printf '%-28s %10s\n' "$name" "build failed"
        return
    fi
    local ours theirs
    ours="$(cd "$dir" && seconds "$app")"
    theirs="$(cd "$dir" && seconds python3 bench.py)"
    python3 -c "import sys; o, p = float(sys.argv[2]), float(sys.argv[3]); \
print(f'{sys.argv[1]:<28} {o:10.3f} {p:10.3f} {p / o if o > 0 else 0:7.2f}x')" "$name" "$ours" "$theirs"
}

bench "fibonacci(27)" \
'செயல் fib(n):
    எனில் n சிறிது 2:
        திரும்பு n
    திரும்பு fib(n கழி 1) கூட்டு fib(n கழி 2)
அச்சிடு fib(27)' \
'def fib(n):
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)
print(fib(27))'

bench "sum to 10,000,000" \
'மொத்தம் = 0
ஒவ்வொன்றாக எ இல் வரம்பு(10000000):
    மொத்தம் கூட்டிசேர் எ
அச்சிடு மொத்தம்' \
'total = 0
for i in range(10000000):
    total += i
print(total)'

bench "text of 100,000 joins" \
'உரை_ = ""
ஒவ்வொன்றாக எ இல் வரம்பு(100000):
    உரை_ = உரை_ இணை "அ"
அச்சிடு நீளம்(உரை_)' \
'text = ""
for i in range(100000):
    text = text + "அ"
print(len(text.encode("utf-8")))'

bench "list of 100,000: sort" \
'எண்கள் = []
விதை = 7
ஒவ்வொன்றாக எ இல் வரம்பு(100000):
    விதை = (விதை பெருக்கு 1103515245 கூட்டு 12345) மீதி 2147483648
    எண்கள்.சேர்(விதை மீதி 1000)
எண்ணிக்கை = []
ஒவ்வொன்றாக எ இல் வரம்பு(1000):
    எண்ணிக்கை.சேர்(0)
ஒவ்வொன்றாக ம இல் எண்கள்:
    எண்ணிக்கை[ம] = எண்ணிக்கை[ம] கூட்டு 1
வரிசை = []
ஒவ்வொன்றாக ம இல் வரம்பு(1000):
    ஒவ்வொன்றாக எ இல் வரம்பு(எண்ணிக்கை[ம]):
        வரிசை.சேர்(ம)
அச்சிடு நீளம்(வரிசை), " ", வரிசை[0], " ", வரிசை[99999]' \
'numbers = []
seed = 7
for i in range(100000):
    seed = (seed * 1103515245 + 12345) % 2147483648
    numbers.append(seed % 1000)
counts = []
for i in range(1000):
    counts.append(0)
for m in numbers:
    counts[m] = counts[m] + 1
ordered = []
for m in range(1000):
    for i in range(counts[m]):
        ordered.append(m)
print(len(ordered), ordered[0], ordered[99999])'

bench "1,000,000 method calls" \
'கட்டமைப்பு எண்ணி:
    மதிப்பு = 0
    செயல் ஏற்று(தான், படி):
        தான்.மதிப்பு = தான்.மதிப்பு கூட்டு படி
இ = எண்ணி()
ஒவ்வொன்றாக எ இல் வரம்பு(1000000):
    இ.ஏற்று(1)
அச்சிடு இ.மதிப்பு' \
'class Counter:
    def __init__(self):
        self.value = 0
    def step(self, by):
        self.value = self.value + by
c = Counter()
for i in range(1000000):
    c.step(1)
print(c.value)'

# The compiler's own stages on a 10,000-line program.
echo
echo "compiler stages on a 10,000-line program:"
python3 - "$work/stages.கொவுரை" <<'PY'
import sys
lines = []
for i in range(1250):
    lines += [
        f"செயல் பணி_{i}(அ, ஆ):",
        "    இ = அ கூட்டு ஆ",
        "    எனில் இ பெரிது 10:",
        "        இ = இ கழி 1",
        "    திரும்பு இ",
        f"மதிப்பு_{i} = பணி_{i}({i}, 2)",
        f"அச்சிடு மதிப்பு_{i}",
        "",
    ]
open(sys.argv[1], "w", encoding="utf-8").write("\n".join(lines) + "\n")
PY
stages="$work/kovurai_bench_stages"
includes=()
for folder in src/lexer src/parser src/generator src/error_handler; do includes+=("-I$repo/$folder"); done
libs=()
for lib in generator parser lexer error_handler; do libs+=("$build/src/$lib/libkovurai_$lib.a"); done
if g++ -std=c++17 -O2 "${includes[@]}" "$here/stages.cpp" "${libs[@]}" -o "$stages" 2>"$work/stages.log"; then
    (cd "$work" && "$stages" stages.கொவுரை 5)
else
    echo "  could not build the stage timer:"
    sed 's/^/    /' "$work/stages.log" | head -20
fi

# The same program through the real driver: the wall time from its start to
# the moment it calls g++ (a stand-in g++ first on the path notes the time
# and fails, so nothing is built), best of three runs. The driver types its
# compiling line out a byte at a time, so this is far above the stages.
stub="$work/stub-bin"
mkdir -p "$stub" "$work/driver-run"
cp "$work/stages.கொவுரை" "$work/driver-run/முதன்மை.கொவுரை"
cat > "$stub/g++" <<'SH'
#!/bin/sh
date +%s%N > "$KOVURAI_BENCH_MARK"
exit 1
SH
chmod +x "$stub/g++"
python3 - "$driver" "$stub" "$work/driver-run" <<'PY'
import os, subprocess, sys, time
driver, stub, folder = sys.argv[1:4]
mark = os.path.join(folder, "g++-started")
env = dict(os.environ, PATH=stub + os.pathsep + os.environ.get("PATH", ""), KOVURAI_BENCH_MARK=mark)
best = None
for _ in range(3):
    if os.path.exists(mark):
        os.remove(mark)
    start = time.time_ns()
    subprocess.run([driver, "முதன்மை.கொவுரை"], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.exists(mark):
        print("  driver until g++ starts: the driver never called g++")
        sys.exit(0)
    took = (int(open(mark).read()) - start) / 1e6
    best = took if best is None else min(best, took)
print(f"  driver until g++ starts {best:8.2f} ms   (the whole process, its typed-out compiling line included)")
PY
exit 0

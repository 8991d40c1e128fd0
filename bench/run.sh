#!/usr/bin/env bash
# Benchmarks: a few programs of the language, built by the real driver and
# run, next to the same algorithm in Python 3 under Debian's own
# /usr/bin/python3 (the interpreter users of these machines have, whatever
# python3 the search path finds first); the programs of bench/corpus, each
# beside its Python twin (both reading the standard input that a
# program's <name>.input.py makes, where it has one), the outputs compared
# in the same run, and the corpus's median ratio; the time from the driver's start to a hello
# world's output next to a plain `g++ -static` build and run of a C++ hello
# world; the build of a 2,000-line program; and the time the compiler's
# own stages (read, lex, parse, generate) take on a 10,000-line program.
# Each pair runs in turn in one run (A B A B ...), the median taken (fewer
# runs for slow corpus pairs).
# Prints the figures with the target beside each and never fails on them.
#
#   bench/run.sh [--corpus] [--limit SECONDS] [build folder] [program ...]
#
#   build folder     default: build, else the first build-*
#   --corpus         only the corpus rows
#   program ...      only these corpus programs (bench/corpus/<program>.கொவுரை);
#                    the corpus rows alone
#   --limit SECONDS  a corpus program's run is stopped after this long and
#                    its row says "over the limit" (default 20)
#   --before FOLDER  another build (main's, say) timed beside this one in the
#                    same run: each corpus program built by both drivers and
#                    run in turn with its twin, and the build of a 2,000-line
#                    program by both, against its target of 1.10x
set -u

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(dirname "$here")"
python=/usr/bin/python3
# CPython as it runs by default: a PYTHONUNBUFFERED (or another PYTHON*
# setting) the calling shell has would make it write each printed line at
# once, or run otherwise than a user's python does.
for setting in $(env | sed -n 's/^\(PYTHON[A-Z_]*\)=.*/\1/p'); do unset "$setting"; done
usage() { sed -n '/^#   bench\/run.sh/,/^set -u/p' "$0" | sed '$d; s/^# \{0,1\}//'; }

build=""
before=""
corpus_only=0
limit=20
names=()
while [ $# -gt 0 ]; do
    case "$1" in
        --corpus) corpus_only=1 ;;
        --limit) limit="${2:-}"; shift ;;
        --limit=*) limit="${1#--limit=}" ;;
        --before) before="${2:-}"; shift ;;
        --before=*) before="${1#--before=}" ;;
        -h|--help) usage; exit 0 ;;
        -*) echo "bench: unknown option $1" >&2; usage >&2; exit 2 ;;
        *)
            if [ -f "$here/corpus/$1.கொவுரை" ]; then names+=("$1")
            elif [ -d "$1" ]; then build="$1"
            else echo "bench: $1 is neither a build folder nor a program of bench/corpus" >&2; exit 2
            fi ;;
    esac
    shift
done
case "$limit" in
    ''|*[!0-9.]*) echo "bench: --limit takes a number of seconds" >&2; exit 2 ;;
esac
[ ${#names[@]} -gt 0 ] && corpus_only=1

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
before_driver=""
if [ -n "$before" ]; then
    before_driver="$(cd "$before" 2>/dev/null && pwd)/bin/ஒவெ"
    if [ ! -x "$before_driver" ]; then
        echo "bench: no driver in $before/bin (the folder --before names)" >&2
        exit 2
    fi
fi
if [ ! -x "$python" ]; then
    echo "bench: $python is missing (scripts/deps.sh core installs Debian's python3)" >&2
    exit 0
fi
echo "against $("$python" --version 2>&1) ($python)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Median wall times of two commands run in turn, their output discarded:
#   pair <runs> <folder> <command A...> -- <command B...>   prints "A B"
# (with no "--", of the one command A: prints "A")
pair() {
    "$python" - "$@" <<'PY'
import statistics, subprocess, sys, time
runs, folder = int(sys.argv[1]), sys.argv[2]
rest = sys.argv[3:]
split = rest.index("--") if "--" in rest else len(rest)
commands = [rest[:split], rest[split + 1:]] if split < len(rest) else [rest]
times = [[] for _ in commands]
for _ in range(runs):
    for which, command in enumerate(commands):
        start = time.perf_counter()
        subprocess.run(command, cwd=folder, stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        times[which].append(time.perf_counter() - start)
print(" ".join(f"{statistics.median(t):.3f}" for t in times))
PY
}

# row <name> <ours> <theirs> <target ratio>
row() {
    "$python" -c "import sys; n, o, p, t = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]); \
r = o / p if p > 0 else 0; \
print(f'{n:<28} {o:10.3f} {p:10.3f} {r:7.2f}x   <= {t:.2f}x  {\"met\" if r <= t else \"not met\"}')" "$@"
}

# bench <name> <program text> <python text> [target ratio, default 0.5]
bench() {
    local name="$1" program="$2" python_text="$3" target="${4:-0.5}"
    local dir="$work/$name"
    mkdir -p "$dir"
    printf '%s\n' "$program" > "$dir/முதன்மை.கொவுரை"
    printf '%s\n' "$python_text" > "$dir/bench.py"
    (cd "$dir" && "$driver" முதன்மை.கொவுரை >/dev/null 2>&1 </dev/null)
    local app="$dir/.நிலையற்ற/கொவுரை_செயலி"
    if [ ! -x "$app" ]; then
        printf '%-28s %10s\n' "$name" "build failed"
        return
    fi
    local ours="$("$app" 2>&1 </dev/null)" theirs="$(cd "$dir" && "$python" bench.py 2>&1)"
    [ "$ours" = "$theirs" ] || echo "  ($name: the outputs differ: '$ours' against '$theirs')"
    # shellcheck disable=SC2046
    row "$name" $(pair 5 "$dir" "$app" -- "$python" bench.py) "$target"
}

# The language's own rows, each with its target.
language_rows() {
printf '%-28s %10s %10s %8s   %s\n' "benchmark" "ஒவெ (s)" "python (s)" "ratio" "target"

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
print(c.value)' 1.0
}

[ "$corpus_only" = 1 ] || language_rows

# The corpus: programs of the kinds learners write, each beside its twin.
before_option=()
[ -n "$before_driver" ] && before_option=(--before "$before_driver")
"$python" "$here/corpus.py" "${before_option[@]}" "$driver" "$here/corpus" "$work/corpus" "$limit" "${names[@]}"
[ "$corpus_only" = 1 ] && exit 0

# A program of the given number of blocks of eight lines (a function with
# a condition, its call, a print and a blank line):
#   write_program <blocks> <file>
write_program() {
    "$python" - "$@" <<'PY'
import sys
lines = []
for i in range(int(sys.argv[1])):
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
open(sys.argv[2], "w", encoding="utf-8").write("\n".join(lines) + "\n")
PY
}

# Hello world from the driver's start to its output (standard output a
# pipe), against g++ -static of a C++ hello world and its run.
hello="$work/hello"
mkdir -p "$hello"
printf '%s\n' 'அச்சிடு "வணக்கம்"' > "$hello/முதன்மை.கொவுரை"
printf '%s\n' '#include <iostream>' 'int main() { std::cout << "hello\n"; }' > "$hello/hello.cpp"
(cd "$hello" && "$driver" முதன்மை.கொவுரை >/dev/null 2>&1 </dev/null)
echo
printf '%-28s %10s %10s %8s   %s\n' "latency" "ஒவெ (s)" "g++ (s)" "ratio" "target"
# shellcheck disable=SC2046
row "hello world to output" $(pair 5 "$hello" "$driver" முதன்மை.கொவுரை -- \
    sh -c 'g++ -static hello.cpp -o hello && ./hello') 1.0

# The build of a 2,000-line program from the driver's start to the end of
# its quick run, each driver in a folder of its own; beside the before
# build's when one is named.
long="$work/long"
mkdir -p "$long/now" "$long/before"
write_program 250 "$long/now/முதன்மை.கொவுரை"
cp "$long/now/முதன்மை.கொவுரை" "$long/before/"
generated() { echo "$(( $(stat -c %s "$long/$1/.நிலையற்ற/generated.cpp" 2>/dev/null || echo 0) / 1024 )) KB"; }
echo
if [ -n "$before_driver" ]; then
    printf '%-28s %10s %10s %8s   %s\n' "build" "ஒவெ (s)" "before (s)" "ratio" "target"
    # shellcheck disable=SC2046
    row "2,000-line program" $(pair 3 "$long" env -C "$long/now" "$driver" முதன்மை.கொவுரை -- \
        env -C "$long/before" "$before_driver" முதன்மை.கொவுரை) 1.1
    echo "  (generated C++: $(generated now), before $(generated before))"
else
    printf '%-28s %10s\n' "build" "ஒவெ (s)"
    printf '%-28s %10s   (generated C++: %s; --before FOLDER times another build beside it)\n' \
        "2,000-line program" "$(pair 3 "$long/now" "$driver" முதன்மை.கொவுரை)" "$(generated now)"
fi

# The compiler's own stages on a 10,000-line program.
echo
echo "compiler stages on a 10,000-line program:"
write_program 1250 "$work/stages.கொவுரை"
stages="$work/kovurai_bench_stages"
# The headers of the tree the build was made from (its libraries are that
# tree's), which need not be this script's.
sources="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null)"
[ -d "$sources/src" ] || sources="$repo"
includes=()
for folder in src/lexer src/parser src/generator src/error_handler; do includes+=("-I$sources/$folder"); done
libs=()
for lib in generator parser lexer error_handler; do libs+=("$build/src/$lib/libkovurai_$lib.a"); done
if g++ -std=c++17 -O2 "${includes[@]}" "$sources/bench/stages.cpp" "${libs[@]}" -o "$stages" 2>"$work/stages.log"; then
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
"$python" - "$driver" "$stub" "$work/driver-run" <<'PY'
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

#!/usr/bin/env bash
# The corpus rows of bench/run.sh (bench/corpus.py) against a stand-in
# driver: the "program" of each case is a shell script that the stand-in
# installs as the built program and runs once, as the real driver does, so
# every outcome a row can show is made on purpose: outputs that agree,
# outputs that differ from the twin or from the expected output, a program
# over the time limit (stopped, with the driver that ran it, no process
# left behind), a failed build, a missing twin and a program that reads the
# standard input its <name>.input.py makes; then the median; and the rows
# with a before driver beside the measured one.
#
#   bash bench_corpus_test.sh <repository>
set -uo pipefail
repo="$1"
python=/usr/bin/python3
if [ ! -x "$python" ]; then
  echo "no $python: nothing to check"
  exit 0
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

check() {  # name, a line pattern (grep -E) the report must hold
  if grep -Eq -- "$2" "$scratch/report"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s\n  no line matches: %s\n' "$1" "$2"
  fi
}

# The stand-in driver "builds" a source that holds a shell script into the
# work folder's program, then runs it and waits for it (the slow program
# waits in turn for a child of its own); a source that says so fails to
# build.
driver="$scratch/ஒவெ"
cat > "$driver" <<'SH'
#!/bin/sh
if grep -q 'no build' "$1"; then echo "ஒவெ-201: a box of its own"; echo "g++: a line of its own" >&2; exit 1; fi
mkdir -p .நிலையற்ற
cp "$1" .நிலையற்ற/கொவுரை_செயலி
chmod +x .நிலையற்ற/கொவுரை_செயலி
./.நிலையற்ற/கொவுரை_செயலி
SH
chmod +x "$driver"

corpus="$scratch/corpus"
mkdir -p "$corpus" "$scratch/work"
program() {  # name, the program's script, the twin's Python, the expected output
  printf '#!/bin/sh\n%s\n' "$2" > "$corpus/$1.கொவுரை"
  [ -n "$3" ] && printf '%s\n' "$3" > "$corpus/$1.py"
  [ -n "$4" ] && printf '%s\n' "$4" > "$corpus/$1.expected"
  return 0
}
marker="kovurai_bench_corpus_test_$$"
program agree 'echo same' 'print("same")' 'same'
program differ 'echo ours' 'print("theirs")' ''
program stale 'echo new' 'print("new")' 'old'
program slow "sh -c 'sleep 30; : $marker'" 'print("quick")' ''
program broken 'no build' 'print("x")' ''
program lonely 'echo alone' '' ''
program reader "wc -l | tr -d ' '" 'import sys; print(len(sys.stdin.readlines()))' '3'
printf '%s\n' 'print("a\nb\nc")' > "$corpus/reader.input.py"

start=$SECONDS
"$python" "$repo/bench/corpus.py" "$driver" "$corpus" "$scratch/work" 1 > "$scratch/report" 2>&1
took=$((SECONDS - start))

check "agreeing outputs: a row with its ratio and target, nothing loud" \
  '^agree +[0-9.]+ +[0-9.]+ +[0-9.]+x +<= 1\.00x  (met|not met)$'
check "a twin that prints otherwise: said loudly, with the first differing lines" \
  'differ: THE OUTPUTS DIFFER, ஒவெ against CPython, first at line 1'
check "... and its row is marked" '^differ .*NOT MET: outputs differ$'
check "an expected output that is out of date: said loudly" \
  'stale: THE OUTPUTS DIFFER, ஒவெ against stale\.expected'
check "a program over the limit: its row says so, with the bound of its ratio" \
  '^slow +> 1 +[0-9.]+ +> [0-9]+x +<= 1\.00x  not met: over the limit$'
check "a failed build: said loudly" 'broken: the build by the ஒவெ driver failed'
check "... with the driver's own line" '!!! +ஒவெ-201: a box of its own'
check "... and g++'s on its error stream" '!!! +g\+\+: a line of its own'
check "... and its row" '^broken +build failed .*not met: the build failed$'
check "a program without a twin" '^lonely .*no Python twin lonely\.py$'
check "a program and its twin both read the input its script makes" \
  '^reader +[0-9.]+ +[0-9.]+ +[0-9.]+x +<= 1\.00x  (met|not met)$'
check "the median beside its target" '^corpus median +[0-9.]+x +<= 0\.33x  (met|not met)$'
# A stopped program whose child lives on would hold the report back until
# the child's 30 s are over, and could outlive the report.
if [ "$took" -ge 25 ] || pgrep -f "$marker" > /dev/null; then
  failed=$((failed + 1))
  echo "FAIL the program over the limit was not stopped with its children (the report took $took s)"
  for pid in $(pgrep -f "$marker"); do kill "$pid"; done
else
  passed=$((passed + 1))
fi

"$python" "$repo/bench/corpus.py" "$driver" "$corpus" "$scratch/work2" 1 slow broken agree > "$scratch/report" 2>&1
check "named programs alone: the count of the header" '^corpus \(3 programs\)'
check "the median counts a program over the limit or unbuilt as beyond every other" \
  '^corpus median +over +<= 0\.33x  not met$'
if grep -q '^stale\|^differ' "$scratch/report"; then
  failed=$((failed + 1))
  echo "FAIL a program not named was run"
else
  passed=$((passed + 1))
fi

# A before driver beside the measured one: its program prints a line more.
before="$scratch/before/ஒவெ"
mkdir -p "$scratch/before"
cat > "$before" <<'SH'
#!/bin/sh
mkdir -p .நிலையற்ற
cp "$1" .நிலையற்ற/கொவுரை_செயலி
echo 'echo before' >> .நிலையற்ற/கொவுரை_செயலி
chmod +x .நிலையற்ற/கொவுரை_செயலி
./.நிலையற்ற/கொவுரை_செயலி
SH
chmod +x "$before"
"$python" "$repo/bench/corpus.py" --before "$before" "$driver" "$corpus" "$scratch/work3" 1 agree slow > "$scratch/report" 2>&1
check "with a before driver: its column first" '^corpus \(2 programs\) +before \(s\) +ஒவெ \(s\) +python \(s\) +before +ratio'
check "... both times and both ratios in a row, the verdict the measured driver's" \
  '^agree +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+x +[0-9.]+x +<= 1\.00x  (met|not met)$'
check "... a before program that prints otherwise: said loudly" 'agree: THE OUTPUTS DIFFER, before against CPython'
check "... both over the limit" '^slow +> 1 +> 1 +[0-9.]+ +> [0-9]+x +> [0-9]+x +<= 1\.00x  not met: over the limit$'
check "... and both medians" '^corpus median +(over|[0-9.]+x) +(over|[0-9.]+x) +<= 0\.33x'

# A driver that cannot start (one being linked again, say): each row says
# so and the run goes on to the end.
printf 'not a program\n' > "$scratch/unstartable"
chmod -x "$scratch/unstartable"
"$python" "$repo/bench/corpus.py" "$scratch/unstartable" "$corpus" "$scratch/work4" 1 agree differ > "$scratch/report" 2>&1
check "a driver that cannot start: said for each program" 'differ: the ஒவெ driver could not start'
check "... and the run still ends in its median" '^corpus median +over +<= 0\.33x  not met$'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] || { echo "the report:"; cat "$scratch/report"; }
[ "$failed" -eq 0 ]

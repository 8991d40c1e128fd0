"""The corpus rows of bench/run.sh: each program of bench/corpus built by the
real driver and run beside its Python twin under Debian's /usr/bin/python3,
the two outputs compared byte for byte in the same run (and with the
program's expected output kept beside it), one row a program with its
target, then the corpus's median ratio beside its own target.

    python3 corpus.py <driver> <corpus folder> <work folder> <limit in s> [name ...]

A program's run that outlasts the limit is stopped and its row says
"over the limit"; its ratio counts as beyond every other in the median.
Never fails on the figures: a difference is printed loudly instead.
"""
import math
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import time

PYTHON = "/usr/bin/python3"
SOURCE = ".கொவுரை"
TARGET = 1.0
MEDIAN_TARGET = 0.33
ROW = "{:<28} {:>10} {:>10} {:>8}   {}"


class Run:
    """One bounded run of a command: its wall time, output and status."""

    def __init__(self, seconds, output, status, over):
        self.seconds, self.output, self.status, self.over = seconds, output, status, over


def run_bounded(command, folder, limit, errors=subprocess.DEVNULL):
    """Runs the command in its own process group, its standard output kept
    (and its errors, given errors=subprocess.STDOUT); past the limit the
    whole group is killed (a driver and the program it runs)."""
    start = time.perf_counter()
    child = subprocess.Popen(command, cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=errors, start_new_session=True)
    try:
        output, _ = child.communicate(timeout=limit)
        return Run(time.perf_counter() - start, output, child.returncode, False)
    except subprocess.TimeoutExpired:
        os.killpg(child.pid, signal.SIGKILL)
        child.communicate()
        return Run(time.perf_counter() - start, b"", None, True)


def runs_for(seconds):
    """How many runs of a pair (ours and CPython's together taking this long)
    fit a few seconds: five for the quick ones, one for the slow."""
    if seconds < 1.5:
        return 5
    if seconds < 6:
        return 3
    return 1


def first_difference(ours, theirs):
    ours_lines, their_lines = ours.split(b"\n"), theirs.split(b"\n")
    for number, (a, b) in enumerate(zip(ours_lines, their_lines), 1):
        if a != b:
            return number, a, b
    number = min(len(ours_lines), len(their_lines)) + 1
    return number, b"\n".join(ours_lines[number - 1:]), b"\n".join(their_lines[number - 1:])


def say_difference(name, other, ours, theirs):
    number, a, b = first_difference(ours, theirs)
    print(f"  !!! {name}: THE OUTPUTS DIFFER, ஒவெ against {other}, first at line {number}:")
    print(f"  !!!   ஒவெ: {a[:100].decode('utf-8', 'replace')!r}")
    print(f"  !!!   {other}: {b[:100].decode('utf-8', 'replace')!r}")


def say_build_failure(name, output):
    """The driver's lines after its compiling line (its box, or g++'s first
    messages), colours taken out."""
    text = re.sub(rb"\x1b\[[0-9;]*m", b"", output).decode("utf-8", "replace")
    lines = text.splitlines()
    for number, line in enumerate(lines):
        if "தொகுக்கப்படுகிறது" in line:
            lines = lines[number + 1:]
            break
    print(ROW.format(name, "build failed", "", "", ""))
    for line in [line for line in lines if line.strip()][:12]:
        print("  !!! " + line)


def row(name, ours, theirs, verdict):
    ratio = ours / theirs if theirs > 0 else math.inf
    mark = verdict or ("met" if ratio <= TARGET else "not met")
    print(ROW.format(name, f"{ours:.3f}", f"{theirs:.3f}", f"{ratio:.2f}x", f"<= {TARGET:.2f}x  {mark}"))
    return ratio


def bench(name, corpus, work, driver, limit):
    """Builds, checks and times one program; returns its ratio (inf when it
    could not be timed within the limit, None when it has no figure)."""
    folder = os.path.join(work, name)
    os.makedirs(folder, exist_ok=True)
    program = name + SOURCE
    shutil.copyfile(os.path.join(corpus, program), os.path.join(folder, program))
    twin = os.path.join(corpus, name + ".py")
    if not os.path.isfile(twin):
        print(ROW.format(name, "", "", "", "no Python twin " + name + ".py"))
        return None

    # The driver builds the program and runs it once; its run counts for nothing.
    built = run_bounded([driver, program], folder, limit, errors=subprocess.STDOUT)
    app = os.path.join(folder, ".நிலையற்ற", "கொவுரை_செயலி")
    if not os.access(app, os.X_OK):
        say_build_failure(name, built.output)
        return math.inf

    ours = run_bounded([app], folder, limit)
    theirs = run_bounded([PYTHON, twin], folder, limit)
    if ours.over:
        bound = f"> {limit / theirs.seconds:.0f}x" if not theirs.over else ""
        print(ROW.format(name, f"> {limit:g}", f"{theirs.seconds:.3f}", bound,
                         f"<= {TARGET:.2f}x  not met: over the limit"))
        return math.inf

    verdict = None
    if ours.status != 0:
        print(f"  !!! {name}: the program ended with status {ours.status}")
        verdict = "NOT MET: it failed"
    if not theirs.over and theirs.output != ours.output:
        say_difference(name, "CPython", ours.output, theirs.output)
        verdict = "NOT MET: outputs differ"
    expected_path = os.path.join(corpus, name + ".expected")
    if os.path.isfile(expected_path):
        with open(expected_path, "rb") as expected_file:
            expected = expected_file.read()
        if ours.output != expected:
            say_difference(name, name + ".expected", ours.output, expected)
            verdict = "NOT MET: outputs differ"
    if theirs.over:
        print(ROW.format(name, f"{ours.seconds:.3f}", f"> {limit:g}", "", "CPython over the limit"))
        return None

    our_times, their_times = [ours.seconds], [theirs.seconds]
    for _ in range(runs_for(ours.seconds + theirs.seconds) - 1):
        our_times.append(run_bounded([app], folder, limit).seconds)
        their_times.append(run_bounded([PYTHON, twin], folder, limit).seconds)
    return row(name, statistics.median(our_times), statistics.median(their_times), verdict)


def main():
    driver, corpus, work, limit = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
    names = sys.argv[5:] or sorted(f[:-len(SOURCE)] for f in os.listdir(corpus) if f.endswith(SOURCE))
    print()
    count = f"{len(names)} program" + ("" if len(names) == 1 else "s")
    print(ROW.format(f"corpus ({count})", "ஒவெ (s)", "python (s)", "ratio", "target"))
    ratios = []
    for name in names:
        ratio = bench(name, corpus, work, driver, limit)
        if ratio is not None:
            ratios.append(ratio)
        sys.stdout.flush()
    if not ratios:
        return
    median = statistics.median(ratios)
    shown = f"{median:.2f}x" if median != math.inf else "over"
    mark = "met" if median <= MEDIAN_TARGET else "not met"
    print(ROW.format("corpus median", "", "", shown, f"<= {MEDIAN_TARGET:.2f}x  {mark}"))


if __name__ == "__main__":
    main()

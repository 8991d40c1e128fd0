"""The corpus rows of bench/run.sh: each program of bench/corpus built by the
real driver and run beside its Python twin under Debian's /usr/bin/python3,
the two outputs compared byte for byte in the same run (and with the
program's expected output kept beside it), one row a program with its
target, then the corpus's median ratio beside its own target. Given a
second driver (--before, say main's build beside a branch's), each program
is built by both and the three run in turn, so the row shows before and
after side by side with CPython in one run.

    python3 corpus.py [--before DRIVER] <driver> <corpus folder> <work folder> <limit in s> [name ...]

A program that reads standard input has its input made by <name>.input.py
beside it (the same lines every time, so nothing large is kept in the
tree); the program and its twin both read it.

A run that outlasts the limit is stopped and its row says "over the
limit"; its ratio counts as beyond every other in the median. Never fails
on the figures: a difference is printed loudly instead.
"""
import argparse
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
ROW_BEFORE = "{:<28} {:>10} {:>10} {:>10} {:>8} {:>8}   {}"


class Run:
    """One bounded run of a command: its wall time, output and status."""

    def __init__(self, seconds, output, status, over):
        self.seconds, self.output, self.status, self.over = seconds, output, status, over


def run_bounded(command, folder, limit, errors=subprocess.DEVNULL, input_path=None):
    """Runs the command in its own process group, its standard output kept
    (and its errors, given errors=subprocess.STDOUT), reading the file
    input_path names (nothing without one); past the limit the whole group
    is killed (a driver and the program it runs)."""
    with open(input_path or os.devnull, "rb") as given:
        start = time.perf_counter()
        child = subprocess.Popen(command, cwd=folder, stdin=given, stdout=subprocess.PIPE,
                                 stderr=errors, start_new_session=True)
        try:
            output, _ = child.communicate(timeout=limit)
            return Run(time.perf_counter() - start, output, child.returncode, False)
        except subprocess.TimeoutExpired:
            os.killpg(child.pid, signal.SIGKILL)
            child.communicate()
            return Run(time.perf_counter() - start, b"", None, True)


def runs_for(seconds):
    """How many runs of a round (each contestant once, together taking this
    long) fit a few seconds: five for the quick ones, one for the slow."""
    if seconds < 1.5:
        return 5
    if seconds < 6:
        return 3
    return 1


class Contestant:
    """One command of a row (a built program, or the Python twin) and the
    times of its runs; once over the limit it runs no more."""

    def __init__(self, label, command, folder, input_path=None):
        self.label, self.command, self.folder, self.input_path = label, command, folder, input_path
        self.times, self.output, self.status, self.over = [], b"", 0, False

    def run(self, limit):
        if self.over:
            return 0.0
        run = run_bounded(self.command, self.folder, limit, input_path=self.input_path)
        if run.over:
            self.over = True
        elif not self.times:
            self.output, self.status = run.output, run.status
        self.times.append(run.seconds)
        return run.seconds

    def seconds(self):
        return math.inf if self.over else statistics.median(self.times)


def first_difference(ours, theirs):
    ours_lines, their_lines = ours.split(b"\n"), theirs.split(b"\n")
    for number, (a, b) in enumerate(zip(ours_lines, their_lines), 1):
        if a != b:
            return number, a, b
    number = min(len(ours_lines), len(their_lines)) + 1
    return number, b"\n".join(ours_lines[number - 1:]), b"\n".join(their_lines[number - 1:])


def say_difference(name, label, other, ours, theirs):
    number, a, b = first_difference(ours, theirs)
    print(f"  !!! {name}: THE OUTPUTS DIFFER, {label} against {other}, first at line {number}:")
    print(f"  !!!   {label}: {a[:100].decode('utf-8', 'replace')!r}")
    print(f"  !!!   {other}: {b[:100].decode('utf-8', 'replace')!r}")


def say_build_failure(name, label, output):
    """The driver's lines after its compiling line (its box, or g++'s first
    messages), colours taken out."""
    text = re.sub(rb"\x1b\[[0-9;]*m", b"", output).decode("utf-8", "replace")
    lines = text.splitlines()
    for number, line in enumerate(lines):
        if "தொகுக்கப்படுகிறது" in line:
            lines = lines[number + 1:]
            break
    print(f"  !!! {name}: the build by the {label} driver failed:")
    for line in [line for line in lines if line.strip()][:12]:
        print("  !!!   " + line)


def build(name, corpus, folder, driver, limit, label):
    """The program built by the driver in a folder of its own. The driver
    runs what it built at once: it is stopped, with that run, as soon as the
    built program stands in the work folder (the driver renames it into
    place whole). Returns the built program, or None."""
    os.makedirs(folder, exist_ok=True)
    program = name + SOURCE
    shutil.copyfile(os.path.join(corpus, program), os.path.join(folder, program))
    app = os.path.join(folder, ".நிலையற்ற", "கொவுரை_செயலி")
    log_path = os.path.join(folder, "driver.log")
    with open(log_path, "wb") as log:
        try:
            child = subprocess.Popen([driver, program], cwd=folder, stdin=subprocess.DEVNULL, stdout=log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        except OSError as error:  # a driver being built again, say
            print(f"  !!! {name}: the {label} driver could not start: {error.strerror}")
            return None
    deadline = time.perf_counter() + limit
    while child.poll() is None and not os.access(app, os.X_OK) and time.perf_counter() < deadline:
        time.sleep(0.02)
    if child.poll() is None:
        os.killpg(child.pid, signal.SIGKILL)
        child.wait()
    if os.access(app, os.X_OK):
        return app
    with open(log_path, "rb") as log:
        say_build_failure(name, label, log.read())
    return None


def made_input(name, corpus, work):
    """The standard input <name>.input.py makes, written into the work
    folder once; the path, or None for a program that reads none."""
    script = os.path.join(corpus, name + ".input.py")
    if not os.path.isfile(script):
        return None
    path = os.path.join(work, name + ".input")
    with open(path, "wb") as made:
        subprocess.run([PYTHON, script], stdin=subprocess.DEVNULL, stdout=made, check=True)
    return path


def expected_output(corpus, name):
    path = os.path.join(corpus, name + ".expected")
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as expected:
        return expected.read()


def check_output(name, expected, program, twin):
    """A built program's output against the twin's and the expected one;
    returns what went wrong, or None when they agree."""
    wrong = None
    if program is None or program.over:
        return wrong
    if not twin.over and program.output != twin.output:
        say_difference(name, program.label, "CPython", program.output, twin.output)
        wrong = "outputs differ"
    if expected is not None and program.output != expected:
        say_difference(name, program.label, name + ".expected", program.output, expected)
        wrong = "outputs differ"
    if program.status != 0:
        print(f"  !!! {name}: the program built by the {program.label} driver ended with status {program.status}")
        wrong = "it failed"
    return wrong


def timed(program, limit):
    if program is None:
        return "build failed"
    return f"> {limit:g}" if program.over else f"{program.seconds():.3f}"


def ratio_of(program, twin, limit):
    """The ratio and its text (a bound when the program ran over the limit);
    none when CPython did."""
    if twin.over:
        return None, ""
    if program is None:
        return math.inf, ""
    if program.over:
        return math.inf, f"> {limit / twin.seconds():.0f}x"
    ratio = program.seconds() / twin.seconds()
    return ratio, f"{ratio:.2f}x"


def verdict(program, ratio, wrong, twin):
    if twin.over:
        return "CPython over the limit"
    target = f"<= {TARGET:.2f}x  "
    if wrong:
        return target + "NOT MET: " + wrong
    if program is None:
        return target + "not met: the build failed"
    if program.over:
        return target + "not met: over the limit"
    return target + ("met" if ratio <= TARGET else "not met")


def bench(name, corpus, work, drivers, limit):
    """Builds, checks and times one program with each driver (the one
    measured first, the before one second), all in turn with the twin;
    prints its row and returns its ratios, one a driver (inf when over the
    limit or unbuilt, None when there is no figure)."""
    twin_path = os.path.join(corpus, name + ".py")
    if not os.path.isfile(twin_path):
        print(ROW.format(name, "", "", "", "no Python twin " + name + ".py"))
        return [None for _ in drivers]
    os.makedirs(work, exist_ok=True)
    input_path = made_input(name, corpus, work)
    twin = Contestant("CPython", [PYTHON, twin_path], work, input_path)
    programs = []
    for number, (label, driver) in enumerate(drivers):
        folder = os.path.join(work, str(number), name)
        app = build(name, corpus, folder, driver, limit, label)
        programs.append(Contestant(label, [app], folder, input_path) if app else None)
    contestants = [program for program in programs if program] + [twin]

    round_seconds = sum(contestant.run(limit) for contestant in contestants)
    expected = expected_output(corpus, name)
    wrong = [check_output(name, expected, program, twin) for program in programs]
    for _ in range(runs_for(round_seconds) - 1):
        for contestant in contestants:
            contestant.run(limit)

    ratios = [ratio_of(program, twin, limit) for program in programs]
    times = [timed(program, limit) for program in programs]
    python = f"> {limit:g}" if twin.over else f"{twin.seconds():.3f}"
    mark = verdict(programs[0], ratios[0][0], wrong[0], twin)
    if len(drivers) == 1:
        print(ROW.format(name, times[0], python, ratios[0][1], mark))
    else:
        print(ROW_BEFORE.format(name, times[1], times[0], python, ratios[1][1], ratios[0][1], mark))
    return [ratio for ratio, _ in ratios]


def median_text(ratios):
    ratios = [ratio for ratio in ratios if ratio is not None]
    if not ratios:
        return None, ""
    median = statistics.median(ratios)
    return median, ("over" if median == math.inf else f"{median:.2f}x")


def main():
    parser = argparse.ArgumentParser(description="The corpus rows of bench/run.sh.")
    parser.add_argument("--before", help="a second driver, timed beside the first in the same run")
    parser.add_argument("driver")
    parser.add_argument("corpus")
    parser.add_argument("work")
    parser.add_argument("limit", type=float)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    drivers = [("ஒவெ", args.driver)] + ([("before", args.before)] if args.before else [])
    names = args.names or sorted(f[:-len(SOURCE)] for f in os.listdir(args.corpus) if f.endswith(SOURCE))

    print()
    count = f"{len(names)} program" + ("" if len(names) == 1 else "s")
    if len(drivers) == 1:
        print(ROW.format(f"corpus ({count})", "ஒவெ (s)", "python (s)", "ratio", "target"))
    else:
        print(ROW_BEFORE.format(f"corpus ({count})", "before (s)", "ஒவெ (s)", "python (s)", "before", "ratio",
                                "target"))
    rows = []
    for name in names:
        rows.append(bench(name, args.corpus, args.work, drivers, args.limit))
        sys.stdout.flush()
    if not rows:
        return
    after, after_text = median_text([row[0] for row in rows])
    if after is None:
        return
    mark = f"<= {MEDIAN_TARGET:.2f}x  " + ("met" if after <= MEDIAN_TARGET else "not met")
    if len(drivers) == 1:
        print(ROW.format("corpus median", "", "", after_text, mark))
    else:
        print(ROW_BEFORE.format("corpus median", "", "", "", median_text([row[1] for row in rows])[1], after_text,
                                mark))


if __name__ == "__main__":
    main()

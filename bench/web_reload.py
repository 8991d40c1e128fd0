#!/usr/bin/env python3
"""Edit-to-reload latency of the web road, next to the bare em++ cost.

Starts the real driver on a small web program in a temporary folder, saves
five edits and times each from the save until /version on 127.0.0.1:6931
answers the next number (the page's script reloads within 500 ms of that),
then times em++ alone on the same generated file with the driver's options,
with the install tree's precompiled headers (as the driver runs it when they
are there) and without them, in turns. Prints the figures and the target
(half the edit-to-reload time of 4.72 s measured before the speed work) and
never fails on them.

    bench/web_reload.py [build folder]   (default: build, else the first build-*)
"""
import glob
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request

BASE = "http://127.0.0.1:6931"
EDITS = 5
TARGET = 4.72 / 2


def find_driver(repo, given):
    candidates = [given] if given else [os.path.join(repo, "build")] + sorted(glob.glob(os.path.join(repo, "build-*")))
    for folder in candidates:
        driver = os.path.join(folder or "", "bin", "ஒவெ")
        if os.access(driver, os.X_OK):
            return os.path.abspath(driver)
    return None


def source(title):
    # A console-sized program: a few functions beside the web application.
    functions = "".join(f"செயல் f{i}(x):\n    திரும்பு x பெருக்கு {i}\n" for i in range(40))
    return (f'{functions}வலைதளம் (\n    தலைமை(இணைய_தலைப்பு : "{title}")\n    குமரி()\n'
            f"    வரையறை()\n)\n")


def version():
    try:
        with urllib.request.urlopen(BASE + "/version", timeout=1) as answer:
            return int(answer.read())
    except Exception:
        return 0


def wait_for_version(number, limit):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        if version() >= number:
            return True
        time.sleep(0.02)
    return False


def save(path, text):
    before = os.stat(path).st_mtime
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    os.utime(path, (before + 2, before + 2))


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    driver = find_driver(repo, sys.argv[1] if len(sys.argv) > 1 else None)
    if not driver:
        print("bench: no driver found (build the project first, or name the build folder)")
        return 0
    install = os.path.dirname(driver)
    with tempfile.TemporaryDirectory() as folder:
        program = os.path.join(folder, "முதன்மை.கொவுரை")
        with open(program, "w", encoding="utf-8") as file:
            file.write(source("0"))
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        run = subprocess.Popen([driver, "முதன்மை.கொவுரை"], cwd=folder, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            if not wait_for_version(2, 180):
                print("bench: the first web build did not come up on port 6931")
                return 0
            latencies = []
            for edit in range(1, EDITS + 1):
                start = time.monotonic()
                save(program, source(str(edit)))
                if not wait_for_version(2 + edit, 180):
                    print("bench: an edit did not rebuild")
                    return 0
                latencies.append(time.monotonic() - start)

            generated = os.path.join(folder, ".நிலையற்ற", "வலை_வெளியீடு.cpp")
            include = os.path.join(install, "உள்ளடக்கம்")
            library = os.path.join(install, "திரட்டு")
            pch = os.path.join(include, "kovurai_web.pch")
            compile_env = dict(env, NODE_PATH=env.get("NODE_PATH", "/usr/share/nodejs"))
            line = [generated, os.path.join(library, "error_handler_web.o"),
                    os.path.join(library, "kovurai_prelude_web.o"), os.path.join(library, "nanovg_web.o"),
                    "-I" + include, "-I" + os.path.join(include, "nanovg"),
                    "-std=c++17", "-O1", "-fexceptions", "--bind", "-sUSE_GLFW=3", "-sFULL_ES2=1",
                    "-sALLOW_MEMORY_GROWTH=1", "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap",
                    "-o", os.path.join(folder, "bare.js")]
            kinds = {"with": ["em++", "-include-pch", pch] + line, "without": ["em++"] + line}
            if not os.path.exists(pch):
                del kinds["with"]
            bare = {kind: [] for kind in kinds}
            for _ in range(3):
                for kind, command in kinds.items():
                    start = time.monotonic()
                    subprocess.run(command, cwd=folder, env=compile_env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    bare[kind].append(time.monotonic() - start)
            lines = sum(1 for _ in open(generated, encoding="utf-8"))
        finally:
            run.send_signal(signal.SIGINT)
            run.wait(timeout=10)

    latency = statistics.median(latencies)
    print(f"web road, a generated file of {lines} lines, em++ -O1")
    print(f"  edit to new version (median of {EDITS}): {latency:.2f} s   "
          f"(target {TARGET:.2f} s; the page reloads within 0.5 s after that)")
    for kind, times in bare.items():
        compiler = statistics.median(times)
        print(f"  em++ alone, {kind + ' the precompiled headers:':31s} {compiler:.2f} s   "
              f"(median of 3, {100 * compiler / latency:.0f}% of the edit)")
    if "with" not in bare:
        print("  (the install tree has no kovurai_web.pch: the driver builds without it)")
    print("  each edit: " + ", ".join(f"{t:.2f}" for t in latencies) + " s")
    return 0


if __name__ == "__main__":
    sys.exit(main())

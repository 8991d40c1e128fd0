#!/usr/bin/env python3
"""Edit-to-reload latency of the web road, next to a bare em++ hello world.

Starts the real driver on a web application of 15 widgets in a temporary
folder and keeps its page open in headless chromium (web_reload_page.mjs).
Each of five edits changes the application's first text; it is timed from
the save until the open page, reloaded by itself, draws the new text (and,
on the way, until /version on 127.0.0.1:6931 answers the next number). Between
the edits a bare hello world is built with `em++ -O1`, so both figures come
from the same run and the same load. Prints the medians, their ratio and the
target (the edit at most twice the hello world), and never fails on them.
With --large it also times two edits of the 200-widget page of the widgets
benchmark. Without chromium (or node) the edit is timed until /version only.

    bench/web_reload.py [build folder] [--large]   (default: build, else the first build-*)
"""
import glob
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request

BASE = "http://127.0.0.1:6931"
EDITS = 5
TARGET_RATIO = 2.0
HERE = os.path.dirname(os.path.abspath(__file__))
HELLO = '#include <cstdio>\nint main() { std::printf("hello\\n"); return 0; }\n'


def find_driver(repo, given):
    candidates = [given] if given else [os.path.join(repo, "build")] + sorted(glob.glob(os.path.join(repo, "build-*")))
    for folder in candidates:
        driver = os.path.join(folder or "", "bin", "ஒவெ")
        if os.access(driver, os.X_OK):
            return os.path.abspath(driver)
    return None


def small_application(mark):
    """Fifteen widgets in a column: texts, buttons and boxes, the first text `mark`."""
    rows = []
    for i in range(5):
        text = mark if i == 0 else f"வரி {3 * i + 1}"
        rows += [f'                உரை("{text}")',
                 f'                பொத்தான்(உரை("பொத்தான் {3 * i + 2}"), அழுத்தினால்(அழுத்தல்கள் = அழுத்தல்கள் கூட்டு 1))',
                 '                பெட்டி(அகலம் : 120, உயரம் : 24, பெட்டி_பாணி(பின்னணி : "#8BC34A", வளைவு : 6))']
    return ("வலைதளம் அளவீடு (\n    தலைமை(பக்கம் : \"bench\")\n    குமரி(\n"
            "            நெடுவரிசை(இடைவெளி : 4, அகலம் : 300)(\n" + "\n".join(rows) + "\n            )\n    )\n"
            "    வரையறை(அழுத்தல்கள் = 0)\n)\n")


def large_application(mark):
    """The widgets benchmark's 200-widget page, its first text `mark`."""
    with open(os.path.join(HERE, "widgets", "page.கொவுரை"), encoding="utf-8") as file:
        return file.read().replace('உரை("வரி 1")', f'உரை("{mark}")', 1)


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
        time.sleep(0.005)
    return False


def save(path, text):
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def hello_world(folder, env):
    """Seconds for a bare `em++ -O1` hello world."""
    source = os.path.join(folder, "hello.cpp")
    with open(source, "w", encoding="utf-8") as file:
        file.write(HELLO)
    start = time.monotonic()
    subprocess.run(["em++", "-O1", source, "-o", os.path.join(folder, "hello.js")], cwd=folder, env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.monotonic() - start


class Page:
    """The page open in chromium, through web_reload_page.mjs; None without node or chromium."""

    @staticmethod
    def open():
        node = shutil.which("node")
        if not node:
            return None
        watcher = subprocess.Popen([node, os.path.join(HERE, "web_reload_page.mjs"), BASE],
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if watcher.stdout.readline().strip() != "ready":
            watcher.kill()
            return None
        page = Page()
        page.watcher = watcher
        return page

    def reach(self, text):
        """Milliseconds until /version moved on and until the text was drawn."""
        self.watcher.stdin.write(f"expect {text}\n")
        self.watcher.stdin.flush()
        answer = self.watcher.stdout.readline().split()
        if len(answer) != 3 or answer[0] != "reached":
            raise RuntimeError("the page did not draw the edit: " + " ".join(answer))
        return int(answer[1]) / 1000, int(answer[2]) / 1000

    def close(self):
        self.watcher.stdin.close()
        self.watcher.wait(timeout=30)


def time_edits(driver, application, edits, hello_env):
    """(edit-to-drawn or edit-to-version times, edit-to-version times, hello worlds, lines, drawn?)"""
    with tempfile.TemporaryDirectory() as folder:
        program = os.path.join(folder, "முதன்மை.கொவுரை")
        save(program, application("பதிப்பு 0"))
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        run = subprocess.Popen([driver, "முதன்மை.கொவுரை"], cwd=folder, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        page = None
        try:
            if not wait_for_version(2, 600):
                raise RuntimeError("the first web build did not come up on port 6931")
            page = Page.open()
            reached, versions, hellos = [], [], []
            for edit in range(1, edits + 1):
                hellos.append(hello_world(folder, hello_env))
                mark = f"பதிப்பு {edit}"
                start = time.monotonic()
                save(program, application(mark))
                if page:
                    at_version, at_drawn = page.reach(mark)
                else:
                    if not wait_for_version(2 + edit, 600):
                        raise RuntimeError("an edit did not rebuild")
                    at_version = at_drawn = time.monotonic() - start
                reached.append(at_drawn)
                versions.append(at_version)
            hellos.append(hello_world(folder, hello_env))
            generated = os.path.join(folder, ".நிலையற்ற", "வலை_வெளியீடு.cpp")
            lines = sum(1 for _ in open(generated, encoding="utf-8"))
            return reached, versions, hellos, lines, page is not None
        finally:
            if page:
                page.close()
            run.send_signal(signal.SIGINT)
            run.wait(timeout=30)


def report(name, result):
    reached, versions, hellos, lines, drawn = result
    edit, hello = statistics.median(reached), statistics.median(hellos)
    ratio = edit / hello
    until = "the new text drawn in the open page" if drawn else "the new version (no chromium: the page is not timed)"
    print(f"{name} (a generated file of {lines} lines)")
    print(f"  edit to {until}: {edit:.2f} s (median of {len(reached)})")
    print(f"  bare em++ -O1 hello world in the same run: {hello:.2f} s (median of {len(hellos)})")
    print(f"  ratio {ratio:.2f} (target at most {TARGET_RATIO:.1f}: {'met' if ratio <= TARGET_RATIO else 'missed'})")
    if drawn:
        print(f"  edit to new version: {statistics.median(versions):.2f} s; each edit (version / drawn): " +
              ", ".join(f"{v:.2f}/{d:.2f}" for v, d in zip(versions, reached)) + " s")
    print("  hello worlds: " + ", ".join(f"{t:.2f}" for t in hellos) + " s")


def main():
    args = [a for a in sys.argv[1:] if a != "--large"]
    repo = os.path.dirname(HERE)
    driver = find_driver(repo, args[0] if args else None)
    if not driver:
        print("bench: no driver found (build the project first, or name the build folder)")
        return 0
    if not shutil.which("em++"):
        print("bench: em++ not found on the search path")
        return 0
    hello_env = dict(os.environ, NODE_PATH=os.environ.get("NODE_PATH", "/usr/share/nodejs"))
    load = " ".join(f"{v:.2f}" for v in os.getloadavg())
    print(f"web road, edit to reload (load average {load})")
    try:
        report("a web application of 15 widgets", time_edits(driver, small_application, EDITS, hello_env))
        if "--large" in sys.argv[1:]:
            report("the widgets benchmark's page of 200 widgets", time_edits(driver, large_application, 2, hello_env))
    except RuntimeError as e:
        print(f"bench: {e}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

// Browser test runner: serves built case programs from 127.0.0.1 on a port
// of its own, loads each in Debian's headless chromium through
// playwright-core, runs the case's steps and checks its expectations.
//
//   node runner.mjs --root <built cases folder> --table <cases.json> [--only <name>] [--screen window]
//
// --screen window runs every case with a screen as large as its window.
//
// A table is a JSON list of cases:
//   { "name": "...", "program": "<folder under root>", "scale": 2, "timeout": 20000, "viewport": [w, h],
//     "screen": "window" (a screen as large as the window; by default it is larger),
//     "mobile": true (a phone's browser: its viewport rules and a touch screen),
//     "firstFrame": false (a generated page that never draws: see below),
//     "canvas": "<id of the 2-D canvas the pixel checks read, default nanovgCanvas;
//                "screen": the window as shown, from a screenshot in CSS pixels>",
//     "steps": [ <step>, ... ],
//     "pixels": [ <pixel check>, ... ], "values": { ... }, "dom": [ ... ], "text": [ ... ],
//     "print": [ "<reported name>", ... ] }
// "timeout" bounds each wait of the case, in milliseconds; it is never less
// than WAIT_MS, so that a machine busy with other work makes a case slower,
// not failed.
//
// Two kinds of program are served. A harness program (its page defines
// window.kovuraiTest, see page.html and harness.h) reports values and says
// when it is done: the steps run once the page has loaded, then the runner
// waits for done, then the case's own checks run. A generated page (built
// from a program of the language with kovurai_web_page) draws frames for
// ever: the steps run once its first frame is drawn (once it has loaded,
// for a case with "firstFrame": false), and the case's own checks run after
// them. A generated page built with checks of its own (CHECKS, see
// pages/page_hook.cpp) has window.kovuraiTest by its first frame: it is
// then waited for as a harness program is, once its steps have run.
//
// Each step is an object with one key, its kind:
//   { "waitFor": "<page expression>" }     until the expression is true
//   { "frames": n }                        until n more frames of the program are drawn
//   { "wait": ms }                         that many milliseconds pass
//   { "page": "<page name>" }              a generated page shows that page of its program
//                                          (the test hook), then 2 frames pass
//   { "move": [x, y], "steps": n }         the pointer moves there (in n steps, default 1)
//   { "click": [x, y] }                    move, press and release the left button
//   { "clickText": "<text>" }              a click where the last frame drew that text
//                                          (just inside its alignment point, 4 px below its top)
//   { "tap": [x, y] } / { "tapText": "<text>" }
//                                          the same with a finger, on a "mobile" case
//   { "touchDown": [x, y] }, { "touchMove": [x, y], "steps": n }, { "touchUp": true }
//                                          a finger put down, dragged (in n steps, default 1)
//                                          and lifted
//   { "down": [x, y] } / { "up": [x, y] }  move there, then press / release only
//                                          (true for where the pointer is)
//   { "wheel": [dx, dy] }                  a wheel turn at the pointer (pixels)
//   { "press": "<key>" }                   one key, by Playwright's key name
//   { "type": "<text>" }                   keys typed one by one into the focused element
//   { "eval": "<page script>" }            runs in the page; a promise is waited for
//   { "waitText": "<text>" }               until the last whole frame drew that text
//   { "watch": { "name": "<name>", "expr": "<page expression>" } }
//   { "watch": { "name": "<name>", "pixels": [ <pixel check>, ... ] } }
//                                          from here on, tested in the page after every frame the
//                                          program draws (pixels of a canvas of the page, not "screen")
//   { "waitSeen": "<name>" }               until a frame since the watch began passed its test: a
//                                          state the program only passes through is seen however
//                                          far the runner falls behind the frames
//   { "pixels": [ ... ] }, { "text": [ ... ] }, { "dom": [ ... ] }, { "values": { ... } }
//                                          the checks below, at this point of the steps
// Checks:
//   pixel  { "at": [x, y], "rgba": [r, g, b, a], "tol": 8 }   each channel within tol
//          { "at": [x, y], "alpha": [min, max] }
//          { "at": [x, y], "not": [r, g, b, a], "tol": 8 }    some channel further than tol
//          { "at": [x, y], "between": [[r, g, b, a], [r, g, b, a]], "tol": 8 }
//                                          every channel within the two colours' range and the
//                                          colour further than tol from each (a colour on its way)
//          "at" is in the canvas's own pixels (CSS pixels at scale 1); a generated page draws
//          its shapes on the drawing layer's canvas, nanovgCanvas, the default.
//   text   { "text": "<exact text>", "x": 12 | [min, max], "y": ..., "tol": 2, "colour": "#3aad68",
//            "count": n }
//          against the fillText calls of the program's last whole frame on the text layer
//          (textCanvas, x and y in CSS pixels as drawn, the text's alignment point; the colour
//          as the canvas normalises fillStyle): at least one call matches (exactly n with
//          "count"; "count": 0 says it is not drawn). Each record also keeps the font and
//          alignment: window.__kovurai.lastText in a "dom" expression reads them.
//   dom    { "expr": "<page expression>", "equals": <value> }
//   values { "<reported name>": 3, "<other>": [min, max] }   (harness programs)
//   texts  { "shown": [ "<text>", ... ], "absent": [ "<text>", ... ] }   (a case's own check)
//          texts the last whole frame drew, and texts it did not
// Page expressions may also read window.__kovurai.console (the console's lines),
// window.kovuraiTexts.last (that frame's fillText records;
// also window.kovuraiTexts.frame),
// window.kovuraiFillText (the last 5000 records of any frame), window.kovuraiLastText(text)
// (the latest record of that text, or null) and window.kovuraiInk(x, y, w, h, texts) (how many
// pixels of that rectangle of the text layer, in CSS pixels, hold ink outside the boxes where
// the last whole frame drew the given texts: 0 says nothing else is written there) and
// window.kovuraiTextBox(text) (where the last
// whole frame drew that text, measured in the font it was drawn in, in CSS pixels: its
// alignment point x, y, its size, the box its advance spans from left to right, its
// ink from inkLeft to inkRight and inkTop to inkBottom, and its face's line from faceTop
// to faceBottom (the font's ascent and descent); null when that frame did not draw it).
// Text is checked through the record of fillText calls, never through glyph pixels.
//
// Pages reach nothing but the runner's own server: any other request is refused.
// Exit status: 0 all passed, 1 a case failed, 77 no chromium (skipped).
//
// serve(), findBrowser(), launchBrowser(), openCase() and frameTimes() are
// exported for the benchmarks, which drive pages the same way; runSteps()
// for the example's screenshot (scripts/web_screenshot.mjs).
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const SKIP = 77;
const WAIT_MS = 15000;
const CASE_BUDGET_MS = 15000;
const MIN_BUDGET_MS = 120000;

function parseArgs(argv) {
    const args = {};
    for (let i = 0; i < argv.length; i++) {
        if (argv[i].startsWith("--")) args[argv[i].slice(2)] = argv[i + 1], i++;
    }
    return args;
}

function findOnPath(names) {
    for (const dir of (process.env.PATH || "").split(":")) {
        for (const name of names) {
            const full = path.join(dir || ".", name);
            if (existsSync(full)) return path.resolve(full);
        }
    }
    return null;
}

export function findBrowser() {
    return findOnPath(["chromium", "chromium-browser"]);
}

// Headless chromium through this harness's playwright-core.
export async function launchBrowser(browserPath) {
    const { chromium } = await import("playwright-core");
    return chromium.launch({ executablePath: browserPath, headless: true, timeout: 30000 });
}

const MIME = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".png": "image/png", ".svg": "image/svg+xml",
};

// Pages served with these headers are cross-origin isolated: their clock
// (performance.now) then ticks in microseconds, not in tenths of a
// millisecond, which the benchmarks' shares of a frame need.
const ISOLATED = { "Cross-Origin-Opener-Policy": "same-origin", "Cross-Origin-Embedder-Policy": "require-corp" };

// Serves files under root only; anything else is 404.
export function serve(root, { isolated = false } = {}) {
    const server = createServer(async (req, res) => {
        try {
            const url = new URL(req.url, "http://127.0.0.1");
            const file = path.resolve(root, "." + decodeURIComponent(url.pathname));
            if (!file.startsWith(root + path.sep) || !(await stat(file)).isFile()) throw new Error("outside");
            const body = await readFile(file);
            res.writeHead(200, { "Content-Type": MIME[path.extname(file)] || "application/octet-stream",
                                 "Cache-Control": "no-store", ...(isolated ? ISOLATED : {}) });
            res.end(body);
        } catch {
            res.writeHead(404);
            res.end();
        }
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Runs in every page before its own scripts. A program's frame starts when
// the text layer is cleared whole (the frame head does that first) and ends
// with the animation-frame callback it ran in. Kept per frame: the text
// layer's fillText calls and the callback's time. Kept for the page: every
// line written to the console (window.__kovurai.console). Tested after every
// frame: the case's watches (the "watch" step).
//
// The record of all frames keeps its last KEPT entries; it is trimmed in
// bulk, once it holds twice that many, so that recording stays a small part
// of a frame. window.__kovurai.stopRecording() takes the fillText hook away
// (frames are still counted and timed): the benchmarks time pages so.
function recordFrames() {
    const KEPT = 5000;
    const k = (window.__kovurai = { started: 0, completed: 0, text: [], lastText: [], frameTimes: [], console: [],
                                    watches: [] });
    for (const kind of ["log", "warn", "error"]) {
        const write = console[kind];
        console[kind] = function (...parts) {
            k.console.push(parts.map(String).join(" "));
            return write.apply(console, parts);
        };
    }
    const all = [];
    const trimmed = () => {
        if (all.length > KEPT) all.splice(0, all.length - KEPT);
        return all;
    };
    window.kovuraiTexts = { get last() { return k.lastText; }, get frame() { return k.lastText; } };
    Object.defineProperty(window, "kovuraiFillText", { get: trimmed });
    window.kovuraiLastText = (text) => {
        for (let i = all.length - 1; i >= 0; i--) if (all[i].text === text) return all[i];
        return null;
    };
    // A text's box: from just before its alignment point to its width at its
    // font, from a little above its top to its font size and a half below.
    const measure = document.createElement("canvas").getContext("2d");
    const textBox = (t) => {
        measure.font = t.font;
        const width = measure.measureText(t.text).width;
        const left = t.align === "center" ? t.x - width / 2 : t.align === "right" || t.align === "end" ? t.x - width : t.x;
        const size = parseFloat((t.font.match(/([0-9.]+)px/) || [0, 16])[1]);
        return [left - 3, t.y - 4, left + width + 3, t.y + size * 1.6];
    };
    window.kovuraiInk = (x, y, w, h, texts = []) => {
        const canvas = document.getElementById("textCanvas");
        if (!canvas) return -1;
        const ratio = canvas.width / canvas.getBoundingClientRect().width;
        const boxes = k.lastText.filter((t) => texts.includes(t.text)).map(textBox);
        const image = canvas.getContext("2d").getImageData(Math.round(x * ratio), Math.round(y * ratio),
                                                           Math.round(w * ratio), Math.round(h * ratio));
        let ink = 0;
        for (let j = 0; j < image.height; j++) {
            for (let i = 0; i < image.width; i++) {
                if (image.data[(j * image.width + i) * 4 + 3] === 0) continue;
                const px = x + i / ratio, py = y + j / ratio;
                if (!boxes.some(([x0, y0, x1, y1]) => px >= x0 && px <= x1 && py >= y0 && py <= y1)) ink++;
            }
        }
        return ink;
    };
    let measuring = null;
    window.kovuraiTextBox = (text) => {
        const d = k.lastText.find((t) => t.text === text);
        if (!d) return null;
        measuring = measuring || document.createElement("canvas").getContext("2d");
        measuring.font = d.font;
        measuring.textAlign = d.align;
        measuring.textBaseline = "top";
        const m = measuring.measureText(d.text);
        const left = d.align === "center" ? d.x - m.width / 2 : d.align === "right" || d.align === "end" ? d.x - m.width : d.x;
        return { x: d.x, y: d.y, size: parseFloat(d.font.match(/([0-9.]+)px/)[1]), left, right: left + m.width,
                 inkLeft: d.x - m.actualBoundingBoxLeft, inkRight: d.x + m.actualBoundingBoxRight,
                 inkTop: d.y - m.actualBoundingBoxAscent, inkBottom: d.y + m.actualBoundingBoxDescent,
                 faceTop: d.y - m.fontBoundingBoxAscent, faceBottom: d.y + m.fontBoundingBoxDescent };
    };
    const isTextLayer = (ctx) => ctx.canvas && ctx.canvas.id === "textCanvas";
    const clearRect = CanvasRenderingContext2D.prototype.clearRect;
    CanvasRenderingContext2D.prototype.clearRect = function (x, y, w, h) {
        if (isTextLayer(this) && x === 0 && y === 0 && w === this.canvas.width && h === this.canvas.height) {
            k.started++;
            k.text = [];
        }
        return clearRect.call(this, x, y, w, h);
    };
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (text, x, y) {
        if (isTextLayer(this)) {
            const entry = { text: String(text), x, y, align: this.textAlign, font: this.font,
                            colour: this.fillStyle, fillStyle: String(this.fillStyle), alpha: this.globalAlpha };
            k.text.push(entry);
            all.push(entry);
            if (all.length >= 2 * KEPT) trimmed();
        }
        return fillText.apply(this, arguments);
    };
    k.stopRecording = () => {
        CanvasRenderingContext2D.prototype.fillText = fillText;
    };
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = function (callback) {
        return raf(function (time) {
            const before = k.started;
            const start = performance.now();
            try {
                callback(time);
            } finally {
                if (k.started !== before) {
                    k.frameTimes.push(performance.now() - start);
                    if (k.frameTimes.length > 5000) k.frameTimes.shift();
                    k.completed = k.started;
                    k.lastText = k.text;
                    for (const w of k.watches) {
                        try {
                            if (!w.seen && w.test()) w.seen = true;
                        } catch (e) {
                            w.error = String(e);
                        }
                    }
                }
            }
        });
    };
}

// Runs in the page: the colour of each asked pixel of the canvas. (The
// drawing layer paints on the 2-D canvas nanovgCanvas over the GL canvas,
// so a read between frames sees the last whole frame.)
function readPixels([canvasId, points]) {
    const canvas = document.getElementById(canvasId);
    const ctx = canvas && canvas.getContext("2d");
    if (!ctx) return null;
    return points.map(([x, y]) => Array.from(ctx.getImageData(x, y, 1, 1).data));
}

// What is wrong with one pixel, or null. It uses nothing from outside, so
// that it also runs in the page (a watch of pixels).
function pixelFailure(p, got) {
    const within = (actual, expected, tol) => actual.every((v, i) => Math.abs(v - expected[i]) <= tol);
    const tol = p.tol ?? 8;
    if (p.rgba && !within(got, p.rgba, tol)) return `expected [${p.rgba}]`;
    if (p.alpha && !(got[3] >= p.alpha[0] && got[3] <= p.alpha[1])) return `expected alpha in [${p.alpha}]`;
    if (p.not && within(got, p.not, tol)) return `expected anything but [${p.not}]`;
    if (p.between) {
        const [a, b] = p.between;
        const inRange = got.every((v, i) => v >= Math.min(a[i], b[i]) - 1 && v <= Math.max(a[i], b[i]) + 1);
        if (!inRange || within(got, a, tol) || within(got, b, tol)) return `expected a colour between [${a}] and [${b}]`;
    }
    return null;
}

// The colour of each asked point of the page as the window shows it (every
// layer composed, a video included), from a screenshot in CSS pixels decoded
// by the page on a canvas of its own that joins no document.
async function readScreenPixels(page, points) {
    const png = (await page.screenshot({ scale: "css" })).toString("base64");
    return page.evaluate(async ([data, at]) => {
        const image = new Image();
        image.src = "data:image/png;base64," + data;
        await image.decode();
        const canvas = document.createElement("canvas");
        canvas.width = image.width;
        canvas.height = image.height;
        const ctx = canvas.getContext("2d");
        ctx.drawImage(image, 0, 0);
        return at.map(([x, y]) => Array.from(ctx.getImageData(x, y, 1, 1).data));
    }, [png, points]);
}

async function checkPixels(page, canvasId, pixels, failures) {
    if (!pixels.length) return;
    const points = pixels.map((p) => p.at);
    const colours = canvasId === "screen" ? await readScreenPixels(page, points)
                                          : await page.evaluate(readPixels, [canvasId, points]);
    if (colours === null) return failures.push("no canvas " + canvasId);
    pixels.forEach((p, i) => {
        const failure = pixelFailure(p, colours[i]);
        if (failure) failures.push(`pixel (${p.at}) is [${colours[i]}], ${failure}`);
    });
}

function near(value, expected, tol) {
    if (expected === undefined) return true;
    if (Array.isArray(expected)) return value >= expected[0] && value <= expected[1];
    return Math.abs(value - expected) <= tol;
}

async function checkText(page, checks, failures) {
    if (!checks.length) return;
    const drawn = await page.evaluate(() => (window.__kovurai ? window.__kovurai.lastText : null));
    if (!drawn) return failures.push("no text record: the page's frames are not recorded");
    for (const t of checks) {
        const tol = t.tol ?? 2;
        const found = drawn.filter((d) => d.text === t.text && near(d.x, t.x, tol) && near(d.y, t.y, tol) &&
                                          (t.colour === undefined || d.colour === t.colour));
        const ok = t.count === undefined ? found.length > 0 : found.length === t.count;
        if (ok) continue;
        const same = drawn.filter((d) => d.text === t.text).map((d) => `(${d.x.toFixed(1)}, ${d.y.toFixed(1)}) ${d.colour}`);
        failures.push(`text ${JSON.stringify(t.text)}${t.x !== undefined ? " x " + JSON.stringify(t.x) : ""}` +
                      `${t.y !== undefined ? " y " + JSON.stringify(t.y) : ""}: ${found.length} drawn` +
                      `${t.count !== undefined ? ", expected " + t.count : ""}; that text at ${same.join(" ") || "nowhere"}` +
                      `; the frame drew ${drawn.length} texts: ${drawn.slice(0, 12).map((d) => JSON.stringify(d.text)).join(" ")}`);
    }
}

async function checkDom(page, checks, failures) {
    for (const d of checks) {
        const got = await page.evaluate(d.expr);
        if (got !== d.equals) failures.push(`${d.expr} is ${JSON.stringify(got)}, expected ${JSON.stringify(d.equals)}`);
    }
}

function checkValue(actual, expected) {
    if (Array.isArray(expected)) return typeof actual === "number" && actual >= expected[0] && actual <= expected[1];
    return actual === expected;
}

async function checkValues(page, expected, failures) {
    const entries = Object.entries(expected);
    if (!entries.length) return;
    const values = (await page.evaluate(() => window.kovuraiTest && window.kovuraiTest.values)) || {};
    for (const [key, value] of entries)
        if (!checkValue(values[key], value))
            failures.push(`value ${key} is ${JSON.stringify(values[key])}, expected ${JSON.stringify(value)}`);
}

async function completedFrames(page) {
    return page.evaluate(() => (window.__kovurai ? window.__kovurai.completed : 0));
}

async function waitFrames(run, count) {
    const target = (await completedFrames(run.page)) + count;
    await run.page.waitForFunction((t) => window.__kovurai.completed >= t, target, { timeout: run.timeout });
}

async function showPage(run, name) {
    await run.page.waitForFunction(() => window.Module && Module.calledRun && window.__kovurai.completed >= 1, null,
                                   { timeout: run.timeout });
    await run.page.evaluate((n) => Module.ccall("kovurai_test_show_page", null, ["string"], [n]), name);
    await waitFrames(run, 2);
}

// Starts a watch in the page: its test (the expression, or the pixels of the
// case's canvas) runs after every frame the program draws from now on.
async function watch(run, { name, expr, pixels }) {
    await run.page.evaluate(([name, expr, pixels, canvasId, failureSource]) => {
        const failure = eval("(" + failureSource + ")");
        const pixelsHold = () => {
            const canvas = document.getElementById(canvasId);
            const ctx = canvas && canvas.getContext("2d");
            return !!ctx && pixels.every((p) => failure(p, Array.from(ctx.getImageData(p.at[0], p.at[1], 1, 1).data)) === null);
        };
        const test = pixels ? pixelsHold : () => globalThis.eval(expr);
        window.__kovurai.watches.push({ name, test, seen: false });
    }, [name, expr ?? null, pixels ?? null, run.canvas, pixelFailure.toString()]);
    run.watches[name] = pixels;
}

// Waits until the watch has seen its state; when the time runs out, says so,
// with what its pixels are now.
async function waitSeen(run, name) {
    try {
        await run.page.waitForFunction((n) => window.__kovurai.watches.some((w) => w.name === n && w.seen), name,
                                       { timeout: run.timeout });
    } catch {
        const error = await run.page.evaluate((n) => window.__kovurai.watches.find((w) => w.name === n)?.error, name);
        run.failures.push(`${JSON.stringify(name)} not seen after any frame${error ? ": " + error : ""}`);
        if (run.watches[name]) await checkPixels(run.page, run.canvas, run.watches[name], run.failures);
    }
}

// Where the last frame drew a text: just inside its alignment point, 4
// pixels below its top.
async function textPoint(run, text) {
    const drawn = await run.page.evaluate(() => window.__kovurai.lastText);
    const d = drawn.find((t) => t.text === text);
    if (!d) throw new Error(`${JSON.stringify(text)} is not drawn, so it cannot be clicked`);
    const x = d.align === "center" ? d.x : d.align === "right" || d.align === "end" ? d.x - 2 : d.x + 2;
    return [x, d.y + 4];
}

// One touch event of the page's screen, with the finger at `at` (none: lifted).
async function touch(run, type, at) {
    if (!run.cdp) run.cdp = await run.page.context().newCDPSession(run.page);
    await run.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: at ? [{ x: at[0], y: at[1] }] : [] });
}

async function dragFinger(run, [x, y], steps) {
    const [x0, y0] = run.finger;
    for (let i = 1; i <= steps; i++) await touch(run, "touchMove", [x0 + ((x - x0) * i) / steps, y0 + ((y - y0) * i) / steps]);
    run.finger = [x, y];
}

async function moveFirst(run, at) {
    if (Array.isArray(at)) await run.page.mouse.move(at[0], at[1]);
}

async function checkShownTexts(page, expected, failures) {
    if (!expected.shown && !expected.absent) return;
    const drawn = await page.evaluate(() => (window.__kovurai ? window.__kovurai.lastText.map((d) => d.text) : null));
    if (!drawn) return failures.push("no text record: the page's frames are not recorded");
    for (const t of expected.shown || [])
        if (!drawn.includes(t)) failures.push(`text ${JSON.stringify(t)} not shown; shown: ${JSON.stringify(drawn)}`);
    for (const t of expected.absent || [])
        if (drawn.includes(t)) failures.push(`text ${JSON.stringify(t)} shown`);
}

// The step kinds: each gets the run (page, timeout, failures, canvas) and the step's value.
const STEPS = {
    waitFor: (run, expr) => run.page.waitForFunction(expr, null, { timeout: run.timeout }),
    frames: (run, count) => waitFrames(run, count),
    wait: (run, ms) => run.page.waitForTimeout(ms),
    page: (run, name) => showPage(run, name),
    move: (run, [x, y], step) => run.page.mouse.move(x, y, { steps: step.steps || 1 }),
    click: (run, [x, y]) => run.page.mouse.click(x, y),
    clickText: async (run, text) => run.page.mouse.click(...(await textPoint(run, text))),
    tap: (run, [x, y]) => run.page.touchscreen.tap(x, y),
    tapText: async (run, text) => run.page.touchscreen.tap(...(await textPoint(run, text))),
    touchDown: async (run, at) => { run.finger = at; await touch(run, "touchStart", at); },
    touchMove: (run, at, step) => dragFinger(run, at, step.steps || 1),
    touchUp: (run) => touch(run, "touchEnd", null),
    down: async (run, at) => { await moveFirst(run, at); await run.page.mouse.down(); },
    up: async (run, at) => { await moveFirst(run, at); await run.page.mouse.up(); },
    wheel: (run, [dx, dy]) => run.page.mouse.wheel(dx, dy),
    press: (run, key) => run.page.keyboard.press(key),
    type: (run, text) => run.page.keyboard.type(text),
    eval: (run, script) => run.page.evaluate(script),
    waitText: (run, text) => run.page.waitForFunction(
        (t) => window.__kovurai && window.__kovurai.lastText.some((d) => d.text === t), text, { timeout: run.timeout }),
    pixels: (run, pixels) => checkPixels(run.page, run.canvas, pixels, run.failures),
    watch: (run, what) => watch(run, what),
    waitSeen: (run, name) => waitSeen(run, name),
    text: (run, checks) => checkText(run.page, checks, run.failures),
    dom: (run, checks) => checkDom(run.page, checks, run.failures),
    values: (run, expected) => checkValues(run.page, expected, run.failures),
};

async function runStep(run, step, index) {
    const kinds = Object.keys(step).filter((key) => key !== "steps");
    if (kinds.length !== 1 || !STEPS[kinds[0]]) throw new Error(`step ${index + 1}: unknown step ${JSON.stringify(step)}`);
    const before = run.failures.length;
    const where = `step ${index + 1} (${kinds[0]})`;
    try {
        await STEPS[kinds[0]](run, step[kinds[0]], step);
    } catch (e) {
        e.message = `${where}: ${e.message}`;
        throw e;
    }
    for (let i = before; i < run.failures.length; i++) run.failures[i] = `${where}: ${run.failures[i]}`;
}

// A fresh browser context and page for one case, with the frame recorder
// installed and every request beyond the runner's server refused.
export async function openCase(browser, base, c) {
    const [width, height] = c.viewport || [400, 300];
    // The screen is larger than the window, as on a desktop, unless the case
    // (or the run) says "screen": "window": a full-screen window, a kiosk, a phone.
    const screen = c.screen === "window" ? { width, height } : { width: width + 320, height: height + 240 };
    const phone = c.mobile ? { isMobile: true, hasTouch: true } : {};
    const context = await browser.newContext({ viewport: { width, height }, screen, deviceScaleFactor: c.scale || 1, ...phone });
    await context.route("**/*", (route) =>
        route.request().url().startsWith(base + "/") ? route.continue() : route.abort());
    await context.addInitScript(recordFrames);
    const page = await context.newPage();
    return { context, page };
}

// The times of the last `count` frames the page drew, in milliseconds.
export async function frameTimes(page, count, timeout) {
    const target = (await completedFrames(page)) + count;
    await page.waitForFunction((t) => window.__kovurai.completed >= t, target, { timeout, polling: 100 });
    return page.evaluate((n) => window.__kovurai.frameTimes.slice(-n), count);
}

// What a case's steps share: its page, its failures so far, its timeout and
// canvas, its watches.
function newRun(page, c) {
    return { page, failures: [], timeout: Math.max(c.timeout || 0, WAIT_MS), canvas: c.canvas || "nanovgCanvas",
             watches: {} };
}

// Runs a case's steps on a page already open and drawing (the example's
// screenshot shows the page in a state reached so); returns the failures
// of the checks among them.
export async function runSteps(page, c) {
    const run = newRun(page, c);
    for (const [i, step] of (c.steps || []).entries()) await runStep(run, step, i);
    return run.failures;
}

async function runCase(browser, base, c) {
    const { context, page } = await openCase(browser, base, c);
    const run = newRun(page, c);
    const failures = run.failures;
    try {
        page.on("pageerror", (e) => failures.push("page error: " + e.message));
        await page.goto(`${base}/${c.program}/index.html`, { timeout: run.timeout });
        const reports = () => page.evaluate(() => typeof window.kovuraiTest === "object");
        let harness = await reports();
        if (!harness && c.firstFrame !== false) {
            await page.waitForFunction(() => window.__kovurai.completed >= 1, null, { timeout: run.timeout });
            harness = await reports();
        }
        for (const [i, step] of (c.steps || []).entries()) await runStep(run, step, i);
        if (harness) {
            await page.waitForFunction(() => window.kovuraiTest.done || window.kovuraiTest.aborted,
                                       null, { timeout: run.timeout });
            const aborted = await page.evaluate(() => window.kovuraiTest.aborted);
            if (aborted) failures.push("program aborted: " + aborted);
        }
        await checkPixels(page, run.canvas, c.pixels || [], failures);
        await checkValues(page, c.values || {}, failures);
        await checkDom(page, c.dom || [], failures);
        await checkText(page, c.text || [], failures);
        await checkShownTexts(page, c.texts || {}, failures);
        const values = (await page.evaluate(() => window.kovuraiTest && window.kovuraiTest.values)) || {};
        for (const key of c.print || []) console.log(`${c.name}: ${key} = ${values[key]}`);
    } catch (e) {
        failures.push(e.message.split("\n")[0]);
    } finally {
        await context.close();
    }
    return failures;
}

async function main() {
    const args = parseArgs(process.argv.slice(2));
    if (!args.root || !args.table) {
        console.error("usage: node runner.mjs --root <built cases> --table <cases.json> [--only <name>] [--screen window]");
        return 2;
    }
    const browserPath = findBrowser();
    if (!browserPath) {
        console.log("chromium not found on the search path: browser tests skipped");
        return SKIP;
    }
    const root = path.resolve(args.root);
    const cases = JSON.parse(readFileSync(args.table, "utf8")).filter((c) => !args.only || c.name === args.only)
        .map((c) => (args.screen ? { screen: args.screen, ...c } : c));

    const server = await serve(root);
    const base = `http://127.0.0.1:${server.address().port}`;
    let browser = null;
    const budget = Math.max(MIN_BUDGET_MS, cases.length * CASE_BUDGET_MS);
    const watchdog = setTimeout(() => {
        console.error(`browser tests took longer than ${budget} ms: stopping`);
        if (browser) browser.close().catch(() => {});
        server.close();
        process.exit(1);
    }, budget);

    let passed = 0, failed = 0;
    try {
        browser = await launchBrowser(browserPath);
        for (const c of cases) {
            const failures = await runCase(browser, base, c);
            if (failures.length) {
                failed++;
                console.log(`FAIL ${c.name}`);
                for (const f of failures) console.log(`    ${f}`);
            } else {
                passed++;
                console.log(`ok   ${c.name}`);
            }
        }
    } finally {
        clearTimeout(watchdog);
        if (browser) await browser.close();
        server.close();
    }
    console.log(`${passed} passed, ${failed} failed`);
    return failed ? 1 : 0;
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
    main().then((code) => process.exit(code), (e) => {
        console.error(e.stack || String(e));
        process.exit(1);
    });
}

// Browser test runner: serves built case programs from 127.0.0.1, loads each
// in Debian's headless chromium through playwright-core, waits for the
// program to say it is done, and checks the table's expectations.
//
//   node runner.mjs --root <built cases folder> --table <cases.json> [--only <name>]
//
// A table is a JSON list of cases:
//   { "name": "...", "program": "<folder under root>", "scale": 2, "timeout": 5000, "viewport": [w, h],
//     "canvas": "<id of the canvas to read, default nanovgCanvas>",
//     "pixels": [ { "at": [x, y], "rgba": [r, g, b, a], "tol": 10 },
//                 { "at": [x, y], "alpha": [min, max] } ],
//     "values": { "<reported name>": 3, "<other>": [min, max] },
//     "dom": [ { "expr": "<page expression>", "equals": <value> } ],
//     "steps": [ { "waitFor": "<page expression>" }, { "click": [x, y] }, { "press": "<key>" },
//                { "eval": "<page script>" }, { "move": [x, y] }, { "frames": <n> }, { "wait": <ms> } ],
//     "print": [ "<reported name>", ... ] }
// The steps run in order once the page has loaded, before the runner waits
// for the program to say it is done. "frames" waits for n animation frames
// of the page, "wait" for a time. Every page records the texts it draws on
// its text layer (window.kovuraiTexts.frame: { text, x, y, fillStyle } of
// each fillText since the layer was last cleared whole, that is, of the
// latest frame). Pages reach nothing but the runner's
// own server: any other request is refused.
// Exit status: 0 all passed, 1 a case failed, 77 no chromium (skipped).
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";

const SKIP = 77;
const TOTAL_BUDGET_MS = 120000;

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

const MIME = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".png": "image/png", ".svg": "image/svg+xml",
};

// Serves files under root only; anything else is 404.
function serve(root) {
    const server = createServer(async (req, res) => {
        try {
            const url = new URL(req.url, "http://127.0.0.1");
            const file = path.resolve(root, "." + decodeURIComponent(url.pathname));
            if (!file.startsWith(root + path.sep) || !(await stat(file)).isFile()) throw new Error("outside");
            res.writeHead(200, { "Content-Type": MIME[path.extname(file)] || "application/octet-stream",
                                 "Cache-Control": "no-store" });
            res.end(await readFile(file));
        } catch {
            res.writeHead(404);
            res.end();
        }
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Runs in the page before its own scripts: the text-layer record.
function recordPage() {
    const record = { frame: [] };
    window.kovuraiTexts = record;
    const onTextLayer = (ctx) => ctx.canvas && ctx.canvas.id === "textCanvas";
    const proto = CanvasRenderingContext2D.prototype;
    const fillText = proto.fillText;
    const clearRect = proto.clearRect;
    proto.fillText = function (text, x, y, ...rest) {
        if (onTextLayer(this)) record.frame.push({ text: String(text), x, y, fillStyle: this.fillStyle });
        return fillText.call(this, text, x, y, ...rest);
    };
    proto.clearRect = function (x, y, w, h) {
        if (onTextLayer(this) && x <= 0 && y <= 0 && w >= this.canvas.width && h >= this.canvas.height) record.frame = [];
        return clearRect.call(this, x, y, w, h);
    };
}

// Runs in the page: the colour of each asked pixel of the canvas.
function readPixels([canvasId, points]) {
    const canvas = document.getElementById(canvasId);
    if (!canvas) return null;
    const ctx = canvas.getContext("2d");
    return points.map(([x, y]) => Array.from(ctx.getImageData(x, y, 1, 1).data));
}

function near(actual, expected, tol) {
    return actual.every((v, i) => Math.abs(v - expected[i]) <= tol);
}

function checkValue(actual, expected) {
    if (Array.isArray(expected)) return typeof actual === "number" && actual >= expected[0] && actual <= expected[1];
    return actual === expected;
}

async function runCase(browser, base, c) {
    const failures = [];
    const [width, height] = c.viewport || [400, 300];
    // The screen is larger than the window, as on a desktop.
    const context = await browser.newContext({ viewport: { width, height }, screen: { width: width + 320, height: height + 240 },
                                               deviceScaleFactor: c.scale || 1 });
    try {
        await context.route("**/*", (route) =>
            route.request().url().startsWith(base + "/") ? route.continue() : route.abort());
        await context.addInitScript(recordPage);
        const page = await context.newPage();
        page.on("pageerror", (e) => failures.push("page error: " + e.message));
        await page.goto(`${base}/${c.program}/index.html`, { timeout: 5000 });
        for (const step of c.steps || []) {
            if (step.waitFor) await page.waitForFunction(step.waitFor, null, { timeout: c.timeout || 5000 });
            if (step.click) await page.mouse.click(step.click[0], step.click[1]);
            if (step.press) await page.keyboard.press(step.press);
            if (step.eval) await page.evaluate(step.eval);
            if (step.move) await page.mouse.move(step.move[0], step.move[1]);
            if (step.frames) await page.evaluate((n) => new Promise((done) => {
                let seen = 0;
                const tick = () => (++seen >= n ? done() : requestAnimationFrame(tick));
                requestAnimationFrame(tick);
            }), step.frames);
            if (step.wait) await page.waitForTimeout(step.wait);
        }
        await page.waitForFunction(() => window.kovuraiTest.done || window.kovuraiTest.aborted,
                                   null, { timeout: c.timeout || 5000 });
        const state = await page.evaluate(() => window.kovuraiTest);
        if (state.aborted) failures.push("program aborted: " + state.aborted);

        const pixels = c.pixels || [];
        const colours = pixels.length ? await page.evaluate(readPixels, [c.canvas || "nanovgCanvas", pixels.map((p) => p.at)]) : [];
        if (colours === null) failures.push("no canvas " + (c.canvas || "nanovgCanvas"));
        pixels.forEach((p, i) => {
            const got = colours && colours[i];
            if (!got) return;
            const ok = p.rgba ? near(got, p.rgba, p.tol ?? 8) : got[3] >= p.alpha[0] && got[3] <= p.alpha[1];
            if (!ok) failures.push(`pixel (${p.at}) is [${got}], expected ${p.rgba ? "[" + p.rgba + "]" : "alpha in [" + p.alpha + "]"}`);
        });

        for (const [key, expected] of Object.entries(c.values || {})) {
            if (!checkValue(state.values[key], expected))
                failures.push(`value ${key} is ${JSON.stringify(state.values[key])}, expected ${JSON.stringify(expected)}`);
        }
        for (const d of c.dom || []) {
            const got = await page.evaluate(d.expr);
            if (got !== d.equals) failures.push(`${d.expr} is ${JSON.stringify(got)}, expected ${JSON.stringify(d.equals)}`);
        }
        for (const key of c.print || []) console.log(`${c.name}: ${key} = ${state.values[key]}`);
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
        console.error("usage: node runner.mjs --root <built cases> --table <cases.json> [--only <name>]");
        return 2;
    }
    const browserPath = findOnPath(["chromium", "chromium-browser"]);
    if (!browserPath) {
        console.log("chromium not found on the search path: browser tests skipped");
        return SKIP;
    }
    const { chromium } = await import("playwright-core");
    const root = path.resolve(args.root);
    const cases = JSON.parse(readFileSync(args.table, "utf8")).filter((c) => !args.only || c.name === args.only);

    const server = await serve(root);
    const base = `http://127.0.0.1:${server.address().port}`;
    let browser = null;
    const watchdog = setTimeout(() => {
        console.error(`browser tests took longer than ${TOTAL_BUDGET_MS} ms: stopping`);
        if (browser) browser.close().catch(() => {});
        server.close();
        process.exit(1);
    }, TOTAL_BUDGET_MS);

    let passed = 0, failed = 0;
    try {
        browser = await chromium.launch({ executablePath: browserPath, headless: true, timeout: 30000 });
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

main().then((code) => process.exit(code), (e) => {
    console.error(e.stack || String(e));
    process.exit(1);
});

// The widgets benchmark (not a test): the frame time of generated pages in
// headless chromium. A frame's time is the animation-frame callback in
// which the program drew it (render_frame and the main loop's own few
// calls).
//
//   node frames.mjs --root <built cases> --pages <name>:<widgets>,... [--compare <name>]
//                   [--before <name>:<widgets>,...] [--frames 300] [--rounds 3]
//
// Each page is timed as the browser cases see it (with the runner's text
// record) and then, the record taken away, as a user's browser runs it:
// the targets are read from the second. The pages are timed in turn, round
// after round, and each figure is the median of its rounds, so that other
// work on the machine weighs on every page alike. A sampling profile of the
// page (chromium's own profiler, the wasm built with its function names)
// then splits render_frame between the text layer, the drawing layer and
// the generated widget code. The per-widget cost of the first page is
// compared with that of the last. --compare names a build of the last page
// at another level, whose median is set beside it. --before names the same
// pages built by an earlier toolchain, timed in the same rounds and printed
// first, for a comparison in one run.
//
// The targets: the first page's median under 6 ms and its 95th percentile
// under 12 ms, and its cost per widget at most 1.5 times the last page's.
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const TARGET_MEDIAN_MS = 6;
const TARGET_P95_MS = 12;
const TARGET_PER_WIDGET_RATIO = 1.5;
const WARM_UP_FRAMES = 30;
const PROFILED_FRAMES = 200;

const here = path.dirname(fileURLToPath(import.meta.url));
const runner = await import(pathToFileURL(path.join(here, "../../tests/web/runner.mjs")).href);

function parseArgs(argv) {
    const args = {};
    for (let i = 0; i < argv.length; i += 2) args[argv[i].replace(/^--/, "")] = argv[i + 1];
    return args;
}

function percentile(sorted, p) {
    return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

function summary(times) {
    const sorted = [...times].sort((a, b) => a - b);
    return { median: percentile(sorted, 50), p95: percentile(sorted, 95), worst: sorted[sorted.length - 1] };
}

// What each sampled call belongs to, by the first of its callers (from the
// innermost out) that one of these names: the runtime's text layer (its
// C++ and its page scripts), the drawing layer (nanovg's C++ and its page
// scripts). Samples under render_frame that neither claims are the
// generated widget code and what it calls of the rest of the runtime.
const LAYERS = [
    ["text layer", /^(drawFixedText|getTextWidth|setupAndClearTextLayer|_KovuraiJs\w*Text|_KovuraiText)/],
    ["drawing layer", /^(nvg|nsvg|kovurai_nvg_|kovurai_svg_|N\.|S\.)/],
];
const FRAME_FUNCTION = /^render_frame\b/;

function layerOf(node, parentOf, byId) {
    let claimed = null;
    for (let id = node.id; id !== undefined; id = parentOf.get(id)) {
        const name = byId.get(id).callFrame.functionName;
        if (FRAME_FUNCTION.test(name)) return claimed || "widget code";
        if (!claimed) for (const [layer, pattern] of LAYERS) if (pattern.test(name)) claimed = layer;
    }
    return null;  // outside the frame
}

async function shares(context, page) {
    const cdp = await context.newCDPSession(page);
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: 50 });
    await cdp.send("Profiler.start");
    await runner.frameTimes(page, PROFILED_FRAMES, PROFILED_FRAMES * 200);
    const { profile } = await cdp.send("Profiler.stop");
    const byId = new Map(profile.nodes.map((n) => [n.id, n]));
    const parentOf = new Map();
    for (const n of profile.nodes) for (const child of n.children || []) parentOf.set(child, n.id);
    const spent = { "text layer": 0, "drawing layer": 0, "widget code": 0 };
    profile.samples.forEach((id, i) => {
        const layer = layerOf(byId.get(id), parentOf, byId);
        if (layer) spent[layer] += profile.timeDeltas[i + 1] || 0;
    });
    const total = Object.values(spent).reduce((a, b) => a + b, 0);
    return total ? Object.fromEntries(Object.entries(spent).map(([k, v]) => [k, v / total])) : null;
}

async function measure(browser, base, program, frames) {
    const { context, page } = await runner.openCase(browser, base, { viewport: [1280, 720] });
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message.split("\n")[0]));
    try {
        await page.goto(`${base}/${program}/index.html`, { timeout: 10000 });
        await page.waitForFunction(() => window.__kovurai.completed >= 1, null, { timeout: 10000 })
            .catch(() => { throw new Error(errors[0] || "no frame within 10 s"); });
        await runner.frameTimes(page, WARM_UP_FRAMES, 30000);
        const texts = await page.evaluate(() => window.__kovurai.lastText.length);
        const recorded = summary(await runner.frameTimes(page, frames, frames * 200));
        await page.evaluate(() => window.__kovurai.stopRecording());
        await runner.frameTimes(page, WARM_UP_FRAMES, 30000);
        const bare = summary(await runner.frameTimes(page, frames, frames * 200));
        return { ...bare, recorded: recorded.median, texts, shares: await shares(context, page) };
    } finally {
        await context.close();
    }
}

// One build measured; null (and a line saying why) when its page does not run.
async function tryMeasure(browser, base, program, frames) {
    try {
        return await measure(browser, base, program, frames);
    } catch (e) {
        console.log(`  ${program}: the page does not run: ${e.message.split("\n")[0]}`);
        return null;
    }
}

const middle = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The rounds of one page as one result: the median of each figure, the
// shares of the last round.
function combine(rounds) {
    if (rounds.some((r) => !r)) return null;
    const result = { ...rounds[rounds.length - 1] };
    for (const key of ["median", "p95", "worst", "recorded"]) result[key] = middle(rounds.map((r) => r[key]));
    return result;
}

async function measureInRounds(browser, base, programs, frames, rounds) {
    const seen = programs.map(() => []);
    for (let round = 0; round < rounds; round++)
        for (const [i, program] of programs.entries()) seen[i].push(await tryMeasure(browser, base, program, frames));
    return seen.map(combine);
}

const ms = (v) => `${v.toFixed(2)} ms`;
const met = (ok) => (ok ? "met" : "missed");
const percent = (v) => `${(100 * v).toFixed(0)}%`;

function printPage(name, widgets, r, first) {
    const targets = first ? `   (targets: median under ${TARGET_MEDIAN_MS} ms: ${met(r.median < TARGET_MEDIAN_MS)}, ` +
                            `p95 under ${TARGET_P95_MS} ms: ${met(r.p95 < TARGET_P95_MS)})` : "";
    console.log(`  ${name}: ${widgets} widgets, ${r.texts} texts a frame: median ${ms(r.median)}, p95 ${ms(r.p95)}, ` +
                `worst ${ms(r.worst)}${targets}`);
    console.log(`      with the browser cases' text record: median ${ms(r.recorded)} ` +
                `(the record costs ${ms(r.recorded - r.median)} a frame)`);
    if (r.shares)
        console.log("      render_frame: " + Object.entries(r.shares).map(([k, v]) => `${k} ${percent(v)}`).join(", "));
}

// The pages' lines and the cost per widget of the first page against the
// last; the last page's result.
function printPages(pages, results) {
    pages.forEach((p, i) => results[i] && printPage(p.name, p.widgets, results[i], i === 0));
    const [first, last] = [results[0], results[pages.length - 1]];
    if (pages.length > 1 && first && last) {
        const ratio = (first.median / pages[0].widgets) / (last.median / pages[pages.length - 1].widgets);
        console.log(`  cost per widget, ${pages[0].name} / ${pages[pages.length - 1].name}: ${ratio.toFixed(2)} ` +
                    `(target at most ${TARGET_PER_WIDGET_RATIO}: ${met(ratio <= TARGET_PER_WIDGET_RATIO)})`);
    }
    return last;
}

async function main() {
    const args = parseArgs(process.argv.slice(2));
    const pageList = (text) => (text || "").split(",").filter(Boolean).map((p) => {
        const [name, widgets] = p.split(":");
        return { name, widgets: Number(widgets) };
    });
    const pages = pageList(args.pages);
    const before = pageList(args.before);
    const frames = Number(args.frames || 300);
    const rounds = Number(args.rounds || 3);
    if (!args.root || pages.length < 1 || pages.concat(before).some((p) => !(p.widgets > 0))) {
        console.error("usage: node frames.mjs --root <built cases> --pages <name>:<widgets>,... [--compare <name>] " +
                      "[--before <name>:<widgets>,...] [--frames 300] [--rounds 3]");
        return 2;
    }
    const browserPath = runner.findBrowser();
    if (!browserPath) {
        console.log("bench: chromium not found on the search path");
        return 0;
    }
    const server = await runner.serve(path.resolve(args.root), { isolated: true });
    const base = `http://127.0.0.1:${server.address().port}`;
    const browser = await runner.launchBrowser(browserPath);
    try {
        console.log(`frame time of generated pages, ${frames} frames each, without the text record, ` +
                    `medians of ${rounds} rounds (load average ${os.loadavg().map((v) => v.toFixed(2)).join(" ")})`);
        const names = before.concat(pages).map((p) => p.name).concat(args.compare ? [args.compare] : []);
        const results = await measureInRounds(browser, base, names, frames, rounds);
        if (before.length) {
            console.log("before:");
            printPages(before, results.slice(0, before.length));
            console.log("now:");
        }
        const last = printPages(pages, results.slice(before.length, before.length + pages.length));
        if (args.compare && last) {
            const r = results[before.length + pages.length];
            if (r) console.log(`  ${args.compare}: median ${ms(r.median)}, p95 ${ms(r.p95)}; ` +
                               `median / ${pages[pages.length - 1].name}: ${(r.median / last.median).toFixed(2)}`);
        }
    } finally {
        await browser.close();
        server.close();
    }
    return 0;
}

main().then((code) => process.exit(code), (e) => {
    console.error(e.stack || String(e));
    process.exit(1);
});

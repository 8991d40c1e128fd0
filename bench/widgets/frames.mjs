// The widgets benchmark (not a test): the frame time of generated pages in
// headless chromium, each page linked at two optimisation levels. Prints
// the median and the 95th percentile of 300 frames for each build, and the
// ratio of the second build's median to the first's. A frame's time is the
// animation-frame callback in which the program drew it (render_frame and
// the main loop's own few calls).
//
//   node frames.mjs --root <built cases> --programs <a>,<a'>[,<b>,<b'> ...] [--frames 300]
//
// The programs are taken in pairs: the first of a pair at the web build's
// level, the second at the level it is compared with.
//
// The target: a median under 8 ms at -O1 (the web build's level).
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const TARGET_MS = 8;
const WARM_UP_FRAMES = 30;

function parseArgs(argv) {
    const args = {};
    for (let i = 0; i < argv.length; i += 2) args[argv[i].replace(/^--/, "")] = argv[i + 1];
    return args;
}

function percentile(sorted, p) {
    return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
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
        const times = (await runner.frameTimes(page, frames, frames * 200)).sort((a, b) => a - b);
        return { median: percentile(times, 50), p95: percentile(times, 95), worst: times[times.length - 1], texts };
    } finally {
        await context.close();
    }
}

// One build measured and printed; null when its page does not run.
async function report(browser, base, program, frames) {
    try {
        const r = await measure(browser, base, program, frames);
        console.log(`${program}: ${frames} frames, ${r.texts} texts a frame: median ${r.median.toFixed(2)} ms, ` +
                    `p95 ${r.p95.toFixed(2)} ms, worst ${r.worst.toFixed(2)} ms`);
        return r;
    } catch (e) {
        console.log(`${program}: the page does not run: ${e.message.split("\n")[0]}`);
        return null;
    }
}

const here = path.dirname(fileURLToPath(import.meta.url));
const runner = await import(pathToFileURL(path.join(here, "../../tests/web/runner.mjs")).href);

async function main() {
    const args = parseArgs(process.argv.slice(2));
    const programs = (args.programs || "").split(",").filter(Boolean);
    const frames = Number(args.frames || 300);
    if (!args.root || !programs.length || programs.length % 2) {
        console.error("usage: node frames.mjs --root <built cases> --programs <a>,<a'>[,<b>,<b'> ...] [--frames 300]");
        return 2;
    }
    const browserPath = runner.findBrowser();
    if (!browserPath) {
        console.log("bench: chromium not found on the search path");
        return 0;
    }
    const server = await runner.serve(path.resolve(args.root));
    const base = `http://127.0.0.1:${server.address().port}`;
    const browser = await runner.launchBrowser(browserPath);
    try {
        for (let i = 0; i < programs.length; i += 2) {
            const [first, second] = [programs[i], programs[i + 1]];
            const [a, b] = [await report(browser, base, first, frames), await report(browser, base, second, frames)];
            if (a && b) console.log(`median ${second} / ${first}: ${(b.median / a.median).toFixed(2)}`);
            if (a) console.log(`target: median under ${TARGET_MS} ms for ${first}: ${a.median < TARGET_MS ? "met" : "missed"}`);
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

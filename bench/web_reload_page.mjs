// The page side of bench/web_reload.py: keeps the served page open in
// headless chromium, as a user's browser would, and says when each edit
// has reached it.
//
//   node web_reload_page.mjs <page address>
//
// Prints "ready" once the page has drawn its first frame. Then, for each
// line "expect <text>" on standard input (written right after a save),
// prints "reached <version ms> <drawn ms>": the milliseconds from that
// line until /version answered a newer number, and until the page, reloaded
// by itself, drew the text. "none" instead of "ready" when there is no
// chromium to run.
import path from "node:path";
import readline from "node:readline";
import { fileURLToPath, pathToFileURL } from "node:url";

const POLL_MS = 5;
const LIMIT_MS = 300000;

const here = path.dirname(fileURLToPath(import.meta.url));
const runner = await import(pathToFileURL(path.join(here, "../tests/web/runner.mjs")).href);

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function version(base) {
    try {
        return Number(await (await fetch(base + "/version")).text());
    } catch {
        return 0;
    }
}

// Whether the page's last whole frame drew the text; false while it reloads.
async function drawn(page, text) {
    try {
        return await page.evaluate((t) => !!window.__kovurai && window.__kovurai.lastText.some((d) => d.text === t), text);
    } catch {
        return false;
    }
}

async function reach(page, base, text) {
    const start = performance.now();
    const before = await version(base);
    let versionAt = null;
    while (performance.now() - start < LIMIT_MS) {
        if (versionAt === null && (await version(base)) > before) versionAt = performance.now() - start;
        if (await drawn(page, text)) return [versionAt ?? performance.now() - start, performance.now() - start];
        await sleep(POLL_MS);
    }
    throw new Error(`the page did not draw ${JSON.stringify(text)} within ${LIMIT_MS / 1000} s`);
}

async function main() {
    const base = process.argv[2].replace(/\/$/, "");
    const browserPath = runner.findBrowser();
    if (!browserPath) {
        console.log("none");
        return 0;
    }
    const browser = await runner.launchBrowser(browserPath);
    try {
        const { page } = await runner.openCase(browser, base, { viewport: [1280, 720] });
        await page.goto(base + "/", { timeout: 30000 });
        await page.waitForFunction(() => window.__kovurai.completed >= 1, null, { timeout: 60000 });
        console.log("ready");
        for await (const line of readline.createInterface({ input: process.stdin })) {
            const text = line.replace(/^expect /, "");
            const [atVersion, atDrawn] = await reach(page, base, text);
            console.log(`reached ${atVersion.toFixed(0)} ${atDrawn.toFixed(0)}`);
        }
    } finally {
        await browser.close();
    }
    return 0;
}

main().then((code) => process.exit(code), (e) => {
    console.log("failed " + (e.message || String(e)).split("\n")[0]);
    process.exit(1);
});

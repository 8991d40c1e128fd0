// Takes the picture of the example web application that the README shows:
// the page built from examples/வலைச்செயலி by the test build (example_web),
// served and driven in headless chromium by the browser tests' own runner,
// after two presses of the counter and a name read back into a greeting.
//
//   node scripts/web_screenshot.mjs <built browser cases> <picture.png>
//
// scripts/web_screenshot.sh builds the page first and names both folders.
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const runner = await import(pathToFileURL(path.join(here, "../tests/web/runner.mjs")).href);

// What the picture shows, as a browser case's steps: the pointer out of
// the way, the counter pressed twice, a name typed and greeted, the field
// left so that no caret blinks in the picture.
const SHOT = {
    program: "example_web", viewport: [420, 410], timeout: 8000,
    steps: [
        { move: [415, 405] }, { frames: 2 },
        { clickText: "ஒன்று கூட்டு" }, { frames: 2 },
        { clickText: "ஒன்று கூட்டு" }, { waitText: "2" },
        { eval: "document.getElementById('kovurai-input-பெயர்').focus()" },
        { type: "கயல்" },
        { clickText: "வாழ்த்து" }, { waitText: "வணக்கம், கயல்!" },
        { move: [415, 405] },
        { eval: "document.activeElement && document.activeElement.blur()" },
        { frames: 4 },
    ],
};

async function main() {
    const [root, picture] = process.argv.slice(2);
    if (!root || !picture) {
        console.error("usage: node web_screenshot.mjs <built browser cases> <picture.png>");
        return 2;
    }
    const browserPath = runner.findBrowser();
    if (!browserPath) {
        console.error("chromium is not on the search path (bash scripts/deps.sh all installs it)");
        return 1;
    }
    const server = await runner.serve(path.resolve(root));
    const base = `http://127.0.0.1:${server.address().port}`;
    const browser = await runner.launchBrowser(browserPath);
    try {
        const { page } = await runner.openCase(browser, base, SHOT);
        await page.goto(`${base}/${SHOT.program}/index.html`, { timeout: 30000 });
        await page.waitForFunction(() => window.__kovurai.completed >= 1, null, { timeout: 60000 });
        const failures = await runner.runSteps(page, SHOT);
        if (failures.length) throw new Error(failures.join("; "));
        await page.screenshot({ path: picture });
        console.log(`wrote ${picture}`);
    } finally {
        await browser.close();
        server.close();
    }
    return 0;
}

main().then((code) => process.exit(code), (e) => {
    console.error(e.message || String(e));
    process.exit(1);
});

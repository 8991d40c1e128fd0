// The page's icon in headless chromium: the real driver serves a web
// program on 127.0.0.1:6931. A project without an icon gives a page that
// asks the server for no icon (no file, no /favicon.ico) and logs no failed
// request; once the program names an icon the project has, the page, which
// reloads by itself, carries that file as its icon.
//
//   node page_icon.mjs --driver <ஒவெ> --modules <folder holding playwright-core>
//
// Exit status: 0 passed, 1 failed, 77 no chromium (skipped).
import { writeFileSync } from "node:fs";
import path from "node:path";

import { BASE, runMain, save, sleep, until, withDriver } from "./web_road.mjs";

// The smallest PNG there is: one transparent pixel.
const LOGO = Buffer.from(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==", "base64");

function webSource(header) {
    return `வலைதளம் (\n    தலைமை(${header})\n    குமரி(உரை("வணக்கம்"))\n    வரையறை()\n)\n`;
}

// What a loaded page asked of the server beyond its own files and version,
// the answers that failed, and the console lines that say a load failed.
function watchPage(page) {
    const seen = { asked: [], failed: [], console: [] };
    const own = new Set(["/", "/index.js", "/index.wasm", "/index.data", "/version"]);
    page.on("request", (r) => {
        const url = new URL(r.url());
        if (url.origin === BASE && !own.has(url.pathname)) seen.asked.push(url.pathname);
    });
    page.on("response", (r) => {
        if (r.url().startsWith(BASE) && r.status() >= 400) seen.failed.push(`${r.status()} ${r.url()}`);
    });
    page.on("console", (m) => {
        if (/Failed to load resource/.test(m.text()) && /404|Not Found/.test(m.text())) seen.console.push(m.text());
    });
    return seen;
}

async function iconOf(page) {
    return page.evaluate(() => {
        const link = document.querySelector("link[rel=icon]");
        return link ? link.getAttribute("href") : null;
    });
}

runMain(() => withDriver("page icon: none asked for without one, the project's file with one",
                         webSource(`இணைய_தலைப்பு : "சின்னம் இல்லை"`), async ({ browser, source, folder }) => {
    const page = await browser.newPage();
    let loads = 0;
    page.on("load", () => loads++);
    const seen = watchPage(page);
    await page.goto(`${BASE}/`);
    await page.waitForFunction(() => document.getElementById("textCanvas"), null, { timeout: 30000 });
    await sleep(1500);
    if (seen.asked.length) throw new Error(`a page without an icon asked for ${seen.asked.join(", ")}`);
    if (seen.failed.length) throw new Error(`a page without an icon got ${seen.failed.join(", ")}`);
    if (seen.console.length) throw new Error(`its console says: ${seen.console.join(" | ")}`);
    const none = await iconOf(page);
    if (none !== "data:,") throw new Error(`a page without an icon names ${JSON.stringify(none)}`);

    // The program names an icon the project has: the reloaded page carries it.
    writeFileSync(path.join(folder, "logo.png"), LOGO);
    const before = loads;
    save(source, webSource(`இணைய_தலைப்பு : "சின்னம்", சின்னம் : "logo.png"`));
    await until("the reload with an icon", async () => loads > before && (await page.title()) === "சின்னம்", 120000);
    const icon = await iconOf(page);
    if (icon !== "data:image/png;base64," + LOGO.toString("base64"))
        throw new Error(`the page's icon is ${JSON.stringify(icon)}, not the project's logo.png`);
    if (seen.failed.length) throw new Error(`the page with an icon got ${seen.failed.join(", ")}`);
}));

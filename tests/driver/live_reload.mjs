// Live reload in headless chromium: the real driver serves a web program on
// 127.0.0.1:6931; the open page reloads by itself after an edit and shows
// the new title; a syntax error saved meanwhile prints its box and leaves
// the page, the version and the server alone; the fixed file reloads it.
//
//   node live_reload.mjs --driver <ஒவெ> --modules <folder holding playwright-core>
//
// Exit status: 0 passed, 1 failed, 77 no chromium (skipped).
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";

const SKIP = 77;
const BASE = "http://127.0.0.1:6931";

function parseArgs(argv) {
    const args = {};
    for (let i = 0; i < argv.length; i += 2) args[argv[i].replace(/^--/, "")] = argv[i + 1];
    return args;
}

function findOnPath(names) {
    for (const dir of (process.env.PATH || "").split(":"))
        for (const name of names)
            if (dir && existsSync(path.join(dir, name))) return path.join(dir, name);
    return null;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function webSource(title) {
    return `வலைதளம் (\n    தலைமை(இணைய_தலைப்பு : "${title}")\n    குமரி()\n    வரையறை()\n)\n`;
}

// Saves the source with a modification time the watch loop cannot miss.
function save(file, text) {
    const before = statSync(file).mtimeMs / 1000;
    writeFileSync(file, text);
    utimesSync(file, before + 2, before + 2);
}

async function version() {
    try {
        return await (await fetch(`${BASE}/version`)).text();
    } catch {
        return "";
    }
}

async function until(what, test, ms) {
    const deadline = Date.now() + ms;
    while (Date.now() < deadline) {
        if (await test()) return;
        await sleep(200);
    }
    throw new Error(`timed out waiting for ${what}`);
}

async function main() {
    const args = parseArgs(process.argv.slice(2));
    const browserPath = findOnPath(["chromium", "chromium-browser"]);
    if (!browserPath) {
        console.log("chromium not found on the search path: skipped");
        return SKIP;
    }
    const { chromium } = createRequire(path.join(path.resolve(args.modules), "x.js"))("playwright-core");

    const folder = mkdtempSync(path.join(os.tmpdir(), "kovurai-live-"));
    const source = path.join(folder, "முதன்மை.கொவுரை");
    writeFileSync(source, webSource("முதல்"));
    const env = { ...process.env };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const driver = spawn(args.driver, ["முதன்மை.கொவுரை"], { cwd: folder, env, stdio: ["ignore", "pipe", "pipe"] });
    let output = "";
    driver.stdout.on("data", (d) => (output += d));
    driver.stderr.on("data", (d) => (output += d));
    const ended = new Promise((resolve) => driver.on("exit", (code, signal) => resolve(signal ? 128 : code)));

    let browser = null;
    let failure = null;
    try {
        await until("the first build", async () => (await version()) === "2", 120000);
        browser = await chromium.launch({ executablePath: browserPath, headless: true, timeout: 30000 });
        const page = await browser.newPage();
        let loads = 0;
        page.on("load", () => loads++);
        await page.goto(`${BASE}/`);
        if ((await page.title()) !== "முதல்") throw new Error(`first title is ${await page.title()}`);

        // An edit: the page reloads by itself and shows the new title.
        let before = loads;
        save(source, webSource("இரண்டாம்"));
        await until("the reload after an edit", async () => loads > before && (await page.title()) === "இரண்டாம்", 120000);
        if ((await version()) !== "3") throw new Error("version after the edit is not 3");

        // A syntax error: its box; the page, the version and the server stay.
        before = loads;
        const mark = output.length;
        save(source, 'அச்சிடு "ஒன்று" +\n');
        await until("the box of the syntax error", async () => output.slice(mark).includes("🚨 ["), 30000);
        await sleep(1500);
        if (loads !== before) throw new Error("the page reloaded after a syntax error");
        if ((await page.title()) !== "இரண்டாம்") throw new Error("the page changed after a syntax error");
        if ((await version()) !== "3") throw new Error("the version changed after a syntax error");

        // The fixed file builds and the page reloads again.
        save(source, webSource("மூன்றாம்"));
        await until("the reload after the fix", async () => loads > before && (await page.title()) === "மூன்றாம்", 120000);
    } catch (e) {
        failure = e.message;
    } finally {
        if (browser) await browser.close();
        driver.kill("SIGINT");
    }
    const status = await ended;
    if (!failure && status !== 0) failure = `Ctrl+C ended the driver with status ${status}`;
    if (failure) {
        console.log(`FAIL live reload: ${failure}\n--- driver output\n${output}`);
        console.log(`kept ${folder}`);
        return 1;
    }
    rmSync(folder, { recursive: true, force: true });
    console.log("ok   live reload: edit, syntax error, fix");
    return 0;
}

main().then((code) => process.exit(code), (e) => {
    console.error(e.stack || String(e));
    process.exit(1);
});

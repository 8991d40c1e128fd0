// What the browser tests of the real driver's web road share: the driver
// started on a project folder of its own, serving on 127.0.0.1:6931, the
// source saved as an editor saves it, the server's version, and waiting.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";

export const SKIP = 77;
export const BASE = "http://127.0.0.1:6931";

export function parseArgs(argv) {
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

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Saves the source with a modification time the watch loop cannot miss.
export function save(file, text) {
    const before = statSync(file).mtimeMs / 1000;
    writeFileSync(file, text);
    utimesSync(file, before + 2, before + 2);
}

export async function version() {
    try {
        return await (await fetch(`${BASE}/version`)).text();
    } catch {
        return "";
    }
}

export async function until(what, test, ms) {
    const deadline = Date.now() + ms;
    while (Date.now() < deadline) {
        if (await test()) return;
        await sleep(200);
    }
    throw new Error(`timed out waiting for ${what}`);
}

// The driver on முதன்மை.கொவுரை in `folder`, outside a desktop session (it
// opens no browser): its output so far, and its exit status once it ends.
function startDriver(driverPath, folder) {
    const env = { ...process.env };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const driver = spawn(driverPath, ["முதன்மை.கொவுரை"], { cwd: folder, env, stdio: ["ignore", "pipe", "pipe"] });
    const run = { driver, output: "" };
    driver.stdout.on("data", (d) => (run.output += d));
    driver.stderr.on("data", (d) => (run.output += d));
    run.ended = new Promise((resolve) => driver.on("exit", (code, signal) => resolve(signal ? 128 : code)));
    return run;
}

// One test of the driver (`--driver`, with playwright-core from the folder
// `--modules`) named `name`: the program `program` saved as முதன்மை.கொவுரை
// in a fresh folder, the driver started there, and once its first build is
// served, `steps({ browser, source, folder, run })` with headless chromium;
// then Ctrl+C, which must end the driver with status 0. It prints ok, or
// FAIL with what failed and the driver's output (the folder kept), and
// gives the exit status: 0 passed, 1 failed, 77 no chromium (skipped).
export async function withDriver(name, program, steps) {
    const args = parseArgs(process.argv.slice(2));
    const browserPath = findOnPath(["chromium", "chromium-browser"]);
    if (!browserPath) {
        console.log("chromium not found on the search path: skipped");
        return SKIP;
    }
    const { chromium } = createRequire(path.join(path.resolve(args.modules), "x.js"))("playwright-core");
    const folder = mkdtempSync(path.join(os.tmpdir(), "kovurai-road-"));
    const source = path.join(folder, "முதன்மை.கொவுரை");
    writeFileSync(source, program);
    const run = startDriver(args.driver, folder);

    let browser = null;
    let failure = null;
    try {
        await until("the first build", async () => (await version()) === "2", 120000);
        browser = await chromium.launch({ executablePath: browserPath, headless: true, timeout: 30000 });
        await steps({ browser, source, folder, run });
    } catch (e) {
        failure = e.message;
    } finally {
        if (browser) await browser.close();
        run.driver.kill("SIGINT");
    }
    const status = await run.ended;
    if (!failure && status !== 0) failure = `Ctrl+C ended the driver with status ${status}`;
    if (failure) {
        console.log(`FAIL ${name}: ${failure}\n--- driver output\n${run.output}`);
        console.log(`kept ${folder}`);
        return 1;
    }
    rmSync(folder, { recursive: true, force: true });
    console.log(`ok   ${name}`);
    return 0;
}

// Runs a test's main and exits with its status.
export function runMain(main) {
    main().then((code) => process.exit(code), (e) => {
        console.error(e.stack || String(e));
        process.exit(1);
    });
}

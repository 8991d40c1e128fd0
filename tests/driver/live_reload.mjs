// Live reload in headless chromium: the real driver serves a web program on
// 127.0.0.1:6931; the open page reloads by itself after an edit and shows
// the new title; a syntax error saved meanwhile prints its box and leaves
// the page, the version and the server alone; the fixed file reloads it.
//
//   node live_reload.mjs --driver <ஒவெ> --modules <folder holding playwright-core>
//
// Exit status: 0 passed, 1 failed, 77 no chromium (skipped).
import { BASE, runMain, save, sleep, until, version, withDriver } from "./web_road.mjs";

function webSource(title) {
    return `வலைதளம் (\n    தலைமை(இணைய_தலைப்பு : "${title}")\n    குமரி()\n    வரையறை()\n)\n`;
}

runMain(() => withDriver("live reload: edit, syntax error, fix", webSource("முதல்"), async ({ browser, source, run }) => {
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
    const mark = run.output.length;
    save(source, 'அச்சிடு "ஒன்று" +\n');
    await until("the box of the syntax error", async () => run.output.slice(mark).includes("🚨 ["), 30000);
    await sleep(1500);
    if (loads !== before) throw new Error("the page reloaded after a syntax error");
    if ((await page.title()) !== "இரண்டாம்") throw new Error("the page changed after a syntax error");
    if ((await version()) !== "3") throw new Error("the version changed after a syntax error");

    // The fixed file builds and the page reloads again.
    save(source, webSource("மூன்றாம்"));
    await until("the reload after the fix", async () => loads > before && (await page.title()) === "மூன்றாம்", 120000);
}));

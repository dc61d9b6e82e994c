// The page around the game where the browser falls short: without WebAssembly it says so
// instead of loading the game; without IndexedDB it says that progress will not be kept,
// and the game plays once the player goes on. A touch screen plays by touch.
import assert from "node:assert/strict";
import path from "node:path";
import {after, before, test} from "node:test";
import {fileURLToPath} from "node:url";
import {openGame, serve, sleep, startBrowser} from "./harness.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
let server;
before(async () => { server = await serve(path.join(repo, "build/web")); });
after(async () => { await server?.close(); });

const cardText = (page) => page.evaluate(() => ({
  shown: !document.getElementById("message").hidden,
  title: document.getElementById("message-title").textContent,
  button: document.getElementById("message-button").hidden ? null : document.getElementById("message-button").textContent,
  loadsGame: [...document.scripts].some((s) => s.src.endsWith("hexhunt.js")),
}));

test("a browser without WebAssembly is told so, and the game is not loaded", async () => {
  const browser = await startBrowser();
  try {
    const page = await browser.browser.newPage();
    await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await page.goto(server.url);
    const card = await cardText(page);
    assert.deepEqual(card, {shown: true, title: "This browser cannot run hexhunt", button: null, loadsGame: false});
  } finally {
    await browser.close();
  }
});

test("a browser without IndexedDB is told that progress is not kept, and plays on", async () => {
  const browser = await startBrowser();
  try {
    const game = await openGame(browser.browser, server.url);
    await game.page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, "indexedDB", {get() { throw new Error("storage is off"); }});
    });
    await game.load();
    const card = await cardText(game.page);
    assert.equal(card.shown, true);
    assert.equal(card.title, "Your progress will not be kept");
    assert.equal(card.button, "Play anyway");
    assert.ok(!(await game.page.evaluate(() => Module.hexhuntStorage.persistent)), "the data stays in memory");
    await game.page.click("#message-button");
    assert.equal((await cardText(game.page)).shown, false);
    await game.waitForLog(/Game tutorial step 0/);  // the game runs all the same
    await sleep(500);
    await game.screenshot(path.join(repo, "build/web-shots/no-storage.png"));
  } finally {
    await browser.close();
  }
});

test("on a touch screen a tap moves the tutorial on, as a click does", async () => {
  const browser = await startBrowser({width: 540, height: 960, hasTouch: true, isMobile: true});
  try {
    const game = await openGame(browser.browser, server.url);
    await game.load();
    await game.waitForLog(/Describer at anchor 0/);
    await sleep(800);  // the bubble's entrance
    const from = game.log.length;
    await game.page.touchscreen.tap(270, 850);  // on the bubble
    await game.waitForLog(/Game tutorial step 1/, 5000, from);
  } finally {
    await browser.close();
  }
});

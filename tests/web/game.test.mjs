// The browser build played in Debian's chromium: the first run's tutorial, the menu with
// its banner, a popup, a level solved from the keyboard, and the level reached kept across
// a reload (the player's data in the page's IndexedDB). The page is 540x960 CSS pixels, the
// size the game's layout numbers below are read at.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, before, test} from "node:test";
import {fileURLToPath} from "node:url";
import {openGame, serve, sleep, startBrowser} from "./harness.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const shots = process.env.HEXHUNT_WEB_SHOTS || path.join(repo, "build/web-shots");
const career = JSON.parse(fs.readFileSync(path.join(repo, "data/content/career.json"), "utf8")).careerEN;
const isOrange = ([r, g, b]) => r > 200 && g > 120 && g < 200 && b < 90;

let server, browser, game;
before(async () => {
  fs.mkdirSync(shots, {recursive: true});
  server = await serve(path.join(repo, "build/web"));
  browser = await startBrowser();
  game = await openGame(browser.browser, server.url);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The tests run in order: each goes on from where the one before left the game.

test("a first run opens the tutorial, whose reading step goes on with a tap", async () => {
  await game.load();
  await game.waitForLog(/Game tutorial step 0/);
  await game.waitForLog(/Describer at anchor 0/);
  await sleep(800);  // the bubble's entrance
  const reading = await game.pixels();
  await game.screenshot(path.join(shots, "tutorial-step0.png"));
  const from = game.log.length;
  await game.tap(270, 850);  // on the bubble
  await game.waitForLog(/Game tutorial step 1/, 5000, from);
  await sleep(800);
  const next = await game.pixels();
  await game.screenshot(path.join(shots, "tutorial-step1.png"));
  // The board's tiles are drawn (many colours), and the bubble changed with the step.
  assert.ok(reading.colours(150, 380, 390, 730) > 8, "the tutorial's hive is drawn");
  let changed = 0;
  for (let y = 780; y < 930; y += 4) for (let x = 80; x < 460; x += 4)
    if (reading.at(x, y).some((v, i) => Math.abs(v - next.at(x, y)[i]) > 40)) ++changed;
  assert.ok(changed > 50, `the bubble shows the next step (${changed} pixels changed)`);
});

test("Skip ends the tutorial on the main menu, drawn with its banner", async () => {
  const from = game.log.length;
  await game.tap(453, 46);  // Skip, top right
  await game.waitForLog(/CloseTutorial/, 5000, from);
  await game.waitForLog(/Banner Showing/, 8000, from);
  await sleep(1200);  // the veil opens again
  const menu = await game.pixels();
  await game.screenshot(path.join(shots, "menu.png"));
  assert.ok(isOrange(menu.at(270, 690)), `Play is drawn in the accent orange (${menu.at(270, 690)})`);
  assert.ok(menu.colours(0, 0, 540, 960) > 40, "the menu is drawn, not a blank page");
  // The banner across the top: a light band with the dark "Ad" mark at its right.
  assert.ok(menu.brightness(0, 5, 440, 70) > 200, "the banner's band is light");
  assert.ok(menu.brightness(470, 30, 525, 44) < 140, "the banner carries its Ad mark");
});

test("Escape on the menu shows the exit popup over a darkened menu; a second one closes it", async () => {
  const before_ = await game.pixels();
  const from = game.log.length;
  await game.page.keyboard.press("Escape");
  await game.waitForLog(/Back: .*ExitGame/, 5000, from);
  await sleep(800);
  const popup = await game.pixels();
  await game.screenshot(path.join(shots, "exit-popup.png"));
  assert.ok(popup.brightness(0, 650, 540, 960) < 0.75 * before_.brightness(0, 650, 540, 960), "the menu is behind a backdrop");
  assert.ok(popup.brightness(80, 360, 460, 520) > 220, "the popup's light card is in the middle");
  assert.ok(isOrange(popup.at(300, 600)), "its Yes button is drawn");
  await game.page.keyboard.press("Escape");
  await sleep(800);
  const closed = await game.pixels();
  assert.ok(isOrange(closed.at(270, 690)), "the menu is back in full colour");
});

test("level 1 is solved by typing its words", async () => {
  let from = game.log.length;
  await game.page.keyboard.press("Enter");  // Play
  await game.waitForLog(/Creating Hive of Level ID: 1001/, 8000, from);
  await sleep(1200);
  await game.screenshot(path.join(shots, "level1.png"));
  for (const hive of career.levels[0].hives) {
    from = game.log.length;
    for (const word of hive.words) {
      await game.page.keyboard.type(word.answerDecoded.toLowerCase(), {delay: 30});
      await game.page.keyboard.press("Enter");
      await game.waitForLog(new RegExp("Word Found! Answer: " + word.answerDecoded), 5000, from);
    }
    await game.waitForLog(/Hive solved/, 5000, from);
    await sleep(1500);  // the next hive comes in
  }
  await game.waitForLog(/Setting Career Level\. Real: 2/, 5000);
  await game.waitForLog(/Creating Hive of Level ID: 1002/, 8000);
  await sleep(1000);
  await game.screenshot(path.join(shots, "level2.png"));
});

test("a reload comes back at the level reached", async () => {
  // The write-back to IndexedDB that followed the level's end has finished.
  await game.page.waitForFunction(() => Module.hexhuntStorage.persistent && !Module.hexhuntStorage.running &&
                                        Module.hexhuntSyncs > 0, {timeout: 10000});
  await game.load();
  await game.waitForLog(/Banner Showing/, 10000);  // the menu, not the tutorial again
  assert.ok(!game.log.some((l) => /Game tutorial step/.test(l)), "the finished tutorial does not come back");
  await sleep(1200);
  await game.screenshot(path.join(shots, "menu-after-reload.png"));
  const from = game.log.length;
  await game.page.keyboard.press("Enter");
  await game.waitForLog(/Creating Hive of Level ID: 1002/, 8000, from);
});

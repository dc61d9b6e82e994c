// The browser build's sizes and speed: node bench/web/web_bench.mjs (after ./web.sh)
// What a player downloads before the first frame, gzipped as a server would send it; the
// time from the page's start to the game's first frame in headless chromium (median of
// fresh loads, each with an empty browser profile); and what a frame of level 1 costs the
// game (its own work per frame, and the interval between the browser's frames).
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import {fileURLToPath} from "node:url";
import {openGame, serve, sleep, startBrowser} from "../../tests/web/harness.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const web = path.join(repo, "build/web");
const loads = Number(process.env.HEXHUNT_BENCH_LOADS || 5);
const median = (values) => { const v = [...values].sort((a, b) => a - b); return v[Math.floor(v.length / 2)]; };
const percentile = (values, p) => { const v = [...values].sort((a, b) => a - b); return v[Math.min(v.length - 1, Math.floor(p * v.length))]; };
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";

const sizes = {};
for (const name of fs.readdirSync(web).sort()) {
  const bytes = fs.readFileSync(path.join(web, name));
  sizes[name] = {raw: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length};
}
const total = Object.values(sizes).reduce((sum, s) => ({raw: sum.raw + s.raw, gzip: sum.gzip + s.gzip}), {raw: 0, gzip: 0});
console.log("file                raw         gzipped");
for (const [name, s] of Object.entries(sizes)) console.log(`${name.padEnd(18)} ${mb(s.raw).padStart(10)} ${mb(s.gzip).padStart(10)}`);
console.log(`${"all before frame 1".padEnd(18)} ${mb(total.raw).padStart(10)} ${mb(total.gzip).padStart(10)}   (goal: under 5 MB)`);

const server = await serve(web);
const firstFrames = [];
for (let i = 0; i < loads; ++i) {
  const browser = await startBrowser();
  const game = await openGame(browser.browser, server.url);
  await game.load();
  firstFrames.push(await game.page.evaluate(() => window.hexhuntTimes.firstFrame));
  await browser.close();
}
console.log(`first frame: median ${median(firstFrames).toFixed(0)} ms of ${loads} fresh loads ` +
            `(${firstFrames.map((t) => t.toFixed(0)).join(", ")}; goal: within 3000 ms)`);

// Level 1 from the menu: the tutorial skipped, Play, then three seconds of frames.
const browser = await startBrowser();
const game = await openGame(browser.browser, server.url);
await game.load();
await game.waitForLog(/Describer at anchor 0/);
await game.tap(453, 46);
await game.waitForLog(/Banner Showing/);
await sleep(1500);
await game.page.keyboard.press("Enter");
await game.waitForLog(/Creating Hive of Level ID/);
await sleep(1500);
const frames = await game.page.evaluate(async () => {
  Module.hexhuntFrameTimes = [];
  const intervals = [];
  let last = performance.now();
  const until = last + 3000;
  await new Promise((done) => {
    const tick = (now) => { intervals.push(now - last); last = now; if (now < until) requestAnimationFrame(tick); else done(); };
    requestAnimationFrame(tick);
  });
  return {work: Module.hexhuntFrameTimes, intervals};
});
console.log(`level frame: the game's work median ${median(frames.work).toFixed(2)} ms, 95th percentile ` +
            `${percentile(frames.work, 0.95).toFixed(2)} ms over ${frames.work.length} frames; the browser's frame ` +
            `interval median ${median(frames.intervals).toFixed(1)} ms`);
await browser.close();
await server.close();
fs.writeFileSync(path.join(repo, "build/web-bench.json"), JSON.stringify({sizes, total, firstFrames, frames: {
  workMedian: median(frames.work), work95: percentile(frames.work, 0.95), intervalMedian: median(frames.intervals)}}, null, 2));

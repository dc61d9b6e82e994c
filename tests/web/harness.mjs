// The browser build in Debian's chromium, headless: a static server for build/web on
// 127.0.0.1, a browser with a profile folder of its own, and what the tests read back
// (the game's log lines, pixels of the page).
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".css": "text/css",
               ".svg": "image/svg+xml", ".data": "application/octet-stream"};

/// Serves `root` on 127.0.0.1 at a free port, and `routes` (a path -> handler(request,
/// response) map) beside it; resolves to {url, close}.
export async function serve(root, routes = {}) {
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    if (routes[name]) { routes[name](request, response); return; }
    if (name.endsWith("/")) name += "index.html";
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root)) { response.writeHead(403); response.end(); return; }
    fs.readFile(file, (error, data) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream",
                               "Cache-Control": "no-store"});
      response.end(data);
    });
  });
  await new Promise((ready) => server.listen(0, "127.0.0.1", ready));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((done) => server.close(done))};
}

/// The chromium on PATH (or HEXHUNT_CHROMIUM); null when there is none.
export function findChromium() {
  if (process.env.HEXHUNT_CHROMIUM) return process.env.HEXHUNT_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":")) {
    const candidate = path.join(dir, "chromium");
    try { fs.accessSync(candidate, fs.constants.X_OK); return candidate; } catch { /* next */ }
  }
  return null;
}

/// A headless chromium with a fresh profile folder (removed by close()).
export async function startBrowser(viewport = {width: 540, height: 960}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hexhunt-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                "--autoplay-policy=no-user-gesture-required"];
  // Chromium refuses to start as root with its sandbox; a player's browser keeps it.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args,
                                          defaultViewport: viewport, protocolTimeout: 60000});
  const close = async () => { await browser.close(); fs.rmSync(profile, {recursive: true, force: true}); };
  return {browser, close};
}

/// A page of the game: its log lines as they come, and helpers to wait for them. `files`
/// (path -> text) are written into the game's file system before it starts.
export async function openGame(browser, url, files = {}) {
  const page = await browser.newPage();
  if (Object.keys(files).length > 0)
    await page.evaluateOnNewDocument((written) => {
      // The page sets window.Module once; its start-up gets one more step first.
      let module;
      Object.defineProperty(window, "Module", {configurable: true, get: () => module, set: (m) => {
        module = m;
        m.preRun.unshift(() => { for (const [file, text] of Object.entries(written)) m.FS.writeFile(file, text); });
      }});
    }, files);
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  page.on("pageerror", (error) => log.push("pageerror: " + error.message));
  const game = {
    page, log,
    async load(address = url) {
      log.length = 0;
      await page.goto(address);
      await page.waitForFunction(() => window.hexhuntTimes && window.hexhuntTimes.firstFrame, {timeout: 30000});
    },
    /// Waits (at most `ms`) for a log line that matches `pattern`, and returns it.
    async waitForLog(pattern, ms = 15000, from = 0) {
      const until = Date.now() + ms;
      for (;;) {
        const line = log.slice(from).find((l) => pattern.test(l));
        if (line) return line;
        if (Date.now() > until) throw new Error(`no log line like ${pattern} in ${ms} ms; the last ones:\n` + log.slice(-15).join("\n"));
        await new Promise((r) => setTimeout(r, 100));
      }
    },
    async tap(x, y) {
      await page.mouse.move(x, y);
      await page.mouse.down();
      await new Promise((r) => setTimeout(r, 60));
      await page.mouse.up();
    },
    /// The page's pixels as RGBA rows: {width, height, at(x, y) -> [r, g, b]}.
    async pixels() {
      const png = await page.screenshot({encoding: "base64"});
      const rgba = await page.evaluate(async (data) => {
        const image = new Image();
        image.src = "data:image/png;base64," + data;
        await image.decode();
        const c = new OffscreenCanvas(image.width, image.height);
        const g = c.getContext("2d");
        g.drawImage(image, 0, 0);
        return {width: image.width, height: image.height, data: Array.from(g.getImageData(0, 0, image.width, image.height).data)};
      }, png);
      return {
        width: rgba.width, height: rgba.height,
        at(x, y) { const i = 4 * (Math.round(y) * rgba.width + Math.round(x)); return rgba.data.slice(i, i + 3); },
        /// The mean brightness (0-255) of a rectangle.
        brightness(x0, y0, x1, y1) {
          let sum = 0, n = 0;
          for (let y = y0; y < y1; y += 2) for (let x = x0; x < x1; x += 2) { const [r, g, b] = this.at(x, y); sum += (r + g + b) / 3; ++n; }
          return sum / n;
        },
        /// How many distinct colours (quantised) a rectangle holds.
        colours(x0, y0, x1, y1) {
          const seen = new Set();
          for (let y = y0; y < y1; y += 3) for (let x = x0; x < x1; x += 3) seen.add(this.at(x, y).map((v) => v >> 4).join());
          return seen.size;
        },
      };
    },
    async screenshot(file) { await page.screenshot({path: file}); },
  };
  return game;
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

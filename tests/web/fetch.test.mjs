// HTTP in the browser build: the remote settings fetched through the page's fetch(), as the
// game's HttpClient asks. A good answer is applied and kept in the player's data folder; an
// error status, an answer past the size limit (declared, or only counted as it streams) or
// one that a redirect brought from another host over plain http is refused and nothing is kept.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, before, test} from "node:test";
import {fileURLToPath} from "node:url";
import {openGame, serve, startBrowser} from "./harness.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const settings = JSON.parse(fs.readFileSync(path.join(repo, "data/settings.json"), "utf8"));
const good = JSON.stringify({rcInterstitialCareerLevelRaw: ""});
const long = JSON.stringify({rcInterstitialCareerLevelRaw: "", padding: "x".repeat(70 * 1024)});
const kept = "/home/web_user/.local/share/hexhunt/remote.json";

let server;
before(async () => {
  server = await serve(path.join(repo, "build/web"), {
    "/remote/good.json": (q, r) => {
      r.writeHead(200, {"Content-Type": "application/json", "Access-Control-Allow-Origin": "*"});
      r.end(good);
    },
    // The same server under another name: plain http may not be redirected to another host.
    "/remote/moved.json": (q, r) => {
      r.writeHead(302, {"Location": server.url.replace("127.0.0.1", "localhost") + "remote/good.json"});
      r.end();
    },
    "/remote/missing.json": (q, r) => { r.writeHead(404); r.end("no"); },
    "/remote/declared-long.json": (q, r) => { r.writeHead(200, {"Content-Length": long.length}); r.end(long); },
    "/remote/streamed-long.json": (q, r) => {
      r.writeHead(200, {"Content-Type": "application/json"});  // chunked: no length said first
      for (let at = 0; at < long.length; at += 8192) r.write(long.slice(at, at + 8192));
      r.end();
    },
  });
});
after(async () => { await server?.close(); });

const cases = [
  {name: "a good answer is applied and kept", file: "good.json", log: /Remote Config Retrieved\. Key rcInterstitialCareerLevelRaw/, kept: good},
  {name: "an error status is refused", file: "missing.json", log: /remote settings of .* are ignored: HTTP status 404/, kept: null},
  {name: "a declared length past the limit is refused", file: "declared-long.json", log: /are ignored: the answer is longer than 65536 bytes/, kept: null},
  {name: "a plain http redirect to another host is refused", file: "moved.json", log: /are ignored: redirected to an address that is not fetched: http:\/\/localhost:/, kept: null},
  {name: "a streamed answer past the limit is cut and refused", file: "streamed-long.json", log: /are ignored: the answer is longer than 65536 bytes/, kept: null},
];

for (const c of cases) {
  test(c.name, async () => {
    const browser = await startBrowser();
    try {
      const remote = server.url + "remote/" + c.file;
      const game = await openGame(browser.browser, server.url,
                                  {"/tmp/settings.json": JSON.stringify({...settings, remote_config_url: remote})});
      await game.load(server.url + "index.html?arg=--settings&arg=/tmp/settings.json");
      await game.waitForLog(c.log, 15000);
      const file = await game.page.evaluate((p) => {
        try { return new TextDecoder().decode(Module.FS.readFile(p)); } catch { return null; }
      }, kept);
      assert.equal(file, c.kept);
    } finally {
      await browser.close();
    }
  });
}

// The page around the game: the loading bar while the script, the wasm and the data arrive,
// the canvas sized to the window, and plain messages where the browser cannot run the game
// (no WebAssembly), cannot keep its progress (no IndexedDB) or the game stopped.
"use strict";
(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas");

  // A card over the page; its button reloads, or (`proceed`) only closes the card.
  function showMessage(title, text, reload, proceed) {
    if (!proceed) $("loading").hidden = true;
    $("message-title").textContent = title;
    $("message-text").textContent = text;
    $("message-button").hidden = !reload && !proceed;
    $("message-button").textContent = proceed || "Reload";
    $("message-button").onclick = proceed ? () => { $("message").hidden = true; canvas.focus(); } : () => location.reload();
    $("message").hidden = false;
  }

  function showProgress(done, total) {
    const percent = total > 0 ? Math.min(100, Math.round(100 * done / total)) : 0;
    $("loaded").style.width = percent + "%";
    $("loading").setAttribute("aria-valuenow", String(percent));
    $("status").textContent = total > 0 ? "Loading... " + percent + " %" : "Loading...";
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showMessage("This browser cannot run hexhunt",
                "hexhunt needs WebAssembly, which this browser does not have or has turned off. " +
                "A current Chrome, Firefox, Safari or Edge runs it.", false);
    return;
  }

  // The window's size in CSS pixels is the game's screen (portrait or landscape as it is).
  const side = (v) => Math.max(100, Math.min(8192, Math.floor(v)));
  const size = side(window.innerWidth) + "x" + side(window.innerHeight);
  // Further arguments for the game may come in the address: ?arg=--lang&arg=tr
  const extra = new URLSearchParams(location.search).getAll("arg");
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  window.hexhuntTimes = {start: performance.now()};

  window.Module = {
    canvas: canvas,
    arguments: ["--size", size].concat(extra),
    preRun: [() => {
      Module.ENV.HEXHUNT_ASSETS = "/hexhunt/data";
      // The game's language follows the browser's, as a desktop's follows its locale.
      Module.ENV.LANG = (navigator.language || "en").replace("-", "_") + ".UTF-8";
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m) showProgress(Number(m[1]), Number(m[2]));
    },
    onStorageUnavailable: () => showMessage("Your progress will not be kept",
      "This browser keeps no saved data for this page (its storage is turned off, or this is a private " +
      "window). You can play, but what you reach is lost when the page closes.", false, "Play anyway"),
    onFirstFrame: () => {
      window.hexhuntTimes.firstFrame = performance.now();
      $("loading").hidden = true;
      canvas.focus();
    },
    onGameError: (text) => showMessage("hexhunt could not start", text, true),
    onGameEnded: () => showMessage("Thanks for playing", "The game has ended. Reload the page to play again.", true),
    onAbort: (what) => showMessage("hexhunt stopped", "Something went wrong: " + what, true),
  };
  window.addEventListener("error", (e) => {
    if (e.target && e.target.tagName === "SCRIPT") showMessage("hexhunt could not load", "The game's files did not arrive. Check the connection and reload.", true);
  }, true);
  canvas.addEventListener("pointerdown", () => canvas.focus());
  const script = document.createElement("script");
  script.src = "hexhunt.js";
  document.body.appendChild(script);
})();

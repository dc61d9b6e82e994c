/*
 * Send gives a request an id, keeps it in pending_ and starts the page's fetch; the script answers
 * through hexhunt_fetch_answered, which queues the result in answers_, and Poll later hands it to
 * the caller's callback. An id leaves pending_ when it is delivered or cancelled, and an answer
 * whose id is no longer there is dropped. The script keeps a map of its own, hexhuntFetches, with
 * the same ids, so that a request is answered at most once. Callbacks run only inside Poll, never
 * inside Send or Cancel.
 */
#include "platform/web/WebFetch.h"

#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace hh {

namespace {

WebFetch* answering = nullptr;  // the client the page's answers go to

// Starts fetch(url); calls hexhunt_fetch_answered(id, status, body, length, error) once.
// status 0 with an error: no answer within the limits, or none at all. `headers` holds
// "Name: value" lines, one a line.
// The body is JavaScript, laid out by hand.
// clang-format off
EM_JS(void, StartFetch, (double id, const char* address, const char* verb, const char* payload, int payloadLength,
                         const char* headerLines, double connectMs, double totalMs, double maxBytes, int redirects), {
    const key = id;
    const url = UTF8ToString(address);
    const method = UTF8ToString(verb);
    const controller = new AbortController();
    let why = "";
    const stop = (reason) => { why = reason; controller.abort(); };
    const connectTimer = setTimeout(() => stop("no answer within the connect timeout"), connectMs);
    const totalTimer = setTimeout(() => stop("the transfer took longer than its timeout"), totalMs);
    Module.hexhuntFetches = Module.hexhuntFetches || new Map();
    Module.hexhuntFetches.set(key, () => stop("cancelled"));
    const answer = (status, bytes, error) => {
        clearTimeout(connectTimer);
        clearTimeout(totalTimer);
        if (!Module.hexhuntFetches.delete(key)) return;
        const body = _malloc(Math.max(1, bytes.length));
        HEAPU8.set(bytes, body);
        const message = allocateUTF8(error);
        _hexhunt_fetch_answered(key, status, body, bytes.length, message);
        _free(body);
        _free(message);
    };
    // https anywhere, plain http only to this machine (as the desktop's backend).
    const local = (u) => u.hostname === "127.0.0.1" || u.hostname === "localhost" || u.hostname === "[::1]";
    const allowed = (u) => (u.protocol === "https:" && u.hostname !== "") || (u.protocol === "http:" && local(u));
    const first = new URL(url);
    const mayEndAt = (u) => (u.protocol === "https:" && u.hostname !== "") ||
                            (first.protocol === "http:" && u.protocol === "http:" && u.host === first.host && local(u));
    const headers = new Headers();
    for (const line of UTF8ToString(headerLines).split("\n")) {
        // Split at the first colon only, so "X: a:b" gives the name "X" and the value "a:b". The
        // empty piece after the last line break has no colon and is skipped.
        const colon = line.indexOf(":");
        if (colon > 0) headers.append(line.slice(0, colon).trim(), line.slice(colon + 1).trim());
    }
    const init = {method, headers, signal: controller.signal, credentials: "omit", cache: "no-store",
                  redirect: method === "GET" && redirects > 0 ? "follow" : "error"};
    if (method !== "GET") init.body = HEAPU8.slice(payload, payload + payloadLength);
    const empty = new Uint8Array(0);
    if (!allowed(first)) {
        // Answered from a later task, after StartFetch has returned; answer() also clears the two
        // timers already running.
        setTimeout(() => answer(0, empty, "plain http is fetched only from this machine (127.0.0.1, localhost, [::1])"), 0);
        return;
    }
    fetch(url, init)
        .then(async (response) => {
            clearTimeout(connectTimer);
            if (response.redirected && !mayEndAt(new URL(response.url))) {
                // stop() notes the reason and aborts the transfer; the throw leads to the catch
                // below, which reports that reason instead of the browser's own error text. Only
                // the origin is named, without path or query.
                stop("redirected to an address that is not fetched: " + new URL(response.url).origin);
                throw new Error(why);
            }
            const declared = Number(response.headers.get("Content-Length") || 0);
            if (declared > maxBytes) { stop("the answer is longer than " + maxBytes + " bytes"); throw new Error(why); }
            const reader = response.body.getReader();
            const parts = [];
            let size = 0;
            for (;;) {
                const {done, value} = await reader.read();
                if (done) break;
                // Counted as it arrives, because Content-Length may be absent or differ from the
                // decoded size. The piece that crosses the limit is not kept.
                size += value.length;
                if (size > maxBytes) { stop("the answer is longer than " + maxBytes + " bytes"); throw new Error(why); }
                parts.push(value);
            }
            const bytes = new Uint8Array(size);
            let at = 0;
            for (const part of parts) { bytes.set(part, at); at += part.length; }
            answer(response.status, bytes, response.ok ? "" : "HTTP status " + response.status);
        })
        .catch((error) => answer(0, empty, why || String(error && error.message || error)));
});
// clang-format on

// The body is JavaScript, laid out by hand.
// clang-format off
EM_JS(void, CancelFetch, (double id), {
    const cancel = Module.hexhuntFetches && Module.hexhuntFetches.get(id);
    if (cancel) { Module.hexhuntFetches.delete(id); cancel(); }
});
// clang-format on

bool WriteWhole(const std::string& path, const std::string& bytes, std::string& error) {
    // The bytes go to a neighbouring file first, so a failed write leaves what was at the path
    // untouched.
    std::string partial = path + ".part";
    {
        // The block ends the stream's life, which closes the file before it is renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) {
            error = "cannot write " + partial;
            std::remove(partial.c_str());
            return false;
        }
    }
    std::error_code ec;
    // Takes the place of a file already at that path. The error_code form reports a failure here
    // instead of throwing.
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        error = "cannot move " + partial + " into place: " + ec.message();
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Called by name from the script, hence the C linkage and the KEEPALIVE that stops the linker from
// dropping it. Body and error are copied here, as the script frees both right after the call.
extern "C" EMSCRIPTEN_KEEPALIVE void hexhunt_fetch_answered(double id, double status,
                                                            const char* body, int length,
                                                            const char* error) {
    if (answering)
        answering->Answered(HttpClient::RequestId(id), long(status),
                            std::string(body, size_t(length)), error);
}

WebFetch::WebFetch() { answering = this; }

WebFetch::~WebFetch() {
    // Takes each request out of the script's map, so a fetch that ends later calls nothing. For a
    // refused request, which never reached the script, this does nothing.
    for (auto& [id, pending] : pending_) CancelFetch(double(id));
    // A client created after this one has taken over the pointer and must keep it.
    if (answering == this) answering = nullptr;
}

HttpClient::RequestId WebFetch::Get(HttpRequest request, Done done) {
    request.method = "GET";
    return Send(std::move(request), std::move(done));
}

HttpClient::RequestId WebFetch::Send(HttpRequest request, Done done) {
    const std::string& url = request.url;
    bool web = url.starts_with("https://") || url.starts_with("http://");
    bool known = request.method == "GET" || request.method == "POST" || request.method == "PUT";
    if (!known)
        return Refuse({std::move(request), std::move(done)}, "only GET, POST and PUT are sent");
    if (!web)
        return Refuse({std::move(request), std::move(done)},
                      "only http and https addresses are fetched");
    RequestId id = nextId_++;
    // A reference into a std::map stays valid while other entries come and go. The request is read
    // from here on, since the parameter has been moved away.
    Pending& pending = pending_[id] = Pending{std::move(request), std::move(done)};
    const HttpRequest& r = pending.request;
    std::string headers;
    for (const std::string& line : r.headers) headers += line + "\n";
    // The script copies the strings and the body before this call returns, so the local headers
    // may go afterwards. Timeouts pass from seconds to milliseconds.
    StartFetch(double(id), r.url.c_str(), r.method.c_str(), r.body.data(), int(r.body.size()),
               headers.c_str(), r.connectTimeoutSeconds * 1000, r.totalTimeoutSeconds * 1000,
               double(r.maxBytes), r.maxRedirects);
    return id;
}

// Goes through pending_ and answers_ like a real answer, so the caller has the id before its
// callback runs.
HttpClient::RequestId WebFetch::Refuse(Pending pending, std::string why) {
    RequestId id = nextId_++;
    pending_[id] = std::move(pending);
    answers_.push_back({id, HttpResponse{false, 0, {}, {}, std::move(why)}});
    return id;
}

// Works at either stage: a running fetch is aborted, and an answer already queued finds no entry
// in Poll. The callback is not called; an unknown id is ignored.
void WebFetch::Cancel(RequestId id) {
    if (pending_.erase(id)) CancelFetch(double(id));
}

void WebFetch::Answered(RequestId id, long status, std::string body, std::string error) {
    HttpResponse response;
    response.status = status;
    // Both must hold: a 404 comes with the error "HTTP status 404" and its body goes to errorBody,
    // while a timeout has status 0 and an empty body.
    response.ok = error.empty() && status >= 200 && status < 300;
    response.error = std::move(error);
    // An error status's body is the service's reason, apart from a good answer's.
    (status >= 400 ? response.errorBody : response.body) = std::move(body);
    answers_.push_back({id, std::move(response)});
}

void WebFetch::Poll() {
    // The queue is taken out before any callback runs, because a callback may send a request that
    // is refused and so add to answers_. That answer waits for the next Poll.
    std::vector<Answer> answers = std::move(answers_);
    answers_.clear();
    for (Answer& a : answers) {
        auto it = pending_.find(a.id);
        if (it == pending_.end()) continue;  // cancelled since
        // Moved out and erased before delivery, so the callback can send or cancel requests
        // without touching the entry in use. If it cancels one later in this batch, the check
        // above skips that answer.
        Pending pending = std::move(it->second);
        pending_.erase(it);
        Deliver(pending, std::move(a.response));
    }
}

void WebFetch::Deliver(Pending& pending, HttpResponse response) {
    // Only a good answer is written to the file. A failed write turns it into a failed response,
    // and the body is cleared either way, so the callback finds the data in the file alone.
    if (response.ok && !pending.request.toFile.empty()) {
        std::string error;
        if (!WriteWhole(pending.request.toFile, response.body, error)) {
            response.ok = false;
            response.error = error;
        }
        response.body.clear();
    }
    if (!response.ok) Log::Info("WebFetch", pending.request.url + ": " + response.error);
    if (pending.done) pending.done(response);
}

}  // namespace hh

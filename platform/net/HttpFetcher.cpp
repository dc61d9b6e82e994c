/*
 * Runs HTTP requests on one worker thread over a curl multi handle and hands the answers to
 * whoever calls Poll. Send keeps the callback in waiting_ and queues a Transfer in incoming_; the
 * worker drives it, follows its redirects and queues the response in answers_, from where Poll
 * calls the callback. mutex_ guards the queues and stop_, but waiting_ is used without it, so
 * Send, Cancel and Poll belong on one thread. After queueing work or setting stop_,
 * curl_multi_wakeup ends the worker's wait early.
 */
#include "platform/net/HttpFetcher.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace hh {

namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
           });
}

/// The scheme and host of an absolute URL, lower case, as curl reads it; empty when it does not
/// parse.
std::pair<std::string, std::string> SchemeAndHost(const std::string& url) {
    std::pair<std::string, std::string> out;
    CURLU* parsed = curl_url();
    char *scheme = nullptr, *host = nullptr;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        out = {scheme, host};
        for (std::string* part : {&out.first, &out.second})
            for (char& c : *part) c = char(std::tolower((unsigned char)c));
    }
    // The two frees and the cleanup accept null, so success and failure share this way out.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return out;
}

bool IsLoopbackHost(const std::string& host) {
    // An exact match on what curl returns, which keeps the brackets around an IPv6 address.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// The lower bound matters because curl reads a timeout of 0 as its default or as no limit: 0
// seconds becomes 1 ms, 2.5 becomes 2500, and anything over a day becomes a day.
long Milliseconds(double seconds) { return long(std::clamp(seconds, 0.001, 86400.0) * 1000); }

void InitCurlOnce() {
    // A function's static is initialised once even when several threads arrive together, so later
    // fetchers do not repeat the global setup.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

}  // namespace

bool HttpFetcher::MayFetch(const std::string& url) {
    auto [scheme, host] = SchemeAndHost(url);
    return (scheme == "https" && !host.empty()) || (scheme == "http" && IsLoopbackHost(host));
}

bool HttpFetcher::MayFollow(const std::string& first, const std::string& next) {
    auto [firstScheme, firstHost] = SchemeAndHost(first);
    auto [scheme, host] = SchemeAndHost(next);
    if (scheme == "https" && !host.empty()) return true;
    return firstScheme == "http" && scheme == "http" && host == firstHost && IsLoopbackHost(host);
}

// One request with all it needs while it runs, owned first by incoming_ and then by the worker's
// running list. Once its handle is in the multi handle, it must be taken out there before this is
// destroyed.
struct HttpFetcher::Transfer {
    RequestId id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    std::string body;
    std::size_t received = 0;
    bool oversized = false;
    bool writeFailed = false;
    std::FILE* file = nullptr;
    std::string partPath;  // the temporary file of a toFile request
    int redirects = 0;     // hops followed so far
    std::chrono::steady_clock::time_point
        started;             // the time limit is the whole answer's, every hop's together
    // When set, Finish reports it ahead of all else, since the redirect answer itself ended with
    // CURLE_OK.
    std::string refusedHop;  // a redirect that left what the first URL allows
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;

    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (file) std::fclose(file);
        // partPath is still set unless Finish has renamed the file, so a failed or cancelled
        // download leaves no partial file behind.
        if (!partPath.empty()) std::remove(partPath.c_str());
        if (easy) curl_easy_cleanup(easy);
    }

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t n = size * count;
        // Checked before anything is stored: with a limit of 100 and 90 received, a chunk of 10 is
        // kept and one of 11 ends the transfer.
        if (t->received + n > t->request.maxBytes) {
            t->oversized = true;
            return 0;  // ends the transfer
        }
        t->received += n;
        if (!t->file) {
            t->body.append(data, n);
            return n;
        }
        if (std::fwrite(data, 1, n, t->file) != n) {
            t->writeFailed = true;
            return 0;
        }
        return n;
    }

    /// Opens the temporary file beside the target; false with the reason in `error`.
    bool OpenFile(std::string& error) {
        // The process and request numbers keep parallel downloads of one target apart, and the
        // same folder lets Finish rename the file instead of copying it.
        partPath = request.toFile + ".part-" + std::to_string(getpid()) + "-" + std::to_string(id);
        // The "x" makes fopen fail when the file already exists.
        file = std::fopen(partPath.c_str(), "wbx");
        if (!file) {
            error = "cannot write " + partPath;
            // Cleared so that the destructor does not delete a file this transfer did not create.
            partPath.clear();
            return false;
        }
        return true;
    }

    void Configure() {
        started = std::chrono::steady_clock::now();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Keeps curl from using signals for its timeouts, which does not go together with a worker
        // thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, hop by hop, each held to the first URL's rule.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         Milliseconds(request.connectTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.totalTimeoutSeconds));
        // An answer that announces its length is refused before its body is read.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBytes));
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the cap counts the decoded bytes
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "hexhunt");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        ConfigureMethod();
    }

    /// A POST or PUT carries its body; every request its extra headers.
    void ConfigureMethod() {
        if (request.method == "POST" || request.method == "PUT") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            // curl keeps this pointer and does not copy the body, so request.body must stay
            // unchanged until the transfer ends. The explicit size lets it contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            // The post fields already make curl send a body; this replaces only the method's name.
            if (request.method == "PUT") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            headers = curl_slist_append(headers, "Expect:");  // no wait for a 100 Continue
        }
        for (const std::string& line : request.headers)
            headers = curl_slist_append(headers, line.c_str());
        if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    /// Where a finished answer redirects to, when it is a redirect; empty otherwise.
    std::string RedirectTarget(CURLcode code) const {
        long status = 0;
        char* location = nullptr;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (code != CURLE_OK || status < 300 || status > 399) return {};
        // curl resolves a relative Location into a full URL. The string belongs to the handle, so
        // it is copied before the handle is used again.
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        return location ? std::string(location) : std::string();
    }

    /// Starts the next hop on the same handle, its body and file empty again; false (and
    /// the reason kept for Finish) when the hop is one too many or leaves what the first
    /// URL allows.
    bool Follow(const std::string& next, const std::string& first) {
        if (request.method != "GET") {
            refusedHop = "a " + request.method + " is not redirected";
            return false;
        }
        // With a limit of 3, hops are taken at counts 0, 1 and 2, and the fourth redirect is
        // refused.
        if (redirects >= request.maxRedirects) {
            refusedHop = "more than " + std::to_string(request.maxRedirects) + " redirects";
            return false;
        }
        if (!MayFollow(first, next)) {
            refusedHop = "a redirect to " + next + " leaves what " + first + " allows";
            return false;
        }
        // curl's own limit starts anew with each hop, so the next one gets only the rest: with 30
        // seconds in all and 12 used, 18.
        double left =
            request.totalTimeoutSeconds -
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (left <= 0) {
            refusedHop = "no complete answer within the time limit";
            return false;
        }
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(left));
        ++redirects;
        body.clear();
        received = 0;
        // Flushed first, or bytes still buffered from the redirect's answer would reach the file
        // after it was emptied. Truncating does not move the write position, so the rewind below
        // is needed too.
        if (file && (std::fflush(file) != 0 || ftruncate(fileno(file), 0) != 0)) {
            writeFailed = true;
            return false;
        }
        if (file) std::rewind(file);
        curl_easy_setopt(easy, CURLOPT_URL, next.c_str());
        return true;
    }

    std::string Reason(CURLcode code) const {
        // The flags come before the code, because a Write that returns 0 reaches curl merely as a
        // general write error.
        if (oversized || code == CURLE_FILESIZE_EXCEEDED)
            return "the answer is longer than " + std::to_string(request.maxBytes) + " bytes";
        if (writeFailed) return "cannot write " + partPath;
        if (code == CURLE_OPERATION_TIMEDOUT) return "no complete answer within the time limit";
        if (code == CURLE_PARTIAL_FILE) return "the answer was cut short";
        return errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    }

    /// The answer of a finished transfer; a complete file takes its name.
    HttpResponse Finish(CURLcode code) {
        HttpResponse r;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
        if (!refusedHop.empty()) r.error = refusedHop;
        else if (code != CURLE_OK) r.error = Reason(code);
        else if (r.status < 200 || r.status > 299)
            r.error = "HTTP status " + std::to_string(r.status);
        // Buffered bytes are written at the close, so a full disk may show only here. The exchange
        // leaves null behind, so the destructor does not close the file again.
        if (file && std::fclose(std::exchange(file, nullptr)) != 0 && r.error.empty())
            r.error = "cannot write " + partPath;
        if (r.error.empty() && !partPath.empty()) {
            std::error_code ec;
            // Renamed only after a complete, successful answer, so the target never holds a
            // partial download. If this fails, partPath stays set and the destructor removes the
            // temporary file.
            std::filesystem::rename(partPath, request.toFile, ec);
            if (ec) r.error = "cannot name " + request.toFile + ": " + ec.message();
            else partPath.clear();
        }
        r.ok = r.error.empty();
        if (r.ok) r.body = std::move(body);
        // A service's error answer tells why (a conflict carries the stored copy).
        else if (r.status >= 400 && request.toFile.empty() && !oversized)
            r.errorBody = std::move(body);
        return r;
    }
};

HttpFetcher::HttpFetcher() {
    InitCurlOnce();
    multi_ = curl_multi_init();
    // Started last, since the worker uses multi_ at once.
    worker_ = std::thread([this] { Work(); });
}

// The worker is joined before the multi handle is freed, as it takes its running transfers out on
// its way out. Requests still unanswered end without their callbacks being called.
HttpFetcher::~HttpFetcher() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient::RequestId HttpFetcher::Get(HttpRequest request, Done done) {
    request.method = "GET";
    return Send(std::move(request), std::move(done));
}

// Refusals are queued like any other answer, so the callback never runs inside this call and the
// caller has the id before it hears anything.
HttpClient::RequestId HttpFetcher::Send(HttpRequest request, Done done) {
    RequestId id = nextId_++;
    waiting_.emplace(id, std::move(done));
    if (request.method != "GET" && request.method != "POST" && request.method != "PUT") {
        HttpResponse refused;
        refused.error = "only GET, POST and PUT are sent";
        Answer(id, std::move(refused));
        return id;
    }
    if (!StartsWithNoCase(request.url, "http://") && !StartsWithNoCase(request.url, "https://")) {
        HttpResponse refused;
        refused.error = "only http and https addresses are fetched";
        Answer(id, std::move(refused));
        return id;
    }
    if (!MayFetch(request.url)) {
        HttpResponse refused;
        refused.error =
            "plain http is fetched only from this machine (127.0.0.1, localhost, [::1])";
        Answer(id, std::move(refused));
        return id;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return id;
}

void HttpFetcher::Cancel(RequestId id) {
    // An id that is unknown, already answered or already cancelled ends here. Erasing the entry is
    // what silences the callback; the worker is told only so that it stops the transfer.
    if (!waiting_.erase(id)) return;
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpFetcher::Poll() {
    // One answer at a time: one whose handler throws leaves the others for the next poll.
    for (;;) {
        std::pair<RequestId, HttpResponse> answer;
        {
            std::lock_guard lock(mutex_);
            if (answers_.empty()) return;
            answer = std::move(answers_.front());
            answers_.pop_front();
        }
        auto it = waiting_.find(answer.first);
        if (it == waiting_.end()) continue;  // cancelled after it finished
        // Taken out and erased before the call, and with the lock released, so a handler may
        // itself send or cancel requests.
        Done done = std::move(it->second);
        waiting_.erase(it);
        if (done) done(answer.second);
    }
}

bool HttpFetcher::WaitForAnswer(double seconds) {
    std::unique_lock lock(mutex_);
    // Only waits and delivers nothing; Poll must follow. The condition also catches an answer
    // queued before the wait, and false means the time ran out.
    return answered_.wait_for(lock, std::chrono::duration<double>(seconds),
                              [this] { return !answers_.empty(); });
}

void HttpFetcher::Answer(RequestId id, HttpResponse response) {
    {
        std::lock_guard lock(mutex_);
        answers_.emplace_back(id, std::move(response));
    }
    answered_.notify_all();
}

void HttpFetcher::Work() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Transfer>> running;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) break;
        }
        TakeRequests(running);
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        FinishDone(running);
        // Sleeps until a socket is active, a curl timer is due, a wakeup arrives or a second has
        // passed. A wakeup sent while the worker was busy above makes this return at once, so it
        // is not lost.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& t : running) curl_multi_remove_handle(multi, t->easy);
}

void HttpFetcher::TakeRequests(std::vector<std::unique_ptr<Transfer>>& running) {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Transfer>> fresh;
    std::vector<RequestId> cancelled;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short; files are opened and handles set up after it is released.
        fresh.swap(incoming_);
        cancelled.swap(cancelled_);
    }
    for (auto& t : fresh) {
        std::string error;
        t->easy = curl_easy_init();
        if (!t->easy) error = "cannot start a transfer";
        else if (!t->request.toFile.empty()) t->OpenFile(error);
        if (!error.empty()) {
            HttpResponse failed;
            failed.error = error;
            Answer(t->id, std::move(failed));
            continue;
        }
        t->Configure();
        curl_multi_add_handle(multi, t->easy);
        running.push_back(std::move(t));
    }
    // Comes after the new requests have been started: one sent and cancelled before the worker
    // woke is in both lists and must be in running to be found.
    for (RequestId id : cancelled)
        std::erase_if(running, [&](const std::unique_ptr<Transfer>& t) {
            if (t->id != id) return false;
            curl_multi_remove_handle(multi, t->easy);
            return true;
        });
}

void HttpFetcher::FinishDone(std::vector<std::unique_ptr<Transfer>>& running) {
    auto* multi = static_cast<CURLM*>(multi_);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Copied out now, because the message is no longer valid once its handle is removed.
        CURLcode code = msg->data.result;
        auto it = std::find_if(running.begin(), running.end(),
                               [easy](auto& t) { return t->easy == easy; });
        if (it == running.end()) continue;
        // A finished handle stays in the multi handle until removed, and it must be out before it
        // can be added again for the next hop or destroyed.
        curl_multi_remove_handle(multi, easy);
        Transfer& transfer = **it;
        // A refused hop falls through to Finish, which turns the kept reason into the answer's
        // error.
        if (std::string next = transfer.RedirectTarget(code);
            !next.empty() && transfer.Follow(next, transfer.request.url)) {
            curl_multi_add_handle(multi, easy);  // the next hop, on the same handle and limits
            continue;
        }
        // The transfer is gone, its partial file with it, before anyone hears the answer.
        std::unique_ptr<Transfer> done = std::move(*it);
        running.erase(it);
        HttpResponse response = done->Finish(code);
        RequestId id = done->id;
        done.reset();
        Answer(id, std::move(response));
    }
}

}  // namespace hh

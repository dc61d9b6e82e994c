#pragma once
// The game's HTTP client, loaded when the first request is made: HttpFetcher and
// libcurl (with its TLS libraries) live in the module hexhunt-http.so, so a run that
// fetches nothing never loads them. When the module cannot be loaded, every request
// is answered as failed (in Poll, as any answer), and the reason is logged once.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/app/HttpClient.h"

namespace hh {

class LazyHttpClient : public HttpClient {
public:
    /// The module's entries: a new client (the caller owns it), and its wait for an answer.
    static constexpr const char* moduleEntry = "hexhunt_http_client_create";
    static constexpr const char* waitEntry = "hexhunt_http_client_wait";

    /// `moduleFile`: the module's file name, found as SharedModule says.
    explicit LazyHttpClient(std::string moduleFile = "hexhunt-http.so")
        : moduleFile_(std::move(moduleFile)) {}
    /// Abandons what is still running (no answers are delivered).
    ~LazyHttpClient() override;
    LazyHttpClient(const LazyHttpClient&) = delete;
    LazyHttpClient& operator=(const LazyHttpClient&) = delete;

    RequestId Get(HttpRequest request, Done done) override {
        return Start(std::move(request), std::move(done), false);
    }
    RequestId Send(HttpRequest request, Done done) override {
        return Start(std::move(request), std::move(done), true);
    }
    void Cancel(RequestId id) override;
    void Poll() override;

    /// Blocks until an answer waits for Poll or `seconds` pass; false on the time limit.
    bool WaitForAnswer(double seconds);
    /// Requests made and not yet answered or cancelled.
    std::size_t pending() const { return outstanding_.size() + refused_.size(); }
    /// The module is loaded (a request has been made and it could be).
    bool loaded() const { return client_ != nullptr; }

private:
    bool Load();
    /// A request passed to the module's client (its Send, or its Get), or refused.
    RequestId Start(HttpRequest request, Done done, bool send);

    std::string moduleFile_;
    std::unique_ptr<HttpClient> client_;
    bool (*wait_)(HttpClient*, double) = nullptr;
    bool tried_ = false;
    std::string loadError_;
    std::unordered_set<RequestId> outstanding_;        // passed to the module's client
    std::vector<std::pair<RequestId, Done>> refused_;  // answered as failed at the next Poll
    RequestId nextRefused_ = 1;
};

}  // namespace hh
